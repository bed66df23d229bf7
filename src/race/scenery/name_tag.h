#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/scenes.h"

namespace zentrail {

class Camera;
class Canvas;
class CanvasGroup;
class Text;

/// A racer's name on the screen above the car; it stays at the edge while the car is out of view.
class NameTag : public Component {
public:
    /// A fading tag is gone this near the player's car, and whole this far from it, in metres.
    static constexpr float minOpacityDistance = 6;
    static constexpr float maxOpacityDistance = 16;

    /// The player's car.
    static inline Ref<Object> FadeReference;

    Ref<Text> nameText;
    Ref<CanvasGroup> canvas;

    /// From the car's place on the screen, in reference units; the depth is kept for the tag's own.
    Vec3 Offset{10, 100, 0};

    void ChangeName(const std::string& name);
    void ChangeTarget(Object& car) { target = car; }
    void ChangeColor(Color color);
    void ChangeFade(bool fades) { fade = fades; }

    /// -1 or 1 while the tag waits at the left or the right edge for its car, and otherwise 0.
    int Side() const { return side_; }

private:
    void OnLateFrame() override;

    Ref<Object> target;
    bool fade = false;
    int side_ = 0;
};

/// Makes the name tags of a race and keeps them within its object's rectangle.
class NameTagManager : public Component {
public:
    static inline Ref<NameTagManager> Instance;

    /// A template that carries a `NameTag`.
    Prefab tag_template;

    zentrail::Camera& Camera() const { return *camera_; }
    zentrail::Canvas& Canvas() const { return *canvas_; }
    Object& Area() const { return object(); }

    NameTag& CreateNameTag(Object& target, const std::string& playerName, bool fade) const;
    NameTag& CreateNameTag(Object& target, const std::string& playerName, bool fade, Color color) const;

private:
    void OnCreate() override;

    Ref<zentrail::Camera> camera_;
    Ref<zentrail::Canvas> canvas_;
};

}  // namespace zentrail
