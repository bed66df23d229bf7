#include "standins/server/run_parts.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/storage/json.h"
#include "meta/garage/upgrade_car.h"
#include "standins/server/car_frames.h"

namespace zentrail::server {
namespace {

/// The recorder samples the body, then the back wheel and the front wheel, which every car has.
constexpr std::size_t kPartsOfACar = 3;

/// The wheels of the wheel table, which every car may wear, read apart from the game's catalogue: that one is not safe
/// to share with the server's threads and loads every wheel's picture.
int WheelCount() {
    static const int wheels = static_cast<int>(Json::LoadAsset("cars/wheels.json")["wheels"].Items().size());
    return wheels;
}

bool IsBelow(int index, int count) { return index >= 0 && index < count; }

bool IsSoldLevel(int level) { return level >= 0 && level <= UpgradeCar::kMaxLevel; }

}  // namespace

std::optional<std::string> ProblemWithParts(const APIRecords::RunData& run, const GhostData& ghost) {
    // Every build of the game leaves its platform's name at the engine's default.
    if (run.platform != DeviceFacts{}.system) return "The run's platform is not one that the game runs on";
    const CarFrame* car = CarFrameOf(run.car);
    if (car == nullptr) return "The run's car is not one of the game's cars";
    if (!IsSoldLevel(run.engine) || !IsSoldLevel(run.control)) {
        return "The run's engine and control levels must be upgrade levels that the game sells";
    }
    if (ghost.car != run.car) return "The run's ghost is of another car than the run";
    if (!IsBelow(ghost.paint, car->paints)) {
        return "The run's ghost wears a paint that its car does not have";
    }
    if (!IsBelow(ghost.wheel, WheelCount())) return "The run's ghost wears a wheel that the game does not have";
    const auto has_the_cars_parts = [](const GhostFrame& frame) { return frame.states.size() == kPartsOfACar; };
    if (!std::ranges::all_of(ghost.frames, has_the_cars_parts)) {
        return "The run's ghost does not hold its car's body and wheels in every sample";
    }
    return std::nullopt;
}

}  // namespace zentrail::server
