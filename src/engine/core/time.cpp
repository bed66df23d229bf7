/*
 * Keeps game time and real time, and deals out game time to physics in fixed steps. BeginFrame
 * opens a frame by moving the clocks and adding to the time owed; TakeStep is then called until it
 * returns false. The values share one Static, so ResetStatics puts them back together.
 */
#include "engine/core/time.h"

#include "engine/core/math.h"
#include "engine/core/static.h"

namespace zentrail {
namespace {

struct Clocks {
    double now = 0;
    double real_now = 0;
    double scene_loaded_at = 0;
    double owed_to_physics = 0;
    float delta = 0;
    float real_delta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    int target_frame_rate = 60;
};

Static<Clocks> clocks;

// Lets frames that add up to a whole step but for rounding still take it.
constexpr double kStepTolerance = 1e-6;

}  // namespace

double Time::Now() { return clocks->now; }
double Time::RealNow() { return clocks->real_now; }
double Time::SinceSceneLoad() { return clocks->now - clocks->scene_loaded_at; }
float Time::Delta() { return clocks->delta; }
float Time::RealDelta() { return clocks->real_delta; }
std::int64_t Time::FrameCount() { return clocks->frame; }
float Time::Scale() { return clocks->scale; }
void Time::SetScale(float scale) { clocks->scale = std::max(scale, 0.0f); }
float Time::StepShare() { return Clamp01(static_cast<float>(clocks->owed_to_physics / kStep)); }
int Time::TargetFrameRate() { return clocks->target_frame_rate; }
void Time::SetTargetFrameRate(int rate) { clocks->target_frame_rate = rate; }
void Time::MarkSceneLoad() { clocks->scene_loaded_at = clocks->now; }

void Time::BeginFrame(float real_seconds) {
    ++clocks->frame;
    clocks->real_delta = real_seconds;
    clocks->real_now += real_seconds;
    // The limit comes before the scale: a stall of 0.25 s counts as 0.1 s, or as 0.2 s at double
    // speed.
    clocks->delta = std::min(real_seconds, kLongestFrame) * clocks->scale;
    clocks->now += clocks->delta;
    clocks->owed_to_physics += clocks->delta;
}

bool Time::TakeStep() {
    if (clocks->owed_to_physics < kStep - kStepTolerance) return false;
    // The tolerance can leave a tiny debt below zero, which StepShare clamps away.
    clocks->owed_to_physics -= kStep;
    return true;
}

}  // namespace zentrail
