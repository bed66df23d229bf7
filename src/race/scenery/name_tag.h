#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/static.h"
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

    /// From the car's place on the screen, in reference units.
    Vec2 Offset{10, 100};

    /// The room that a tag keeps for itself among the others, in reference units.
    Vec2 room{240, 62};

    void ChangeName(const std::string& name);
    void ChangeTarget(Object& car) { target = car; }
    void ChangeColor(Color color);
    void ChangeFade(bool fades) { fade = fades; }

    /// -1 or 1 while the tag waits at the left or the right edge for its car, and otherwise 0.
    int Side() const { return side_; }

    /// What the tag covers where it stands, in screen pixels.
    Rect Box() const;

private:
    void OnLateFrame() override;

    /// The rectangles, in screen pixels, that this tag must not cover: the older tags on show and the parts of the
    /// track that tags keep off.
    std::vector<Rect> Obstacles() const;

    /// The first spot above `place`, or else below it, that is clear of the obstacles and inside the manager's area.
    std::optional<Vec2> FreeSpot(Vec2 place, const std::vector<Rect>& obstacles) const;

    Ref<Object> target;
    bool fade = false;

    /// How far the tag has moved aside from its place so far, towards a free spot.
    float aside_ = 0;
    int side_ = 0;
    bool shown_ = false;
};

/// A part of the track that name tags keep off, such as the banner of a gate.
class NameTagKeepOut : public Component {
public:
    static inline Static<std::vector<const NameTagKeepOut*>> all;

    /// Around the object's position, in metres.
    Rect area;

    Rect OnScreen(const Camera& camera) const;

private:
    void OnEnable() override { all->push_back(this); }
    void OnDisable() override { std::erase(*all, this); }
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
