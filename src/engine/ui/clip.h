#pragma once

#include "engine/graphics/look.h"

namespace zentrail {

/// Hides whatever its object's children show outside its rectangle, from the eye and from pointers.
class Clip : public Look {
public:
    Clip() { Mark(kClip); }

    void CopyTo(Object& target) const override;
};

}  // namespace zentrail
