/*
 * Drives the car authoring screen by taps and then reads the files it saved, to see that an edit
 * changes what it should and leaves the rest alone. The fixture points the screen at a temporary
 * copy of the car files, while Cars() and Wheels() supply the values to compare with. The last
 * test works on a CustomizationSetup directly, without the screen.
 */
#include "content/garage/authoring_scene.h"

#include "content/data/car_catalog.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "foundation/scene_names.h"
#include "meta/customization/customization_setup.h"
#include "meta/customization/customizer.h"
#include "meta/customization/editor_customization_menu.h"
#include "support/game_test.h"

namespace zentrail {
namespace {

/// The authoring screen over a copy of the car files.
class AuthoringTest : public GameTest {
protected:
    // The files must be in the folder before the scene that works on them is registered and
    // loaded. The wait lets the screen build itself before the first tap.
    AuthoringTest() {
        std::filesystem::copy(Assets::Path("cars"), folder.path());
        RegisterAuthoring(folder.path());
        Scenes::Load(scene_names::kCustomization);
        pilot.Wait(0.1);
    }

    Json Saved(const char* file) const { return Json::Parse(ReadFile(folder.path() / file), file); }

    TempFolder folder;
};

TEST_F(AuthoringTest, WheelsMovedForOnePaintAreSavedForThatPaintAlone) {
    const std::vector<PaintSpec>& paints = Cars()[1].paints;
    // Repeats by hand what the taps below do: the first suitable wheel goes and wheel 10 joins at
    // the end. The comparison includes the order, so a wheel added elsewhere in the list would
    // fail.
    std::vector<int> expected = paints[2].suitable_wheels;
    const Sprite dropped = Wheels()[expected.front()].sprite;
    expected.erase(expected.begin());
    expected.push_back(10);

    pilot.Tap(Cars()[1].display_name);
    pilot.Tap("Paint 2");
    pilot.Tap(dropped.Name());
    pilot.Tap(Wheels()[10].sprite.Name());
    EXPECT_EQ(EditorCustomizationMenu::Instance->activePreview->GetPaintSprite(), paints[2].sprite);
    pilot.Tap("SAVE");
    pilot.Expect("Files changed: 1");

    // Goes through the same reader as the shipped cars, so this also proves that the saved file is
    // still a valid car. The neighbouring paint and the picture box stand for what must not
    // change.
    const CarSpec saved = ReadCar(Saved("1.json"));
    EXPECT_EQ(saved.paints[2].suitable_wheels, expected);
    EXPECT_EQ(saved.paints[3].suitable_wheels, paints[3].suitable_wheels);
    EXPECT_EQ(saved.picture_box, Cars()[1].picture_box);
}

TEST_F(AuthoringTest, TheActionsSetTheDefaultPrices) {
    // SAVE has to be last, because the checks read the files and not the screen.
    for (const char* action : {"MARK SPECIAL PAINTS", "DEFAULT PAINT PRICES", "DEFAULT WHEEL PRICES", "SAVE"})
        pilot.Tap(action);

    EXPECT_THAT(Saved("0.json")["paints"].Map([](const Json& paint) { return paint["price"].Int(); }),
                testing::ElementsAre(100000, 100000, 100000, 100000, 400000, 800000));
    EXPECT_EQ(Saved("wheels.json")["wheels"].Items().back()["price"].Int(), 40000);
}

TEST_F(AuthoringTest, ASaveThatFailsSaysSo) {
    // The screen was loaded while the file was there, so the loss comes to light during the save.
    std::filesystem::remove(folder.path() / "wheels.json");
    pilot.Tap("SAVE");
    EXPECT_TRUE(sight::Shows("Not saved: "));
}

TEST_F(AuthoringTest, APaintWithoutSkinOrWheelsGetsTheDefaultWheel) {
    const Sprite paint = Cars()[0].paints[0].sprite;
    const Sprite wheel = Wheels()[5].sprite;
    // Wheel 2 is the default and wheel 5 the paint's own, so the two answers of GetWheel can be
    // told apart.
    CustomizationSetup setup{.allWheels = {}, .defaultWheel = Wheels()[2].sprite, .skins = {{paint, {wheel}, 0}}};
    setup.AddWheel(paint, wheel);
    EXPECT_EQ(setup.GetWheel(paint), wheel);

    setup.RemoveWheel(paint, wheel);
    // With its one wheel removed, the paint falls back to the default and logs an error. The test
    // takes that error from the log and expects exactly one.
    EXPECT_EQ(setup.GetWheel(paint), setup.defaultWheel);
    EXPECT_EQ(pilot.log.TakeErrors("has no wheels allocated!"), 1);
    // A wheel's sprite passed as a paint matches no skin, which leads to the same fallback with a
    // different message.
    EXPECT_EQ(setup.GetWheel(wheel), setup.defaultWheel);
    EXPECT_EQ(pilot.log.TakeErrors("was not found in the array of skins!"), 1);
}

}  // namespace
}  // namespace zentrail
