#pragma once

#include "engine/scene/object.h"

namespace zentrail {

class InputField;

/// A developer's probe that logs how far its object is above the ground.
class test : public Component {
public:
    Ref<InputField> iff;
    Ref<Object> test_sprite;

private:
    void OnStart() override;
};

/// Logs whether its object carries a wallet display.
class test_1 : public Component {
    void OnStart() override;
};

/// Takes the wallet display off its object.
class test_2 : public Component {
    void OnStart() override;
};

/// Gives the body of its first child a mass of 30.
class test_3 : public Component {
    void OnStart() override;
};

/// Marks the camera for a developer who looks through the tree.
class FindCameraInEditor : public Component {};

}  // namespace zentrail
