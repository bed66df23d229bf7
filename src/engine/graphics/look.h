#pragma once

#include "engine/scene/component.h"

namespace zentrail {

/// A component that only decides how its object looks.
class Look : public Component {
public:
    /// Adds a component that looks the same to `target`.
    virtual void CopyTo(Object& target) const = 0;
};

/// Makes "Name(Clone)" under `parent`: the same tree with its placement and looks, but with no behaviour.
Object& CopyLook(const Object& original, Object& parent);

}  // namespace zentrail
