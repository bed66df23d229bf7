#pragma once

#include "engine/scene/object.h"

namespace zentrail {

class ScrollView;

/// Keeps the track list scrolled to where the player left it, from one run to the next.
class map_selector : public Component {
public:
    Ref<ScrollView> scroll;

    static void OnScrollPositionChange(Vec2 position);

private:
    void OnEnable() override;
};

}  // namespace zentrail
