#include "pilot/bench.h"

#include <ctime>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "content/data/track_catalog.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "engine/platform/display.h"
#include "foundation/scene_names.h"
#include "meta/home/home_manager.h"
#include "online/ghosts/ghost.h"
#include "online/modes/last_man_standing_manager.h"
#include "pilot/pilot.h"
#include "pilot/profiles.h"
#include "pilot/race.h"
#include "race/game_manager.h"
#include "race/modes/scene_utils.h"

namespace zentrail {
namespace {

constexpr int kGhosts = 5;
constexpr int kRaceFrames = 1800;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double SinceProcessStart() {
    std::string status;
    std::getline(std::ifstream("/proc/self/stat"), status);
    // The start time is the twentieth field after the program's name, in clock ticks since boot.
    const double ticks = ParseDouble(Split(status.substr(status.rfind(')') + 2), ' ').at(19)).value();
    return Milliseconds(CLOCK_BOOTTIME) - ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Draw() { Display::Current().DrawToCompletion(); }

/// Times frames, less the pilot's waiting for requests, which a real frame never does.
struct Stopwatch {
    int frames = 0;
    double wall_ms = 0;
    double cpu_ms = 0;
    double worst_ms = 0;

    void Frame(Pilot& pilot, const std::function<void()>& draw) {
        pilot.WaitForRequests();
        const double cpu_start = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double start = Milliseconds(CLOCK_MONOTONIC);
        pilot.Frame(draw);
        const double length = Milliseconds(CLOCK_MONOTONIC) - start;
        cpu_ms += Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpu_start;
        wall_ms += length;
        worst_ms = std::max(worst_ms, length);
        ++frames;
    }
};

double TimeStart(Pilot& pilot) {
    SkipIntroductions();
    OwnEverything();
    while (Scenes::ActiveName() != scene_names::kHome) pilot.Frame(Draw);
    pilot.Frame(Draw);
    return SinceProcessStart();
}

double TimeLoad(Pilot& pilot, const std::string& scene) {
    Scenes::Load(scene);
    Stopwatch watch;
    watch.Frame(pilot, {});
    watch.Frame(pilot, Draw);
    pilot.Wait(0.5);
    return watch.wall_ms;
}

double TimeSlowestLoad(Pilot& pilot) {
    double slowest = 0;
    for (int track = 0; track < kTrackCount; ++track) {
        GameManager::SetSelectedLevel(track);
        slowest = std::max(slowest, TimeLoad(pilot, GameManager::LevelName(track)));
        slowest = std::max(slowest, TimeLoad(pilot, scene_names::kHome));
    }
    HomeManager::Instance->OpenVehiclePanel();
    pilot.Frame(Draw);
    return slowest;
}

/// Leaves the menus as a player does, drawn or not, and returns when the countdown is over.
void StartLastManStanding(Pilot& pilot, int track, const std::function<void()>& draw) {
    Scenes::Load(scene_names::kHome);
    pilot.Wait(1);
    const auto& settings = GameModeDescriptor::Load(GameMode::LastManStanding)->As<LastManStandingDescriptor>();
    GameManager::ChangeRaceMode(&settings, settings.CreateManager());
    SelectRace({.track = track, .level = 10});
    GameManager::StartGame();
    pilot.WaitUntil([] { return static_cast<bool>(GameManager::Instance); }, "the track");
    while (!GameManager::RaceStarted()) pilot.Frame(draw);
    if (std::ssize(*Ghost::ghosts) != kGhosts) throw Error("the server has too few runs for a full race");
}

Stopwatch TimeRace(Pilot& pilot, const std::function<void()>& draw) {
    Stopwatch watch;
    Driver driver;
    while (watch.frames < kRaceFrames && !GameManager::RaceEnded()) {
        driver.Steer();
        watch.Frame(pilot, draw);
    }
    driver.LetGo();
    return watch;
}

}  // namespace

std::string BenchResult::ToJson() const {
    return fmt::format(R"({{"start_ms":{:.0f},"scene_load_ms":{:.0f},"logic_us":{:.1f},"physics_us":{:.1f},)"
                       R"("draw_cpu_ms":{:.1f},"draw_wall_ms":{:.1f},"worst_frame_ms":{:.1f},"peak_mib":{:.0f}}})",
                       start_ms, scene_load_ms, logic_us, physics_us, draw_cpu_ms, draw_wall_ms, worst_frame_ms,
                       peak_mib);
}

BenchResult Bench(Pilot& pilot, int track) {
    BenchResult result;
    result.start_ms = TimeStart(pilot);
    result.scene_load_ms = TimeSlowestLoad(pilot);

    StartLastManStanding(pilot, track, {});
    const double solver_before = Physics::SolverSeconds();
    const Stopwatch undrawn = TimeRace(pilot, {});
    result.logic_us = undrawn.wall_ms * 1e3 / undrawn.frames;
    result.physics_us = (Physics::SolverSeconds() - solver_before) * 1e6 / undrawn.frames;

    StartLastManStanding(pilot, track, Draw);
    const Stopwatch drawn = TimeRace(pilot, Draw);
    result.draw_cpu_ms = drawn.cpu_ms / drawn.frames;
    result.draw_wall_ms = drawn.wall_ms / drawn.frames;
    result.worst_frame_ms = drawn.worst_ms;
    result.peak_mib = PeakMebibytes();
    return result;
}

}  // namespace zentrail
