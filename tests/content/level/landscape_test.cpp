/*
 * Builds each track as a physical scene and compares it with the profile it came from. One test
 * probes the road with rays along its whole length, and the other drops a weight on each bridge.
 */
#include "content/level/landscape.h"

#include "content/data/track_catalog.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "race/layers.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

class Landscape : public EngineTest, public testing::WithParamInterface<int> {
protected:
    Landscape() {
        // The scene is built when Load runs, by which time `track` is set. Bridges then get two
        // seconds to settle before a test measures them.
        Scenes::Register(0, "Track", [this] { BuildLandscape(track, Scenes::Spawn("Camera")); });
        Scenes::Load(0);
        RunSeconds(2);
    }

    const TrackSpec& track = Track(GetParam());
};

TEST_P(Landscape, PickupsFindTheRoadEverywhere) {
    for (float x = 0; x < track.profile.Length(); x += 0.5f) {
        // The ray starts at height 60 and looks for ground layers alone. On a bridge it meets the
        // rope, which may sag from the straight road, hence the tolerance of 0.8.
        const auto hit = Physics::Raycast({x, 60}, Vec2::Down(), 1000, layers::kGroundMask);
        ASSERT_TRUE(hit) << "at " << x;
        ASSERT_NEAR(hit->point.y, track.profile.RoadHeightAt(x), 0.8f) << "at " << x;
        ASSERT_THAT(hit->collider->object().tag, testing::AnyOf(tags::kGround, tags::kRope));
    }
}

TEST_P(Landscape, BridgesBearAHeavyCar) {
    for (const TrackProfile::Bridge& bridge : track.profile.Bridges()) {
        Object& load = Scenes::Spawn("Load");
        load.layer = layers::kCar;
        load.SetPosition((bridge.from + bridge.to) / 2 + Vec2{0, 6});
        load.Add<Rigidbody>(50);
        load.Add<CircleCollider>(1);
        RunSeconds(4);
        // The ball has a radius of 1, so its centre would rest 1 above an unbent bridge. Staying
        // within 0.8 of the bank's height means that the bridge sagged by 0.2 to 1.8 and did not
        // let the ball through.
        EXPECT_NEAR(load.Position().y, bridge.from.y, 0.8f) << "at " << bridge.from.x;
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, Landscape, testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 1000));

}  // namespace
}  // namespace zentrail
