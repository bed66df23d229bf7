/*
 * Builds the scenery behind a level as a child of the camera: a graded sky, fixed pictures,
 * drifting bands of scattered pictures and layers of repeating landscape. The backdrop is scaled
 * so that its children measure in view heights, with 0 at the bottom of the view and 1 at the top.
 * Bands move a long tile past the camera, while layers stay in place and scroll their texture.
 */
#include "content/level/backdrop.h"

#include "content/level/ornaments.h"
#include "content/level/scenery_order.h"
#include "engine/core/random.h"
#include "engine/graphics/sprite_renderer.h"
#include "race/scenery/horizon_shift.h"
#include "race/scenery/infinite_scroll_manager.h"
#include "race/scenery/scrollable_tile.h"

namespace zentrail {
namespace {

/// The backdrop stands so far from the camera that the view is this many metres high there.
constexpr float kViewHeight = 100;

/// In view heights, like all lengths below: enough for a screen of 32:9.
constexpr float kHalfWidth = 1.9f;
constexpr float kHorizon = 0.36f;

/// How far the ground passes for each metre that the camera travels.
constexpr float kGroundSpeed = 1.0f / 26;

/// A band that drifts no faster than this lies behind the sun and the moon.
constexpr float kStarDrift = 0.01f;

// Stacks gradients from the top down to the horizon: five colours make four steps of 0.64 / 4 =
// 0.16. Fewer than two colours give an empty mesh.
Mesh SkyMesh(const std::vector<Color>& colors) {
    const float step = (1 - kHorizon) / (colors.size() - 1);
    Mesh mesh;
    for (std::size_t i = 0; i + 1 < colors.size(); ++i) {
        mesh.AddRect({{-kHalfWidth, 1 - step * (i + 1)}, {kHalfWidth, 1 - step * i}}, colors[i], colors[i + 1]);
    }
    return mesh;
}

void BuildSkyBand(Object& tile, const LandscapeSpec::SkyBand& band, Object& camera, float metres,
                  RandomStream& random) {
    const float speed = band.drift * kGroundSpeed;
    // The tile must still fill the view at the end of the run. A drift of 0.5 over 5200 metres
    // moves it by 100, so pictures are laid from -1.9 to 101.9.
    const float right = kHalfWidth + speed * metres;
    const int order = band.drift <= kStarDrift ? scenery_order::kStars : scenery_order::kClouds;

    tile.Add<ScrollableTile>().Initialize({}, {right + kHalfWidth, 1}, &camera, -speed, nullptr);
    // `gap` must be above zero, or the loop would not end.
    for (float x = -kHalfWidth; x < right; x += band.gap * random.Float(0.6f, 1.4f)) {
        const LandscapeSpec::Ornament& item = PickOrnament(band.pictures, random);
        AddPicture(tile, item.picture, {x, random.Float(band.low, band.high)}, item.height, order);
    }
}

void BuildLayer(Object& strip, const LandscapeSpec::Layer& layer, int order) {
    const float width = layer.height * layer.picture.Size().x / layer.picture.Size().y;
    // A layer 0.2 high with a 4:1 picture is 0.8 wide, so each half of the quad holds 1.9 / 0.8 =
    // 2.375 copies.
    const float repeats = kHalfWidth / width;
    const Mesh quad = Mesh::Quad({{-kHalfWidth, layer.top - layer.height}, {kHalfWidth, layer.top}},
                                 {{0.3f - repeats, 0}, {0.3f + repeats, 1}});

    auto& scroll = strip.Add<InfiniteScrollManager>();
    scroll.scrollRenderer = strip.Add<MeshRenderer>(quad, order);
    scroll.prototypeMaterial = Material{};
    scroll.scrollTexture = layer.picture;
    // Dividing by the width turns view heights into shares of the texture.
    scroll.movementMultiplier = {-layer.drift * kGroundSpeed / width, 0};
    strip.Add<HorizonShift>(0.11f * std::sqrt(layer.drift));
}

}  // namespace

void BuildBackdrop(Object& camera, const LandscapeSpec& look, float metres) {
    Object& backdrop = camera.AddChild("Backdrop");
    // Fits a vertical view of 60 degrees: 100 metres fill it at 50 / tan(30°), about 86.6 metres
    // away.
    backdrop.SetLocalPosition({0, -kViewHeight / 2, kViewHeight / (2 * std::tan(Radians(30)))});
    backdrop.SetScale(kViewHeight);
    backdrop.Add<MeshRenderer>(SkyMesh(look.sky), scenery_order::kSky);

    for (const LandscapeSpec::Fixture& fixture : look.sky_fixtures) {
        AddPicture(backdrop, fixture.picture, fixture.position, fixture.height, scenery_order::kSkyFixtures);
    }
    // All bands draw from this one stream, so changing one band also alters those after it.
    RandomStream random(RoundToInt(metres));
    for (const auto& band : look.sky_bands) BuildSkyBand(backdrop.AddChild("Sky Band"), band, camera, metres, random);

    int order = scenery_order::kFarLayer;
    for (const auto& layer : look.layers) BuildLayer(backdrop.AddChild(layer.picture.Name()), layer, order++);
}

}  // namespace zentrail
