#include "engine/engine.h"

#include <cstdlib>

#include <malloc.h>

#include "engine/core/future.h"
#include "engine/core/random.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/notifications.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointers.h"
#include "engine/ui/shortcut.h"

namespace zentrail {
namespace {

/// Left to itself the allocator takes pictures from the heap, where each change of scenery leaves holes of megabytes.
void KeepPicturesOffTheHeap() {
    constexpr int kMebibyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kMebibyte / 4);
    // What a frame takes and gives back must not go to the system every time.
    mallopt(M_TRIM_THRESHOLD, 16 * kMebibyte);
}

/// Mesa's software renderer would take every core, and spend much of its time on waking them. The user's own
/// setting holds, and this must run before there are threads that read the environment.
void LimitDrawingThreads() { setenv("LP_NUM_THREADS", "3", 0); }

}  // namespace

Engine::Engine(Platform& platform, const std::filesystem::path& data_folder) : data_folder_(data_folder) {
    KeepPicturesOffTheHeap();
    LimitDrawingThreads();
    Prefs::Open();
    Platform::SetCurrent(&platform);
    Random() = RandomStream(platform.RandomSeed());
}

Engine::~Engine() {
    // Whatever saves when the focus is lost thereby saves on exit.
    SetFocus(false);
    ApplyFocus();
    Workers::StopAll();
    Scenes::DestroyAll();
    Workers::StopAll();
    Prefs::Close();
    ResetStatics();
    Platform::SetCurrent(nullptr);
}

void Engine::Frame(float real_seconds, const std::function<void()>& draw) {
    Time::BeginFrame(real_seconds);
    ApplyFocus();
    if (!has_focus_) Notifications::Serve();
    Input::BeginFrame();
    Canvas::FitAll();
    Pointers::Dispatch();
    Shortcut::Dispatch();
    while (Time::TakeStep()) StepPhysics();
    Physics::Interpolate();

    Scheduler::RunStarts();
    scene_has_started_ = !Scenes::ActiveName().empty();
    Scheduler::RunFrameSteps();
    Scheduler::WakeSequences(WakePoint::Frame);
    // Again, so that nothing made during the steps is drawn before it has started.
    Scheduler::RunStarts();
    Scheduler::RunLateSteps();

    if (draw) draw();
    Scheduler::WakeSequences(WakePoint::EndOfFrame);
    Scheduler::RunDestruction();
    Scenes::RunPendingLoad();
    Prefs::Tick(real_seconds);
    Scheduler::ThrowAssetError();
}

void Engine::ApplyFocus() {
    if (!scene_has_started_ || has_focus_ == wants_focus_) return;
    has_focus_ = wants_focus_;
    if (!has_focus_) {
        Input::ReleaseAll();
        Shortcut::ReleaseAll();
    }
    Scheduler::AnnounceFocus(has_focus_);
}

void Engine::StepPhysics() {
    Physics::BeginStep();
    Scheduler::RunPhysicsSteps();
    Physics::Step();
    Scheduler::WakeSequences(WakePoint::PhysicsStep);
}

}  // namespace zentrail
