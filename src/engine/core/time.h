#pragma once

#include <cstdint>

namespace zentrail {

/// The clocks of the frame loop, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    /// Game time covered by one physics step.
    static constexpr float kStep = 1.0f / 60;

    /// A frame that took longer than this counts as this long in game time, so that a stall is not caught up on.
    static constexpr float kLongestFrame = 0.1f;

    /// Game time at the start of this frame.
    static double Now();
    static double RealNow();
    static double SinceSceneLoad();

    /// The length of this frame.
    static float Delta();
    static float RealDelta();

    static std::int64_t FrameCount();

    /// 1 is normal speed and 0 a pause; a change counts from the next frame on.
    static float Scale();
    static void SetScale(float scale);

    /// How far this frame lies between the last physics step (0) and the next (1).
    static float StepShare();

    /// The frames a second that the window aims for where the display does not set the pace.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

private:
    friend class Engine;
    friend class Scenes;

    static void BeginFrame(float real_seconds);

    /// Uses up one physics step's worth of game time, if that much is owed.
    static bool TakeStep();
    static void MarkSceneLoad();
};

}  // namespace zentrail
