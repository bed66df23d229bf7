/*
 * Works the settings window and the popups it opens, then checks the sound, the stored choices,
 * the badge, the opened links and the shared pictures. Each test reaches the window from Home by
 * the gear, and a restart or a second opening shows what was really kept. The sharing test goes
 * round the settings and compares image files pixel by pixel.
 */
#include "foundation/settings.h"

#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "foundation/sound/sound_manager.h"
#include "meta/settings/settings_gui.h"
#include "meta/settings/share_screenshot.h"
#include "meta/settings/social_share_gui.h"
#include "meta/tracks/map_data.h"
#include "meta/wallet/money_handler.h"
#include "meta/widgets/badge_sign.h"
#include "meta/widgets/btn_switch.h"
#include "pilot/profiles.h"
#include "pilot/sight.h"
#include "race/game_manager.h"
#include "support/game_test.h"

namespace zentrail {
namespace {

class SettingsTest : public GameTest {
protected:
    void OpenSettings() {
        GoHome(pilot);
        pilot.Tap("gear");
        // The pause gives the window time to come up before a test reads it or taps in it.
        pilot.Wait(0.6);
    }
};

TEST_F(SettingsTest, ChoicesTakeEffectAndOutliveARestart) {
    OpenSettings();
    // Of the two difficulties the last one tapped counts, so HARD is what the restart has to bring
    // back.
    for (const char* control : {"Music switch", "Sound switch", "EASY", "HARD"}) pilot.Tap(control);
    EXPECT_TRUE(SoundManager::Instance->mainMusic->mute);
    EXPECT_FALSE(SoundManager::is_sound_on());

    pilot.Restart();
    OpenSettings();
    EXPECT_TRUE(sight::Shows("HARD"));
    EXPECT_TRUE(settings_GUI::Instance->sound_switch->btn_off->IsActive());
    // The notification switch was not touched and must still be on, which shows that the switches
    // are stored apart from each other.
    EXPECT_TRUE(settings_GUI::Instance->notif_switch->btn_on->IsActive());
    pilot.Tap("Music switch");
    EXPECT_FALSE(SoundManager::Instance->mainMusic->mute);
}

TEST_F(SettingsTest, ARenameShowsWhenTheSettingsNextOpen) {
    OpenSettings();
    pilot.Expect("Name: Pilot");
    pilot.Tap("CHANGE");
    pilot.Tap("Field");
    // The tags are part of the name: the window has to show them as typed and not turn them into
    // bold text.
    pilot.Type("<b>Zoë</b>");
    pilot.Tap("OK");
    OpenSettings();
    pilot.Expect("Name: <b>Zoë</b>");
}

TEST_F(SettingsTest, RatingOpensTheLinkClearsTheBadgesAndPaysNothing) {
    const auto has_badge = [] {
        // The sign exists only while the badge shows, so an empty reference means no badge.
        return static_cast<bool>(settings_GUI::Instance->object().FindInChildren<badge_sign>()->sign_UI);
    };
    GameManager::set_count_play_finish(5);
    Settings::Current().links.store_android = "https://example.org/zentrail";
    OpenSettings();
    pilot.Tap("RATE");
    // Declining keeps the badge. The single link in the list further down also shows that this
    // answer opened nothing.
    pilot.Tap("NO");
    EXPECT_TRUE(has_badge());

    pilot.Tap("RATE");
    pilot.Expect("+ 200 reward");
    pilot.Tap("YES");
    EXPECT_FALSE(has_badge());
    EXPECT_THAT(pilot.platform.opened_urls, testing::ElementsAre("https://example.org/zentrail"));
    EXPECT_EQ(MoneyHandler::Coins(), 0);
}

TEST_F(SettingsTest, APopupOpenedFromTheSettingsIsTheOnlyOneToOfferClosingAndShowATitle) {
    OpenSettings();
    // Both references are taken once, before the loop, and stay usable because the window is
    // covered and not rebuilt.
    const Object& own_close = *settings_GUI::Instance->close_btn;
    const Object& own_ribbon = *settings_GUI::Instance->ribbon;
    // Each row pairs the button that opens a popup with the answer that closes it.
    for (const auto& [opener, answer] : {std::pair{"HELP", "close"}, {"RATE", "NO"}, {"CHANNEL", "NO"}}) {
        SCOPED_TRACE(opener);
        pilot.Tap(opener);
        pilot.Wait(0.6);
        // The test asks for visibility in the hierarchy, so it does not matter whether the button
        // itself or a parent of it is switched off.
        EXPECT_FALSE(own_close.IsActiveInHierarchy());
        EXPECT_FALSE(own_ribbon.IsActiveInHierarchy());
        pilot.Tap(answer);
        pilot.Wait(0.6);
        EXPECT_TRUE(own_close.IsActiveInHierarchy());
        EXPECT_TRUE(own_ribbon.IsActiveInHierarchy());
    }
    // With the last popup gone, the only close button left is the window's own.
    pilot.Tap("close");
    EXPECT_FALSE(settings_GUI::Instance->object().IsActive());
}

TEST_F(SettingsTest, SharingWritesTheScreenAndTheSquareFromItsMiddle) {
    GoHome(pilot);
    // A screen wider than high makes the square differ from the full picture.
    pilot.Resize(960, 540);
    social_share_GUI::load(false, false);
    pilot.Wait(0.6);
    pilot.Tap("SHARE");
    pilot.Tap("close");

    map_data::Instance->unlock_map_success(1);
    pilot.Wait(0.6);
    pilot.Tap("SHARE");
    // The files are read only after the second share has had time to write them.
    pilot.Wait(2.5);
    const auto screen = ShareScreenshot::LoadPNG(pilot.DataPath() / "screenshot.png");
    const auto square = ShareScreenshot::LoadPNG(pilot.DataPath() / "screenshotSquare.png");
    // Stops here if either picture failed to load, since the lines below dereference both.
    ASSERT_TRUE(screen && square);
    EXPECT_EQ(std::pair(screen->Width(), screen->Height()), std::pair(960, 540));
    // The square is as high as the screen, and (960 - 540) / 2 = 210 columns are cut from each
    // side.
    EXPECT_TRUE(*square == screen->Block(210, 0, 540, 540));
}

}  // namespace
}  // namespace zentrail
