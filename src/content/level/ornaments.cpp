/*
 * Scatters scenery over a track in two passes, props along the road and buried things in the soil.
 * Both walk from left to right, draw an ornament by weight and place it by the heights of the
 * profile. The randomness comes from a stream with a fixed seed per track, so the number and order
 * of draws decide the whole result.
 */
#include "content/level/ornaments.h"

#include "content/data/track_catalog.h"
#include "content/level/scenery_order.h"
#include "engine/core/random.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/object.h"

namespace zentrail {
namespace {

using Ornament = LandscapeSpec::Ornament;

/// How far the foot of every prop reaches into the ground.
constexpr float kPropRoot = 0.25f;

/// The places that props keep away from: markers, signs, walls and bridges.
std::vector<float> Landmarks(const TrackSpec& track) {
    const TrackProfile& profile = track.profile;
    std::vector<float> places{profile.LeftWall(), profile.RightWall()};
    for (int section = 0; section < kSectionCount; ++section) places.push_back(profile.SectionStart(section));
    for (const float checkpoint : track.checkpoints) places.push_back(checkpoint);
    for (const TrackSpec::Sign& sign : track.signs) places.push_back(sign.x);
    for (const TrackProfile::Bridge& bridge : profile.Bridges()) {
        // Three points stand for a bridge: one from 100 to 120 gives 102, 110 and 118. With 5
        // metres kept free around each, the whole of such a bridge stays clear.
        for (const float share : {0.1f, 0.5f, 0.9f}) places.push_back(Lerp(bridge.from.x, bridge.to.x, share));
    }
    return places;
}

float Width(const Ornament& ornament) {
    // Keeps the picture's proportions: a prop 6 tall with a picture of 200 by 300 is 4 wide.
    return ornament.height * ornament.picture.Size().x / ornament.picture.Size().y;
}

/// A prop stands on the lowest ground under it, unless the slope would hide too much of it.
std::optional<Vec2> FindFoothold(const TrackProfile& profile, const Ornament& prop, float x) {
    const float left = x - prop.footing / 2;
    const float right = x + prop.footing / 2;
    const float lowest = profile.LowestBetween(left, right);
    const float hidden = std::max(profile.HeightAt(left), profile.HeightAt(right)) - lowest;
    // The limit is 15 percent of the height but never over 0.7 metres: a prop 2 tall may lose 0.3,
    // one 10 tall only 0.7. The high side is read at the two ends of the footing.
    if (hidden > std::min(0.15f * prop.height, 0.7f)) return std::nullopt;
    return Vec2{x, lowest - kPropRoot};
}

}  // namespace

const Ornament& PickOrnament(std::span<const Ornament> ornaments, RandomStream& random) {
    float total = 0;
    for (const Ornament& ornament : ornaments) total += ornament.weight;

    float draw = random.Float(0, total);
    for (const Ornament& ornament : ornaments) {
        // Weights 1 and 3 make a total of 4. A draw of 2.5 leaves 1.5 after the first and -1.5
        // after the second, so the second is picked.
        draw -= ornament.weight;
        if (draw <= 0) return ornament;
    }
    // Reached only if rounding leaves a small rest after the last subtraction.
    return ornaments.back();
}

SpriteRenderer& AddPicture(Object& parent, const Sprite& picture, Vec2 position, float height, int order) {
    Object& object = parent.AddChild(picture.Name());
    object.SetLocalPosition(position);
    return object.Add<SpriteRenderer>(picture, Vec2{0, height}, order);
}

void StrewProps(Object& parent, const TrackSpec& track, const LandscapeSpec& look) {
    constexpr float kLandmarkRoom = 5;
    const std::vector<float> landmarks = Landmarks(track);
    // The number of points is the seed, so adding a point to a profile rearranges its props and
    // buried things.
    RandomStream random(track.profile.Points().size());
    const Ornament* previous = nullptr;

    for (float left = track.profile.Points().front().x; left < track.profile.Points().back().x; left += 1.5f) {
        const Ornament& prop = PickOrnament(look.props, random);
        const float x = left + Width(prop) / 2;
        const auto crowds = [&](float place) { return std::abs(place - x) < kLandmarkRoom + Width(prop) / 2; };
        const std::optional<Vec2> foot = FindFoothold(track.profile, prop, x);
        // Comparing addresses works because PickOrnament returns a reference into look.props. A
        // refused place moves the search on by the loop's 1.5 metres, and the next try draws anew.
        if (!foot || &prop == previous || std::ranges::any_of(landmarks, crowds)) continue;

        SpriteRenderer& picture = AddPicture(parent, prop.picture, *foot, prop.height, scenery_order::kProps);
        picture.pivot = {0.5f, 0};
        previous = &prop;
        // The loop adds its 1.5 on top, so even the lowest draw, -1, leaves half a metre between
        // two pictures.
        left += Width(prop) + random.Float(-1, 9);
    }
}

void StrewBuried(Object& parent, const TrackProfile& profile, const LandscapeSpec& look) {
    constexpr float kShallowest = 3.4f;
    constexpr float kDepthRange = 10;
    RandomStream random(profile.Points().size());

    // A long stride through the depths keeps neighbours from touching.
    float depth_share = 0;
    for (float x = profile.Points().front().x; x < profile.Points().back().x; x += random.Float(0.9f, 2.6f)) {
        // The stride of 0.5 to 0.74 wraps around at 1, so two neighbours differ by at least 0.26
        // of the range, or 2.6 metres of depth. From 0.3 a stride of 0.6 leads to 0.9, and another
        // to 0.5.
        depth_share = std::fmod(depth_share + random.Float(0.5f, 0.74f), 1.0f);
        const Ornament& thing = PickOrnament(look.buried, random);
        // Puts things 3.4 to 13.4 metres under the lowest ground within a metre, so that a dip
        // does not lay them bare.
        const float y = profile.LowestBetween(x - 1, x + 1) - kShallowest - depth_share * kDepthRange;
        SpriteRenderer& picture = AddPicture(parent, thing.picture, {x, y}, thing.height, scenery_order::kBuried);
        picture.object().SetLocalRotation(random.Float(-25, 25));
    }
}

}  // namespace zentrail
