/*
 * Builds the Last Man Standing cards and passes a click on to the shared track choice. Enabling
 * the screen prepares the descriptor and manager once, then refills each card from the track data
 * and the stored result. A card keeps its level number and hands it back through the screen's
 * Instance, which OnEnable must have set.
 */
#include "online/screens/last_man_standing_screen.h"

#include "engine/ui/text.h"
#include "meta/tracks/map_data.h"
#include "meta/widgets/star_row.h"
#include "online/modes/last_man_standing_manager.h"
#include "online/screens/result_display.h"

namespace zentrail {

void LastManStandingButton::Init(const std::string& mapName, int level, bool is_unlocked) {
    mapNameText->text = mapName;
    levelIndex = level;
    unlockedObject->SetActive(is_unlocked);
    lockedObject->SetActive(!is_unlocked);
}

void LastManStandingButton::InitUnlocked(const std::string& mapName, int level, int finishPlace, float time) {
    Init(mapName, level, true);
    runTimeText->text = TimeOrDnf(time, time > 0);
    // Places count from 1 but the star lookup from 0, so first place passes 0, and a track without
    // a result passes -1.
    ShowStars(LastManStandingManager::GetStarsForPlace(finishPlace - 1, true), activeStars, inactiveStars);
}

void LastManStandingButton::OnClick() const { LastManStandingScreen::Instance->SelectLevel(levelIndex); }

void LastManStandingScreen::OnEnable() {
    Instance = this;
    if (descriptor == nullptr) {
        descriptor = &GameModeDescriptor::Load(GameMode::LastManStanding)->As<LastManStandingDescriptor>();
    }
    if (!manager) manager = descriptor->CreateManager();

    RestoreScrollPosition();
    // The position in levels is also the track number in mapData; a card beyond its end makes at()
    // throw.
    for (int level = 0; level < std::ssize(levels); ++level) Fill(*levels[level], level);
}

void LastManStandingScreen::Fill(LastManStandingButton& button, int level) const {
    const map_data_item& track = mapData->list_data.at(level);
    if (!track.IsUnlocked()) return button.InitLocked(track.name, level);

    const auto best = LastManStandingManager::GetLevelFinishData(LastManStandingManager::CreateLMSLevelName(level));
    button.InitUnlocked(track.name, level, best ? best->finishPlace : 0, best ? best->runTime : 0);
}

void LastManStandingScreen::SelectLevel(int level) const { Choose(level, descriptor, manager); }

}  // namespace zentrail
