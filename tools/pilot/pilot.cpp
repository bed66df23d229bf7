/*
 * Drives a whole game from code by feeding it input and running its frames one at a time. Waiting,
 * tapping, dragging and the like come down to Frame, which settles requests, moves the calendar
 * and steps the engine by the same fixed time. The platform, the log and the options belong to the
 * pilot and outlive a restart, while the game itself is replaced. Steps that need a running game
 * throw after Quit until Restart is called.
 */
#include "pilot/pilot.h"

#include <fmt/ranges.h>

#include "engine/core/error.h"
#include "engine/core/future.h"
#include "engine/platform/device_id.h"
#include "engine/platform/display.h"
#include "engine/platform/screen.h"
#include "engine/storage/files.h"
#include "pilot/sight.h"

namespace zentrail {
namespace {

// In game seconds, and much shorter than the usual patience, so a missing or covered control fails
// soon.
constexpr double kTapPatience = 2;
constexpr std::chrono::seconds kRequestPatience{10};

}  // namespace

Pilot::Pilot(PilotOptions options) : log(options.echo_log), options_(std::move(options)) {
    // The chosen folder is stored back into the options, so a restart finds the same data. The
    // folder object is declared before the game and is therefore destroyed after it.
    if (options_.data_folder.empty()) options_.data_folder = temp_folder_.emplace().path();
    platform.seed = options_.seed;
    platform.device.id = DeviceId(options_.data_folder);
    Restart();
}

void Pilot::Restart() {
    // The old game must be gone before the new one is built, as a process holds one game at a
    // time.
    Quit();
    game_.emplace(platform, GameOptions{options_.data_folder, options_.server_url});
    // The size comes from the options, which Resize updates, so a restart keeps the latest one.
    Screen::Resize(options_.width, options_.height);
}

void Pilot::UseServer(std::string url) {
    options_.server_url = std::move(url);
    Restart();
}

void Pilot::WaitForRequests() { Workers::WaitUntilIdle(kRequestPatience); }

void Pilot::Finish() {
    // Quits first so that errors logged while the game shuts down count as well.
    Quit();
    const std::vector<std::string> errors = log.UnexpectedErrors();
    if (!errors.empty()) throw Error("the game logged {} error(s), first: {}", errors.size(), errors.front());
}

void Pilot::Frame(const std::function<void()>& draw) {
    // Comes before the clocks move, so an answer lands in the same frame whether it took long or
    // not.
    WaitForRequests();
    ++frames_run_;
    platform.AdvanceCalendar(TimeSpan::FromSeconds(frame_seconds));
    game_.value().engine().Frame(frame_seconds, draw);
}

void Pilot::Wait(double seconds) {
    // Rounds to whole frames: at 0.02 s a frame, 0.1 s runs 5 frames and 0.005 s runs none.
    for (long frames = std::lround(seconds / frame_seconds); frames > 0; --frames) Frame();
}

void Pilot::WaitUntil(const std::function<bool()>& condition, std::string_view what, double patience) {
    // The condition is tried before the first frame and once after each, so it may do work per
    // frame, as DriveRace's does. Time is counted in game seconds, not real ones.
    for (double waited = 0; !condition(); waited += frame_seconds) {
        if (waited > patience) throw Error("waited in vain for {}; on screen: {}", what, sight::VisibleTexts());
        Frame();
    }
}

void Pilot::Expect(std::string_view text) {
    WaitUntil([text] { return sight::Shows(text); }, fmt::format("the text \"{}\"", text));
}

void Pilot::Tap(std::string_view label) {
    std::optional<Vec2> point;
    // A scene is laid out in its first frame, before anybody sees it.
    WaitUntil([&] { return Time::SinceSceneLoad() > 0 && (point = sight::TapPoint(label)).has_value(); },
              fmt::format("an uncovered control \"{}\"", label), kTapPatience);
    TapAt(point.value());
}

void Pilot::TapAt(Vec2 point) {
    // Press and release get a frame each, or the game might never see the pointer held down.
    for (const auto phase : {PointerInput::Phase::Down, PointerInput::Phase::Up}) {
        Input::FeedPointer({phase, point});
        Frame();
    }
    Frame();
}

void Pilot::Drag(Vec2 from, Vec2 to, double seconds) {
    Input::FeedPointer({PointerInput::Phase::Down, from});
    Frame();
    // A drag of 0 seconds skips the loop, and with it the division by zero.
    for (double elapsed = frame_seconds; elapsed < seconds + frame_seconds; elapsed += frame_seconds) {
        Input::FeedPointer({PointerInput::Phase::Move, Lerp(from, to, static_cast<float>(elapsed / seconds))});
        Frame();
    }
    // Releases at the exact end point, even if the time is not a whole number of frames.
    Input::FeedPointer({PointerInput::Phase::Up, to});
    Frame();
}

void Pilot::Type(std::string_view text) {
    Input::FeedText(text);
    Frame();
}

void Pilot::Press(Key key) {
    for (const bool down : {true, false}) {
        Input::FeedKey(key, down);
        Frame();
    }
}

void Pilot::SetFocus(bool has_focus) {
    game_.value().engine().SetFocus(has_focus);
    Frame();
}

// Runs no frame, so the game first meets the new time in the next one.
void Pilot::SkipHours(double hours) { platform.AdvanceCalendar(TimeSpan::FromHours(hours)); }

void Pilot::Resize(int width, int height) {
    options_.width = width;
    options_.height = height;
    Screen::Resize(width, height);
    Frame();
}

void Pilot::Shoot(const std::filesystem::path& png) {
    Picture picture;
    // The screen is captured from inside the frame, through the draw callback; encoding and
    // writing wait until the frame is done.
    Frame([&] { picture = CaptureScreen(); });
    ReplaceFile(std::filesystem::absolute(png), picture.EncodePng());
}

}  // namespace zentrail
