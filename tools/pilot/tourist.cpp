/*
 * Adds a camera, patience and a driver to the pilot. Tapping goes through `Follow`, which waits
 * for a control and clears ads before and after; `Visit` adds a picture to it. Drives share one
 * driver, whose pedal outlasts the call so that a picture can catch the car in motion.
 */
#include "pilot/tourist.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "online/account/user_name.h"
#include "pilot/profiles.h"
#include "pilot/sight.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"
#include "services/ads/ad_manager.h"

namespace zentrail {
namespace {

constexpr double kLongestDrive = 300;

}  // namespace

Tourist::Tourist(PilotOptions game, TourOptions options, std::string chapter)
    : Pilot(std::move(game)), options_(std::move(options)), chapter_(std::move(chapter)) {}

std::string Tourist::Name() const { return options_.is_crowded ? std::string(UserName::maxCharacters, 'W') : "Robin"; }

void Tourist::Arrive(int coins, int bars, int level) {
    Prefs::SetString(keys::kUserName, Name());
    Prefs::SetInt(keys::kCoins, options_.is_crowded ? 8'888'888 : coins);
    Prefs::SetInt(keys::kBars, bars);
    Prefs::SetInt(keys::kPlayerLevel, level);
    // Comes last, so that the home screen opens with the values stored above.
    GoHome(*this);
}

void Tourist::Snap(std::string_view subject, double settle) {
    // With the mouse in a corner, no control is lit.
    Input::FeedPointer({PointerInput::Phase::Move, {}});
    Wait(settle);
    const std::string name = ReplaceAll(ToLower(subject, "en"), " ", "-");
    // The third picture of chapter "map", of "track for sale", becomes map-03-track-for-sale.png.
    const std::filesystem::path file = options_.folder / fmt::format("{}-{:02}-{}.png", chapter_, ++pictures_, name);
    Shoot(file);
    fmt::print("{}\n", file.string());
}

void Tourist::Follow(std::initializer_list<std::string_view> labels) {
    for (const std::string_view label : labels) {
        SkipAd();
        WaitUntil([label] { return sight::TapPoint(label).has_value(); }, fmt::format("\"{}\"", label));
        // Gives a control that is still moving into place time to come to rest.
        Wait(0.6);
        Tap(label);
    }
    SkipAd();
}

void Tourist::Visit(std::string_view label, std::string_view subject) {
    Follow({label});
    Snap(subject);
}

void Tourist::SkipAd() {
    // An ad may come up a moment after a tap, so it gets that moment before the check.
    Wait(0.3);
    if (!AdManager::Instance || !AdManager::Instance->IsShowingShroud()) return;
    Tap("CONTINUE");
    Wait(0.5);
}

void Tourist::DriveUntil(const std::function<bool()>& condition, std::string_view what, Driver driver) {
    // The old driver releases the pedal before he is replaced, so that it is not left held down.
    LetGo();
    driver_ = std::move(driver);
    const auto drive_on = [&] {
        // Steers only between start and end, so the countdown and the result are waited out
        // without input.
        if (CarController::Instance && GameManager::RaceStarted() && !GameManager::RaceEnded()) driver_.Steer();
        return condition();
    };
    WaitUntil(drive_on, what, kLongestDrive);
}

void Tourist::DriveTo(float x) {
    const auto is_there = [x] {
        // The end of the race counts too, or a crash short of the mark would leave the drive
        // waiting for its limit.
        return CarController::Instance && (CarController::Instance->Position().x >= x || GameManager::RaceEnded());
    };
    DriveUntil(is_there, fmt::format("the {} m mark", x));
}

}  // namespace zentrail
