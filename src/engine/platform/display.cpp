#include "engine/platform/display.h"

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/core/static.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace zentrail {
namespace {

/// A gathering pass costs about a third of a drawn frame, so it is not worth it for a banner or two.
constexpr std::uint64_t kGraphicsWorthGathering = 10;

Display* current_display = nullptr;
Static<std::unique_ptr<Display>> offscreen_display;

/// With `gather`, a pass that draws nothing first finds the rasters that the frame needs, and has them made at once.
void DrawScene(Painter& painter, bool gather) {
    const Camera* camera = Camera::Main();
    const std::vector<Canvas*> canvases = Canvas::All();
    const auto in_front = std::ranges::lower_bound(canvases, 0, {}, &Canvas::sorting_order);
    const auto draw = [&](const Canvas* canvas) { canvas->Draw(painter); };

    Canvas::FitAll();
    for (const Painter::Pass pass : {Painter::Pass::Gather, Painter::Pass::Draw}) {
        if (pass == Painter::Pass::Gather && !gather) continue;
        painter.BeginFrame(Screen::Size(), camera != nullptr ? camera->background : Color::Black(), pass);
        std::for_each(canvases.begin(), in_front, draw);
        if (camera != nullptr) Renderer::DrawAll(painter, *camera);
        std::for_each(in_front, canvases.end(), draw);
        painter.EndFrame();
    }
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

bool Display::ExpectsNewRasters() {
    // A new scene, a panel that has opened, or a frame that had to make several, as one does that grows a popup in.
    const int loads = Scenes::LoadCount();
    const std::uint64_t shown = Component::GraphicsShown();
    const bool new_scene = std::exchange(scenes_drawn_, loads) != loads;
    const bool new_panel = shown - std::exchange(graphics_shown_, shown) >= kGraphicsWorthGathering;
    return new_scene || new_panel || painter_->RastersMadeLastFrame() >= 2;
}

void Display::Present() {
    DrawScene(*painter_, ExpectsNewRasters());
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
    DrawScene(*painter_, ExpectsNewRasters());
    return target.Read(width, height);
}

}  // namespace zentrail
