#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/picture.h"

struct SDL_Window;

namespace zentrail {

class Painter;
class Texture;

/// The surface that the scene is drawn on, in a window or out of sight. There is at most one at a time.
class Display {
public:
    struct Options {
        std::string title = {};
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool offscreen = false;
    };

    /// Throws when there is no display to open.
    explicit Display(const Options& options);
    ~Display();

    /// The open display. When there is none, one is opened out of sight and kept until the engine shuts down.
    static Display& Current();

    /// Draws the scene as it stands and shows it.
    void Present();

    /// Draws the scene out of sight at the screen's size, and waits until the last pixel is done.
    void DrawToCompletion();

    /// The scene as it stands, at the screen's size.
    Picture Capture();

    /// Whether `Present` waits for the monitor.
    bool HasVsync() const;

    SDL_Window* Handle() const { return window_.get(); }

private:
    struct Video;

    /// Draws out of sight and reads the bottom left corner of the result.
    Picture DrawAndRead(int width, int height);

    /// Whether the frame about to be drawn is likely to need many rasters that are not there yet.
    bool ExpectsNewRasters();

    std::unique_ptr<Video> video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<Texture> target_;
    int scenes_drawn_ = 0;
    std::uint64_t graphics_shown_ = 0;
};

/// A picture of the screen; needs no window.
inline Picture CaptureScreen() { return Display::Current().Capture(); }

}  // namespace zentrail
