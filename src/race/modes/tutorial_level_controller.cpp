/*
 * Watches the car's hang time each frame and runs the lesson as a sequence. The sequence never
 * sets the time scale itself: it writes `pace_`, which the late frame step applies for as long as
 * `isShowingHangTutorial` is true. A race end or a disabled component cuts the lesson short
 * through `EndLesson`.
 */
#include "race/modes/tutorial_level_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "race/car/car_controller.h"
#include "race/car/ground_trigger_v1.h"
#include "race/game_manager.h"

namespace zentrail {
namespace {

constexpr float kSecondsToNotice = 0.2f;
constexpr float kSpinRampSeconds = 0.15f;
constexpr float kSpeedRampSeconds = 1;
constexpr float kRestSeconds = 1;

/// Degrees a second.
constexpr float kGentleSpin = 5;

bool IsPaused() { return Time::Scale() == 0; }

/// Calls `apply` every frame with the share of `seconds` that has passed, in real time outside any pause.
Sequence Ramp(float seconds, std::function<void(float)> apply) {
    float passed = 0;
    while (passed < seconds) {
        // The share starts at 0 and never reaches 1, because the loop ends first. A caller that
        // needs the exact end value must set it afterwards.
        if (apply) apply(passed / seconds);
        co_await NextFrame();
        // Scaled time would stretch the ramp, since the lesson itself slows the game to 0.05.
        if (!IsPaused()) passed += Time::RealDelta();
    }
}

Sequence Hold(float seconds) { return Ramp(seconds, {}); }

}  // namespace

bool TutorialLevelController::PlayerIsAligned() const {
    return std::abs(DeltaAngle(0, CarController::Instance->car_rotate_angle())) < maxPlayerRotation;
}

Sequence TutorialLevelController::WaitForAlignment() {
    pace_ = slowedTimeScale;
    isShowingHangTutorial = true;
    rotateIndicator->SetActive(true);
    co_await Hold(kSecondsToNotice);
    while (IsPaused() || !PlayerIsAligned()) co_await NextFrame();

    rotateIndicator->SetActive(false);
    const Ref<Rigidbody> body = CarController::Instance->body;
    const float spin = body->AngularVelocity();
    // Keeps the direction in which the car already turns; a spin of exactly 0 becomes +5.
    const float gentle_spin = spin < 0 ? -kGentleSpin : kGentleSpin;
    Log::Info("START ANGULAR VELOCITY: {}", spin);

    auto calm_down = Ramp(kSpinRampSeconds, [&](float t) { body->SetAngularVelocity(Lerp(spin, gentle_spin, t)); });
    co_await calm_down;
    auto speed_up = Ramp(kSpeedRampSeconds, [&](float t) {
        // Set again every frame, so that the spin stays gentle while the game regains its speed.
        body->SetAngularVelocity(gentle_spin);
        pace_ = Lerp(slowedTimeScale, 1.0f, t);
    });
    co_await speed_up;

    pace_ = 1;
    // The flag stays up for one more second at full speed, which keeps `IsLessonDue` from starting
    // another lesson at once.
    co_await Hold(kRestSeconds);
    isShowingHangTutorial = false;
}

void TutorialLevelController::OnFrame() {
    if (!CarController::Instance) return;
    if (GameManager::RaceEnded()) {
        EndLesson();
    } else if (IsLessonDue()) {
        Run(WaitForAlignment());
    }
    rotateIndicator->SetPosition(CarController::Instance->Position());
}

// Every frame, because leaving the pause popup sets the time scale to 1.
void TutorialLevelController::OnLateFrame() {
    if (isShowingHangTutorial && !IsPaused()) Time::SetScale(pace_);
}

void TutorialLevelController::OnTriggerEnter(Collider& other) {
    if (CarController::Instance && CarController::Instance->body == other.Body()) isInExclusionArea = true;
}

void TutorialLevelController::OnDisable() { EndLesson(); }

bool TutorialLevelController::IsLessonDue() const {
    const auto& wheels = ground_trigger_v1::Instance;
    return wheels && wheels->HangTime() > minTutorialHangTime && !isShowingHangTutorial && !isInExclusionArea;
}

void TutorialLevelController::EndLesson() {
    // `OnFrame` calls this every frame after the race has ended; only the call that finds a lesson
    // running goes on to touch the time scale.
    if (!std::exchange(isShowingHangTutorial, false)) return;
    StopSequences();
    rotateIndicator->SetActive(false);
    // During a pause the scale must stay 0, or the game would run on behind the popup.
    if (!IsPaused()) Time::SetScale(1);
}

}  // namespace zentrail
