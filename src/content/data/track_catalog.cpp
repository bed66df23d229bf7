/*
 * Turns the JSON file of a track into a TrackSpec and hands it out by number. Track loads a file
 * at the first request for its number and keeps the result. TrackSpec::Read builds the ground
 * first, since the checkpoints are checked against its length. Values that break a rule go to
 * Json::Reject, and the indexing after the size checks relies on that call not returning.
 */
#include "content/data/track_catalog.h"

#include <map>

#include <fmt/core.h>

#include "engine/storage/json.h"
#include "race/modes/scene_utils.h"

namespace zentrail {
namespace {

constexpr int kHighestPrice = 9'999'999;

/// Pickups are dropped onto the ground from a height of 60.
constexpr float kHighestGround = 50;

TrackProfile ReadProfile(const Json& json) {
    const std::vector<Json> lists = json.Items();
    if (lists.size() != kSectionCount) json.Reject("must hold three sections");

    TrackProfile::Sections sections;
    for (int i = 0; i < kSectionCount; ++i) {
        sections[i] = lists[i].Map(TrackFeature::Read);
        if (sections[i].empty()) lists[i].Reject("must hold a feature");
    }

    TrackProfile profile(sections);
    // Measured on the finished profile, after its corners are rounded: a point at 51 between
    // neighbours at 49 counts as (49 + 102 + 49) / 4 = 50 and passes.
    const Vec2 summit = std::ranges::max(profile.Points(), {}, &Vec2::y);
    if (summit.y > kHighestGround) {
        json.Reject(fmt::format("must stay below a height of {} m, which they pass at {} m", kHighestGround, summit.x));
    }
    return profile;
}

std::array<float, kCheckpointCount> ReadCheckpoints(const Json& json, float track_length) {
    const std::vector<float> places = json.Map([](const Json& x) { return x.Positive(); });
    // The exact comparison works because features are whole metres long, which makes the track's
    // length a whole number too. Equal neighbours count as sorted, so 100, 100, 200, 300 passes on
    // a track of 300 m.
    if (places.size() != kCheckpointCount || !std::ranges::is_sorted(places) || places.back() != track_length) {
        json.Reject(fmt::format("must be four places in order, the last at the track's end of {} m", track_length));
    }
    return {places[0], places[1], places[2], places[3]};
}

TrackSpec::Sign ReadSign(const Json& json) { return {json["x"].Float(), json["picture"].AssetPath()}; }

}  // namespace

TrackSpec TrackSpec::Read(const Json& json) {
    const TrackProfile profile = ReadProfile(json["sections"]);
    return {.name = json["name"].String(),
            .landscape = json["landscape"].String(),
            .coin_price = json["coin_price"].IntIn(0, kHighestPrice),
            .bar_price = json["bar_price"].IntIn(0, kHighestPrice),
            .min_level = json["min_level"].Int(),
            .fuel_per_tick = json["fuel_per_tick"].Positive(),
            .friction = json["friction"].Positive(),
            .gravity = json["gravity"].Positive(),
            .profile = profile,
            .checkpoints = ReadCheckpoints(json["checkpoints"], profile.Length()),
            .signs = json.Has("signs") ? json["signs"].Map(ReadSign) : std::vector<Sign>(),
            .lessons_end = json.Has("lessons_end") ? std::optional(json["lessons_end"].Float()) : std::nullopt};
}

std::string TrackSpec::Preview() const { return fmt::format("art/landscapes/{}/preview.svg", landscape); }

const TrackSpec& Track(int number) {
    // A map does not move its elements, so a reference handed out earlier stays valid while
    // further tracks load. If Read throws, nothing is stored and the next call tries again.
    static std::map<int, TrackSpec> tracks;
    if (!tracks.contains(number)) {
        const std::string file =
            number == kTutorialLevel ? "tracks/tutorial.json" : fmt::format("tracks/{}.json", number);
        tracks.emplace(number, TrackSpec::Read(Json::LoadAsset(file)));
    }
    return tracks.at(number);
}

}  // namespace zentrail
