#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace zentrail {

class CanvasGroup;

/// Fades its object out while a race's result is on the screen.
class GiveWayToResult : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<CanvasGroup> group_;
};

/// Shows on its object's image the chest that the race's result has just opened.
class OpenedChest : public Component {
private:
    void OnEnable() override;
};

/// Pops its object in whenever its text changes.
class PopOnChange : public Component {
private:
    void OnLateFrame() override;

    std::string shown_;
};

/// Keeps its object out of sight for a while after it is first shown, and then stamps it down from a larger size.
class StampAfter : public Component {
public:
    explicit StampAfter(float seconds) : delay_(seconds) {}

private:
    void OnEnable() override { object().SetScale(0); }
    void OnStart() override { Run(Stamp()); }

    Sequence Stamp();

    float delay_;
};

/// Shoots paper from the bottom corners of its object's rectangle, and then lets it rain for as long as it is shown.
class Confetti : public Component {
public:
    explicit Confetti(int count) : count_(count) {}

private:
    /// Places and speeds are in shares of the rectangle.
    struct Piece {
        Ref<Object> paper;
        Vec2 place;
        Vec2 velocity;
        float falling_speed;
        float spin;
    };

    void OnCreate() override;
    void OnFrame() override;

    Piece MakePiece(int index);
    void Move(Piece& piece, float seconds);

    int count_;
    std::vector<Piece> pieces_;
    RandomStream random_{1};
};

}  // namespace zentrail
