#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace zentrail {

/// A track as the career cards and the Time Trial groups present it.
struct Level {
    int index = 0;
    std::string displayName;
    Sprite preview;

    int Index() const { return index; }
    const std::string& DisplayName() const { return displayName; }
    const Sprite& Preview() const { return preview; }
};

/// The names and pictures of the tracks, by number, for the result boards.
class MapList : public Component {
public:
    struct Map {
        zentrail::Sprite sprite;
        std::string name;

        const std::string& Name() const { return name; }
        const zentrail::Sprite& Sprite() const { return sprite; }
    };

    std::vector<Map> maps;

    const Map& GetMap(int index) const { return maps.at(index); }
};

}  // namespace zentrail
