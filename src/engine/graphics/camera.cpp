/*
 * Converts between world and screen for a camera that looks along +z without turning. Everything
 * rests on one scale, the pixels per metre at a distance, with the camera's position at the middle
 * of the screen. Enabled cameras are kept in the order of enabling, so disabling the last hands
 * over to the one before.
 */
#include "engine/graphics/camera.h"

#include <vector>

#include "engine/core/static.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"

namespace zentrail {
namespace {

/// 2·tan 30°.
constexpr float kHeightPerDistance = 2 * std::numbers::inv_sqrt3_v<float>;
// Keeps the scale finite and positive for points beside or behind the camera.
constexpr float kLeastDistance = 1e-3f;

Static<std::vector<Ref<Camera>>> enabled_cameras;

float PixelsPerMetre(float distance) {
    // At a distance of 10 the view is 11.55 metres high, so 1080 pixels give about 93.5 a metre.
    return Screen::Size().y / (kHeightPerDistance * std::max(distance, kLeastDistance));
}

}  // namespace

Camera* Camera::Main() { return enabled_cameras->empty() ? nullptr : enabled_cameras->back().Get(); }

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 screen = WorldToScreen(point);
    return {screen.x / Screen::Size().x, screen.y / Screen::Size().y, screen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const { return ScreenToWorld({point.xy() * Screen::Size(), point.z}); }

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 offset = point - object().Position();
    return {Screen::Size() / 2 + offset.xy() * PixelsPerMetre(offset.z), offset.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return object().Position() + Vec3((point.xy() - Screen::Size() / 2) / PixelsPerMetre(point.z), point.z);
}

Rect Camera::View(float z) const {
    const Vec3 eye = object().Position();
    return Rect::Around(eye.xy(), Screen::Size() / PixelsPerMetre(z - eye.z));
}

Affine Camera::Projection(float z) const {
    const Vec3 eye = object().Position();
    const float scale = PixelsPerMetre(z - eye.z);
    // The shift puts the eye's own x and y at the middle of the screen.
    return {{scale, 0}, {0, scale}, Screen::Size() / 2 - eye.xy() * scale};
}

void Camera::OnEnable() { enabled_cameras->emplace_back(this); }
void Camera::OnDisable() { std::erase(*enabled_cameras, this); }

}  // namespace zentrail
