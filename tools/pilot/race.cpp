/*
 * Sets up a race, enters its scene and drives it to the end. The chosen car, track and upgrades
 * are stored first, because the scene is loaded after them; then a driver steers once per frame
 * until the race is over. The result is read from the car while its scene is still loaded.
 * EnterRace and DriveRace are separate, so a caller can act between them.
 */
#include "pilot/race.h"

#include <fmt/core.h>

#include "content/data/car_catalog.h"
#include "content/data/track_catalog.h"
#include "engine/core/error.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "meta/customization/customization.h"
#include "meta/garage/vehicle_selector.h"
#include "pilot/pilot.h"
#include "pilot/profiles.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"
#include "race/modes/scene_utils.h"

namespace zentrail {
namespace {

/// Longer than any tank lasts with every can of the longest track.
constexpr double kLongestRace = 900;

std::string EndOf(const CarController& car) {
    // The order decides mixed cases: a car that crosses the line on an empty tank has finished,
    // and an empty tank outranks a crash.
    if (car.ReachedFinishLine()) return "finish";
    if (GameManager::Instance->totalFuel <= 0) return "fuel";
    // Only a time-up freezes the car at once.
    return car.IsEnabled() ? "crash" : "time";
}

}  // namespace

std::string RaceResult::ToJson() const {
    // Doubled braces print as single ones. The end needs no escaping, as EndOf yields one of four
    // plain words.
    return fmt::format(R"({{"end":"{}","distance":{:.1f},"seconds":{:.2f},"air_share":{:.3f}}})", end, distance,
                       seconds, air_share);
}

void SelectRace(const RaceSetup& setup) {
    // Both checks come before the first change, so a bad setup leaves the selection untouched. The
    // tutorial is let through by its own number, apart from the range of tracks.
    if (setup.car < 0 || setup.car >= std::ssize(Cars())) throw Error("there is no car {}", setup.car);
    if (setup.track != kTutorialLevel && (setup.track < 0 || setup.track >= kTrackCount)) {
        throw Error("there is no track {}", setup.track);
    }
    GameManager::SetSelectedLevel(setup.track);
    GameManager::SetLevelStars(setup.track, setup.stars);
    vehicle_selector::SelectedCarIngame = setup.car;
    Customization::SelectedCar = setup.car;
    Customization::SelectedPaint = setup.paint;
    Customization::SelectedWheel = Cars()[setup.car].default_wheel;
    // Each entry is a function that makes the key for a car, so one level goes to all four
    // upgrades of this car and no other.
    for (const auto key : {keys::EngineLevel, keys::SuspensionLevel, keys::WheelLevel, keys::ControlLevel}) {
        Prefs::SetInt(key(setup.car), setup.level);
    }
}

void EnterRace(Pilot& pilot, const RaceSetup& setup) {
    if (Scenes::ActiveName().empty()) GoHome(pilot);
    SelectRace(setup);
    Scenes::Load(SceneUtils::GetBuildIndexForNumber(setup.track));
    pilot.Frame();
    pilot.Frame();
}

RaceResult DriveRace(Pilot& pilot, Driver driver) {
    // The car is tested first because it may not exist yet. A pending load means the present car
    // may belong to the scene that is about to go, and the reference below must not be bound to
    // that one.
    pilot.WaitUntil([] { return CarController::Instance && GameManager::RaceStarted() && !Scenes::IsLoadPending(); },
                    "the start of a race");
    const CarController& car = *CarController::Instance;
    float air_seconds = 0;
    // Passed as the condition of WaitUntil, so it steers before each frame. The driver is the
    // function's own copy, and the caller's stays unchanged.
    const auto drive_on = [&] {
        driver.Steer();
        if (!car.IsGrounded()) air_seconds += Time::Delta();
        return GameManager::RaceEnded();
    };
    pilot.WaitUntil(drive_on, "the end of the race", kLongestRace);
    driver.LetGo();

    const float seconds = car.RecordingTime();
    // The share is air time over recorded time, so 3 s of 40 gives 0.075; without a recording it
    // is 0 rather than a division by zero.
    return {EndOf(car), car.Position().x, seconds, seconds > 0 ? air_seconds / seconds : 0};
}

}  // namespace zentrail
