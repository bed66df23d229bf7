#pragma once

#include "engine/scene/object.h"
#include "foundation/utilities/game_data.h"

namespace zentrail {

/// A row of stars, which are the first three children of its object.
class stars_3 : public Component {
public:
    void set_stars(int stars) {
        for (int i = 0; i < game_data::kStarCount; ++i) object().Child(i).SetActive(i < stars);
    }
};

}  // namespace zentrail
