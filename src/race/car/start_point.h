#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace zentrail {

/// Goes to where the mode starts its race, and puts the selected car there.
class StartPoint : public Component {
public:
    /// By in-game index; an index beyond them gives the first.
    std::vector<Prefab> cars;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace zentrail
