/*
 * Builds the Time Trial cards, three to a track, and starts the chosen section. Enabling the
 * screen refills them all from the track data, the best times held by the API and the stars. A
 * click returns the card's level and section to SelectLevel, which installs the shared manager and
 * then sets its section.
 */
#include "online/screens/time_trial_screen.h"

#include "engine/ui/text.h"
#include "meta/tracks/map_data.h"
#include "meta/widgets/star_row.h"
#include "online/api/api.h"
#include "online/modes/time_trial_manager.h"
#include "online/screens/result_display.h"

namespace zentrail {

void TimeTrialButton::Init(int level, int track, bool is_unlocked) {
    levelIndex = level;
    trackIndex = track;
    trackText->text = std::to_string(track + 1);
    unlockedGO->SetActive(is_unlocked);
    lockedGO->SetActive(!is_unlocked);
}

void TimeTrialButton::InitUnlocked(int level, int track, TimeSpan bestTime, bool finished, int stars) {
    Init(level, track, true);
    timeText->text = finished ? GameModeManager::FormatTime(bestTime) : kDidNotFinish;
    starsParent->SetActive(stars > 0);
    ShowStars(stars, starImages, goldStar, silverStar);
}

void TimeTrialButton::InitLocked(int level, int track) {
    Init(level, track, false);
    starsParent->SetActive(false);
}

void TimeTrialButton::OnClick() const { TimeTrialScreen::Instance->SelectLevel(levelIndex, trackIndex); }

void TimeTrialScreen::OnEnable() {
    Instance = this;
    if (descriptor == nullptr) descriptor = &GameModeDescriptor::Load(GameMode::TimeTrial)->As<TimeTrialDescriptor>();
    // Created once and kept, so that SelectLevel changes the same manager that Choose installs.
    if (!manager) manager = descriptor->CreateManager(0);

    RestoreScrollPosition();
    for (int level = 0; level < std::ssize(levels); ++level) {
        const LevelGroup& group = levels[level];
        group.levelNameText->text = group.level.DisplayName();
        Fill(*group.track0, level, 0);
        Fill(*group.track1, level, 1);
        Fill(*group.track2, level, 2);
    }
}

void TimeTrialScreen::Fill(TimeTrialButton& button, int level, int section) const {
    // Locked tracks return before the API is touched, so they need no best time.
    if (!mapData->list_data.at(level).IsUnlocked()) return button.InitLocked(level, section);

    const std::string key = GameModeManager::CreateTrackName(level, section);
    const API::RuntimeObject best = API::Instance->Runtimes()[key];
    button.InitUnlocked(level, section, GameModeManager::EngineTimeToTimeSpan(best.runtime), best.finished,
                        TimeTrialManager::GetLevelStars(key));
}

void TimeTrialScreen::SelectLevel(int level, int track) const {
    // Choose takes a copy of the shared pointer, so manager still points to the installed rules
    // and the section reaches them. A locked track returns false and leaves the section alone.
    if (Choose(level, descriptor, manager)) manager->Section = track;
}

}  // namespace zentrail
