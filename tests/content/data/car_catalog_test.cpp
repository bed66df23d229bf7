/*
 * Checks the shipped car files and the faults their reader reports. The tests on pictures draw a
 * paint as a small thumbnail and count the pixels of one exact colour, which shows whether
 * recolouring and patterns took effect. Variants of a car come from BuggyWith, which edits the
 * text of cars/0.json in memory and reads the result, so no file changes.
 */
#include "content/data/car_catalog.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/graphics/picture.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"

namespace zentrail {
namespace {

// Replaces each occurrence of `from`, not just the first. The text is parsed under the name
// buggy.json, which is why the expected messages begin with it.
CarSpec BuggyWith(std::string_view from, std::string_view to) {
    return ReadCar(Json::Parse(ReplaceAll(Assets::Read("cars/0.json"), from, to), "buggy.json"));
}

Picture Thumbnail(const PaintSpec& paint) { return paint.sprite.Rasterize(160, 90); }

// Counts opaque pixels that match the colour exactly in all channels. Blended pixels along edges
// do not count, so the result is less than the area a viewer would call that colour.
int CountPixels(const Picture& picture, Color color) {
    const auto byte = [](float share) { return static_cast<std::uint8_t>(RoundToInt(share * 255)); };
    const Pixel wanted{byte(color.r), byte(color.g), byte(color.b), 255};
    return static_cast<int>(std::count(picture.Data(), picture.Data() + picture.Width() * picture.Height(), wanted));
}

TEST(CarCatalog, EveryCarStandsLevelAndFitsItsPicture) {
    ASSERT_EQ(Cars().size(), 10);
    EXPECT_EQ(Wheels().size(), 12);

    for (const CarSpec& car : Cars()) {
        SCOPED_TRACE(car.name);
        // Position minus radius is the lowest point of a wheel. Both wheels must reach the bottom
        // of the car's bounds within 0.05, or the car would stand tilted or float.
        for (const AxleSpec& axle : {car.back_wheel, car.front_wheel})
            EXPECT_NEAR(axle.position.y - axle.radius, car.Bounds().min.y, 0.05);
        // A hundred units of the picture make one unit of the car: a picture 400 wide needs a box
        // 4 wide.
        EXPECT_LT(Distance(car.paints[0].sprite.Size() / 100, car.picture_box.Size()), 0.01);
        EXPECT_TRUE(Assets::Exists("sounds/" + car.engine_clip + ".ogg"));
    }
}

TEST(CarCatalog, EveryPlainPaintShowsItsOwnColorAndNoneOfTheFirst) {
    for (const CarSpec& car : Cars()) {
        for (const PaintSpec& paint : car.paints) {
            // The first paint is recognised by its address, so the loop must go over references; a
            // copy would never match.
            if (paint.special || &paint == &car.paints[0]) continue;
            const Picture picture = Thumbnail(paint);
            EXPECT_GT(CountPixels(picture, paint.color), 200) << paint.sprite.Name();
            EXPECT_EQ(CountPixels(picture, car.paints[0].color), 0) << paint.sprite.Name();
        }
    }
}

TEST(CarCatalog, APatternCoversPartOfTheBaseColor) {
    const PaintSpec& tiger = Cars()[0].paints[4];
    // With its key renamed, the pattern is no longer found, which gives the same paint without
    // stripes to compare with.
    const PaintSpec plain = BuggyWith(R"("pattern")", R"("unused")").paints[4];

    const int showing = CountPixels(Thumbnail(tiger), tiger.color);
    EXPECT_GT(showing, 0);
    // The pattern has to hide more than a tenth of the base colour.
    EXPECT_LT(showing, CountPixels(Thumbnail(plain), tiger.color) * 0.9);
}

TEST(CarCatalog, APaintMayUseTheFirstPaintsShadeAsItsBase) {
    // Gives the second paint a colour that the first paint uses as a shade. If recolouring ran one
    // replacement after another, the two could mix; equal counts show that the new base covers
    // just what blue covers.
    const PaintSpec darker = BuggyWith("#2F8FE0", "#BB3719").paints[1];
    const PaintSpec& blue = Cars()[0].paints[1];

    EXPECT_EQ(CountPixels(Thumbnail(darker), darker.color), CountPixels(Thumbnail(blue), blue.color));
}

TEST(CarCatalog, AFaultNamesTheFileAndTheField) {
    // The messages are compared whole. The catalog has 12 wheels, so 12 is the first number out of
    // range, and cars/0.json exists but is no SVG file, which separates a wrong kind of file from
    // a missing one.
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {R"("radius": )", R"("radius": -)", "buggy.json: back_wheel.radius must be above 0"},
        {R"("speed": [)", R"("speed": [1, )", "buggy.json: upgrades.speed must be [stock, upgraded]"},
        {R"("default_wheel": 0)", R"("default_wheel": 12)", "buggy.json: default_wheel must be from 0 to 11"},
        {"#F2542D", "#010203", "buggy.json: paints[0].colors has #010203, which the picture does not use"},
        {"tiger.svg", "lion.svg", "buggy.json: paints[4].pattern names art/cars/buggy/lion.svg, which is missing"},
        {"art/cars/buggy/tiger.svg", "cars/0.json", "buggy.json: paints[4].pattern must name an SVG file"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { BuggyWith(fault.from, fault.to); }, testing::ThrowsMessage<Error>(fault.message));
}

}  // namespace
}  // namespace zentrail
