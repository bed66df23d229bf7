/*
 * Prints two tables of figures from simulated laps, one of recorded motion and one of fuel. Each
 * course or track is driven in a process of its own, which writes its rows to a numbered file in a
 * shared temporary folder. The parent waits for the processes and then prints the files in order
 * of number, so the output does not depend on which process ends first. The laps themselves come
 * from DriveLap, with drivers set up here.
 */
#include "pilot/motion_survey.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/data/car_catalog.h"
#include "engine/storage/files.h"
#include "meta/garage/upgrade_car.h"
#include "pilot/par.h"
#include "pilot/pilot.h"
#include "pilot/processes.h"
#include "pilot/temp_folder.h"
#include "race/game_manager.h"
#include "standins/server/ghost_motion.h"

namespace zentrail {
namespace {

/// Every track's three sections, then its whole length.
Course CourseAt(int index) {
    // Four indexes make up a track: 0 to 2 are the sections of track 0, 3 is its whole length, and
    // 6 is the last section of track 1.
    const int track = index / (kSectionCount + 1);
    const int part = index % (kSectionCount + 1);
    return {track, part < kSectionCount ? std::optional(part) : std::nullopt};
}

std::string Row(const Course& course, const Lap& lap, std::string_view style) {
    // Measured over the lap's own seconds, also for a lap that did not finish; the "dnf" column
    // tells such rows apart.
    const auto figures = server::MeasureMotion(lap.recording, Track(course.track), lap.seconds);
    return fmt::format("{:<10} {:>2} {:>2} {:<14} {:<3} {:>7.2f} {:>6.3f} {:>6.3f} {:>6.2f} {:>6.2f}\n", course.Key(),
                       lap.setup.car, lap.setup.level, style, lap.finished ? "fin" : "dnf", lap.seconds, figures.sunk,
                       figures.strayed, figures.lifted, figures.sped_up);
}

std::string SurveyCourse(int index, float frame_seconds) {
    const Course course = CourseAt(index);
    // One pilot serves every lap of the course, so the game stays open from car to car. The frame
    // length is set before the first frame runs.
    Pilot pilot;
    pilot.frame_seconds = frame_seconds;
    std::string rows;
    // Builds a new driver for each lap, so nothing carries over from the lap before.
    const auto on_nitro = [](DriveStyle style) {
        Driver driver(style);
        driver.fires_nitro = true;
        return driver;
    };
    for (int car = 0; car < std::ssize(Cars()); ++car) {
        const RaceSetup best{.track = course.track, .car = car, .level = UpgradeCar::kMaxLevel};
        rows += Row(course, DriveLap(pilot, course, best, on_nitro(DriveStyle::Gas)), "gas+nitro");
        rows += Row(course, DriveLap(pilot, course, best, on_nitro(DriveStyle::Careful)), "careful+nitro");
        rows += Row(course, DriveLap(pilot, course, {.track = course.track, .car = car}), "careful");
    }
    return rows;
}

/// Keeps just enough pace to reach the next can, or the last metres before the finish, as the tank runs dry.
std::string SurveyTank(int track) {
    constexpr float kReserve = 3;
    constexpr float kShortOfFinish = 40;
    const float finish = Track(track).checkpoints.back();
    Pilot pilot;
    Driver driver(DriveStyle::Careful);
    driver.speed_limit = [finish](float x, float) {
        const GameManager& race = *GameManager::Instance;
        // The next multiple of the spacing strictly ahead: with cans every 100 m, both 250 and 299
        // give 300, while 300 gives 400.
        const float next_can = GameManager::fuelDistanceX * (std::floor(x / GameManager::fuelDistanceX) + 1);
        // Aims 1 m past a can so as to be sure to reach it. With no can left before the finish, it
        // aims 40 m short of the line instead.
        const float goal = next_can < finish ? next_can + 1 : finish - kShortOfFinish;
        // Fuel left, counted in ticks and turned into seconds, less the reserve. With 33 s of fuel
        // and 60 m to go the limit is 60 / 30 = 2 m/s. The bounds below keep the limit from
        // turning negative past the goal and the divisor from reaching 0 within the reserve.
        const float seconds_left = race.totalFuel / race.fuelVal * race.FuelTime() - kReserve;
        return std::max(goal - x, 0.0f) / std::max(seconds_left, 0.5f);
    };
    float fuel = GameManager::kFullTank;
    bool is_filling = false;
    int fills = 0;
    // Counts the start of a rise, not each rising step: 40, 60, 80, 79 is one fill. DriveLap works
    // on copies of the driver, but the captured references still lead to the locals here.
    driver.watch = [&] {
        const float now = GameManager::Instance->totalFuel;
        if (now > fuel && !is_filling) ++fills;
        is_filling = now > fuel;
        fuel = now;
    };
    const RaceSetup setup{.track = track, .car = 8, .level = UpgradeCar::kMaxLevel};
    const Lap lap = DriveLap(pilot, {track, std::nullopt}, setup, driver);
    // The length of a tank without cans, worked out rather than measured: 100 units at 2 a tick
    // and 1 s a tick last 50 s. It reads the race's GameManager, so the pilot must still be alive.
    const float one_tank = GameManager::kFullTank / Track(track).fuel_per_tick * GameManager::Instance->FuelTime();
    return fmt::format("{:>5} {:<4} {:>6.1f} {:>6} {:>8.1f}\n", track, lap.finished ? "fin" : "dnf", lap.seconds, fills,
                       one_tank);
}

}  // namespace

void SurveyMotion(int frames_a_second) {
    const int courses = kTrackCount * (kSectionCount + 1);
    const TempFolder rows;
    const auto row_of = [&](int course) { return rows.path() / std::to_string(course); };
    // Memory written in a child is lost to the parent, so the rows travel through files.
    RunInProcesses(courses, [&](int course) {
        ReplaceFile(row_of(course), SurveyCourse(course, 1.0f / static_cast<float>(frames_a_second)));
    });
    fmt::print("key        car lv style          end    time   sunk strayed lifted sped_up\n");
    for (int course = 0; course < courses; ++course) fmt::print("{}", ReadFile(row_of(course)));
}

void SurveyTanks() {
    const TempFolder rows;
    const auto row_of = [&](int track) { return rows.path() / std::to_string(track); };
    RunInProcesses(kTrackCount, [&](int track) { ReplaceFile(row_of(track), SurveyTank(track)); });
    fmt::print("track end   time  fills  one_tank\n");
    for (int track = 0; track < kTrackCount; ++track) fmt::print("{}", ReadFile(row_of(track)));
}

}  // namespace zentrail
