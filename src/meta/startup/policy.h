#pragma once

#include <string>

#include "engine/scene/object.h"

namespace zentrail {

/// The screen that asks once for the privacy policy to be accepted.
class Policy : public Component {
public:
    Ref<Object> panel;

    /// The address of the full policy.
    std::string url;

    /// Accepts the policy and moves on.
    void Close();
    void OpenURL() const;
    void StartLoadNextScene();

private:
    void OnCreate() override;
    static Sequence LoadNextScene();
};

}  // namespace zentrail
