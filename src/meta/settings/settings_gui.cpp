/*
 * Connects the settings popup to the stored preferences. Each opening goes through show_full,
 * which reads the name and the switches again, so the cached popup shows the current values. A
 * toggle changes the stored value first and then draws the state it got back. The help and offer
 * popups register themselves through PutInFront, and OnLateFrame uses that to decide whether the
 * settings' own close button and ribbon are visible.
 */
#include "meta/settings/settings_gui.h"

#include <fmt/format.h>

#include "engine/platform/app_info.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/effects/reveal_effects.h"
#include "foundation/game_controller.h"
#include "foundation/popups/ask_popup_v0_1.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"
#include "foundation/prefab_paths.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/utilities/helper.h"
#include "meta/home/help_gui.h"
#include "meta/wallet/money_handler.h"
#include "meta/widgets/badge_sign.h"
#include "meta/widgets/btn_switch.h"
#include "online/account/user_name.h"
#include "services/analytics/analytics.h"
#include "services/notifications/notification_manager.h"

namespace zentrail {
namespace {

// Storing 1 for a missing key makes both switches start as on, and lets later flips read a real
// value. The volume is treated as on or off, so a stored 0.5 counts as off.
bool LoadVolumeSwitch(const char* key) {
    if (!Prefs::Has(key)) Prefs::SetFloat(key, 1);
    return Prefs::GetFloat(key) >= 1;
}

/// Returns the new state.
bool FlipVolumeSwitch(const char* key) {
    // The test mirrors LoadVolumeSwitch: 1 becomes 0, and anything below 1, such as 0.5, becomes a
    // full 1.
    const bool is_on = Prefs::GetFloat(key) < 1;
    Prefs::SetFloat(key, is_on ? 1 : 0);
    analytics_v3::log("settings", key, is_on ? "on" : "off");
    return is_on;
}

void AcceptRating() {
    game_controller::rate();
    // The rating is opened on each acceptance, but the mark and the refresh of the badges are
    // needed only the first time.
    if (settings_GUI::rate_sm.is_reward()) return;
    settings_GUI::rate_sm.set_is_reward(true);
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
}

}  // namespace

void settings_GUI::OnCreate() {
    Instance = this;
    difficultyDropdown->SetValue(Prefs::GetInt(keys::kChampionshipDifficulty));
}

void settings_GUI::load() {
    resources_controller_v1::Cached<settings_GUI>(prefabs::kSettings, share_GUI::child()).show_full();
}

void settings_GUI::show_full() {
    init();
    show(true);
}

void settings_GUI::init() {
    panel->Add<effect_popup_show>();
    nameText->text = "Name: " + *UserName::Name;
    LoadMusicAndSound();
}

void settings_GUI::LoadMusicAndSound() {
    ShowMusic(LoadVolumeSwitch(keys::kMusicVolume));
    ShowSound(LoadVolumeSwitch(keys::kEngineVolume));
    ShowNotifications(NotificationManager::NotificationsEnabled());
}

void settings_GUI::ShowMusic(bool is_on) {
    musicImage->sprite = is_on ? musicOn : musicOff;
    music_switch->Show(is_on);
    // Music is already playing, so the switch has to mute the track itself. ShowSound has no such
    // step and changes only the picture and the switch.
    SoundManager::Instance->mainMusic->mute = !is_on;
}

void settings_GUI::ShowSound(bool is_on) {
    soundImage->sprite = is_on ? soundOn : soundOff;
    sound_switch->Show(is_on);
}

void settings_GUI::ShowNotifications(bool is_on) {
    notifImage->sprite = is_on ? notifOn : notifOff;
    notif_switch->Show(is_on);
}

void settings_GUI::ToggleMusic() { ShowMusic(FlipVolumeSwitch(keys::kMusicVolume)); }
void settings_GUI::ToggleSound() { ShowSound(FlipVolumeSwitch(keys::kEngineVolume)); }

void settings_GUI::ToggleNotifications() {
    // The current state comes from the manager and not from the preference, the same source that
    // LoadMusicAndSound draws from. The manager is told last, when the new preference is already
    // stored.
    const bool is_on = !NotificationManager::NotificationsEnabled();
    Prefs::SetInt(keys::kNotifications, is_on ? 1 : 0);
    ShowNotifications(is_on);
    NotificationManager::OnToggleNotifications(is_on);
}

void settings_GUI::ChangeChampionshipDifficulty(int difficulty) {
    Prefs::SetInt(keys::kChampionshipDifficulty, difficulty);
}

void settings_GUI::ChangeName() {
    // The settings close before the name panel opens. A changed name appears here at the next
    // show_full, as init is what writes nameText.
    close();
    UserName::OpenNamePanel();
}

void settings_GUI::help() { PutInFront(help_GUI::load()); }

void settings_GUI::PutInFront(popup_core& popup) {
    // The offers are static and can be opened while no settings popup exists; then there is
    // nothing to hide and nothing is recorded.
    if (Instance) Instance->in_front = &popup;
}

void settings_GUI::OnLateFrame() {
    // in_front is not cleared when its popup closes, so activity is what counts. Asking each frame
    // brings the button and ribbon back without that popup having to report its closing.
    const bool is_foremost = !in_front || !in_front->object().IsActiveInHierarchy();
    if (close_btn) close_btn->SetActive(is_foremost);
    if (ribbon) ribbon->SetActive(is_foremost);
}

void settings_GUI::rate() {
    // The only one of the three offers whose acceptance runs through a function of this file,
    // because it also has to store the mark of rate_sm. The other two hand over the
    // game_controller function directly.
    show_ask_popup(rate_sm, fmt::format("Rate {}", AppInfo::Name()),
                   fmt::format("Would you like to rate {}?", AppInfo::Name()),
                   fmt::format("+ {} reward", MoneyHandler::socialCoinReward), AcceptRating);
}

void settings_GUI::more_game() {
    show_ask_popup({"explore more game", "more game", 0.02f}, "More games from Vostrel productions", "More to explore!",
                   fmt::format("+{} reward", MoneyHandler::socialCoinReward), game_controller::more_game);
}

void settings_GUI::youtube() {
    show_ask_popup({"Subscribe youtube channel", "Subscribe", 0.03f},
                   "Subscribe to Vostrel productions Youtube channel", "Would you like to watch racing video?",
                   fmt::format("+{} reward", MoneyHandler::socialCoinReward), game_controller::youtube);
}

void settings_GUI::show_ask_popup(const social_mark_v2& sm, const std::string& title, const std::string& question,
                                  const std::string& reward, kirv_event accept) {
    // One cached popup serves all the offers, so every call must fill in all its texts and its
    // accept action; otherwise those of the previous offer would remain.
    auto& popup = resources_controller_v1::Cached<ask_popup_v0_1>(prefabs::kSocialAsk, helper::GUI());
    popup.show_social_ask(sm, title, question, reward, std::move(accept));
    PutInFront(popup);
}

}  // namespace zentrail
