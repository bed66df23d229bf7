/*
 * Runs the shared popups, the wallet display and the sounds on the real services, in a scene that
 * holds only a wallet icon. The fixture loads the router scene's services first and the wallet
 * after them. The tests then start an effect or a popup, let game time pass and read the result
 * from the display's text, since amounts reach it late and in parts. Loading the wallet scene
 * again gives a new display that starts from 0.
 */
#include "content/services.h"
#include "engine/ui/text.h"
#include "foundation/popups/loading_gui_v1.h"
#include "foundation/popups/receive_gui_popup.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"
#include "foundation/prefab_paths.h"
#include "foundation/scene_names.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/wallet/effect_earning.h"
#include "foundation/wallet/shop_gui.h"
#include "support/game_test.h"

namespace zentrail {
namespace {

/// The services and a wallet display, in a scene with nothing else.
class FoundationTest : public GameTest {
protected:
    FoundationTest() {
        Scenes::Register(0, scene_names::kRouter, SpawnServices);
        Scenes::Register(99, "Wallet", [] {
            Object& icon = Scenes::Spawn("icon");
            icon.layout.size = {40, 40};
            icon.SetPosition({50, 680});
            auto& wallet = icon.Add<shop_GUI>();
            // One object serves as all three icons, so whatever flies to the wallet ends at the
            // same place.
            wallet.icon_coin = wallet.icon_gold = wallet.icon_exp = icon;
            wallet.coin_txt = icon.Add<Text>();
        });
        pilot.Frame();
        LoadWalletScene();
    }

    void LoadWalletScene() {
        Scenes::Load("Wallet");
        pilot.Wait(0.1);
    }

    static float Burst(int coins) {
        return effect_earning::spawn(effect_earning::TYPE::COIN, {600, 300}, shop_GUI::Instance->icon_coin, coins, {});
    }

    static const std::string& CoinsShown() { return shop_GUI::Instance->coin_txt->text; }
};

TEST_F(FoundationTest, ACachedCopyIsReusedWhereItIsUntilItDies) {
    const auto load = [](Object& parent, bool fresh) -> Object& {
        return resources_controller_v1::load_prefab_CLONE(prefabs::kReceive, &parent, fresh);
    };
    // The first cached load is number 1, and the number in the name grows with each reuse. The
    // fresh load in between is a separate object and is not counted, so the next cached load makes
    // it 2.
    Object& first = load(share_GUI::child(), false);
    first.SetActive(false);
    EXPECT_EQ(load(share_GUI::child(), true).name, "receive_GUI(Clone)");
    // Another parent is asked for, but the cached copy stays under its first one and is only
    // switched on again.
    EXPECT_EQ(&load(share_GUI::Instance->object(), false), &first);
    EXPECT_EQ(first.name, "[2]receive_GUI");
    EXPECT_EQ(first.Parent(), &share_GUI::child());
    EXPECT_TRUE(first.IsActive());

    // A destroyed copy must not be handed out again; its successor counts from 1.
    first.Destroy();
    EXPECT_EQ(load(share_GUI::child(), false).name, "[1]receive_GUI");
}

TEST_F(FoundationTest, ACountUpAddsExactlyItsAmountAfterHalfASecond) {
    // The display runs through 100, 195, 200 and -1300, so a sum below zero is shown as it is.
    // Nothing has changed at 0.45 seconds, and the whole amount is there at 0.55.
    for (const int amount : {100, 95, 5, -1500}) {
        const std::string before = CoinsShown();
        shop_GUI::Instance->set_money_text(0, amount, 0);
        pilot.Wait(0.45);
        EXPECT_EQ(CoinsShown(), before);
        pilot.Wait(0.1);
        EXPECT_EQ(CoinsShown(), std::to_string(std::stoi(before) + amount));
    }
}

TEST_F(FoundationTest, IconsCarryEqualSharesToTheDisplayButNotIntoTheNextScene) {
    EXPECT_FLOAT_EQ(Burst(1000), 0.2f);
    EXPECT_FLOAT_EQ(Burst(95), 0);
    pilot.Expect("+95");
    pilot.Wait(3);
    // The two bursts hold 1095 coins but add 1090 to the display: an icon carries a whole share
    // equal to the others, and the remainder of 5 is left out. The label above still names the
    // full 95.
    EXPECT_EQ(CoinsShown(), "1090");

    Burst(1000);
    // The icons are still on their way when the scene is replaced. Shares that arrived later would
    // show up in the new display, which has to stay at 0.
    pilot.Wait(0.3);
    LoadWalletScene();
    pilot.Wait(3);
    EXPECT_EQ(CoinsShown(), "0");
}

TEST_F(FoundationTest, TheRewardPopupFliesItsAmountsOnceAndThenRunsItsAction) {
    int closings = 0;
    receive_GUI_popup::load("Well done", 3, 1, 300, 1, 0, false).onCloseAction = [&] { ++closings; };
    pilot.Wait(0.6);
    // The place is taken before the first tap, so that the second one hits the same spot even if
    // the button can no longer be found. A second payment would show 600 instead of 300.
    const Vec2 ok = receive_GUI_popup::Instance->ok_btn->WorldRect().Center();
    pilot.TapAt(ok);
    pilot.TapAt(ok);
    pilot.Wait(3);
    EXPECT_FALSE(receive_GUI_popup::IsActive());
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(CoinsShown(), "300");
    EXPECT_EQ(shop_GUI::Instance->guiBars, 3);
}

TEST_F(FoundationTest, SoundsFollowTheirSwitchAndTheStarterIsCutOff) {
    SoundManager& sounds = *SoundManager::Instance;
    // The same car_start call is silent here and heard after LoadMusicAndSound below, which is
    // what applies the stored switches.
    sounds.car_start();
    sounds.swipe_sound();
    EXPECT_FALSE(sounds.car_start_2->IsPlaying() || sounds.swipe->IsPlaying());

    // Only the music is turned down: the main music is muted and the level music does not start,
    // while the starter is still heard.
    Prefs::SetFloat(keys::kMusicVolume, 0);
    sounds.LoadMusicAndSound();
    sounds.play_level_music();
    EXPECT_TRUE(sounds.mainMusic->mute);
    EXPECT_FALSE(sounds.level_music->IsPlaying());

    sounds.car_start();
    EXPECT_TRUE(sounds.car_start_2->IsPlaying());
    // The starter is stopped by the manager within 2.1 seconds.
    pilot.Wait(2.1);
    EXPECT_FALSE(sounds.car_start_2->IsPlaying());
}

TEST_F(FoundationTest, TheLoadingPopupShowsAMessageOrItsOwnWordAndClosesOnlyIfAllowed) {
    loading_GUI_v1::load("Fetching rivals", true);
    pilot.Expect("Fetching rivals");
    EXPECT_FALSE(sight::Shows("LOADING"));
    pilot.Press(Key::Escape);
    EXPECT_FALSE(sight::Shows("Fetching rivals"));

    loading_GUI_v1::load("", false);
    // The second argument was false, so the same key that closed the popup above leaves this one
    // open.
    pilot.Press(Key::Escape);
    EXPECT_TRUE(sight::Shows("LOADING"));
}

TEST_F(FoundationTest, TheClickCatcherCoversPopupsUntilItsDelayIsOver) {
    receive_GUI_popup::load("Well done", 0, -1, 0, -1, 0, false);
    share_GUI::Instance->show_anti_click(false, "test");
    // The delay runs from this call: OK is still covered at 0.9 seconds and can be tapped at 1.1.
    // Without the catcher it could be tapped at once.
    share_GUI::Instance->hide_anti_click(1);
    pilot.Wait(0.9);
    EXPECT_FALSE(sight::TapPoint("OK"));
    pilot.Wait(0.2);
    EXPECT_TRUE(sight::TapPoint("OK"));
}

}  // namespace
}  // namespace zentrail
