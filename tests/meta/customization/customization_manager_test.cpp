/*
 * Plays the paint shop through its buttons: trying on a paint and a wheel, buying them, running
 * short of coins and leaving by various ways. What is tried on shows on the preview and waits in a
 * cart, while the car in the strip changes once the purchase or DONE goes through. The tests
 * therefore compare the worn look before and after a step, together with the coins and the panels
 * that are open. When coins are short the shop gives way to the store, and the cart has to outlive
 * that visit.
 */
#include "meta/customization/customization_manager.h"

#include "foundation/records/binary_serializer.h"
#include "meta/customization/choice_buttons.h"
#include "meta/customization/customization.h"
#include "meta/customization/customizer.h"
#include "meta/store/store_menu.h"
#include "race/car/sprite_renderer_customizer.h"
#include "services/ads/admob_banner.h"
#include "support/garage_test.h"
#include "support/save_records.h"

namespace zentrail {
namespace {

class PaintShopTest : public GarageTest {
protected:
    static CustomizationManager& shop() { return *CustomizationManager::Instance; }

    /// The paint and the wheel on a car in the strip.
    static std::pair<int, int> Worn(int car) {
        const Customizer& picture = *shop().cars.at(car).garageCustomizer;
        return {picture.GetPaint(), picture.GetWheel()};
    }

    // Leaves the shop open on the wheels with both choices in place. The arguments are indexes
    // into the button lists, and at() throws on one outside them. The waits let the opened tab
    // settle before a button's rectangle is read, since the tap goes to that point on the screen.
    void TryOn(int paint, int wheel) {
        pilot.Tap("PAINT");
        pilot.Wait(0.1);
        pilot.TapAt(shop().colorButtons.at(paint)->object().WorldRect().Center());
        pilot.Tap("WHEELS");
        pilot.Wait(0.1);
        pilot.TapAt(shop().wheelButtons.at(wheel)->object().WorldRect().Center());
    }
};

// Each case runs twice through the same question: one coin short it leads to the store and changes
// nothing, and with the exact total it sells and leaves zero coins.
TEST_F(PaintShopTest, ACartShortOfOneCoinWaitsBehindTheStoreAndSellsAtItsTotal) {
    struct Case {
        int paint, wheel;
        bool is_new_paint, is_new_wheel;
        // Matched with EndsWith from "items?" on, so an extra item before or after the expected
        // ones fails the check.
        const char* question;
    };
    EnterGarage();
    for (const Case& c : {Case{1, 0, true, false, "items?\n-Paint"},
                          {0, 11, false, true, "items?\n-Wheels"},
                          {5, 4, true, true, "items?\n-Paint\n-Wheels"}}) {
        SCOPED_TRACE(fmt::format("paint {}, wheel {}", c.paint, c.wheel));
        // Paint 0 and wheel 0 come with the car and add nothing to the total, so the first case
        // costs the price of paint 1 alone.
        const int total = (c.is_new_paint ? shop().cars[0].bodies[c.paint].coinPrice : 0) +
                          (c.is_new_wheel ? shop().wheels[c.wheel].coinPrice : 0);
        // This is the look bought in the previous case, for instance paint 1 with wheel 0 when the
        // second case starts.
        const auto before = Worn(0);
        MoneyHandler::SetCoins(total - 1);
        ReopenAt(0);
        TryOn(c.paint, c.wheel);
        EXPECT_EQ(shop().wheelButtons[c.wheel]->cartGO->IsActive(), c.is_new_wheel);
        EXPECT_EQ(shop().buyButtonText->text, std::to_string(total));
        pilot.Tap("Buy");
        EXPECT_THAT(shop().buyConfirmText->text, testing::EndsWith(c.question));
        pilot.Tap("BUY");

        EXPECT_EQ(MoneyHandler::Coins(), total - 1);
        EXPECT_EQ(Worn(0), before);
        EXPECT_TRUE(home().IAPPanel->IsActive());
        EXPECT_EQ(*StoreMenu::AutoScrollTarget, HomeManager::kCoinPacksSection);
        // The shop and its question are closed under the store, yet the cart is kept: going back
        // brings up both again with the same items and total.
        EXPECT_FALSE(CustomizationManager::IsOpen());
        EXPECT_FALSE(shop().buyConfirmPanel->IsActive());

        pilot.Tap("back");
        EXPECT_TRUE(CustomizationManager::IsOpen());
        EXPECT_TRUE(shop().buyConfirmPanel->IsActive());
        EXPECT_THAT(shop().buyConfirmText->text, testing::EndsWith(c.question));
        EXPECT_EQ(shop().buyConfirmPriceText->text, std::to_string(total));
        EXPECT_EQ(shop().colorButtons[c.paint]->cartGO->IsActive(), c.is_new_paint);

        MoneyHandler::SetCoins(total);
        pilot.Tap("BUY");
        EXPECT_EQ(MoneyHandler::Coins(), 0);
        EXPECT_EQ(Worn(0), std::pair(c.paint, c.wheel));
        EXPECT_FALSE(home().IAPPanel->IsActive());
        EXPECT_FALSE(CustomizationManager::IsOpen());
        EXPECT_FALSE(shop().buyConfirmPanel->IsActive());
    }
    // The purchases add up over the cases: paints 1 and 5 and wheels 11 and 4 join the pair the
    // car started with, and the lists come out in ascending order.
    EXPECT_THAT(Customization::GetUnlockedPaints(0), testing::ElementsAre(0, 1, 5));
    EXPECT_THAT(Customization::GetUnlockedWheels(0), testing::ElementsAre(0, 4, 11));
}

TEST_F(PaintShopTest, TheShopOffersNoCloseButtonBehindItsQuestion) {
    EnterGarage();
    MoneyHandler::SetCoins(100'000);
    TryOn(1, 0);
    const Object& own_close = *shop().closeButton;
    // Without this the check for a hidden button below could pass on a button that had not been
    // showing at all.
    ASSERT_TRUE(own_close.IsActiveInHierarchy());
    pilot.Tap("Buy");
    pilot.Wait(0.1);
    EXPECT_FALSE(own_close.IsActiveInHierarchy());
    pilot.Tap("CANCEL");
    pilot.Wait(0.1);
    EXPECT_TRUE(own_close.IsActiveInHierarchy());

    // The cart survives CANCEL, so the question can be asked again without trying anything on.
    pilot.Tap("Buy");
    pilot.Wait(0.1);
    EXPECT_FALSE(own_close.IsActiveInHierarchy());
    pilot.Tap("BUY");
    EXPECT_FALSE(CustomizationManager::IsOpen());
    EXPECT_EQ(Worn(0), std::pair(1, 0));
}

TEST_F(PaintShopTest, CoinsBoughtInTheStoreBuyTheCartThatWaitedForThem) {
    // The bars pay for the coin pack in the store, which adds 60,000 coins.
    MoneyHandler::SetBars(20);
    EnterGarage();
    const int total = shop().cars[0].bodies[5].coinPrice + shop().wheels[4].coinPrice;
    MoneyHandler::SetCoins(total - 1);
    TryOn(5, 4);
    pilot.Tap("Buy");
    pilot.Tap("BUY");
    pilot.Wait(1.5);
    pilot.Tap("Coin_0");
    pilot.Tap("OK");
    pilot.Wait(1);
    ASSERT_EQ(MoneyHandler::Coins(), total - 1 + 60'000);

    pilot.Tap("back");
    const Customizer& preview = *shop().cars[0].previewCustomizer;
    EXPECT_EQ(std::pair(preview.GetPaint(), preview.GetWheel()), std::pair(5, 4));
    pilot.Tap("BUY");
    // The cart was one coin beyond the purse, so (total - 1) + 60,000 - total leaves 59,999.
    EXPECT_EQ(MoneyHandler::Coins(), 60'000 - 1);
    EXPECT_EQ(Worn(0), std::pair(5, 4));
    EXPECT_FALSE(CustomizationManager::IsOpen());

    // The restart shows that the coins and the unlocked parts were saved and did not just live in
    // memory.
    pilot.Restart();
    EnterGarage();
    EXPECT_EQ(MoneyHandler::Coins(), 60'000 - 1);
    EXPECT_THAT(Customization::GetUnlockedPaints(0), testing::ElementsAre(0, 5));
    EXPECT_THAT(Customization::GetUnlockedWheels(0), testing::ElementsAre(0, 4));
}

TEST_F(PaintShopTest, AStoreLeftForAnotherScreenThanTheGarageEmptiesTheCart) {
    struct Case {
        const char* way_out;
        bool is_cart_kept;
    };
    EnterGarage();
    for (const Case& c : {Case{"GARAGE", true}, {"MAP", false}, {"LEVEL", false}}) {
        SCOPED_TRACE(c.way_out);
        // With no coins the purchase is bound to lead to the store, whatever paint 2 costs.
        MoneyHandler::SetCoins(0);
        ReopenAt(0);
        TryOn(2, 0);
        pilot.Tap("Buy");
        pilot.Tap("BUY");
        pilot.Tap(c.way_out);
        EXPECT_EQ(CustomizationManager::IsOpen(), c.is_cart_kept);
        EXPECT_EQ(shop().buyConfirmPanel->IsActive(), c.is_cart_kept);
        EXPECT_EQ(shop().cartPaint, c.is_cart_kept ? 2 : CustomizationManager::kNone);
        // In the kept case the shop is still open with its question, so it is closed here to let
        // the next way out start afresh.
        shop().Close();

        ReopenAt(0);
        EXPECT_FALSE(CustomizationManager::IsOpen());
        EXPECT_EQ(Worn(0), std::pair(0, 0));
    }
}

TEST_F(PaintShopTest, OnlyDoneFitsWhatWasTriedOn) {
    EnterGarage();
    // Marks paint 2 of the first car as owned, so trying it on offers DONE and needs no purchase.
    Customization::SetInt("buggy", "Paint|2", 1);
    TryOn(2, 0);
    // Escape closes just the shop and leaves the garage panel standing, whereas MAP below leaves
    // the garage altogether. Neither fits the paint.
    pilot.Press(Key::Escape);
    EXPECT_FALSE(CustomizationManager::IsOpen());
    EXPECT_TRUE(home().vehiclePanel->IsActive());

    TryOn(2, 0);
    pilot.Tap("MAP");
    EXPECT_FALSE(CustomizationManager::IsOpen());
    EXPECT_EQ(Worn(0), std::pair(0, 0));

    ReopenAt(0);
    TryOn(2, 0);
    pilot.Tap("DONE");
    EXPECT_EQ(Worn(0), std::pair(2, 0));
}

TEST_F(PaintShopTest, ABoughtLookOutlastsARestartAndIsRaced) {
    // Car 3 is made owned and last shown before the garage is entered, so the garage opens on it
    // and the shop works on that car.
    Prefs::SetInt(keys::Car(3), 1);
    Prefs::SetInt(keys::kCoins, 1000000);
    vehicle_selector::set_last_show_index(3);
    EnterGarage();
    TryOn(4, 7);
    pilot.Tap("Buy");
    pilot.Tap("BUY");

    pilot.Restart();
    EnterGarage();
    pilot.Tap("PLAY");
    // The race scene takes a while to load, so the test waits until the car's customizer exists
    // before reading its look.
    pilot.WaitUntil([] { return Scenes::Find<SpriteRendererCustomizer>() != nullptr; }, "the car");
    const auto& raced = *Scenes::Find<SpriteRendererCustomizer>();
    EXPECT_EQ(std::tuple(*Customization::SelectedCar, raced.GetPaint(), raced.GetWheel()), std::tuple(3, 4, 7));
    EXPECT_EQ(Prefs::GetInt(keys::kFirstPlay), 1);
}

TEST_F(PaintShopTest, EverySwatchShowsItsPaintOnTheWheelsOnTrial) {
    EnterGarage();
    TryOn(2, 7);
    pilot.Tap("PAINT");
    pilot.Wait(0.1);
    // Guards the loop below, which would pass without checking anything if the list of buttons
    // were empty.
    ASSERT_EQ(shop().colorButtons.size(), shop().cars[0].bodies.size());
    for (const Ref<ColorButton>& button : shop().colorButtons) {
        const Customizer& sample = *button->sample;
        EXPECT_EQ(std::pair(sample.GetPaint(), sample.GetWheel()), std::pair(button->index, 7));
        EXPECT_EQ(sample.wheels.size(), 2);
        EXPECT_EQ(sample.GetWheelSprite(), shop().wheels[7].wheel);
    }
}

TEST_F(PaintShopTest, AStoredChoiceOutsideItsTableShowsTheFirstAndCostsNothing) {
    // Keys and values are parallel lists, so this stores paint 6 and wheel -3, one past the end of
    // its table and one before the start. It is written before EnterGarage so that the garage
    // loads it.
    BinarySerializer::Serialize(save_records::Looks{{{"buggy", {"Paint", "Wheel"}, {"6", "-3"}}}},
                                "Customizations.dat");
    EnterGarage();
    pilot.Tap("PAINT");

    const CarData& car = shop().cars[0];
    EXPECT_EQ(car.previewCustomizer->GetPaintSprite(), car.bodies[0].paint);
    EXPECT_EQ(car.previewCustomizer->GetWheelSprite(), shop().wheels[0].wheel);
    EXPECT_TRUE(sight::Shows("DONE"));
}

TEST_F(PaintShopTest, TheBannerKeepsToTheTopWhileTheShopIsOpen) {
    using enum AdmobBanner::BannerPosition;
    EnterGarage();
    AdmobBanner& banner = *Scenes::Find<AdmobBanner>();
    // Starting from the bottom makes the move to the top visible, and gives Close a different
    // position to return to.
    banner.SetPosition(Bottom);
    CustomizationManager::Instance->Open(0);
    EXPECT_EQ(banner.Position(), Top);
    CustomizationManager::Instance->Close();
    EXPECT_EQ(banner.Position(), Bottom);
}

}  // namespace
}  // namespace zentrail
