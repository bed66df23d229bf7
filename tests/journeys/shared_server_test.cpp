/*
 * Lets players meet through a real server process, and stops that process at different points
 * between the menus and the upload. Arrive brings a player to the garage, Play starts the race and
 * Finish drives it, so a test picks its moment by placing StopServer between them. The server's
 * folder outlives the process, so a new one can go on with the same data. Tests without a server
 * must end with a kept result or usable menus, and must have seen requests fail.
 */
#include "engine/core/strings.h"
#include "meta/wallet/money_handler.h"
#include "online/api/api.h"
#include "online/modes/deferred_opponent.h"
#include "online/screens/career_screen.h"
#include "pilot/race.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"
#include "support/championship_menus.h"
#include "support/game_test.h"
#include "support/server_program.h"

namespace zentrail {
namespace {

/// Players with data folders of their own, one after the other, on a server that is a program of its own.
class SharedServerTest : public testing::Test {
protected:
    /// A new player, who has chosen the first career card and stands in the garage.
    void Arrive(const std::string& name) {
        pilot.reset();
        pilot.emplace(PilotOptions{.server_url = server->Url()});
        Prefs::SetString(keys::kUserName, name);
        GoHome(*pilot);
        menus::OpenCareer(*pilot);
        menus::ChooseCard(*pilot, 1);
    }

    void Play() {
        pilot->Tap("PLAY");
        pilot->WaitUntil([] { return CarController::Instance && GameManager::RaceStarted(); }, "the start");
    }

    float Finish(const Driver& driver = Driver()) {
        const RaceResult result = DriveRace(*pilot, driver);
        EXPECT_EQ(result.end, "finish");
        return result.seconds;
    }

    void StopServer() {
        // Requests already under way are allowed to end first, so that only those made after this
        // point fail.
        Workers::WaitUntilIdle(std::chrono::seconds(30));
        server.reset();
    }

    /// The result has been paid and stored, also for the next launch, and only requests have failed.
    void ExpectResultKept(float seconds) {
        menus::WaitForBoard(*pilot);
        menus::LeaveBoard(*pilot);
        // From here on the result can only come from what was stored.
        pilot->Restart();
        GoHome(*pilot);
        EXPECT_NEAR(CareerScreen::ResultOf(0).time, seconds, 0.001);
        EXPECT_TRUE(CareerScreen::IsUnlocked(1));
        EXPECT_GE(MoneyHandler::Coins(), Prize::Named("ChampionshipPlace1").coins);
        // At least one failure is required, as proof that the server really was out of reach.
        EXPECT_GT(ForgiveFailedRequests(), 0);
    }

    int ForgiveFailedRequests() {
        pilot->log.TakeErrors("User data has not been downloaded yet!");
        // Without its first letter the text matches both Connect and connect. The count of the
        // other message is ignored, because it need not appear.
        return pilot->log.TakeErrors("onnect");
    }

    void TearDown() override { pilot->Finish(); }

    // Members are destroyed in reverse order: the player goes first, then the server, and the
    // folder that it uses last.
    TempFolder server_data;
    std::optional<ServerProgram> server{std::in_place, server_data.path()};
    std::optional<Pilot> pilot;
};

TEST_F(SharedServerTest, OnePlayersRunIsTheNextOnesOpponentAndKeepsItsTimeAtAnyFrameRate) {
    Arrive("Ann");
    Play();
    const float recorded = Finish(Driver(DriveStyle::Careful, 0.5f));
    menus::WaitForBoard(*pilot);
    // Gives the upload time to finish before this player goes.
    pilot->Wait(1);
    pilot->Finish();

    for (const int rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        Arrive("Ben");
        // Set before the race begins, so that all of it runs at this rate.
        pilot->frame_seconds = 1.0f / static_cast<float>(rate);
        Play();
        const auto opponents = Scenes::FindAll<DeferredOpponent>();
        const auto ann = std::ranges::find(opponents, "Ann", &DeferredOpponent::DisplayName);
        ASSERT_NE(ann, opponents.end());
        // Ann takes one of the three places, and the other two are still filled.
        EXPECT_THAT(opponents, testing::SizeIs(3));

        pilot->WaitUntil([&] { return (*ann)->ReachedFinishLine(); }, "Ann's finish", 60);
        // The player's own clock is read at the moment Ann's replay finishes. At 30 frames a
        // second one frame is 0.033 seconds, so 0.2 leaves room for about six.
        EXPECT_NEAR(CarController::Instance->RecordingTime(), recorded, 0.2);
    }
}

TEST_F(SharedServerTest, StoppedBeforeTheHubItIsWaitedForUntilItReturns) {
    // Kept because the stopped server can no longer be asked. Its successor must use the same
    // address, as the player was given the URL at the start.
    const std::string address = server->Address();
    // Arrive is not used here, because it goes on into the career menu, which needs the server.
    pilot.emplace(PilotOptions{.server_url = server->Url()});
    StopServer();
    GoHome(*pilot);
    pilot->Tap("CHAMPIONSHIP");
    pilot->Wait(5);
    EXPECT_TRUE(sight::Shows("CONNECTING"));
    pilot->Tap("back");
    pilot->Expect("Green Valley");

    server.emplace(server_data.path(), address);
    menus::OpenCareer(*pilot);
    EXPECT_GT(ForgiveFailedRequests(), 0);
}

TEST_F(SharedServerTest, StoppedBeforeTheLoaderTheRaceIsDrivenAlone) {
    Arrive("Ann");
    StopServer();
    Play();
    EXPECT_THAT(Scenes::FindAll<DeferredOpponent>(), testing::IsEmpty());
    ExpectResultKept(Finish());
}

TEST_F(SharedServerTest, StoppedBeforeATimeTrialThePlayerIsToldAndStaysInTheMenus) {
    Arrive("Ann");
    // Two steps back lead out of the career garage to the choice of modes.
    for (const char* label : {"back", "back", "TIME TRIAL", "Section0-0"}) pilot->Tap(label);
    StopServer();
    pilot->Tap("PLAY");
    pilot->Expect("could not be started");
    // The message can be closed and the menus still lead on to the career.
    for (const char* label : {"OK", "back", "back", "CAREER"}) pilot->Tap(label);
    EXPECT_GT(ForgiveFailedRequests(), 0);
}

TEST_F(SharedServerTest, StoppedInTheRaceTheOpponentsDriveOn) {
    Arrive("Ann");
    Play();
    StopServer();
    const float seconds = Finish();
    // A bot in fourth place shows that all four have a result, though the server was gone for most
    // of the race.
    pilot->Expect("4. Bot ");
    ExpectResultKept(seconds);
}

TEST_F(SharedServerTest, StoppedAsTheRunIsSentOnlyTheUploadIsLost) {
    Arrive("Ann");
    Play();
    pilot->platform.fake_network = [this](const HttpRequest& request) {
        // The server ends exactly when the run is being sent, so everything before that has
        // succeeded.
        if (request.method == "PUT" && Contains(request.url, "/championships/")) server.reset();
        // The qualified call goes straight to the base class's Fetch, so the request meets the
        // stopped server and fails for real.
        return pilot->platform.Platform::Fetch(request, {});
    };
    ExpectResultKept(Finish());
    // Without this the test could pass although no run was ever sent.
    EXPECT_FALSE(server);
}

}  // namespace
}  // namespace zentrail
