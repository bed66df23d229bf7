/*
 * Runs the engine's frames in an SDL window and sleeps after each to hold the pace. A turn of the
 * loop takes in the waiting events, which may end it, then runs a frame that is presented only
 * while the window is shown, and then switches text input to suit the focused field. The
 * drawable's size is copied to Screen at the start of each turn, so a frame sees the current one.
 */
#include "engine/platform/window.h"

#include <thread>

#include <SDL.h>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/notifications.h"
#include "engine/platform/screen.h"
#include "engine/ui/input_field.h"

namespace zentrail {
namespace {

constexpr int kIconSide = 128;
constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 180;

/// Some drivers promise to wait for the monitor and do not; this keeps them near its rate without getting in its way.
constexpr double kVsyncHeadroom = 1.1;

void SetIcon(SDL_Window* window, const Sprite& icon) {
    Picture picture = icon.Rasterize(kIconSide, kIconSide);
    // The surface borrows the picture's pixels, so the picture has to outlive it. SDL copies the
    // icon, so both can go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.Data(), picture.Width(), picture.Height(), 32,
                                                              picture.RowBytes(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// An input method would swallow the driving keys, so it is on only while a field has the keyboard.
void FollowTextFocus() {
    const bool wanted = InputField::IsAnyTyping();
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

int RefreshRate(SDL_Window* window) {
    // Zeroed so that a failed query yields a rate of 0, which ShortestFrame takes as unknown.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate;
}

}  // namespace

Window::Window(const Display::Options& options, const Sprite& icon) : display_(options), feeder_(*display_.Handle()) {
    SetIcon(display_.Handle(), icon);
    SDL_SetWindowMinimumSize(display_.Handle(), kLeastWidth, kLeastHeight);
    FollowSize();
}

void Window::Run(Engine& engine) {
    Notifications::on_click->Add([this] { SDL_RaiseWindow(display_.Handle()); });
    Clock::time_point last_start = Clock::now();
    Clock::time_point due = last_start;
    while (HandleEvents(engine)) {
        const Clock::time_point start = Clock::now();
        engine.Frame(std::chrono::duration<float>(start - last_start).count(), [this] {
            if (IsShown()) display_.Present();
        });
        FollowTextFocus();
        last_start = start;
        // Counting from the last due time lets a short sleep make up for a late wake-up. After a
        // frame that overran, the present time wins, so no burst of frames follows. With 16 ms
        // frames and a last due time of 100, a frame done at 110 sleeps until 116, and one done at
        // 130 does not sleep.
        due = std::max(due + ShortestFrame(), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

bool Window::HandleEvents(Engine& engine) {
    // Pumped before the size is read, so that a resize still waiting in the system's queue is
    // counted.
    SDL_PumpEvents();
    FollowSize();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
        // Key repeats are left out, or holding F11 would flip the mode back and forth.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) ToggleFullscreen();
        feeder_.Feed(event);
    }
    return true;
}

void Window::FollowSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(display_.Handle(), &width, &height);
    Screen::Resize(width, height);
}

void Window::ToggleFullscreen() {
    const bool is_fullscreen = (SDL_GetWindowFlags(display_.Handle()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(display_.Handle(), is_fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::IsShown() const {
    return (SDL_GetWindowFlags(display_.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

Window::Clock::duration Window::ShortestFrame() const {
    const int refresh_rate = IsShown() && display_.HasVsync() ? RefreshRate(display_.Handle()) : 0;
    // A 60 Hz monitor gives 66 frames a second, about 15.2 ms each. A hidden window, one without
    // vsync or an unknown rate falls back on the target frame rate, taken as at least 1, so a
    // frame is never held for more than a second.
    const double rate = refresh_rate > 0 ? refresh_rate * kVsyncHeadroom : std::max(Time::TargetFrameRate(), 1);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate));
}

}  // namespace zentrail
