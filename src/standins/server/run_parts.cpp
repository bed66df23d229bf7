#include "standins/server/run_parts.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "engine/platform/platform.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "meta/garage/upgrade_car.h"

namespace zentrail::server {
namespace {

/// The recorder samples the body, then the back wheel and the front wheel, which every car has.
constexpr std::size_t kPartsOfACar = 3;

/// What the server needs of the game's catalogue of cars. It is read apart from the game's own, which is not safe to
/// share with the server's threads and loads every car's pictures.
struct Catalogue {
    /// How many paints each car has, by the car's index.
    std::vector<int> paints;
    int wheels = 0;
};

std::string CarFile(int car) { return fmt::format("cars/{}.json", car); }

Catalogue ReadCatalogue() {
    Catalogue catalogue;
    for (int car = 0; Assets::Exists(CarFile(car)); ++car) {
        catalogue.paints.push_back(static_cast<int>(Json::LoadAsset(CarFile(car))["paints"].Items().size()));
    }
    catalogue.wheels = static_cast<int>(Json::LoadAsset("cars/wheels.json")["wheels"].Items().size());
    return catalogue;
}

const Catalogue& GameCatalogue() {
    static const Catalogue catalogue = ReadCatalogue();
    return catalogue;
}

bool IsBelow(int index, int count) { return index >= 0 && index < count; }

bool IsSoldLevel(int level) { return level >= 0 && level <= UpgradeCar::kMaxLevel; }

}  // namespace

std::optional<std::string> ProblemWithParts(const APIRecords::RunData& run, const GhostData& ghost) {
    // Every build of the game leaves its platform's name at the engine's default.
    if (run.platform != DeviceFacts{}.system) return "The run's platform is not one that the game runs on";
    const Catalogue& catalogue = GameCatalogue();
    const int cars = static_cast<int>(catalogue.paints.size());
    if (!IsBelow(run.car, cars)) return "The run's car is not one of the game's cars";
    if (!IsSoldLevel(run.engine) || !IsSoldLevel(run.control)) {
        return "The run's engine and control levels must be upgrade levels that the game sells";
    }
    if (ghost.car != run.car) return "The run's ghost is of another car than the run";
    if (!IsBelow(ghost.paint, catalogue.paints[static_cast<std::size_t>(run.car)])) {
        return "The run's ghost wears a paint that its car does not have";
    }
    if (!IsBelow(ghost.wheel, catalogue.wheels)) return "The run's ghost wears a wheel that the game does not have";
    const auto has_the_cars_parts = [](const GhostFrame& frame) { return frame.states.size() == kPartsOfACar; };
    if (!std::ranges::all_of(ghost.frames, has_the_cars_parts)) {
        return "The run's ghost does not hold its car's body and wheels in every sample";
    }
    return std::nullopt;
}

}  // namespace zentrail::server
