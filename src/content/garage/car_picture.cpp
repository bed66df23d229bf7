/*
 * Builds a still picture of a car from struts, body and wheels, placed by the catalogue's
 * measurements in metres. BuildPicture does the work for both uses: CarPicture adds a picture to a
 * parent at once, while the thumbnails are registered as templates that build theirs when called.
 */
#include "content/garage/car_picture.h"

#include "content/content.h"
#include "content/data/car_catalog.h"
#include "content/kit/kit.h"
#include "foundation/prefab_paths.h"

namespace zentrail {
namespace {

Customizer& BuildPicture(Object& root, int car, Vec2 box) {
    const CarSpec& spec = Cars().at(car);
    const Rect bounds = spec.Bounds();
    // The tighter side decides: a car of 4 by 2 m in a box of 240 by 140 gets min(60, 70) = 60 and
    // fills 240 by 120. `origin` then puts the foot of its bounds on the box's lower edge.
    const float scale = std::min(box.x / bounds.Width(), box.y / bounds.Height());
    const Vec2 origin = Vec2{0, -box.y / 2} - bounds.At(kit::kBottom) * scale;
    const auto part = [&](const char* name, Sprite sprite, const Rect& metres) {
        auto image = kit::Icon(root, sprite, metres.Size() * scale).Named(name);
        image->fit = Image::Fit::Stretch;
        return image.At(kit::kCenter, origin + metres.Center() * scale);
    };

    const std::array axles = {spec.back_wheel, spec.front_wheel};
    for (const AxleSpec& axle : axles) {
        for (const StrutSpec& strut : StrutsOf(axle)) {
            // A strut is laid out level around its middle and then turned into place: a reach of
            // (3, -4) gives a piece 5 m long.
            const Vec2 reach = axle.position - strut.mount;
            const Rect level = Rect::Around(strut.mount + reach / 2, {reach.Length(), strut.width});
            part("Strut", Sprite::Load(strut.picture), level).Turned(reach.Angle());
        }
    }
    part("VehicleBody", spec.paints.front().sprite, spec.picture_box);
    for (const AxleSpec& axle : axles)
        part("VehicleWheel", Wheels().at(spec.default_wheel).sprite,
             Rect::Around(axle.position, {}).Grown(axle.radius));

    root.layout.size = box;
    auto& customizer = root.Add<Customizer>();
    customizer.carIndex = car;
    customizer.wheelIndex = spec.default_wheel;
    // Runs last, when all the parts exist and both indices are set.
    customizer.AutoSetup();
    return customizer;
}

}  // namespace

kit::Widget<Customizer> CarPicture(kit::Parent parent, int car, Vec2 box) {
    return kit::Widget(BuildPicture(parent->AddChild("car"), car, box));
}

void RegisterCarThumbnails() {
    for (int car = 0; car < std::ssize(Cars()); ++car)
        RegisterPrefab(prefabs::CarThumbnail(car), [car](Object& root) { BuildPicture(root, car, kThumbnailSize); });
}

}  // namespace zentrail
