/*
 * Plays through the clock, the links and the question popup of the game controller with a
 * simulated player. Time only moves when the pilot waits, so each wait places the test just before
 * or just after a moment at which something is due. The fixture counts time updates through an
 * event, while the other results are read from the controller, the platform and the screen.
 */
#include "foundation/game_controller.h"

#include "content/kit/theme.h"
#include "foundation/fb.h"
#include "online/api/api.h"
#include "support/game_test.h"

namespace zentrail {
namespace {

class GameControllerTest : public GameTest {
protected:
    GameControllerTest() {
        // Subscribed before a test plays any time, so the very first fetch is counted too.
        game_controller::OnTimeUpdated->Add([this](DateTime) { ++updates; });
    }

    int updates = 0;
};

TEST_F(GameControllerTest, ClockIsFetchedAfterASecondAndThenEveryTwentyOfRunningTime) {
    pilot.Wait(0.9);
    EXPECT_FALSE(*game_controller::TimeInitialized);
    pilot.Wait(0.3);
    EXPECT_TRUE(*game_controller::TimeInitialized);

    pilot.SkipHours(5);
    // Neither the skipped hours nor the 25 seconds at scale zero may count. The first fetch came
    // at about 1 second; 1.2 + 19.5 = 20.7 is still short of 21, and 0.6 more passes it.
    Time::SetScale(0);
    pilot.Wait(25);
    Time::SetScale(1);
    pilot.Wait(19.5);
    EXPECT_EQ(updates, 1);
    pilot.Wait(0.6);
    EXPECT_EQ(updates, 2);
    EXPECT_NEAR((DateTime::Now() - *game_controller::ServerTime).TotalSeconds(), 0, 2);
}

TEST_F(GameControllerTest, ClockTrustsTheServerAndFallsBackToTheDevice) {
    pilot.platform.fake_network = [](const HttpRequest&) {
        return HttpResponse{.status = 200, .body = R"({"time":"2031-02-03T04:05:06Z"})"};
    };
    pilot.Wait(1.2);
    EXPECT_EQ(game_controller::ServerTime->ToUtc(), DateTime::From({2031, 2, 3, 4, 5, 6}));

    pilot.platform.fake_network = [](const HttpRequest&) { return HttpResponse{.error = "unplugged"}; };
    // Losing and regaining focus starts the clock over: it is unset 0.8 seconds after the return
    // and set again after 1.2, now from the device because the request fails.
    pilot.SetFocus(false);
    pilot.Wait(0.6);
    pilot.SetFocus(true);
    pilot.Wait(0.8);
    EXPECT_FALSE(*game_controller::TimeInitialized);
    pilot.Wait(0.4);
    EXPECT_TRUE(*game_controller::TimeInitialized);
    EXPECT_EQ(updates, 2);
    EXPECT_NEAR((DateTime::Now() - *game_controller::ServerTime).TotalSeconds(), 0, 2);
    pilot.log.TakeErrors("");
}

TEST_F(GameControllerTest, ClockWaitsForARestClient) {
    pilot.Frame();
    // A frame has run first, so that there is an instance to destroy. Three seconds is well past
    // the usual first fetch.
    API::Instance->Destroy();
    pilot.Wait(3);
    EXPECT_FALSE(*game_controller::TimeInitialized);
}

TEST_F(GameControllerTest, LinksComeFromTheSettingsAndUnsetOnesOpenNothing) {
    Settings::Current().links = {
        .developer = "https://example.org/us", .social_page_id = "42", .social_web = "https://example.org/page/"};
    pilot.Frame();
    // No address is set for this one, so it must add nothing: the list below has to match exactly,
    // with two entries for three calls.
    game_controller::rate();
    game_controller::more_game();
    game_controller::Instance->fb().OpenFacebookPage();
    EXPECT_THAT(pilot.platform.opened_urls,
                testing::ElementsAre("https://example.org/us", "https://example.org/page/42"));
}

TEST_F(GameControllerTest, AQuestionRunsOnlyItsLatestActionAndOnlyOnYes) {
    GoHome(pilot);
    std::vector<int> paid;
    const auto ask = [&](int price, std::string_view answer) {
        // The price also identifies the action. It is captured by value, so each popup keeps its
        // own number after ask has returned.
        game_controller::show_ask_popup("Buy it?", price, theme::Art("glow"),
                                        [&paid, price] { paid.push_back(price); });
        pilot.Expect(std::to_string(price));
        pilot.Tap(answer);
        EXPECT_FALSE(sight::Shows("Buy it?"));
    };
    // The refused 111 must not be run by a later YES, and the 222 must not be run again along with
    // the 333.
    ask(111, "NO");
    ask(222, "YES");
    ask(333, "YES");
    EXPECT_THAT(paid, testing::ElementsAre(222, 333));
}

}  // namespace
}  // namespace zentrail
