#pragma once

#include "engine/scene/object.h"

namespace zentrail {

class Text;

/// The banner that names an Adventure's goal for a second and then fades away.
class goals_obj : public Component {
public:
    /// Its first three children are stars.
    Ref<Object> stars_container;

    /// 1..3; read at the start step, so it can be set once the banner is made.
    int stars = 0;

private:
    void OnStart() override;

    Sequence FadeAway();
};

/// The distance that is left to the next star.
class goal_remaining_obj : public Component {
public:
    static inline Ref<goal_remaining_obj> Instance;

    Ref<Text> distance_txt, stars_count_txt;

    /// The part that is shown or hidden.
    Ref<Object> parent;

    /// The car, and the markers near which the indicator hides.
    Ref<Object> player;
    Ref<Object> finishPoint1Star, finishPoint2Star, finishPoint3Star;

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;

    bool MustHide() const;
    bool IsNear(const Ref<Object>& marker) const;
};

}  // namespace zentrail
