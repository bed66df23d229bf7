#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "services/ads/ad_manager.h"
#include "services/ads/admob_banner.h"
#include "services/ads/app_lovin_mediator.h"
#include "standins/ads/house_ads.h"
#include "support/game_test.h"

namespace zentrail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public GameTest {
protected:
    AdsTest() {
        // The manager is reached through its Instance, so home has to be loaded before it is used.
        GoHome(pilot);
        Ads().logging = LoggingMode::Detailed;
        Ads().OnRewardEarnedEvent.Add([this](int coins) { rewards.push_back(coins); });
    }

    static AdManager& Ads() { return *AdManager::Instance; }

    /// The lists are the insides of two JSON arrays.
    void Configure(std::string_view interstitial, std::string_view rewarded) {
        // Doubled braces are how the format string writes single ones, while the two empty pairs
        // in brackets take the lists. The short wait lets the new adapters load their ads.
        Ads().OnMediationInfoRecieved(
            200, fmt::format(R"({{"interstitial": [{}], "rewarded": [{}], "interstitial_timer": 7, "admob":
                {{"interstitial_ad_unit_id": "i", "rewarded_video_ad_unit_id": "r", "smart_banner": "b"}}}})",
                             interstitial, rewarded));
        pilot.Wait(0.1);
    }

    std::vector<int> rewards;
};

TEST_F(AdsTest, InterstitialsArePacedAndFollowTheWaterfallWhileTheGameStandsStill) {
    EXPECT_NEAR(Ads().InterstitialTimeLeft(), 300, 3);
    Configure(R"("Admob", "chartboost", "admob")", R"("admob")");
    // The first interstitial follows its own longer delay even after the configuration has
    // arrived; the configured 7 seconds apply from the reset on.
    EXPECT_NEAR(Ads().InterstitialTimeLeft(), 180, 1);
    Ads().ResetInterstitialTime();
    // The two waits end at 6.9 and 7.1 seconds, on either side of the limit of 7.
    pilot.Wait(6.9);
    EXPECT_FALSE(Ads().CanShowInterstitial());
    pilot.Wait(0.2);

    Ads().ShowInterstitial();
    pilot.Wait(10);
    // The capitalised first name is passed over, so the second entry is shown before the third
    // gets its turn.
    EXPECT_EQ(pilot.log.Count("Showing chartboost interstitial..."), 1);
    EXPECT_TRUE(Time::Scale() == 0 && Audio::IsPaused() && Ads().IsShowingShroud());
    // The countdown starts afresh with the ad and stands still under it, so it is exactly 7 even
    // after ten seconds.
    EXPECT_EQ(Ads().InterstitialTimeLeft(), 7);

    pilot.Tap("close");
    pilot.Frame();
    EXPECT_TRUE(Time::Scale() == 1 && !Audio::IsPaused() && !Ads().IsShowingShroud());
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(AdsTest, EveryNetworkPaysOnceForAWholeVideoEvenIfANewConfigurationComesMeanwhile) {
    for (const char* network : {R"("admob")", R"("applovin")", R"("chartboost")"}) {
        SCOPED_TRACE(network);
        Configure("", network);
        // The first video is closed too early and pays nothing, the second is watched to its end
        // and pays 1500.
        for (const double seconds_watched : {4.0, 5.1}) {
            ASSERT_TRUE(Ads().CanShowRewarded());
            Ads().ShowRewarded();
            // The new configuration arrives while the video is open, and must neither lose the
            // reward nor pay it twice.
            Configure("", network);
            pilot.Wait(seconds_watched);
            pilot.Tap("close");
            pilot.Wait(0.1);
            EXPECT_EQ(Time::Scale(), 1);
        }
        // The exchange empties the list, so each network is judged by its own payments only.
        EXPECT_THAT(std::exchange(rewards, {}), ElementsAre(1500));
    }
}

TEST_F(AdsTest, FailedLoadsAreRetriedAfterFiveRealSecondsButNotByADiscardedAdapter) {
    HouseAds::out_of_stock = true;
    Configure("", R"("admob", "applovin")");
    // This replaces the adapters that have just failed. Their pending retries must lapse, which
    // the single Admob request below confirms.
    Configure("", R"("chartboost")");
    HouseAds::out_of_stock = false;
    // With the game's time at 0, a retry can only come from a clock of real time.
    Time::SetScale(0);
    // Together with the wait in Configure this makes 4.8 seconds since the failure, and the next
    // wait brings it to 5.3.
    pilot.Wait(4.7);
    EXPECT_FALSE(Ads().CanShowRewarded() || sight::Shows("Now in the garage"));
    pilot.Wait(0.5);
    EXPECT_TRUE(Ads().CanShowRewarded() && sight::Shows("Now in the garage"));
    EXPECT_EQ(pilot.log.Count("Requesting Admob rewarded"), 1);
    EXPECT_EQ(pilot.log.TakeErrors("failed to load"), 5);
}

TEST_F(AdsTest, ABadAnswerLeavesTheConfigurationAndOnlyAStaleOneIsFetchedAgain) {
    // The bodies are no JSON at all, JSON of the wrong kind, and an object whose list is a string.
    // The later answer with status 500 is not even parsed, so the message comes three times and
    // not four.
    for (const char* body : {"<html>", "[]", R"({"rewarded": "admob"})"}) Ads().OnMediationInfoRecieved(200, body);
    Ads().OnMediationInfoRecieved(500, "{}");
    pilot.Wait(0.1);
    EXPECT_EQ(pilot.log.Count("Could not convert mediation data!"), 3);
    EXPECT_TRUE(Ads().CanShowRewarded());

    // The age adds up over both absences: 0.7 hours is still fresh, and 0.8 is stale although the
    // second absence was short.
    for (const auto& [hours, fetches] : {std::pair(0.7, false), std::pair(0.1, true)}) {
        pilot.SetFocus(false);
        pilot.SkipHours(hours);
        pilot.SetFocus(true);
        EXPECT_EQ(Ads().IsFetching(), fetches);
        pilot.Wait(0.1);
    }
}

TEST_F(AdsTest, ARewardTextIsReadWithADecimalPoint) {
    for (const char* text : {"REWARDAPPROVEDINFO|12.7|Coins", "REWARDAPPROVEDINFO", "REWARDAPPROVEDINFO|12,7"}) {
        AppLovinEvents::instance->onAppLovinEventReceived(text);
        pilot.Frame();
    }
    // The amount 12.7 is cut to 12. The text without an amount and the one with a decimal comma
    // pay nothing and log an error each.
    EXPECT_THAT(rewards, ElementsAre(12));
    EXPECT_EQ(pilot.log.TakeErrors("AppLovin reward failed"), 2);
}

TEST_F(AdsTest, TheBannerFollowsItsSwitchAndThatOfAllAds) {
    const auto banner_shows = [this] {
        pilot.Wait(0.1);
        return sight::Shows("Now in the garage");
    };
    AdmobBanner::SetBannersEnabled(false);
    EXPECT_FALSE(banner_shows());
    AdmobBanner::SetBannersEnabled(true);
    EXPECT_TRUE(banner_shows());
    AdManager::SetAdsEnabled(false);
    // The banner's own switch is still on here, so it is the switch for all ads that hides it,
    // along with the rewarded videos.
    EXPECT_FALSE(banner_shows() || Ads().CanShowRewarded());
}

TEST_F(AdsTest, OnePersistentBannerOfANameLastsThroughSceneLoads) {
    Configure("", "");
    // Each load spawns another banner of the same name, and the one kept from the first visit must
    // win.
    Scenes::Register(99, "Bannered", [] { Scenes::Spawn("Lasting").Add<AdmobBanner>().dontDestroyOnLoad = true; });
    const int requests = pilot.log.Count("Requesting Admob banner...");
    for (int visit = 0; visit < 2; ++visit) {
        Scenes::Load("Bannered");
        pilot.Wait(0.2);
        EXPECT_TRUE(sight::Shows("Now in the garage"));
    }
    // Two visits cause one request, so the second banner gave way before asking for an ad.
    EXPECT_EQ(pilot.log.Count("Requesting Admob banner..."), requests + 1);
}

}  // namespace
}  // namespace zentrail
