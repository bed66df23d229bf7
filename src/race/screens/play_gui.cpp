/*
 * Runs the race display: tutorial card, banners, pedals and nitro button. `load` gets the cached
 * display, `OnCreate` picks a tutorial card, and `init` sets up the wallet counters and nitro,
 * clears the banners and closes the loading popup some frames later. Pedal presses are kept in two
 * flags and passed on if a car exists; `HandHeldPedalsTo` repeats them for a car that comes later.
 * The wing and fuel banners follow one order: clear everything, switch on the needed parts, then
 * show and fade.
 */
#include "race/screens/play_gui.h"

#include "engine/core/static.h"
#include "engine/scene/tween.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/effects/effect_fade_v1.h"
#include "foundation/effects/reveal_effects.h"
#include "foundation/game_controller.h"
#include "foundation/keys.h"
#include "foundation/popups/loading_gui_v1.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"
#include "foundation/prefab_paths.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/utilities/helper.h"
#include "foundation/wallet/shop_gui.h"
#include "race/car/car_controller.h"
#include "race/car/nitro.h"
#include "race/game_manager.h"
#include "race/screens/pause_gui.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

constexpr float kAlmostDry = 20;
constexpr int kFramesUnderLoadingPopup = 6;

struct TutorialCard {
    GameMode mode;
    bool is_career_only;
    const char* key;
    const char* title;
    const char* description;
};

// Each mode has one card, so the order of the rows does not matter.
constexpr TutorialCard kTutorialCards[] = {
    {GameMode::DeferredRace, false, keys::kRaceTutorialShown, "RACE",
     "This is a classic race. Be faster than your opponents and finish the level with at least 2 stars to unlock the "
     "next level."},
    {GameMode::TimeTrial, true, keys::kTimeTrialTutorialShown, "TIME TRIAL",
     "Your goal is to reach the flag in the given amount of time. Get at least 2 stars to advance to the next level."},
    {GameMode::LastManStanding, true, keys::kLmsTutorialShown, "LAST MAN STANDING",
     "This is a longer race with multiple flags. Reach them before your opponents do! At least 2 stars are needed for "
     "the next level."},
};

// The member pointer names a sound without needing a sound manager to exist when the table is
// built.
struct Cheer {
    SoundManager::Source SoundManager::*sound;
    const char* word;
};

constexpr Cheer kCheers[] = {{&SoundManager::great, "GREAT!"},
                             {&SoundManager::awasome, "AWESOME!"},
                             {&SoundManager::amazing, "AMAZING!"},
                             {&SoundManager::woohoo, "GREAT!"},
                             {&SoundManager::wow, "GREAT!"}};

// The time trial and last man standing cards also need the career; the race card does not. Any
// stored value under its key retires a card.
bool IsDue(const TutorialCard& card) {
    return card.mode == GameManager::ActiveGameMode() && (!card.is_career_only || GameManager::IsCareer) &&
           !Prefs::Has(card.key);
}

void ShowOrHide(Text& label, std::string_view text) {
    label.object().SetActive(!text.empty());
    if (!text.empty()) label.text = text;
}

void ShowAndFade(Object& banner) {
    banner.SetActive(true);
    effect_fade_v1::init(banner).hide_fade_out();
}

/// The HUD outlives the race, so a pedal can go down before the next car is there: a key held through the
/// loading presses its pedal as soon as the HUD shows. Which pedals are down is kept for that car.
Static<bool> is_gas_held;
Static<bool> is_brake_held;

// Without a car the call is dropped; just the pedals are remembered for later.
void TellCar(void (CarController::*action)()) {
    if (CarController::Instance) (*CarController::Instance.*action)();
}

}  // namespace

play_GUI& play_GUI::load() {
    return resources_controller_v1::Cached<play_GUI>(prefabs::kHud, share_GUI::Instance->object());
}

void play_GUI::OnCreate() {
    Instance = this;
    ChooseTutorial();
}

void play_GUI::ChooseTutorial() {
    const TutorialCard* card = std::ranges::find_if(kTutorialCards, IsDue);
    tutorialGO->SetActive(card != std::end(kTutorialCards));
    // With no card due, `card` points past the end of the table and must not be read.
    if (!tutorialGO->IsActive()) return;
    tutorialTitle->text = card->title;
    tutorialDescription->text = card->description;
    // Stored as soon as the card opens, not when it is dismissed, so leaving the race early does
    // not bring it back.
    Prefs::SetInt(card->key, 1);
}

void play_GUI::init() {
    shop_GUI::init_playing(icon_coin, coin_txt, icon_exp, exp_txt);
    SetUpNitro();
    ClearBanners();
    Run(CloseLoadingPopup());
}

Sequence play_GUI::CloseLoadingPopup() {
    for (int frame = 0; frame < kFramesUnderLoadingPopup; ++frame) co_await NextFrame();
    // The popup may have gone during the wait, so it is looked up only now.
    if (loading_GUI_v1::Instance) loading_GUI_v1::Instance->close();
}

void play_GUI::OnFrame() {
    const bool is_almost_dry = GameManager::Instance && GameManager::Instance->totalFuel < kAlmostDry;
    // The warning gives way to the fuel banner while that is active. At a limit of 20, a fuel of
    // 19.9 flashes and 20 does not.
    lowFuelFlash->SetActive(is_almost_dry && !fuel_container->IsActive());
}

void play_GUI::ShowTime(std::string_view time) { ShowOrHide(*timeText, time); }
void play_GUI::ShowStartTime(std::string_view count) { ShowOrHide(*startTimeText, count); }
void play_GUI::PlayBeep0() { SoundManager::play_scale(beep0, 1); }

void play_GUI::Gas() {
    is_gas_held = true;
    TellCar(&CarController::Acceleration);
}

void play_GUI::Brake() {
    is_brake_held = true;
    TellCar(&CarController::Brake);
}

void play_GUI::ReleaseGas() {
    is_gas_held = false;
    TellCar(&CarController::ReleaseGas);
}

void play_GUI::ReleaseBrake() {
    is_brake_held = false;
    TellCar(&CarController::ReleaseBrake);
}

void play_GUI::HandHeldPedalsTo(CarController& car) {
    // The flags are read but not cleared, so a pedal that stays down reaches each later car as
    // well, until it is released.
    if (is_gas_held) car.Acceleration();
    if (is_brake_held) car.Brake();
}
void play_GUI::pause() { pause_GUI::Pausing(); }

void play_GUI::SetUpNitro() {
    const int charges = game_controller::NO2_amount();
    NO2_amount_txt->text = "x" + std::to_string(charges);
    // The listener holds the count from the time of this call, so the set-up must be repeated
    // after the amount changes, as `FireNitro` does.
    NO2_btn->ReplaceListeners([this, charges] {
        if (GameManager::RaceEnded()) return;
        charges > 0 ? FireNitro() : HintAtNoNitro();
    });
}

void play_GUI::FireNitro() {
    TellCar(&CarController::NO2_boot);
    // Stored before `SetUpNitro` runs, because that reads the amount again: from 3 charges the
    // label goes to "x2", and from 1 to "x0", after which a press leads to the hint.
    game_controller::set_NO2_amount(game_controller::NO2_amount() - 1);
    NO2_btn->object().Add<hide_seconds>(nitro::kCooldown);
    SetUpNitro();
    analytics_v3::log("play", "NO2", "");
}

void play_GUI::HintAtNoNitro() {
    Object& count = NO2_amount_txt->object();
    // Shrinking the count first lets each press grow it again, even when it still stands at 1.5
    // from the last one.
    count.SetScale(0.5f);
    Tween::ScaleTo(count, 1.5f, 0.25f, Ease::OutBack);
    analytics_v3::log("play", "NO2", "0");
}

void play_GUI::ClearBanners() {
    effect_fade_v1::clear(*wing_container, true);
    effect_fade_v1::clear(*fuel_container, true);
    // `wing_container` is not in this list: the wing banner is hidden by its two levels, the fuel
    // banner by its container as well as its parts.
    for (const Ref<Object>& part : {wing_level_1, wing_level_2, fuel_container, low_txt, full_txt, ray_img, fuel_img}) {
        part->SetActive(false);
    }
}

void play_GUI::show_wing_effect(bool is_level_2) {
    ClearBanners();
    // Level 1 gets no cheer, neither word nor sound.
    if (is_level_2) DrawCheer();
    ShowAndFade(is_level_2 ? *wing_level_2 : *wing_level_1);
}

void play_GUI::DrawCheer() {
    // Draws until the number differs from the last, so no entry comes twice in a row, though three
    // of them share the word "GREAT!". The first draw is compared with 0, which no entry has. The
    // table needs at least two entries, or the loop would not end.
    const int previous = last_random;
    while (last_random == previous) last_random = helper::random(1, std::ssize(kCheers));
    // Draws count from 1 and the table from 0: a 2 picks "AWESOME!".
    const Cheer& cheer = kCheers[last_random - 1];
    SoundManager::play_scale(cheer.sound, 1);
    cheer_txt->text = cheer.word;
}

void play_GUI::effect_fuel_work(bool is_low) {
    // Must come before the parts are switched on, as it hides the picture, both texts and the
    // container.
    ClearBanners();
    fuel_img->SetActive(true);
    low_txt->SetActive(is_low);
    full_txt->SetActive(!is_low);
    ray_img->SetActive(!is_low);
    ShowAndFade(*fuel_container);
    if (is_low) SoundManager::play_scale(&SoundManager::beep, 1);
    analytics_v3::log("play", "fuel", is_low ? "low" : "full");
}

}  // namespace zentrail
