/*
 * Fills a cached popup with a copy of the selected track's card or of the selected car, under a
 * message of congratulation. load prepares the content before showing it, and both ShowTrack and
 * ShowCar place their copy through Exhibit. The originals stay where they are in the home screen's
 * panels, so HomeManager and its panels must exist by then.
 */
#include "meta/settings/social_share_gui.h"

#include "engine/core/random.h"
#include "engine/core/tables.h"
#include "engine/graphics/look.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/keys.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"
#include "foundation/prefab_paths.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/utilities/helper.h"
#include "localization/string_localized.h"
#include "meta/garage/vehicle_selector.h"
#include "meta/home/home_manager.h"
#include "meta/settings/share_screenshot.h"
#include "meta/tracks/map_button.h"
#include "meta/tracks/map_data.h"

namespace zentrail {

void social_share_GUI::load(bool is_map, bool is_sound) {
    auto& popup = resources_controller_v1::Cached<social_share_GUI>(prefabs::kShare, share_GUI::child());
    popup.init(is_map);
    popup.show(true);
    if (is_sound) SoundManager::play_scale(&SoundManager::congratulations, 1);
}

void social_share_GUI::init(bool is_map) {
    // The popup is reused, so the exhibit of the last opening has to go first. The button's
    // listeners are replaced for the same reason: added ones would pile up, and one press would
    // call Share several times.
    content_container->DestroyChildren();
    is_map ? ShowTrack() : ShowCar();
    message_txt->text = string_localized::congratulations_() + "\n" + string_localized::unlocked_successfully_();
    share_btn->ReplaceListeners([this] { shareScreenShot->Share("", [] {}); });
}

void social_share_GUI::ShowTrack() const {
    const std::vector<map_data_item>& tracks = HomeManager::Instance->mapPanel->Get<map_data>().list_data;
    // Level 1 stands in where no selection is stored. Without a card the container stays empty,
    // and the message and the button still appear.
    const int track = Prefs::GetInt(keys::kSelectedLevel, 1);

    // The tutorial can be the selected level, and has no card.
    if (!IsIndexOf(track, tracks)) return;
    Exhibit(tracks[track].button->ThumbnailFrame().object(), {0, -25}, 0.5f);
}

void social_share_GUI::ShowCar() const {
    // The garage loads its items before the strip is searched for the car.
    garage_selector_GUI::OfHome().LoadItemInfor();
    const Ref<Object> strip = helper::get_child(*HomeManager::Instance->vehiclePanel, vehicle_selector::kStripName);

    // The strip begins with a spacer.
    Object& car = strip->Child(vehicle_selector::SelectedCarGarage + 1);
    car.SetActive(true);
    Object* shadow = helper::get_child_contains(Exhibit(car, {0, -150}, 1), "dark_bg_img");
    // The search runs in the copy, so the car in the garage keeps its own background.
    if (shadow != nullptr) shadow->SetActive(false);
}

// The position and scale are set on the copy, relative to content_container.
Object& social_share_GUI::Exhibit(const Object& original, Vec2 position, float scale) const {
    Object& copy = CopyLook(original, *content_container);
    copy.SetActive(true);
    copy.SetLocalPosition(position);
    copy.SetScale(scale);
    return copy;
}

std::string social_share_GUI::getCTA() {
    // Draws of 0 and 1 have no case of their own and both end in the default, which makes
    // tap_to_play likelier than any other line.
    switch (Random().Int(0, 4)) {
        case 2:
            return string_localized::click_to_get();
        case 3:
            return string_localized::play_it_();
        case 4:
            return string_localized::click_to_see();
        default:
            return string_localized::tap_to_play();
    }
}

// Holds the close button back for two seconds. Neither load nor init starts this sequence.
Sequence social_share_GUI::show_close_btn_delay() const {
    close_btn->SetActive(false);
    co_await Seconds(2);
    close_btn->SetActive(true);
}

}  // namespace zentrail
