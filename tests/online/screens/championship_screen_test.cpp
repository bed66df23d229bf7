/*
 * Checks when the online hub opens and what the player sees while it can't, and follows the back
 * button out of it. The fixture's Refuse replaces the pilot's network function to make chosen
 * requests fail, and Relent takes it away again. Most cases watch the hub through IsOpen, while
 * the texts on the screen tell whether it is still connecting or has given a reason. The offline
 * case builds a pilot of its own, because it needs another server address.
 */
#include "online/screens/championship_screen.h"

#include <atomic>

#include "meta/home/home_manager.h"
#include "online/account/user_manager.h"
#include "race/game_manager.h"
#include "services/ads/ad_manager.h"
#include "support/championship_menus.h"
#include "support/game_test.h"

namespace zentrail {
namespace {

class HubTest : public GameTest {
protected:
    static ChampionshipScreen& hub() { return *ChampionshipScreen::Instance; }
    static bool IsOpen() { return hub().panelParent->IsActive(); }

    /// From now on the server refuses the requests with that in their address, and counts them.
    void Refuse(std::string path) {
        // The path is captured by value, as the function outlives this call. Requests that don't
        // match go to the base class by its qualified name, which bypasses any override and so
        // does not come back here.
        pilot.platform.fake_network = [this, path](const HttpRequest& request) {
            if (request.url.find(path) == std::string::npos) return pilot.platform.Platform::Fetch(request, {});
            ++refused;
            return HttpResponse{.error = "refused"};
        };
    }

    void Relent() {
        // Requests still under way may be running the function, so it is removed only once the
        // workers are idle.
        Workers::WaitUntilIdle(std::chrono::seconds(30));
        pilot.platform.fake_network = nullptr;
    }

    // Atomic because requests may be answered on worker threads while the test reads the count.
    std::atomic<int> refused = 0;
};

TEST_F(HubTest, ARefusedRequestIsRepeatedEveryTwoSecondsUntilTheHubOpens) {
    for (const char* path : {"/auth/login", "/api/mediation"}) {
        SCOPED_TRACE(path);
        Refuse(path);
        pilot.Restart();
        GoHome(pilot);
        // Requests refused during the start don't count, only those made after the tap.
        refused = 0;
        pilot.Tap("CHAMPIONSHIP");
        pilot.Wait(9);
        EXPECT_TRUE(sight::Shows("CONNECTING"));
        EXPECT_FALSE(IsOpen());
        // The first request follows the tap and the others come 2, 4, 6 and 8 seconds later, which
        // makes five within nine seconds.
        EXPECT_EQ(refused, 5);

        Relent();
        // The next repeat is at most two seconds away, so the hub must open by itself, without
        // another tap.
        pilot.WaitUntil(IsOpen, "the hub", 2.5);
        EXPECT_FALSE(sight::Shows("CONNECTING"));
    }
    pilot.log.TakeErrors("refused");
    pilot.log.TakeErrors("User data has not been downloaded yet!");
}

TEST_F(HubTest, AGameOlderThanTheServerAsksForIsTurnedAway) {
    GoHome(pilot);
    menus::OpenCareer(pilot);
    const int least_version = AdManager::Instance->MediationAppVersion();
    ChampionshipScreen::AppVersion = least_version - 1;
    pilot.Expect(ChampionshipScreen::wrongAppVersionMessage);
    EXPECT_FALSE(IsOpen());

    // The least version itself is accepted, and one frame is enough: the hub need not be closed
    // and opened again.
    ChampionshipScreen::AppVersion = least_version;
    pilot.Frame();
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(hub().errorMessage->IsActive());
}

TEST(HubOfflineTest, ADistantServerNeedsTheDeviceOnline) {
    Pilot pilot({.server_url = "http://zentrail.invalid"});
    pilot.platform.online = false;
    GoHome(pilot);
    // The pointer is marked as shown even though the hub stays shut, so it has to start from 0
    // here.
    Prefs::SetInt(keys::kChampPointerShown, 0);
    HomeManager::Instance->OpenChampionshipPanel();
    pilot.Expect(ChampionshipScreen::noInternetMessage);
    EXPECT_EQ(Prefs::GetInt(keys::kChampPointerShown), 1);
}

TEST_F(HubTest, BackLeadsFromTheGarageToThePanelOfTheChoiceAndOnToTheMap) {
    struct Way {
        const char* tile;
        const char* choice;
        // A pointer to member rather than a reference, so that the panel is looked up in the hub
        // that exists at the time of the check.
        Ref<Object> ChampionshipScreen::*panel;
        GameMode mode;
    };
    GoHome(pilot);
    pilot.Tap("CHAMPIONSHIP");
    for (const Way& way :
         {Way{"CAREER", "Card1", &ChampionshipScreen::careerPanel, GameMode::DeferredRace},
          Way{"TIME TRIAL", "Section0-1", &ChampionshipScreen::timeTrialPanel, GameMode::TimeTrial},
          Way{"LAST MAN STANDING", "Track0", &ChampionshipScreen::lastManStandingPanel, GameMode::LastManStanding}}) {
        SCOPED_TRACE(way.tile);
        pilot.Tap(way.tile);
        pilot.Tap(way.choice);
        EXPECT_TRUE(HomeManager::Instance->vehiclePanel->IsActive());
        EXPECT_EQ(GameManager::ActiveGameMode(), way.mode);

        pilot.Tap("back");
        EXPECT_TRUE((hub().*way.panel)->IsActiveInHierarchy());
        EXPECT_FALSE(hub().mainPanel->IsActive());
        pilot.Tap("back");
        EXPECT_TRUE(hub().mainPanel->IsActiveInHierarchy());
        EXPECT_EQ(GameManager::ActiveGameMode(), GameMode::None);
        EXPECT_FALSE(*GameManager::IsCareer);
    }
    pilot.Tap("back");
    EXPECT_TRUE(HomeManager::Instance->mapPanel->IsActive());
}

TEST_F(HubTest, ABuiltInServerThatCannotOpenItsDatabaseIsNamedRatherThanWaitedFor) {
    // The game must have quit before its files are exchanged. The database goes together with its
    // two side files, and a directory takes its name, which makes opening it fail at the next
    // start. The file has to go first, as a directory can't be created over it.
    pilot.Quit();
    for (const char* file : {"server.db", "server.db-wal", "server.db-shm"})
        std::filesystem::remove(pilot.DataPath() / file);
    std::filesystem::create_directory(pilot.DataPath() / "server.db");
    pilot.Restart();
    GoHome(pilot);
    pilot.Tap("CHAMPIONSHIP");
    pilot.Expect(std::string(ChampionshipScreen::serverFailedMessage));
    EXPECT_FALSE(sight::Shows("CONNECTING"));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(pilot.log.TakeErrors("server.db: it is not a file"), 1);
    pilot.log.TakeErrors("The server has no database");
    pilot.log.TakeErrors("User data has not been downloaded yet!");
}

}  // namespace
}  // namespace zentrail
