/*
 * Copies the catalogue of cars and wheels into the tables and the setup that the customization
 * code works with. The tables keep the catalogue's order, so an index means the same car, paint or
 * wheel in both. RegisterCarTables fills the shared tables at once, but registers the setup as a
 * function that builds it.
 */
#include "content/garage/car_tables.h"

#include "content/data/car_catalog.h"
#include "content/garage/car_picture.h"
#include "engine/scene/resources.h"
#include "foundation/prefab_paths.h"
#include "meta/customization/customization.h"
#include "meta/customization/customization_setup.h"

namespace zentrail {
namespace {

std::shared_ptr<CustomizationSetup> MakeSetup() {
    auto setup = std::make_shared<CustomizationSetup>();
    // Comes first, because the default wheel and the skins below pick from this list. The
    // catalogue must hold at least one wheel for front().
    for (const WheelSpec& wheel : Wheels()) setup->allWheels.push_back(wheel.sprite);
    setup->defaultWheel = setup->allWheels.front();
    for (int car = 0; car < std::ssize(Cars()); ++car) {
        for (const PaintSpec& paint : Cars()[car].paints) {
            auto& skin = setup->skins.emplace_back(paint.sprite, std::vector<Sprite>(), car);
            // Throws if a paint names a wheel that the catalogue does not have.
            for (const int wheel : paint.suitable_wheels) skin.AddWheel(setup->allWheels.at(wheel));
        }
    }
    return setup;
}

}  // namespace

std::vector<CarData> CarTable() {
    std::vector<CarData> table;
    for (const CarSpec& spec : Cars()) {
        CarData& car = table.emplace_back();
        car.carName = spec.name;
        car.displayName = spec.display_name;
        car.defaultWheelID = spec.default_wheel;
        for (const PaintSpec& paint : spec.paints)
            car.bodies.push_back({paint.sprite, paint.color, paint.coin_price, paint.special});
    }
    return table;
}

std::vector<WheelData> WheelTable() {
    std::vector<WheelData> table;
    for (const WheelSpec& wheel : Wheels()) table.push_back({wheel.sprite, wheel.coin_price});
    return table;
}

void RegisterCarTables() {
    Customization::Cars = CarTable();
    Customization::Wheels = WheelTable();
    Resources::Register<CustomizationSetup>(prefabs::kCustomizationSetup, MakeSetup);
    RegisterCarThumbnails();
}

}  // namespace zentrail
