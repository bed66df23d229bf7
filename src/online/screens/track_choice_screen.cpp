/*
 * Keeps what the online track lists share: the scroll position in the preferences, and the step
 * from a chosen track to the garage. Choose either explains that the track is locked or installs
 * the mode and goes on to the garage.
 */
#include "online/screens/track_choice_screen.h"

#include "engine/storage/prefs.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "meta/home/home_manager.h"
#include "meta/tracks/map_data.h"
#include "race/game_manager.h"

namespace zentrail {

void TakeToGarage(int level) {
    GameManager::SetSelectedLevel(level);
    HomeManager::Instance->OpenVehiclePanel();
    ui_helper::Instance->show_back_btn(ui_helper::PLACE::CHAMPIONSHIP);
}

void TrackChoiceScreen::OnScrollPositionChange(Vec2 position) const { Prefs::SetFloat(scroll_key_, position.y); }

void TrackChoiceScreen::RestoreScrollPosition() const {
    // With nothing saved the position is 1, and a saved value outside 0 to 1 is pulled back into
    // that range.
    scroll->SetNormalizedPosition(Clamp01(Prefs::GetFloat(scroll_key_, 1)));
}

bool TrackChoiceScreen::Choose(int level, const GameModeDescriptor* mode,
                               std::shared_ptr<GameModeManager> rules) const {
    const map_data_item& track = mapData->list_data.at(level);
    if (!track.IsUnlocked()) {
        lockedMessageText->text = fmt::format("Unlock <color=#FBD81E>{}</color> in adventure mode!", track.name);
        lockedMessageObject->SetActive(true);
        return false;
    }
    // ResultBoard reports a race to the career while this flag is set, so a race chosen here must
    // clear it.
    GameManager::IsCareer = false;
    GameManager::ChangeRaceMode(mode, std::move(rules));
    TakeToGarage(level);
    return true;
}

}  // namespace zentrail
