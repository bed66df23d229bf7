#pragma once

#include "engine/scene/component.h"

namespace zentrail {

/// Writes the version and the count of interstitials into its object's text, as in "1.0.0 (0)".
class version_obj : public Component {
    void OnStart() override;
};

/// Writes the version into its object's text.
class version_txt_obj : public Component {
    void OnEnable() override;
};

}  // namespace zentrail
