#pragma once

#include <chrono>

#include "engine/platform/display.h"
#include "engine/platform/input_feeder.h"

namespace zentrail {

class Engine;
class Sprite;

/// The game's window on the desktop, and the loop that runs an engine in it.
class Window {
public:
    /// Throws when there is no display.
    Window(const Display::Options& options, const Sprite& icon);

    /// Runs frames until the window is closed, or the process gets SIGINT or SIGTERM.
    void Run(Engine& engine);

private:
    using Clock = std::chrono::steady_clock;

    /// False once the game is to end.
    bool HandleEvents(Engine& engine);
    void FollowSize();
    void ToggleFullscreen();
    bool IsShown() const;

    /// The least time that a frame takes.
    Clock::duration ShortestFrame() const;

    Display display_;
    InputFeeder feeder_;
};

}  // namespace zentrail
