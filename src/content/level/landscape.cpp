/*
 * Assembles the world of one track under a single "Landscape" object, apart from the backdrop,
 * which goes to the camera. The track's profile is the common measure: collider, ground meshes,
 * bridges, walls, signs and props all take their positions from it. The landscape's look is loaded
 * once and lent to the builders for the length of the call.
 */
#include "content/level/landscape.h"

#include "content/data/landscape_catalog.h"
#include "content/data/track_catalog.h"
#include "content/level/backdrop.h"
#include "content/level/ground_look.h"
#include "content/level/marker_looks.h"
#include "content/level/ornaments.h"
#include "content/level/rope_bridge.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scenes.h"
#include "race/layers.h"

namespace zentrail {
namespace {

void BuildGround(Object& ground, const TrackSpec& track, const LandscapeSpec& look) {
    ground.tag = tags::kGround;
    ground.layer = layers::kGround;
    // Cars roll on the raw points of the profile, while the lip is drawn through a refined curve
    // that passes through the same points.
    ground.Add<ChainCollider>(track.profile.Points()).SetMaterial({.friction = track.friction});
    DressGround(ground, track.profile, look);
}

/// The wall is solid far above its picture, so that no jump clears it.
void BuildWall(Object& wall, Vec2 foot) {
    constexpr Vec2 kSize{2.8f, 200};
    wall.SetLocalPosition(foot);
    // The box is centred half its height above the foot, so it starts at the ground. Without
    // friction a car that presses against it cannot climb it.
    wall.Add<BoxCollider>(kSize, Vec2{0, kSize.y / 2}).SetMaterial({.friction = 0});
    StandPicture(wall, "art/track/end_wall.svg");
}

void BuildSign(Object& board, const TrackSpec::Sign& sign, const TrackProfile& profile) {
    // The lowest ground within 2 metres keeps the sign's foot from hanging in the air on a slope.
    board.SetLocalPosition({sign.x, profile.LowestBetween(sign.x - 2, sign.x + 2)});
    StandPicture(board, sign.picture);
}

}  // namespace

void BuildLandscape(const TrackSpec& track, Object& camera) {
    const LandscapeSpec look = LandscapeSpec::Load(track.landscape);
    const TrackProfile& profile = track.profile;
    // Gravity belongs to the whole physics world, so each level sets its own. The track states it
    // as a positive strength.
    Physics::SetGravity(Vec2::Down() * track.gravity);

    Object& root = Scenes::Spawn("Landscape");
    BuildGround(root.AddChild("Ground"), track, look);
    for (const auto& bridge : profile.Bridges()) BuildRopeBridge(root.AddChild("Bridge"), bridge);
    for (const float x : {profile.LeftWall(), profile.RightWall()})
        BuildWall(root.AddChild("Wall"), profile.PointAt(x));
    for (const auto& sign : track.signs) BuildSign(root.AddChild("Sign"), sign, profile);
    StrewProps(root.AddChild("Props"), track, look);
    StrewBuried(root.AddChild("Buried"), profile, look);
    BuildBackdrop(camera, look, profile.RightWall());
}

}  // namespace zentrail
