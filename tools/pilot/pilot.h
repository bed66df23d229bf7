#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/simulated_platform.h"
#include "pilot/log_watch.h"
#include "pilot/temp_folder.h"

namespace zentrail {

struct PilotOptions {
    /// Without one, a fresh temporary folder is used.
    std::filesystem::path data_folder;
    std::string server_url;
    int width = 1280;
    int height = 720;
    std::uint64_t seed = 1;
    bool echo_log = false;
};

/// Plays the real game with no display, on a simulated clock. A step that cannot be done throws.
class Pilot {
public:
    /// Game seconds that `WaitUntil` and `Expect` wait at most, unless told otherwise.
    static constexpr double kPatience = 20;

    LogWatch log;
    SimulatedPlatform platform;
    float frame_seconds = Time::kStep;

    /// The game is ready but has run no frame, so stored values can still be set.
    explicit Pilot(PilotOptions options = {});

    /// Requests are answered between frames, however long they really take, so that a run repeats exactly.
    void Frame(const std::function<void()>& draw = {});
    void WaitForRequests();
    std::int64_t FramesRun() const { return frames_run_; }

    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double patience = kPatience);

    /// Waits for a visible text that contains `text`.
    void Expect(std::string_view text);

    /// Taps the control with that label or object name, allowing it a moment to appear or to be uncovered.
    void Tap(std::string_view label);

    /// Screen pixels, from the bottom left.
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.4);

    void Type(std::string_view text);
    void Press(Key key);
    void SetFocus(bool has_focus);

    /// Moves the calendar of the device and of its own server, but not the frame clock.
    void SkipHours(double hours);
    void Resize(int width, int height);
    void Shoot(const std::filesystem::path& png);

    void Quit() { game_.reset(); }

    /// Quits, and throws if the game has logged an error that was not expected.
    void Finish();

    /// Quits if need be and launches again on the same data folder, again without running a frame.
    void Restart();

    /// Restarts with that game server.
    void UseServer(std::string url);

    const std::filesystem::path& DataPath() const { return options_.data_folder; }

private:
    std::optional<TempFolder> temp_folder_;
    PilotOptions options_;
    std::optional<Game> game_;
    std::int64_t frames_run_ = 0;
};

}  // namespace zentrail
