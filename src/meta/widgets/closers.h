#pragma once

#include "engine/scene/component.h"

namespace zentrail {

/// On the back key, closes the popup on the same object, or destroys the object if it has none.
class back_android : public Component {
private:
    void OnFrame() override;
};

/// Makes its object's button destroy the object's parent, in place of any other run-time listener.
class close_btn : public Component {
private:
    void OnStart() override;
};

}  // namespace zentrail
