/*
 * Dresses a car picture by setting sprites on its body and wheel images. The calls that take
 * indexes remember them and get the sprites from Customization, while those that take a sprite
 * leave the remembered indexes alone. The image lists must be filled first, by hand or by
 * AutoSetup, or a change has nothing to draw on.
 */
#include "meta/customization/customizer.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "foundation/scene_names.h"
#include "meta/customization/customization.h"

namespace zentrail {
namespace {

// Outside the authoring scene nothing is touched. An empty sprite only disables the images, which
// keep their last picture; the next real sprite enables them again.
void ShowForAuthor(const std::vector<Ref<Image>>& images, const Sprite& sprite, std::string_view what) {
    if (Scenes::ActiveName() != scene_names::kCustomization) {
        Log::Error("Changing {} via Sprite is only allowed in the Customization scene!", what);
        return;
    }
    for (const Ref<Image>& image : images) {
        if (sprite) image->sprite = sprite;
        image->SetEnabled(static_cast<bool>(sprite));
    }
}

std::vector<Ref<Image>> ImagesNamed(Object& root, std::string_view part) {
    std::vector<Ref<Image>> found;
    for (Image* image : root.FindAllInChildren<Image>())
        if (Contains(image->object().name, part)) found.emplace_back(image);
    return found;
}

}  // namespace

void Customizer::Initialize(int car, int paint, int wheel) {
    ChangePaint(car, paint);
    ChangeWheels(wheel);
}

// The index is kept as given: for -1, paintIndex becomes -1 while the lookup supplies the car's
// first paint.
void Customizer::ChangePaint(int car, int paint) {
    carIndex = car;
    paintIndex = paint;
    for (const Ref<Image>& body : bodies) body->sprite = Customization::GetPaint(car, paint);
}

void Customizer::ChangeWheels(int wheel) {
    wheelIndex = wheel;
    for (const Ref<Image>& image : wheels) image->sprite = Customization::GetWheel(wheel);
}

void Customizer::ChangePaint(const Sprite& paint) { ShowForAuthor(bodies, paint, "paint"); }
void Customizer::ChangeWheels(const Sprite& wheel) { ShowForAuthor(wheels, wheel, "wheels"); }

// A list that already has entries is left as it is, so images assigned by hand take precedence
// over the search by name.
void Customizer::AutoSetup() {
    if (bodies.empty()) bodies = ImagesNamed(object(), "VehicleBody");
    if (wheels.empty()) wheels = ImagesNamed(object(), "VehicleWheel");
}

}  // namespace zentrail
