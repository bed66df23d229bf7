/*
 * Turns the JSON files of the cars and wheels into tables that are loaded on first use and then
 * kept. `Cars` finds the highest file number, reads the files in order and refuses a name that
 * occurs twice. `ReadCar` converts one file with the help of small readers, each of which rejects
 * values out of its range. Wheel positions are checked against `Wheels`, so reading a car also
 * loads the wheels.
 */
#include "content/data/car_catalog.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/data/car_paints.h"
#include "engine/core/strings.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"

namespace zentrail {
namespace {

UpgradeRange ReadRange(const Json& range) {
    const std::vector<Json> ends = range.Items();
    // Rejecting throws, so both ends exist in the next line.
    if (ends.size() != 2) range.Reject("must be [stock, upgraded]");
    return {ends[0].Float(), ends[1].Float()};
}

UpgradeSpec ReadUpgrades(const Json& upgrades) {
    return {
        .engine = ReadRange(upgrades["engine"]),
        .pull_power = ReadRange(upgrades["pull_power"]),
        .speed = ReadRange(upgrades["speed"]),
        .suspension = ReadRange(upgrades["suspension"]),
        .damping = ReadRange(upgrades["damping"]),
        .friction = ReadRange(upgrades["friction"]),
        .brake = ReadRange(upgrades["brake"]),
        .angular_speed = ReadRange(upgrades["angular_speed"]),
        .air_control = ReadRange(upgrades["air_control"]),
        .balance = ReadRange(upgrades["balance"]),
        .lift_power = ReadRange(upgrades["lift_power"]),
        .down_force = ReadRange(upgrades["down_force"]),
    };
}

int ReadWheelIndex(const Json& index) { return index.IntIn(0, static_cast<int>(Wheels().size()) - 1); }

std::vector<PaintSpec> ReadPaintsWithWheels(const Json& car) {
    std::vector<PaintSpec> paints = ReadPaints(car);
    // `ReadPaints` returns one paint for each item in the same order, so the running index pairs a
    // paint with its JSON. A paint's own list replaces the car's and is not merged with it.
    for (std::size_t index = 0; const Json& paint : car["paints"].Items())
        paints[index++].suitable_wheels =
            (paint.Has("suitable_wheels") ? paint : car)["suitable_wheels"].Map(ReadWheelIndex);
    return paints;
}

WheelSpec ReadWheel(const Json& wheel) { return {Sprite::Load(wheel["picture"].AssetPath()), wheel["price"].Count()}; }

std::string CarFile(std::size_t index) { return fmt::format("cars/{}.json", index); }

/// By the highest number among the files, so that a gap is reported and does not quietly end the list.
int CarCount() {
    // With only 0.json and 2.json the count is 3, and the load then stops at the missing 1.json.
    // An empty folder gives 1, so that 0.json is still asked for.
    int last = 0;
    for (const auto& file : std::filesystem::directory_iterator(Assets::Path("cars"))) {
        // The folder also holds wheels.json, whose name is no number and so counts as 0.
        if (file.path().extension() == ".json")
            last = std::max(last, ParseInt(file.path().stem().string()).value_or(0));
    }
    return last + 1;
}

std::vector<CarSpec> LoadCars() {
    std::vector<CarSpec> cars;
    // The number of cars read so far is also the number of the next file.
    for (const int count = CarCount(); std::ssize(cars) < count;) {
        const Json file = Json::LoadAsset(CarFile(cars.size()));
        // Paints and wheels are saved under the name, so two cars with the same one would share
        // them.
        if (std::ranges::count(cars, file["name"].String(), &CarSpec::name) > 0)
            file["name"].Reject("is taken by another car");
        cars.push_back(ReadCar(file));
    }
    return cars;
}

}  // namespace

Rect ReadBox(const Json& box) {
    const Vec2 size = box["size"].Point();
    if (size.x <= 0 || size.y <= 0) box["size"].Reject("must be above 0 both ways");
    return Rect::Around(box["center"].Point(), size);
}

AxleSpec ReadAxle(const Json& axle) {
    return {
        .position = axle["position"].Point(),
        .radius = axle["radius"].Positive(),
        .mass = axle["mass"].Positive(),
        .travel = axle["travel"].Positive(),
        .motor_torque = axle["motor_torque"].Positive(),
    };
}

// The arm starts near the body's middle, 0.35 above the axle, and the spring at 60% of the axle's
// x and a fixed height. An axle at (1.2, -0.4) gives mounts at (0.06, -0.05) and (0.72, 0.1).
std::array<StrutSpec, 2> StrutsOf(const AxleSpec& axle) {
    return {{
        {"art/race/arm.svg", 0.36f, axle.position * Vec2{0.05f, 1} + Vec2{0, 0.35f}},
        {"art/race/spring.svg", 0.5f, {axle.position.x * 0.6f, 0.1f}},
    }};
}

// Widens the picture's box by two opposite corners of the square around each wheel. A wheel at
// height -0.4 with a radius of 0.35 takes the lower edge down to at least -0.75.
Rect CarSpec::Bounds() const {
    Rect bounds = picture_box;
    for (const AxleSpec& axle : {back_wheel, front_wheel}) {
        const Vec2 reach{axle.radius, axle.radius};
        bounds = bounds.Including(axle.position - reach).Including(axle.position + reach);
    }
    return bounds;
}

const std::vector<CarSpec>& Cars() {
    // Initialised once, even with several threads. If loading throws, the next call tries again.
    static const std::vector<CarSpec> cars = LoadCars();
    return cars;
}

const std::vector<WheelSpec>& Wheels() {
    static const std::vector<WheelSpec> wheels = Json::LoadAsset("cars/wheels.json")["wheels"].Map(ReadWheel);
    return wheels;
}

CarSpec ReadCar(const Json& file) {
    // The car needs its own list of wheels even if each paint brings one.
    for (const char* list : {"colliders", "suitable_wheels"})
        if (file[list].Items().empty()) file[list].Reject("must not be empty");
    // The fields are read in the order written, so the first one at fault is the one reported.
    return {
        .name = file["name"].String(),
        .display_name = file["display_name"].String(),
        .coin_price = file["price"]["coins"].Count(),
        .bar_price = file["price"]["bars"].Count(),
        .level_required = file["price"]["level"].Count(),
        .picture_box = ReadBox(file["picture_box"]),
        .colliders = file["colliders"].Map(ReadBox),
        .roof_trigger = ReadBox(file["roof_trigger"]),
        .mass = file["mass"].Positive(),
        .center_of_mass = file["center_of_mass"].Point(),
        .angular_drag = file["angular_drag"].Float(),
        .back_wheel = ReadAxle(file["back_wheel"]),
        .front_wheel = ReadAxle(file["front_wheel"]),
        .torque_delay = file["torque_delay"].Float(),
        .upgrades = ReadUpgrades(file["upgrades"]),
        .nitro_port = file["nitro_port"].Point(),
        .exhaust = file["exhaust"].Point(),
        .dust = file["dust"].Point(),
        .camera_distance = file["camera_distance"].Positive(),
        .engine_clip = file["engine_clip"].String(),
        .paints = ReadPaintsWithWheels(file),
        .default_wheel = ReadWheelIndex(file["default_wheel"]),
    };
}

}  // namespace zentrail
