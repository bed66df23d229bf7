/*
 * Plays races to a crash or a win and checks the result screen, the chest that pays the coins and
 * the way back home or into a replay. The fixture puts the car at a chosen distance and crashes
 * it, then opens the chest and measures the payment as a change of the wallet's balance. The
 * distance is given as a share of the track, since the payment is worked out from that share.
 */
#include "race/screens/game_over_gui.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "foundation/scene_names.h"
#include "foundation/wallet/shop_gui.h"
#include "meta/home/level_gui.h"
#include "meta/wallet/money_handler.h"
#include "pilot/sight.h"
#include "race/scenery/name_tag.h"
#include "race/screens/game_play_controller.h"
#include "race/screens/racing_controller.h"
#include "race/screens/receive_gui_popup_game_over.h"
#include "race/screens/stars_3.h"
#include "support/race_test.h"

namespace zentrail {
namespace {

class ResultTest : public RaceTest {
protected:
    // Both accessors dereference without a check, so call them only once the screen in question
    // exists.
    static game_over_GUI& result() { return *game_over_GUI::Instance; }
    static receive_GUI_popup_game_over& chest() { return *Scenes::Find<receive_GUI_popup_game_over>(); }

    void CrashAt(float x) {
        // The car has to be in place before the crash, because the result takes its distance from
        // there. Freezing it afterwards keeps that position for later checks.
        PutCar(x);
        car().CrashCar();
        car().Freeze();
        pilot.Expect("OPEN");
    }

    /// Returns the coins that it paid.
    int OpenChest(std::string_view control = "OPEN") {
        pilot.Expect("OPEN");
        // The balance is read after the chest is offered and right before the tap, so coins picked
        // up during the race are not counted as its payment.
        const int before = MoneyHandler::Coins();
        pilot.Tap(control);
        return MoneyHandler::Coins() - before;
    }
};

// Searches depth first, starting with the object itself, and returns the first match or null. The
// ribbon test dereferences the result, so the name it asks for must exist.
const Object* Named(const Object& object, std::string_view name) {
    if (object.name == name) return &object;
    for (const Object* child : object.Children()) {
        if (const Object* found = Named(*child, name)) return found;
    }
    return nullptr;
}

/// What an object covers with everything on it, in screen pixels.
Rect Extent(const Object& object) {
    Rect extent = object.WorldRect();
    for (const Object* child : object.Children()) {
        const Rect part = Extent(*child);
        // Taking in two opposite corners is enough to cover the whole of an upright rectangle.
        extent = extent.Including(part.min).Including(part.max);
    }
    return extent;
}

TEST_F(ResultTest, TheChestsRibbonStaysClearOfTheResultsOwnAtEveryShape) {
    // The shapes are 4:3, 16:9 and a wide 64:27. Each round ends in the garage so that the next
    // one can enter a race anew.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}, {2560, 1080}}) {
        pilot.Resize(width, height);
        Enter();
        CrashAt(0.2f * game_play_controller::map_distance);
        OpenChest();
        pilot.Wait(1);
        const Object& headline = *result().message_failed_txt->object().Parent();
        EXPECT_FALSE(Extent(headline).Overlaps(Extent(*Named(chest().object(), "Ribbon")))) << width << "x" << height;
        pilot.Tap("OK");
        pilot.Tap("GARAGE");
    }
}

TEST_F(ResultTest, AFailPaysItsShareOfTheTrackAndAnEqualledBestIsNoRecord) {
    Enter();
    const float x = 0.4f * game_play_controller::map_distance;
    // The stored best equals the distance about to be reached, after the same rounding, so only a
    // strict comparison keeps the record from being announced.
    Prefs::SetInt(keys::BestDistance(0), RoundToInt(x));
    CrashAt(x);
    EXPECT_TRUE(sight::Shows("DRIVER DOWN"));
    EXPECT_TRUE(sight::Shows(fmt::format("{}m", RoundToInt(x))));
    EXPECT_EQ(result().share_text, fmt::format("DRIVER DOWN! My Score {}", RoundToInt(x)));
    // A fail pays 500 coins and 20 experience for a whole track, so 0.4 of it gives 200 and 8.
    EXPECT_EQ(OpenChest(), 200);
    EXPECT_EQ(chest().exp_amount_txt->text, "8");
    EXPECT_FALSE(sight::Shows("RECORD"));
}

TEST_F(ResultTest, ARecordIsAnnouncedStoredAndPaidOnTop) {
    Enter();
    const float x = 0.2f * game_play_controller::map_distance;
    CrashAt(x);
    EXPECT_TRUE(sight::Shows("NEW RECORD!"));
    EXPECT_EQ(Prefs::GetInt(keys::BestDistance(0)), RoundToInt(x));
    const int picked_up = result().guiCoins;

    // The share of 0.2 gives 100 coins and 4 experience, and the record adds 2000 coins and 50
    // experience, hence 2100 and 54. The labels for the share leave the record's part out.
    EXPECT_EQ(OpenChest("Chest"), 2100);
    EXPECT_EQ(chest().coin_amount_txt->text, "100");
    EXPECT_EQ(chest().exp_amount_txt->text, "4");
    EXPECT_EQ(chest().exp_amount, 54);
    EXPECT_TRUE(sight::Shows("2000"));

    const int balance = MoneyHandler::Coins();
    pilot.Tap("OK");
    // Once accepted, the chest must offer no second way to confirm or close it.
    EXPECT_FALSE(sight::TapPoint("OK") || sight::TapPoint("close"));
    pilot.Wait(1.4);
    EXPECT_EQ(result().soft_txt->text, std::to_string(picked_up + 2100));
    pilot.Wait(3);
    // Looking again after the count has finished shows that it stops at the total. The balance
    // below stays put too, because the coins were paid when the chest opened and not when it
    // closed.
    EXPECT_EQ(result().soft_txt->text, std::to_string(picked_up + 2100));
    EXPECT_EQ(MoneyHandler::Coins(), balance);
}

TEST_F(ResultTest, TheChestTakesNothingFromACarBehindTheStart) {
    Enter();
    CrashAt(-8);
    // A negative distance would give a negative share, which must not be deducted from the wallet.
    EXPECT_EQ(OpenChest(), 0);
}

TEST_F(ResultTest, AWinLeadsThroughTheChestToTheExperiencePopup) {
    Enter({.stars = 0});
    DriveRace(pilot, Driver());
    pilot.WaitUntil([] { return static_cast<bool>(game_over_GUI::Instance); }, "the result");
    pilot.Wait(1.5);
    EXPECT_TRUE(result().message_win_txt->object().IsActiveInHierarchy());
    EXPECT_THAT(result().share_text, testing::MatchesRegex("YOU WIN! [A-Za-z ]+! Best Score [0-9]+"));
    // The race was entered with no stars, so this win lights just the first one and neither of the
    // effects for two or three.
    EXPECT_EQ(std::ranges::count_if(result().stars_3_->object().Children(), &Object::IsActive), 1);
    EXPECT_FALSE(result().effect_2_stars->IsActive() || result().effect_3_stars->IsActive());
    // At this moment the win is still being presented, so no button may be reachable yet.
    for (const char* control : {"OPEN", "GARAGE", "pause"}) EXPECT_FALSE(sight::TapPoint(control)) << control;

    const int paid = OpenChest();
    // A win pays 1000 coins for a whole track, twice the rate of a fail, with 2000 on top. The
    // share comes from where the car really stopped.
    EXPECT_EQ(paid, 2000 + RoundToInt(1000 * car().Position().x / game_play_controller::map_distance));
    // The open chest covers the buttons of the result, and Enter has to dismiss it before the
    // garage can be reached.
    EXPECT_FALSE(sight::TapPoint("GARAGE"));
    pilot.Press(Key::Enter);
    pilot.Wait(1);
    EXPECT_FALSE(sight::Shows("HOME") || sight::Shows("AGAIN"));
    pilot.Tap("GARAGE");
    pilot.Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), scene_names::kHome);
    EXPECT_FALSE(game_over_GUI::Instance);
    EXPECT_TRUE(level_GUI::Instance->object().IsActiveInHierarchy());
}

TEST_F(ResultTest, NameTagsStayUpBeneathTheResult) {
    Enter();
    Object& rival = Scenes::Spawn("Rival");
    NameTagManager::Instance->CreateNameTag(rival, "Ann Rival", false);
    CrashAt(300);
    rival.SetPosition(car().Position() + Vec3(3, 1));
    pilot.Wait(2);

    const std::vector<std::string> texts = sight::VisibleTexts();
    const auto tag = std::ranges::find(texts, "Ann Rival");
    ASSERT_NE(tag, texts.end()) << "the tag gave way to the result";
    // Visible texts are listed in drawing order, so an earlier position means that the tag lies
    // beneath the button.
    EXPECT_LT(tag, std::ranges::find(texts, "OPEN")) << "the tag is drawn over the result";
}

TEST_F(ResultTest, AReplayStartsWithAFullTankAndNothingOfTheLastResult) {
    Enter();
    CrashAt(300);
    OpenChest();
    pilot.Tap("OK");
    racing_controller::Replay();
    pilot.Wait(3);
    // These outlive a single screen or scene unless they are reset, so a replay could otherwise
    // begin as ended or as a record.
    EXPECT_FALSE(game_over_GUI::Instance || GameManager::RaceEnded() || game_play_controller::is_new_record);
    EXPECT_FALSE(sight::Shows("LOADING"));
    EXPECT_GT(race().totalFuel, 90);
    EXPECT_EQ(shop_GUI::Instance->guiCoins, 0);
}

}  // namespace
}  // namespace zentrail
