#include "standins/server/ghost_motion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "race/car/car_controller.h"
#include "race/car/nitro.h"
#include "standins/server/car_frames.h"

namespace zentrail::server {
namespace {

// The limits of what the game's cars do. `pilot motion` drove every car over every section and whole track, fully
// upgraded on nitro flat out and with care, and without upgrades, at 30, 60 and 144 frames a second: 2,880 races, of
// which 887 ended in a crash or an empty tank. The most that any of them showed is beside each limit.

/// Metres: 0.05.
constexpr float kMostSunk = 0.25f;
/// Metres: 0.66, in a crash.
constexpr float kMostStrayed = 1;
/// Metres a second: 1.9.
constexpr float kMostLifted = 4;
/// Metres a second beyond a rise at gravity's pull and the nitro's pushes: 0, and still 0 at half that rise.
constexpr float kMostSpedUp = 4;

/// The fastest time over each section of each track and over the whole of it, from those races: every car flat out
/// and with care, fully upgraded, firing its nitro whenever the button came back. A player's time may be a fifth
/// shorter than that, for nitro fired where it helps most and lines that the pilot did not take.
constexpr float kFastestMeasured[kTrackCount][kSectionCount + 1] = {
    {14.47f, 15.38f, 14.27f, 38.37f}, {15.05f, 15.73f, 15.67f, 42.78f}, {16.37f, 17.10f, 18.50f, 47.30f},
    {18.04f, 18.67f, 19.43f, 52.35f}, {16.33f, 17.39f, 16.88f, 47.70f}, {18.03f, 21.33f, 22.83f, 57.63f},
    {20.33f, 20.12f, 21.68f, 57.13f}, {20.77f, 19.93f, 25.43f, 56.75f}};
constexpr float kFastestShare = 0.8f;

/// Metres of clear air under every part before a car counts as flying; closer, the ground may be holding it up.
constexpr float kAirGap = 0.3f;

/// The pushes of a nitro boost on a car whose body weighs 10: up on the body and the front wheel, then forwards.
constexpr float kNitroUp = CarController::FORCE_UP + nitro::kFrontWheelLift;
constexpr float kNitroForward = CarController::FORCE_FORWARD;

/// One sample as the rules look at it.
struct Pose {
    float seconds = 0;
    Vec2 body;
    float rotation = 0;
    std::array<Vec2, 2> wheels;

    explicit Pose(const GhostFrame& frame)
        : seconds(frame.timestamp / 1000),
          body(frame.states[0].position.xy()),
          rotation(frame.states[0].rotation),
          wheels{frame.states[1].position.xy(), frame.states[2].position.xy()} {}

    /// The middle of the mass of the body and both wheels, which only outside forces move.
    Vec2 Middle(const CarFrame& car) const {
        Vec2 sum = (body + car.center_of_mass.Rotated(rotation)) * car.mass;
        for (std::size_t i = 0; i < wheels.size(); ++i) sum = sum + wheels[i] * car.wheels[i].mass;
        return sum / car.TotalMass();
    }
};

/// Boosts that may have been fired within a stretch of that many seconds.
float NitrosIn(float seconds) { return 1 + std::floor(seconds / nitro::kCooldown); }

/// The figures of one ghost, each over its samples.
class Measure {
public:
    /// The car is driven for `driven` of the poses; after the race's end it may also be frozen where it is.
    Measure(const std::vector<Pose>& poses, std::size_t driven, const CarFrame& car, const TrackSpec& track)
        : poses_(poses), driven_(driven), car_(car), track_(track) {}

    float Sunk() const {
        float sunk = 0;
        for (const Pose& pose : poses_) {
            sunk = std::max(sunk, -Above(pose.body, 0));
            for (std::size_t i = 0; i < pose.wheels.size(); ++i) {
                sunk = std::max(sunk, -Above(pose.wheels[i], car_.wheels[i].radius));
            }
        }
        return sunk;
    }

    /// In the body's own frame each wheel hangs below its axle and moves only up and down, by its travel.
    float Strayed() const {
        float strayed = 0;
        for (const Pose& pose : poses_) {
            for (std::size_t i = 0; i < pose.wheels.size(); ++i) {
                const AxleSpec& wheel = car_.wheels[i];
                const Vec2 seen = (pose.wheels[i] - pose.body).Rotated(-pose.rotation) - wheel.position;
                strayed = std::max({strayed, std::abs(seen.x), std::abs(seen.y) - wheel.travel});
            }
        }
        return strayed;
    }

    /// In a flight nothing but gravity, a little drag and the nitro act on the car as a whole.
    float Lifted() const {
        float lifted = 0;
        for (std::size_t first = 0; first < driven_;) {
            std::size_t last = first;
            while (last < driven_ && IsFlying(poses_[last])) ++last;
            if (last >= first + 3) {
                const Vec2 rise_before = Velocity(first);
                const Vec2 rise_after = Velocity(last - 2);
                const float seconds = MidTime(last - 2) - MidTime(first);
                const float lift = rise_after.y - rise_before.y + track_.gravity * seconds;
                lifted = std::max(lifted, lift - car_.Kick(kNitroUp) * NitrosIn(seconds));
            }
            first = std::max(last, first + 1);
        }
        return lifted;
    }

    /// From a standstill at the start, no stretch of the run gains more speed than gravity's pull and the nitro give
    /// in that time; the nitro's pushes are spread over its cooldown, so that one pass finds the stretch that gains the
    /// most.
    float SpedUp() const {
        const float kick = car_.Kick(kNitroUp) + car_.Kick(kNitroForward);
        const float rate = track_.gravity + kick / nitro::kCooldown;
        // From a standstill at the start.
        float slowest = -rate * poses_.front().seconds;
        float sped_up = 0;
        for (std::size_t i = 0; i + 1 < driven_; ++i) {
            const float ahead = Velocity(i).Length() - rate * MidTime(i);
            sped_up = std::max(sped_up, ahead - slowest - kick);
            slowest = std::min(slowest, ahead);
        }
        return sped_up;
    }

private:
    /// Metres from a part of that radius down to the ground under its middle; a wheel that touches has 0 or more.
    float Above(Vec2 point, float radius) const { return point.y - track_.profile.HeightAt(point.x) - radius; }

    /// Clear of the ground and of any bridge's deck, however far it sags.
    bool IsClear(Vec2 point, float radius) const {
        const auto& bridges = track_.profile.Bridges();
        const auto bridge = std::ranges::find_if(bridges, [&](const auto& each) { return each.Spans(point.x); });
        const bool is_over_deck = bridge == bridges.end() || point.y - radius > bridge->from.y + kAirGap;
        const auto& profile = track_.profile;
        const bool is_off_walls = point.x - radius > profile.LeftWall() && point.x + radius < profile.RightWall();
        return Above(point, radius) > 0 && GapUnder(point, radius) > kAirGap && is_over_deck && is_off_walls;
    }

    /// Metres from a part of that radius to the nearest ground, on a slope as on the flat.
    float GapUnder(Vec2 point, float radius) const {
        const auto& points = track_.profile.Points();
        const auto index_at = [&](float x) {
            return std::clamp(static_cast<std::ptrdiff_t>(std::floor(x - points.front().x)), std::ptrdiff_t{0},
                              std::ssize(points) - 2);
        };
        float nearest = std::numeric_limits<float>::max();
        for (auto i = index_at(point.x - radius - kAirGap); i <= index_at(point.x + radius + kAirGap) + 1; ++i) {
            if (i + 1 >= std::ssize(points)) break;
            const Vec2 from = points[i];
            const Vec2 along = points[i + 1] - from;
            const float share = std::clamp(Dot(point - from, along) / Dot(along, along), 0.0f, 1.0f);
            nearest = std::min(nearest, Distance(point, from + along * share));
        }
        return nearest - radius;
    }

    bool IsFlying(const Pose& pose) const {
        return IsClear(pose.body, car_.reach) && IsClear(pose.wheels[0], car_.wheels[0].radius) &&
               IsClear(pose.wheels[1], car_.wheels[1].radius);
    }

    /// Of the whole car, between a sample and the next.
    Vec2 Velocity(std::size_t i) const {
        return (poses_[i + 1].Middle(car_) - poses_[i].Middle(car_)) / (poses_[i + 1].seconds - poses_[i].seconds);
    }
    float MidTime(std::size_t i) const { return (poses_[i].seconds + poses_[i + 1].seconds) / 2; }

    const std::vector<Pose>& poses_;
    std::size_t driven_;
    const CarFrame& car_;
    const TrackSpec& track_;
};

}  // namespace

float FastestTime(int track, int section) { return kFastestMeasured[track][section] * kFastestShare; }

MotionFigures MeasureMotion(const GhostData& ghost, const TrackSpec& track, float runtime) {
    const CarFrame* car = CarFrameOf(ghost.car);
    const auto has_the_parts = [](const GhostFrame& frame) { return frame.states.size() >= 3; };
    if (car == nullptr || ghost.frames.size() < 2 || !std::ranges::all_of(ghost.frames, has_the_parts)) return {};
    const std::vector<Pose> poses(ghost.frames.begin(), ghost.frames.end());
    // The sample after the race's end still shows the car in motion.
    const auto driven = std::ranges::count_if(poses, [&](const Pose& pose) { return pose.seconds <= runtime; }) + 1;
    const Measure measure(poses, std::clamp<std::size_t>(driven, 2, poses.size()), *car, track);
    return {measure.Sunk(), measure.Strayed(), measure.Lifted(), measure.SpedUp()};
}

std::optional<std::string> ProblemWithMotion(const GhostData& ghost, const Course& course, bool finished,
                                             float runtime) {
    const MotionFigures figures = MeasureMotion(ghost, *course.track, runtime);
    if (figures.sunk > kMostSunk) return "The run's ghost goes under the ground";
    if (figures.strayed > kMostStrayed) return "The run's car comes apart: a wheel is beyond its suspension's reach";
    if (figures.lifted > kMostLifted) return "The run's ghost floats in the air, where a car falls";
    if (figures.sped_up > kMostSpedUp) return "The run's ghost gains speed faster than any car can";
    if (finished && runtime < course.fastest) {
        return "The run's time is shorter than any car of the game takes on that track section";
    }
    return std::nullopt;
}

}  // namespace zentrail::server
