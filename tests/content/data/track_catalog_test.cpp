/*
 * Checks how a track file becomes a height profile, first on a small track whose heights can be
 * worked out by hand and then on the shipped tracks. The small track is also the base for faulty
 * variants, each made by one text replacement, whose error must name the field at fault.
 */
#include "content/data/track_catalog.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"

namespace zentrail {
namespace {

// The sections are 50, 60 and 50 long, so they start at 0, 50 and 110 and end at 160, where the
// last checkpoint is. The slope lifts the ground to 10, and the later features start from that
// height.
constexpr const char* kSmallTrack = R"({
    "name": "Small", "landscape": "meadow", "coin_price": 0, "bar_price": 0, "min_level": 1,
    "fuel_per_tick": 0.35, "friction": 1, "gravity": 18, "checkpoints": [40, 80, 120, 160],
    "sections": [
        [{"shape": "slope", "length": 40, "rise": 10}, {"shape": "flat", "length": 10}],
        [{"shape": "rollers", "length": 60, "height": 2, "count": 3}],
        [{"shape": "flat", "length": 15}, {"shape": "bridge", "length": 20, "height": 6}, {"shape": "flat", "length": 15}]
    ]})";

TrackSpec Read(const std::string& text) { return TrackSpec::Read(Json::Parse(text, "small.json")); }

TEST(TrackProfile, LaysFeaturesEndToEnd) {
    const TrackProfile profile = Read(kSmallTrack).profile;

    EXPECT_EQ(profile.SectionStart(0), 0);
    EXPECT_EQ(profile.SectionStart(2), 110);
    EXPECT_EQ(profile.Length(), 160);

    // Halfway up the slope, at 20, the height is 5. The three rollers from 50 to 110 are 20 long
    // each, so 60 and 100 are crests at 10 + 2 and 70 is a dip back at 10. Beyond either end the
    // ground keeps the height it has there.
    const Vec2 expected[] = {{-5000, 0}, {0, 0}, {20, 5}, {45, 10}, {60, 12}, {70, 10}, {100, 12}, {5000, 10}};
    for (const Vec2 point : expected) EXPECT_NEAR(profile.HeightAt(point.x), point.y, 0.05f) << "at " << point.x;
}

TEST(TrackProfile, TheRoadCrossesAGorgeLevelWithItsBanks) {
    const TrackProfile profile = Read(kSmallTrack).profile;

    ASSERT_EQ(profile.Bridges().size(), 1u);
    // The bridge runs from 110 + 15 = 125 to 145. At its middle the ground lies 6 below the banks,
    // at 4, while the road stays at 10.
    EXPECT_NEAR(profile.HeightAt(135), 4, 0.1f);
    EXPECT_NEAR(profile.LowestBetween(120, 150), 4, 0.1f);
    for (float x = 120; x < 150; x += 0.5f) EXPECT_NEAR(profile.RoadHeightAt(x), 10, 0.001f) << "at " << x;
}

TEST(TrackSpec, NamesTheFieldOfAFaultyFile) {
    const struct {
        const char *good, *bad, *field;
    } cases[] = {
        {"\"rollers\"", "\"loop\"", "shape"},
        {"\"rise\": 10", "\"rise\": 55", "sections"},
        {"\"height\": 6", "\"height\": 6, \"rise\": 2", "rise"},
        {"120, 160", "120, 150", "checkpoints"},
        {"40, 80", "80, 40", "checkpoints"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Read(ReplaceAll(kSmallTrack, each.good, each.bad)); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(each.field)))
            << each.bad;
    }
}

TEST(TrackCatalog, EveryTrackHasAPreviewAndLevelGroundAtItsMarkers) {
    for (const int number : {0, 1, 2, 3, 4, 5, 6, 7, 1000}) {
        const TrackSpec& track = Track(number);
        SCOPED_TRACE(track.name);
        EXPECT_TRUE(Assets::Exists(track.Preview()));
        // The start and the ends of the sections need flat ground from 8 before to 20 after. For
        // the start and the finish this reaches beyond the profile itself.
        for (const float x : {0.0f, track.profile.SectionEnd(0), track.profile.SectionEnd(1), track.profile.Length()}) {
            for (int metre = -8; metre <= 20; ++metre) {
                ASSERT_NEAR(track.profile.HeightAt(x + metre), track.profile.HeightAt(x), 0.01f) << "at " << x;
            }
        }
    }
}

}  // namespace
}  // namespace zentrail
