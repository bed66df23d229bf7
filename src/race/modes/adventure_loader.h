#pragma once

#include "engine/scene/component.h"

namespace zentrail {

/// Takes the player from the menus into the level scene of an Adventure.
class AdventureLoader : public Component {
public:
    static inline Ref<AdventureLoader> Instance;

    void StartGame(int levelBuildIndex);

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace zentrail
