/*
 * Keeps the server clock fresh by polling and serves the small app-wide requests such as nitro
 * charges, store links and the ask popup. OnFrame counts down and starts FetchTime, which stores
 * the answer and then tells the listeners. A change of focus marks the clock as unconfirmed and
 * brings the next fetch forward.
 */
#include "foundation/game_controller.h"

#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "foundation/constants.h"
#include "foundation/fb.h"
#include "foundation/keys.h"
#include "foundation/popups/ask_popup_v0_1.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/prefab_paths.h"
#include "foundation/service.h"
#include "localization/string_localized.h"
#include "meta/home/home_gui.h"
#include "meta/home/home_manager.h"
#include "online/api/api.h"

namespace zentrail {
namespace {

// Below the 3 that NO2_is_need_buy tests, so a new player counts as needing more from the start.
constexpr int kFirstNitroCharges = 2;

}  // namespace

void game_controller::OnCreate() {
    // A second controller leaves here, so it cannot reset the shared clock that the first one
    // keeps.
    if (!KeepFirst(Instance, *this)) return;
    ServerTime = DateTime::Now();
    TimeInitialized = false;
}

void game_controller::OnStart() { string_localized::LANGUAGE_INIT(); }

void game_controller::OnFrame() {
    if (timeUpdateTimeLeft > 0) timeUpdateTimeLeft -= Time::Delta();
    // Without an API the countdown stays spent, so the fetch starts on the first frame that has
    // one.
    if (timeUpdateTimeLeft > 0 || !API::Instance) return;
    // Rearmed before the answer arrives; otherwise every frame of the wait would start another
    // fetch.
    timeUpdateTimeLeft = timeUpdateInterval;
    Run(FetchTime());
}

void game_controller::OnFocus(bool /*has_focus*/) {
    TimeInitialized = false;
    timeUpdateTimeLeft = focusTimeUpdateInterval;
}

Sequence game_controller::FetchTime() {
    const Future<DateTime> reply = API::Instance->GetServerTime();
    const DateTime answer = co_await reply;
    ServerTime = answer.ToLocal();
    // Time and flag are both set before the event, so listeners that read them see the new state.
    TimeInitialized = true;
    (*OnTimeUpdated)(ServerTime);
}

fb& game_controller::fb() const { return object().Get<zentrail::fb>(); }

int game_controller::NO2_amount() { return Prefs::GetInt(keys::kNitroCharges, kFirstNitroCharges); }

void game_controller::set_NO2_amount(int charges) {
    Prefs::SetInt(keys::kNitroCharges, charges);
    Prefs::Save();
}

void game_controller::close_all_GUI() { HomeManager::Instance->CloseAll(); }

void game_controller::more_game() { OpenLink(constants::URL_DEVELOPER_ANDROID()); }
void game_controller::rate() { OpenLink(constants::URL_STORE_ANDROID()); }

void game_controller::show_ask_popup(const std::string& message, int price, Sprite bg, kirv_event ae) {
    auto& popup = resources_controller_v1::Cached<ask_popup_v0_1>(prefabs::kAsk, home_GUI::Instance->object());
    popup.show_message(message, price, std::move(ae));
    popup.object().GetOrAdd<Image>().sprite = bg;
}

}  // namespace zentrail
