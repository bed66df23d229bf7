#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace zentrail {

/// The keys that the game listens to; `Escape` is the back key.
enum class Key { Left, Right, A, D, Space, Escape, Enter, Backspace, Delete, Home, End, Count };

/// One thing that the mouse (id 0) or a finger did, at a screen position.
struct PointerInput {
    enum class Phase { Move, Down, Up, Cancel };

    Phase phase = Phase::Move;
    Vec2 position;
    int id = 0;
};

/// What the player did since the last frame. The window or the pilot feeds it; it holds still during a frame.
class Input {
public:
    static bool KeyHeld(Key key);

    /// The key went down this frame.
    static bool KeyDown(Key key);

    /// The key went down this frame, or repeats because it is being held.
    static bool KeyTyped(Key key);

    static std::span<const PointerInput> Pointers();

    /// Where a pointer was last seen.
    static Vec2 PointerPosition();

    /// A first finger or the mouse button went down this frame.
    static bool TouchBegan();

    /// Some key, finger or the mouse button is down.
    static bool AnyHeld();

    /// Notches turned this frame; y is positive away from the player.
    static Vec2 Wheel();

    /// UTF-8 text typed this frame.
    static const std::string& TypedText();

    /// -1..1; the one axis there is, "Horizontal", is a game controller's stick.
    static float Axis(std::string_view name);

    static void FeedKey(Key key, bool down);
    static void FeedPointer(const PointerInput& pointer);
    static void FeedWheel(Vec2 notches);
    static void FeedText(std::string_view text);
    static void FeedStick(float horizontal);

private:
    friend class Engine;

    static void BeginFrame();

    /// Lets go of every key and pointer, as when the window loses focus.
    static void ReleaseAll();
};

}  // namespace zentrail
