/*
 * Draws small scenes and reads pixels back, so that cameras, meshes, sprites, particles and canvas
 * graphics are checked by what reaches the screen. A test spawns objects through InWorld or Box,
 * takes a picture with CaptureScreen and compares single pixels through Shows. The fixture fixes
 * the scale of both the world and the canvas, so an expected pixel can be worked out by hand; rows
 * count from the bottom. PictureTest does without the fixture and covers pictures and damaged
 * input.
 */
#include "engine/core/error.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/display.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Lets a channel be off by less than 0.02, about 5 steps of 255, which leaves room for rounding in
// blends; alpha is not compared.
MATCHER_P(Shows, color, "") {
    const Color off = Color::Bytes(arg.r, arg.g, arg.b) - color;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.02f;
}

/// Red on the left, green at the top right, and nothing at the bottom right.
Sprite Flag() {
    return Sprite::FromSvg("flag", R"(<svg viewBox="0 0 20 20">
        <rect width="10" height="20" fill="#f00"/><rect x="10" width="10" height="10" fill="#0f0"/></svg>)");
}

/// A screen of 200 × 200 pixels with a blue background, on which a metre is 10 pixels and a reference unit one.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Screen::Resize(200, 200);
        camera.background = kBlue;
        camera.object().SetPosition({10, 10, -kDistance});
        canvas.SetReferenceResolution({200, 200});
    }

    static Object& InWorld(Vec3 position = {}) {
        Object& object = Scenes::Spawn("Thing");
        object.SetPosition(position);
        return object;
    }

    // The rectangle is measured from the parent's lower left corner. Both anchors are zero, so the
    // size is the rectangle's own and does not stretch with the parent.
    static Object& Box(Object& parent, const Rect& rect) {
        Object& box = parent.AddChild("Box");
        box.layout = {.anchor_min = {}, .anchor_max = {}, .size = rect.Size()};
        box.SetLocalPosition(rect.Center());
        return box;
    }

    // From here a view of 60 degrees is 20 metres high, as 10 / (10 × √3) is the tangent of 30
    // degrees. Spread over 200 pixels, that gives the 10 pixels a metre on which the expected
    // positions rest, but only at z = 0.
    static constexpr float kDistance = 10 * std::numbers::sqrt3_v<float>;
    Camera& camera = Scenes::Spawn("Camera").Add<Camera>();
    Canvas& canvas = Scenes::Spawn("Canvas").Add<Canvas>();
};

TEST_F(DrawingTest, CameraConvertsByDepth) {
    EXPECT_NEAR(Distance(camera.WorldToScreen({15, 12}).xy(), {150, 120}), 0, 0.01);
    // At twice the distance, offsets from the screen's centre (100, 100) halve: (50, 20) becomes
    // (25, 10).
    EXPECT_NEAR(Distance(camera.WorldToScreen({15, 12, kDistance}).xy(), {125, 110}), 0, 0.01);
    // Viewport x and y are fractions of the screen, so 0.3 of 20 metres is 6; the third number is
    // the distance from the camera, not a world z.
    EXPECT_NEAR((camera.ViewportToWorld({0.3f, 1, kDistance}) - Vec3(6, 20, 0)).Length(), 0, 0.01);
}

TEST_F(DrawingTest, WorldIsDrawnByOrderThenDepthThenAge) {
    const auto add = [](Color color, int order, float z, float right) {
        InWorld({0, 0, z}).Add<MeshRenderer>(Mesh::Quad({{-9, -9}, {right, 40}}), order).color = color;
    };
    // The nearer a quad is to the front, the narrower it is, so the samples at 2, 6, 10, 14 and 18
    // metres each uncover the next layer. Red wins by its order though it is the oldest, green
    // covers white because it is younger, and black stays behind because of its greater z though
    // it is the youngest.
    add(kRed, 1, 0, 4);
    add(Color::White(), 0, 0, 12);
    add(kGreen, 0, 0, 8);
    add(Color::Black(), 0, 1, 16);

    const Picture shot = CaptureScreen();
    const Color expected[] = {kRed, kGreen, Color::White(), Color::Black(), kBlue};
    for (int i = 0; i < 5; ++i) EXPECT_THAT(shot.At(20 + 40 * i, 100), Shows(expected[i])) << i;
}

TEST_F(DrawingTest, SpritesAreUprightTurnAndBlend) {
    // A height of 0 is worked out from the sprite's proportions: 16 × 16 metres, or pixels 20 to
    // 180 both ways.
    auto& sprite = InWorld({10, 10}).Add<SpriteRenderer>(Flag(), Vec2{16, 0});
    Picture shot = CaptureScreen();
    EXPECT_THAT(shot.At(50, 50), Shows(kRed));
    EXPECT_THAT(shot.At(150, 150), Shows(kGreen));
    EXPECT_THAT(shot.At(150, 50), Shows(kBlue));

    // A positive turn is counter-clockwise: green moves from the top right to the top left, and
    // the empty quarter from the bottom right to the top right.
    sprite.object().Rotate(90);
    sprite.color.a = 0.5f;
    shot = CaptureScreen();
    EXPECT_THAT(shot.At(50, 150), Shows(Color{0, 0.5f, 0.5f}));
    EXPECT_THAT(shot.At(150, 150), Shows(kBlue));
}

TEST_F(DrawingTest, TexturesRepeatAndScrollOnAnyMesh) {
    const Mesh quad = Mesh::Quad({{0, 0}, {20, 20}}, {{0, 0}, {2, 1}});
    Mesh triangles = quad;
    // Has no area and so adds no pixels, but the mesh is no longer a plain quad. Both meshes must
    // give the same picture.
    triangles.AddTriangle({}, {}, {});
    auto& renderer = InWorld().Add<MeshRenderer>();
    // The offset is added to the texture coordinates, which run to 2 across the screen: at x = 10,
    // 0.1 - 0.25 is -0.15, which wraps to 0.85, in the green half.
    renderer.material = {Flag(), {-0.25f, 0}};

    for (const Mesh& mesh : {quad, triangles}) {
        renderer.mesh = mesh;
        const Picture shot = CaptureScreen();
        for (const int x : {10, 100, 190}) EXPECT_THAT(shot.At(x, 150), Shows(kGreen)) << x;
        for (const int x : {50, 150}) EXPECT_THAT(shot.At(x, 150), Shows(kRed)) << x;
        EXPECT_THAT(shot.At(100, 50), Shows(kBlue));
    }
}

TEST_F(DrawingTest, ConcavePolygonsAreFilledAndFeathered) {
    Mesh mesh;
    mesh.AddPolygon(std::vector<Vec2>{{2, 2}, {2, 18}, {10, 8}, {18, 18}, {18, 2}}, kRed);
    InWorld().Add<MeshRenderer>(mesh);

    const Picture shot = CaptureScreen();
    EXPECT_THAT(shot.At(30, 140), Shows(kRed));
    EXPECT_THAT(shot.At(170, 140), Shows(kRed));
    // The notch comes down to 8 metres, so the middle is open at 12; filling the convex hull would
    // turn it red.
    EXPECT_THAT(shot.At(100, 120), Shows(kBlue));
    // Row 19 lies just outside the lower edge at pixel 20, where the soft rim mixes red and
    // background evenly.
    EXPECT_THAT(shot.At(100, 19), Shows(Color{0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, SolidGroundSparesOnlyWhatItHides) {
    // The dip to 3 metres is only 0.4 metres wide; the sprite behind must still show through it
    // once the hills count as solid.
    const std::vector<Vec2> hills{{-1, 15}, {6, 12}, {6.2f, 3}, {6.4f, 12}, {17, 8}};
    std::vector<Vec2> floor = hills;
    for (Vec2& point : floor) point.y = -1;
    InWorld({10, 10}).Add<SpriteRenderer>(Flag(), Vec2{30, 20}, 0);
    auto& ground = InWorld().Add<MeshRenderer>(Mesh(), 1);
    // Lies below the hills but is drawn after them, so it must not be cut away.
    InWorld({16, 2}).Add<SpriteRenderer>(Flag(), Vec2{12, 12}, 2);
    ground.mesh.AddBand(hills, floor, Color::Black(), Color::Black());

    const Picture in_full = CaptureScreen();
    ground.solid_below = hills;
    EXPECT_TRUE(CaptureScreen() == in_full);

    // The mesh no longer covers what solid_below claims. Blue here, where the rear sprite would be
    // red, proves that its hidden part is really left out.
    ground.mesh = Mesh::Quad({{0, 0}, {1, 1}});
    EXPECT_THAT(CaptureScreen().At(20, 15), Shows(kBlue));
}

TEST_F(DrawingTest, ParticlesStayBehindAndDieOut) {
    const ParticleStyle style{.rate = 30,
                              .lifetime = 1,
                              .speed = 0,
                              .start_size = 2,
                              .end_size = 2,
                              .start_color = kRed,
                              .end_color = kRed,
                              .variation = 0};
    auto& emitter = InWorld({5, 5}).Add<ParticleEmitter>(style);
    RunSeconds(3);
    // After three lifetimes births and deaths balance: 30 a second, living 1 second, make 30.
    EXPECT_NEAR(emitter.ParticleCount(), 30, 1);

    emitter.emitting = false;
    // Living particles keep their place in the world, so red remains at 5 metres, pixel 50, after
    // the emitter has gone.
    emitter.object().SetPosition({500, 5});
    EXPECT_THAT(CaptureScreen().At(50, 50), Shows(kRed));
    RunSeconds(1.1);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(DrawingTest, CanvasKeepsTheReferenceAreaOnScreen) {
    canvas.SetReferenceResolution({1920, 1080});
    // The smaller ratio of screen to reference sets the scale. For 960 × 720 that is 0.5, not
    // 0.67, so the area grows to 1920 × 1440 and the reference still fits.
    for (const auto& [screen, area] : {std::pair<Vec2, Vec2>{{960, 720}, {1920, 1440}}, {{1260, 540}, {2520, 1080}}}) {
        Screen::Resize(RoundToInt(screen.x), RoundToInt(screen.y));
        RunFrames();
        EXPECT_EQ(canvas.object().Size(), area);
        EXPECT_EQ(canvas.object().WorldRect(), (Rect{{}, screen}));
    }
}

TEST_F(DrawingTest, ClipsAndGroupsBindTheEyeAndThePointerAlike) {
    Object& window = Box(canvas.object(), {{20, 100}, {100, 180}});
    window.Add<Clip>();
    window.Add<CanvasGroup>().alpha = 0.5f;
    // Reaches beyond the window on all sides, so only the clip can bound what is seen or hit.
    const auto& image = Box(window, {{-500, -500}, {500, 500}}).Add<Image>(kRed);

    const Picture shot = CaptureScreen();
    EXPECT_THAT(shot.At(20, 100), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(shot.At(19, 100), Shows(kBlue));
    EXPECT_THAT(shot.At(20, 99), Shows(kBlue));
    EXPECT_EQ(Canvas::GraphicAt({50, 150}), &image);
    // Within the image's own rectangle but below the window, so the clip has to stop the pointer
    // too.
    EXPECT_EQ(Canvas::GraphicAt({50, 50}), nullptr);
}

TEST_F(DrawingTest, NineSlicesKeepTheirBordersToThePixel) {
    const Sprite frame = Sprite::FromSvg("frame", R"(<svg width="30" height="30">
        <rect width="30" height="30" fill="#f00"/><rect x="5" y="5" width="20" height="20" fill="#0f0"/></svg>)");
    // The edges at 10.3 and 190.3 settle on pixels 10 and 190. Borders are not scaled, so the red
    // rim stays 5 pixels wide at both ends, 10 to 14 and 185 to 189, while the middle stretches.
    Box(canvas.object(), {{10.3f, 10.3f}, {190.3f, 90.3f}}).Add<Image>(frame.WithBorders(Borders::All(10)));

    const Picture shot = CaptureScreen();
    const std::pair<int, Color> row[] = {{9, kBlue},    {10, kRed},  {14, kRed},  {15, kGreen},
                                         {184, kGreen}, {185, kRed}, {190, kBlue}};
    for (const auto& [x, color] : row) EXPECT_THAT(shot.At(x, 50), Shows(color)) << x;
}

TEST_F(DrawingTest, ACopiedLookDrawsTheSameAndTextFollowsItsChanges) {
    Object& card = Box(canvas.object(), {{20, 20}, {180, 180}});
    card.Add<Image>(Flag());
    auto& text = Box(card, {{0, 0}, {160, 160}}).Add<Text>("I", TextStyle{.size = 80});
    text.object().Add<Outline>();
    // A frame that has to make its glyphs is drawn in several passes, which round differently.
    CaptureScreen();
    const Picture original = CaptureScreen();
    EXPECT_THAT(original.At(100, 100), Shows(Color::White()));
    EXPECT_THAT(original.At(100, 132), Shows(Color::Black()));

    Object& copy = CopyLook(card, canvas.object());
    // With the original switched off, the next picture can come only from the copy.
    card.SetActive(false);
    EXPECT_EQ(copy.name, "Box(Clone)");
    EXPECT_TRUE(CaptureScreen() == original);

    // An underscore leaves the middle free, so column 99, the last of the flag's red half, shows
    // through.
    copy.FindInChildren<Text>()->text = "_";
    EXPECT_THAT(CaptureScreen().At(99, 100), Shows(kRed));
}

TEST(PictureTest, BlocksSurviveAPngAndBadFilesAreRefused) {
    const Picture flag = Flag().Rasterize(40, 20);
    const std::optional<Picture> block = Picture::DecodePng(flag.Block(20, 0, 20, 20).EncodePng());
    ASSERT_TRUE(block);
    EXPECT_THAT(block->At(0, 19), Shows(kGreen));
    EXPECT_EQ(block->At(0, 0).a, 0);

    // One column too many: 21 + 20 is more than the width of 40.
    EXPECT_THROW(flag.Block(21, 0, 20, 20), Error);
    // Undecodable PNG data gives an empty result, whereas a bad SVG or an absent file throws.
    EXPECT_FALSE(Picture::DecodePng("no picture"));
    EXPECT_THROW(Sprite::FromSvg("sizeless", "<svg></svg>"), Error);
    EXPECT_THROW(Sprite::FromSvg("cut short", R"(<svg viewBox="0 0 9 9"><rect)"), Error);
    EXPECT_THROW(Sprite::Load("art/missing.svg"), Error);
}

}  // namespace
}  // namespace zentrail
