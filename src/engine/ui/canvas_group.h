#pragma once

#include "engine/graphics/look.h"

namespace zentrail {

/// Fades its object and everything below it as one.
class CanvasGroup : public Look {
public:
    float alpha = 1;

    /// When off, pointers pass through the whole group.
    bool takes_pointer = true;

    CanvasGroup() { Mark(kCanvasGroup); }

    void CopyTo(Object& target) const override;
};

}  // namespace zentrail
