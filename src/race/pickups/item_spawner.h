#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace zentrail {

/// Settings for laying out rows of items along a track, in metres.
struct ItemSpawner : Component {
    std::vector<Ref<Object>> Items;
    Ref<Object> parent;
    Ref<Object> mover;
    float distance = 1000;
    std::string itemName = "Item";
    float betweenItems = 1.4f;
    float betweenEachItemSet = 14;
    float itemsDurationOnEachSet = 14;
};

}  // namespace zentrail
