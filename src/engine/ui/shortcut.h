#pragma once

#include <vector>

#include "engine/platform/input.h"
#include "engine/ui/handler_group.h"

namespace zentrail {

/// Lets keys press the control on the same object while it is visible and not covered. Of several controls that
/// share a key, only the topmost is pressed.
class Shortcut : public Component {
public:
    enum class Mode {
        /// A stroke of the key clicks the control.
        Click,
        /// The same, but as the key goes down.
        Trigger,
        /// The control is down for as long as the key is, even if the key was down before the control appeared.
        Hold
    };

    explicit Shortcut(Key key) : keys_{key} {}
    Shortcut(std::vector<Key> keys, Mode mode) : keys_(std::move(keys)), mode_(mode) {}

    /// Called by the frame loop.
    static void Dispatch();

    /// Lets go of every control without clicking it.
    static void ReleaseAll();

private:
    void OnEnable() override;
    void OnDisable() override { Release(); }

    /// The key is holding a control down already, which spares the search for one.
    static bool IsTaken(Key key);
    static Shortcut* TopmostFor(Key key);
    bool IsAskedBy(Key key) const;
    void Press(Key key);
    void FollowKey();
    void Release();

    std::vector<Key> keys_;
    Mode mode_ = Mode::Click;
    Key held_key_ = Key::Count;
    HandlerGroup pressed_;
};

}  // namespace zentrail
