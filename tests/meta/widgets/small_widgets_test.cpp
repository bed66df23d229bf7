#include "content/kit/kit.h"
#include "engine/ui/shortcut.h"
#include "meta/home/home_manager.h"
#include "meta/rewards/reward_screen.h"
#include "meta/settings/settings_gui.h"
#include "meta/widgets/closers.h"
#include "support/game_test.h"

namespace zentrail {
namespace {

class SmallWidgetsTest : public GameTest {
protected:
    SmallWidgetsTest() { GoHome(pilot); }

    static kit::Widget<> Holder() { return kit::Group(*HomeManager::Instance, "Holder"); }
};

TEST_F(SmallWidgetsTest, TheBackKeyClosesAPopupAndDestroysAnythingElse) {
    const Ref<Object> plain = Holder().With<back_android>();
    settings_GUI::load();
    settings_GUI::Instance->object().Add<back_android>();
    settings_GUI::Instance->object().FindInChildren<Shortcut>()->SetEnabled(false);
    pilot.Frame();
    pilot.Press(Key::Escape);
    EXPECT_FALSE(plain);
    ASSERT_TRUE(settings_GUI::Instance);
    EXPECT_FALSE(settings_GUI::Instance->object().IsActive());
}

TEST_F(SmallWidgetsTest, ACloseButtonDestroysItsParentAndKeepsOnlyItsAuthoredListeners) {
    std::string heard;
    const Ref<Object> parent = Holder();
    auto button = kit::PushButton(parent, "SHUT").OnClick([&] { heard += "authored"; }).With<close_btn>();
    button->AddListener([&] { heard += "added"; });
    pilot.Frame();
    pilot.Tap("SHUT");
    EXPECT_FALSE(parent);
    EXPECT_EQ(heard, "authored");
}

TEST_F(SmallWidgetsTest, TheMidnightLabelCountsWholeHours) {
    const DateTime now = DateTime::Now();
    pilot.SkipHours((now.Date() + TimeSpan::FromHours(24 + 10.5) - now).TotalHours() + 30.0 / 3600);
    auto label = kit::Label(Holder(), "").With<tomorrow_wait>();
    pilot.Wait(0.1);
    EXPECT_THAT(label->text, testing::MatchesRegex("13h 29m (29|30)s"));
}

}  // namespace
}  // namespace zentrail
