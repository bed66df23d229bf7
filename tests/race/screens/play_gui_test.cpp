/*
 * Checks the display shown during a race: pedals, nitro, pause, goal, fuel warning, cheers,
 * tutorial cards and the panels of online modes. Input is fed as keys, taps or pointer events, and
 * frames must run before its effect can be read from the car, the wallet or the display. Many
 * waits are chosen to fall just before or just after a time limit, so changing one wait can move a
 * later check to the wrong side of it. The online modes are tried without a server, through a mode
 * object that merely reports another name.
 */
#include "race/screens/play_gui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_controller.h"
#include "foundation/scene_names.h"
#include "meta/wallet/money_handler.h"
#include "race/screens/gauge.h"
#include "race/screens/goals.h"
#include "race/screens/pause_gui.h"
#include "support/race_test.h"

namespace zentrail {
namespace {

/// Gives an Adventure the name of another mode, which is all that the race display asks about.
class DisguisedMode final : public GameModeDescriptor {
public:
    // The enum needs its namespace here because the member function of the same name hides it
    // inside the class.
    zentrail::GameMode mode = zentrail::GameMode::Adventure;

    zentrail::GameMode GameMode() const override { return mode; }
    int OpponentCount() const override { return 0; }
    bool OnlineRequired() const override { return false; }
};

class HudTest : public RaceTest {
protected:
    static play_GUI& hud() { return *play_GUI::Instance; }

    // The key stays down until a second call with false. The short wait lets frames run, so that
    // the car has seen the change when this returns.
    void Hold(Key key, bool down = true) {
        Input::FeedKey(key, down);
        pilot.Wait(0.1);
    }
};

TEST_F(HudTest, PedalsFollowKeysAndPointerAndLetGoWhenOutOfReach) {
    Enter();
    for (const auto& [key, pedal] : {std::pair{Key::Right, 1}, {Key::D, 1}, {Key::Left, -1}, {Key::A, -1}}) {
        Hold(key);
        EXPECT_EQ(car().HoriTemp, pedal);
        Hold(key, false);
        EXPECT_EQ(car().HoriTemp, 0);
    }

    Input::FeedPointer({PointerInput::Phase::Down, sight::TapPoint("GAS").value()});
    pilot.Wait(0.1);
    EXPECT_EQ(car().HoriTemp, 1);
    pilot.SetFocus(false);
    // There is no wait before this check: losing focus has to let go of the pedal at once, as the
    // release of the pointer may never arrive.
    EXPECT_EQ(car().HoriTemp, 0);
    pilot.SetFocus(true);

    Hold(Key::Right);
    // The key is not released while the buttons are off, so the pedal must come back from the held
    // state and not from a new key press.
    hud().SetButtonState(false);
    pilot.Wait(0.1);
    EXPECT_EQ(car().HoriTemp, 0);
    hud().SetButtonState(true);
    pilot.Wait(0.1);
    EXPECT_EQ(car().HoriTemp, 1) << "a key held through the countdown drives at once";
    pilot.SetFocus(false);
    EXPECT_EQ(car().HoriTemp, 0);
}

TEST_F(HudTest, NitroSpendsOneChargeAndRestsForItsCooldown) {
    Enter();
    Hold(Key::Space);
    // The race starts with two charges, and one is gone while the key is still down.
    EXPECT_EQ(game_controller::NO2_amount(), 1) << "it fires as the key goes down";
    Hold(Key::Space, false);
    pilot.Wait(0.3);
    EXPECT_GT(car().body->Velocity().x, 10);

    car().Freeze();
    // With the waits above, this press comes about 7 seconds after the first charge, which is too
    // early and costs nothing. One second later the cooldown is over and the tap works.
    pilot.Wait(6.5);
    pilot.Press(Key::Space);
    EXPECT_EQ(game_controller::NO2_amount(), 1);
    pilot.Wait(1);
    pilot.Tap("x1");
    EXPECT_EQ(game_controller::NO2_amount(), 0);

    pilot.Wait(8.5);
    // The cooldown has passed again, so only the empty stock stops this tap. The count must stay
    // at 0 instead of going negative, and its label is left at its enlarged scale of 1.5.
    pilot.Tap("x0");
    pilot.Wait(0.5);
    EXPECT_EQ(game_controller::NO2_amount(), 0);
    EXPECT_FLOAT_EQ(hud().NO2_amount_txt->object().LocalScale().x, 1.5f);
}

TEST_F(HudTest, NitroTakesNoPressInAPauseOrAfterTheEnd) {
    Enter();
    pilot.Press(Key::Escape);
    pilot.Press(Key::Space);
    pilot.Press(Key::Escape);
    // The pause is closed again before the crash, so the last press is refused because of the
    // race's end alone.
    car().CrashCar();
    pilot.Press(Key::Space);
    EXPECT_EQ(game_controller::NO2_amount(), 2);
}

TEST_F(HudTest, PauseStopsTheRaceUntilItIsResumedInAnyWay) {
    Enter();
    // The three ways are the button, the key that opened the pause, and a tap near the left edge
    // of the screen.
    const std::function<void()> ways[] = {[&] { pilot.Tap("RESUME"); }, [&] { pilot.Press(Key::Escape); },
                                          [&] {
                                              pilot.TapAt({20, 360});
                                          }};
    for (const auto& resume : ways) {
        pilot.Press(Key::Escape);
        pilot.Expect("PAUSED");
        const float fuel = race().totalFuel;
        pilot.Wait(1);
        // Fuel burns with race time, so an exactly equal value after a second proves that the race
        // stood still.
        EXPECT_EQ(race().totalFuel, fuel);
        resume();
        pilot.Wait(1);
        EXPECT_LT(race().totalFuel, fuel);
        EXPECT_FALSE(sight::Shows("PAUSED"));
    }
}

TEST_F(HudTest, RetryAndExitLeaveNoScreenOfTheOldRaceBehind) {
    Enter();
    // A Ref turns false when its object is destroyed, which tells the old display from the new one
    // that takes its place under the same Instance.
    const Ref<play_GUI> first = hud();
    pilot.Tap("pause");
    pilot.Tap("RETRY");
    pilot.Wait(0.5);
    EXPECT_FALSE(first);
    EXPECT_EQ(Scenes::ActiveName(), "Level0");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(pilot.log.Count("STOP CAR SOUND"), 1);
    EXPECT_FALSE(sight::Shows("LOADING"));

    pilot.Wait(11);
    // The goal indicator appears only after the opening of the race. It must exist here, or its
    // absence after the exit would prove nothing.
    ASSERT_TRUE(goal_remaining_obj::Instance);
    pilot.Tap("pause");
    pilot.Tap("EXIT");
    pilot.Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), scene_names::kHome);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(play_GUI::Instance || pause_GUI::Instance || goal_remaining_obj::Instance);
}

TEST_F(HudTest, GoalIsNamedAtTheStartAndCountedDownOnTheWay) {
    EnterRace(pilot, {.stars = 1});
    pilot.Wait(0.5);
    const Ref<goals_obj> banner = Scenes::Find<goals_obj>();
    // With one star already won the goal is the second, so the banner lights two.
    EXPECT_EQ(std::ranges::count_if(banner->stars_container->Children(), &Object::IsActive), 2);
    pilot.Wait(10);
    EXPECT_FALSE(banner);

    const goal_remaining_obj& indicator = *goal_remaining_obj::Instance;
    EXPECT_TRUE(sight::Shows(fmt::format("{:.0f}m", race().TargetDistance())));
    PutCar(indicator.finishPoint1Star->Position().x - 15);
    pilot.Wait(0.1);
    // At 15 units before the finish the indicator has no more use and hides.
    EXPECT_FALSE(indicator.parent->IsActive());
}

TEST_F(HudTest, LowFuelFlashStandsInForTheBanner) {
    Enter();
    pilot.Wait(3);
    race().totalFuel = 19;
    pilot.Wait(0.1);
    EXPECT_TRUE(sight::Shows("LOW FUEL!"));
    // The banner and the flash take turns: the flash waits about two seconds until the banner has
    // gone.
    EXPECT_FALSE(hud().lowFuelFlash->IsActive());
    pilot.Wait(2);
    EXPECT_FALSE(sight::Shows("LOW FUEL!"));
    EXPECT_TRUE(hud().lowFuelFlash->IsActive());
    // The needle turns 2.36 degrees for each unit of fuel, so 19 units would put it at 28 - 44.84
    // = -16.84. The current fuel is read because some has burned since it was set.
    EXPECT_NEAR(hud().gauge_fuel->needle->LocalRotation(), WrapAngle(28 - 2.36f * race().totalFuel), 0.01f);

    // Starts the fuel banner again and lets the end of a cheer hide it early, before its own time
    // has run out.
    hud().effect_fuel_work(true);
    hud().show_wing_effect(false);
    pilot.Frame();
    EXPECT_TRUE(hud().lowFuelFlash->IsActive()) << "a cheer that cuts the banner short must not keep the flash off";
}

TEST_F(HudTest, EveryAirTimeBonusCheersAnewAndPays) {
    Enter();
    const int coins = MoneyHandler::Coins();
    constexpr int kBonuses = 8;
    for (int i = 0; i < kBonuses; ++i) {
        const int previous = hud().last_random;
        game_controller::Instance->effect_wing_work(true);
        pilot.Frame();
        // The same cheer may not come twice in a row, though it may return later.
        EXPECT_NE(hud().last_random, previous);
        EXPECT_TRUE(sight::Shows(hud().cheer_txt->text));
        EXPECT_TRUE(game_controller::Instance->is_wing_work_level_2());
        EXPECT_FALSE(game_controller::Instance->is_wing_work_level_1());
        pilot.Wait(2.1);
        EXPECT_FALSE(sight::Shows(hud().cheer_txt->text));
        EXPECT_FALSE(game_controller::Instance->is_wing_work_level_2());
    }
    const int paid = kBonuses * MoneyHandler::GetEffect("Fly")->coinAmount;
    EXPECT_EQ(MoneyHandler::Coins(), coins + paid);
    // The display counts the coins of this race, whereas the wallet also holds those from before
    // it.
    EXPECT_EQ(hud().coin_txt->text, std::to_string(paid));
}

TEST_F(HudTest, TutorialCardShowsOnceForEachKindOfOnlineRace) {
    // The order of the rows matters. The first career time trial shows its card and marks it as
    // seen, so the same row repeated gets none. An empty title stands for no card.
    const struct {
        GameMode mode;
        bool is_career;
        std::string title;
    } races[] = {{GameMode::Adventure, true, ""},           {GameMode::TimeTrial, false, ""},
                 {GameMode::TimeTrial, true, "TIME TRIAL"}, {GameMode::TimeTrial, true, ""},
                 {GameMode::LastManStanding, false, ""},    {GameMode::LastManStanding, true, "LAST MAN STANDING"},
                 {GameMode::DeferredRace, false, "RACE"},   {GameMode::DeferredRace, true, ""}};
    // The mode is handed over by address, so it is static to stay valid after the test body has
    // ended.
    static DisguisedMode disguise;
    EXPECT_TRUE(play_GUI::IsShowingTutorial());
    Enter();
    // Clearing the marks after the first race makes every card count as unseen when the table
    // begins.
    for (const char* key : {keys::kRaceTutorialShown, keys::kTimeTrialTutorialShown, keys::kLmsTutorialShown}) {
        Prefs::Delete(key);
    }
    GameManager::ChangeRaceMode(&disguise, GameManager::ActiveManager);
    for (const auto& [mode, is_career, title] : races) {
        disguise.mode = mode;
        GameManager::IsCareer = is_career;
        EnterRace(pilot, {});
        ASSERT_EQ(play_GUI::IsShowingTutorial(), !title.empty()) << ToString(mode);
        if (title.empty()) continue;
        EXPECT_EQ(hud().tutorialTitle->text, title);
        pilot.Tap("OK");
        EXPECT_FALSE(play_GUI::IsShowingTutorial());
    }
}

TEST_F(HudTest, OnlinePanelsShowStarsAndPlaces) {
    Enter();
    play_GUI::TimeTrial& trial = hud().timeTrial;
    trial.Show();
    trial.SetTargetTime(2, "00:31:50");
    EXPECT_TRUE(sight::Shows("00:31:50"));
    // Stars are indexed from 0, so a target for two stars leaves index 1 gold and index 2 silver.
    EXPECT_EQ(trial.starImages[1]->sprite, trial.goldStar);
    EXPECT_EQ(trial.starImages[2]->sprite, trial.silverStar);

    play_GUI::LastManStanding& panel = hud().lastManStanding;
    panel.Show(4);
    const std::pair<int, Color> places[] = {{1, panel.gold}, {2, panel.silver}, {3, panel.bronze}, {6, panel.red}};
    for (int flag = 0; const auto& [place, color] : places) {
        panel.ReachFlag(flag, place);
        // Places beyond the third share the red colour, here tried with the sixth. Flags are
        // reached one after another, so the index moves on with each place.
        EXPECT_EQ(panel.flagPositions[flag++]->color, color);
    }
    // Showing the panel again with fewer flags must hide the fourth and clear the places left from
    // the first use.
    panel.Show(3);
    EXPECT_FALSE(panel.flags[3]->object().IsActive());
    EXPECT_FALSE(panel.flagPositions[0]->object().IsActive());
}

}  // namespace
}  // namespace zentrail
