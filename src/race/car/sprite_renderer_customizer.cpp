/*
 * Finds a car's body and wheel renderers by name and gives them the sprites of the chosen paint
 * and wheel. A change reaches just the renderers listed at that moment, so AutoSetup has to fill
 * empty lists first.
 */
#include "race/car/sprite_renderer_customizer.h"

#include <initializer_list>
#include <string_view>

#include "engine/core/strings.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/object.h"
#include "meta/customization/customization.h"
#include "race/car/car_parts.h"

namespace zentrail {
namespace {

std::vector<Ref<SpriteRenderer>> RenderersNamed(Object& car, std::initializer_list<std::string_view> names) {
    std::vector<Ref<SpriteRenderer>> found;
    for (SpriteRenderer* renderer : car.FindAllInChildren<SpriteRenderer>()) {
        for (const std::string_view name : names) {
            // A part of the name is enough, so "Wheel_1" also takes in "Wheel_10".
            if (Contains(renderer->object().name, name)) found.emplace_back(renderer);
        }
    }
    return found;
}

}  // namespace

void SpriteRendererCustomizer::Initialize(int car, int paint, int wheel) {
    ChangePaint(car, paint);
    ChangeWheels(wheel);
}

void SpriteRendererCustomizer::ChangePaint(int car, int paint) {
    carIndex = car;
    paintIndex = paint;
    for (const auto& renderer : bodies) renderer->sprite = Customization::GetPaint(car, paint);
}

void SpriteRendererCustomizer::ChangeWheels(int wheel) {
    wheelIndex = wheel;
    for (const auto& renderer : wheels) renderer->sprite = Customization::GetWheel(wheel);
}

void SpriteRendererCustomizer::AutoSetup() {
    using namespace car_parts;
    // A list that already has entries is kept as it is, so a second call adds no duplicates.
    if (bodies.empty()) bodies = RenderersNamed(object(), {kBodyPicture});
    if (wheels.empty()) wheels = RenderersNamed(object(), {kBackWheel, kFrontWheel, kFixedWheel});
}

}  // namespace zentrail
