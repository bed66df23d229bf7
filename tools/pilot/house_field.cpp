#include "pilot/house_field.h"

#include <algorithm>
#include <array>

#include "content/data/car_catalog.h"
#include "content/data/track_catalog.h"
#include "meta/garage/upgrade_car.h"
#include "online/ghosts/ghost_manager.h"
#include "online/modes/online_mode_manager.h"
#include "pilot/par.h"
#include "pilot/pilot.h"
#include "pilot/processes.h"
#include "standins/server/house_runs.h"

namespace zentrail {
namespace {

constexpr std::array kNames{"Axel",  "Dusty", "Mabel", "Sprocket", "Nova",  "Rusty", "Pepper", "Gus",   "Juno",
                            "Ziggy", "Olive", "Bolt",  "Marlow",   "Pixie", "Hank",  "Tilly",  "Diesel"};

/// Rivals drive the par car flat out, each one level better than the last; a Time Trial's target comes from them.
constexpr int kRivals = 2;

/// Guests drive other cars, to a pace.
constexpr int kGuests = 9;
constexpr int kGuestCars = 5;
constexpr int kGuestExtraLevels = 2;
constexpr int kTriesPerGuest = 2;

/// The times of the fastest and the slowest guest, as multiples of par.
struct Spread {
    float fastest;
    float slowest;
};
constexpr Spread kOnFirstTrack{1.04f, 1.28f};
constexpr Spread kOnLastTrack{0.99f, 1.1f};

/// Seconds by which a guest is ahead of its pace at the start, or behind it, so that places change on the way.
constexpr std::array kHeadStarts{0.0f, 1.2f, -0.8f};

/// Holds a driver to the par lap's progress, stretched in time.
class Pace {
public:
    Pace(const Lap& par, float stretch, float head_start) : par_(&par), stretch_(stretch), head_start_(head_start) {}

    float operator()(float x, float seconds) const {
        const std::vector<GhostFrame>& frames = par_->recording.frames;
        const auto ahead =
            std::find_if(frames.begin() + 1, frames.end() - 1, [x](auto& frame) { return X(frame) > x; });
        const GhostFrame& behind = *(ahead - 1);
        const float speed = (X(*ahead) - X(behind)) * 1000 / (ahead->timestamp - behind.timestamp);
        const float par_seconds = Lerp(behind.timestamp, ahead->timestamp, InverseLerp(X(behind), X(*ahead), x)) / 1000;
        const float lateness = seconds - par_seconds * stretch_ + head_start_ * (1 - par_seconds / par_->seconds);
        return std::max(speed / stretch_ * (1 + std::max(lateness * kGainPerSecond, -kMostEasing)), kLeastSpeed);
    }

private:
    static constexpr float kGainPerSecond = 0.4f;

    /// Any slower, and a car falls short of a jump or stalls on a climb.
    static constexpr float kMostEasing = 0.2f;
    static constexpr float kLeastSpeed = 9;

    static float X(const GhostFrame& frame) { return frame.states.front().position.x; }

    const Lap* par_;
    float stretch_;
    float head_start_;
};

/// The longest courses come first, so that no core is left with one at the end.
std::vector<Course> AllCourses() {
    std::vector<Course> courses;
    for (int track = 0; track < kTrackCount; ++track) {
        courses.insert(courses.begin(), {track, std::nullopt});
        for (int section = 0; section < kSectionCount; ++section) courses.push_back({track, section});
    }
    return courses;
}

/// Other cars than the par car: those whose prices come closest to the track's budget.
std::vector<int> GuestCars(const RaceSetup& par) {
    std::vector<int> cars;
    for (int car = 0; car < std::ssize(Cars()); ++car) {
        if (car != par.car) cars.push_back(car);
    }
    const int budget = CarBudget(par.track);
    std::ranges::stable_sort(cars, {}, [budget](int car) { return std::abs(Cars()[car].coin_price - budget); });
    cars.resize(std::min<std::size_t>(cars.size(), kGuestCars));
    return cars;
}

RaceSetup Variant(const RaceSetup& par, int car, int extra_levels, int number) {
    return {.track = par.track,
            .car = car,
            .level = std::min(par.level + extra_levels, UpgradeCar::kMaxLevel),
            .paint = number % static_cast<int>(Cars()[car].paints.size())};
}

float StretchOf(int guest, int track) {
    const float progress = static_cast<float>(track) / (kTrackCount - 1);
    return Lerp(Lerp(kOnFirstTrack.fastest, kOnLastTrack.fastest, progress),
                Lerp(kOnFirstTrack.slowest, kOnLastTrack.slowest, progress), static_cast<float>(guest) / (kGuests - 1));
}

/// A guest who fails in every car stays in the field, as an opponent who did not finish.
Lap DriveGuest(Pilot& pilot, const Course& course, const Lap& par, int guest) {
    Driver driver;
    driver.speed_limit = Pace(par, StretchOf(guest, course.track), kHeadStarts[guest % kHeadStarts.size()]);
    const std::vector<int> cars = GuestCars(par.setup);
    Lap lap;
    for (int attempt = 0; attempt < kTriesPerGuest && !lap.finished; ++attempt) {
        const int car = cars[static_cast<std::size_t>(guest + attempt + course.section.value_or(0)) % cars.size()];
        lap = DriveLap(pilot, course, Variant(par.setup, car, kGuestExtraLevels, guest), driver);
    }
    return lap;
}

std::vector<Lap> DriveField(Pilot& pilot, const Course& course) {
    const Lap par = DrivePar(pilot, course);
    std::vector<Lap> field{par};
    for (int rival = 1; rival <= kRivals; ++rival) {
        field.push_back(DriveLap(pilot, course, Variant(par.setup, par.setup.car, rival, rival)));
    }
    for (int guest = 0; guest < kGuests; ++guest) field.push_back(DriveGuest(pilot, course, par, guest));
    return field;
}

server::HouseRun ToHouseRun(const Course& course, Lap lap, const std::string& driver) {
    lap.recording.player = driver;
    return {.level = course.Key(),
            .version = OnlineModeManager::currentMapVersion,
            .driver = driver,
            .finished = lap.finished,
            .car = lap.setup.car,
            .engine = lap.setup.level,
            .control = lap.setup.level,
            .runtime = lap.seconds,
            .ghost = GhostManager::ToBinary(lap.recording).value()};
}

}  // namespace

void MakeHouseRuns(const std::filesystem::path& file) {
    const TempFolder fields;
    const std::vector<Course> courses = AllCourses();
    RunInProcesses(static_cast<int>(courses.size()), [&](int job) {
        const Course& course = courses[job];
        Pilot pilot;
        std::vector<server::HouseRun> runs;
        for (Lap& lap : DriveField(pilot, course)) {
            runs.push_back(ToHouseRun(course, std::move(lap), kNames[(job * 5 + runs.size()) % kNames.size()]));
        }
        pilot.Finish();
        server::WriteHouseRuns(fields.path() / course.Key(), runs);
    });

    std::vector<server::HouseRun> runs;
    for (const Course& course : courses) {
        std::ranges::move(server::HouseRuns(fields.path() / course.Key()).ReadAll(), std::back_inserter(runs));
    }
    server::WriteHouseRuns(std::filesystem::absolute(file), runs);
}

}  // namespace zentrail
