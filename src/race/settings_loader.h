#pragma once

#include "engine/scene/component.h"

namespace zentrail {

/// On a child of the race manager: applies the sound setting to the car's engine and to the level's own source.
class SettingsLoader : public Component {
    void OnStart() override { Run(Apply()); }

    Sequence Apply();
};

}  // namespace zentrail
