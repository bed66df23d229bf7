#include "engine/platform/display.h"

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/core/static.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace zentrail {
namespace {

Display* current_display = nullptr;
Static<std::unique_ptr<Display>> offscreen_display;

void DrawScene(Painter& painter) {
    const Camera* camera = Camera::Main();
    const std::vector<Canvas*> canvases = Canvas::All();
    const auto in_front = std::ranges::lower_bound(canvases, 0, {}, &Canvas::sorting_order);
    const auto draw = [&](const Canvas* canvas) { canvas->Draw(painter); };

    Canvas::FitAll();
    painter.BeginFrame(Screen::Size(), camera != nullptr ? camera->background : Color::Black());
    std::for_each(canvases.begin(), in_front, draw);
    if (camera != nullptr) Renderer::DrawAll(painter, *camera);
    std::for_each(in_front, canvases.end(), draw);
    painter.EndFrame();
}

/// Without a list, a machine with no display would quietly be given the offscreen driver.
const char* VisibleDrivers() { return SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,kmsdrm"; }

Uint32 WindowFlags(const Display::Options& options) {
    if (options.offscreen) return SDL_WINDOW_HIDDEN;
    return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace

/// Keeps the video system running.
struct Display::Video {
    explicit Video(bool offscreen) {
        // Whoever runs the game out of sight keeps the signals to itself.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");

        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : VisibleDrivers(),
                                offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("cannot open a display: {}", SDL_GetError());

        // Nothing needs depth, and with it Mesa's software fills pixels several times more slowly.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
    }

    ~Video() { SDL_Quit(); }
};

Display::Display(const Options& options)
    : video_(std::make_unique<Video>(options.offscreen)),
      window_(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_OPENGL | WindowFlags(options)),
              SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
    if (!window_) throw Error("cannot open a window: {}", SDL_GetError());
    context_.reset(SDL_GL_CreateContext(Handle()));
    if (!context_) throw Error("cannot draw with OpenGL: {}", SDL_GetError());
    if (!options.offscreen) SDL_GL_SetSwapInterval(1);
    painter_ = std::make_unique<Painter>();
    current_display = this;
}

Display::~Display() { current_display = nullptr; }

Display& Display::Current() {
    if (current_display == nullptr) {
        offscreen_display = std::make_unique<Display>(Options{.width = 16, .height = 16, .offscreen = true});
    }
    return *current_display;
}

void Display::Present() {
    DrawScene(*painter_);
    SDL_GL_SwapWindow(Handle());
}

void Display::DrawToCompletion() { DrawAndRead(1, 1); }
Picture Display::Capture() { return DrawAndRead(Screen::Width(), Screen::Height()); }

bool Display::HasVsync() const { return SDL_GL_GetSwapInterval() != 0; }

Picture Display::DrawAndRead(int width, int height) {
    if (!target_ || target_->Width() != Screen::Width() || target_->Height() != Screen::Height()) {
        target_ = std::make_unique<Texture>(Screen::Width(), Screen::Height());
    }
    const RenderTarget target(*target_);
    DrawScene(*painter_);
    return target.Read(width, height);
}

}  // namespace zentrail
