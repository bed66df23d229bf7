#pragma once

#include "engine/scene/object.h"

namespace zentrail {

enum class Ease { OutBack, OutExpo };

/// How far along a movement is, 0 to 1 and perhaps a little beyond on the way, at a share `t` of its time.
float Eased(Ease ease, float t);

/// Moves or scales an object over real time, whatever the time scale. A new tween replaces one of the same sort.
class Tween : public Component {
public:
    enum class Property { Position, Scale };

    static void MoveTo(Object& object, Vec2 position, float seconds, Ease ease);
    static void ScaleTo(Object& object, float scale, float seconds, Ease ease);
    static void StopAll(Object& object);

    Tween(Property property, Vec2 from, Vec2 to, float seconds, Ease ease)
        : property_(property), from_(from), to_(to), seconds_(seconds), ease_(ease) {}

private:
    static void Begin(Object& object, Property property, Vec2 from, Vec2 to, float seconds, Ease ease);

    void OnFrame() override;

    Property property_;
    Vec2 from_;
    Vec2 to_;
    float seconds_;
    Ease ease_;
    float elapsed_ = 0;
};

}  // namespace zentrail
