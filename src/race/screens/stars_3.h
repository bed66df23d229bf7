#pragma once

#include "engine/scene/object.h"

namespace zentrail {

/// A row of stars, which are the first three children of its object.
class stars_3 : public Component {
public:
    void set_stars(int stars) {
        for (int i = 0; i < 3; ++i) object().Child(i).SetActive(i < stars);
    }
};

}  // namespace zentrail
