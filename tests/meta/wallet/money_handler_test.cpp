#include "meta/wallet/money_handler.h"

#include <climits>

#include "services/analytics/analytics.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

using MoneyHandlerTest = EngineTest;

TEST_F(MoneyHandlerTest, ExperienceGainsEveryLevelThatItReachesAndLeavesTheCoinsUnclaimed) {
    struct Case {
        int level, experience, new_level, left, unclaimed;
    };
    const Case cases[] = {
        {1, 499, 1, 499, 0},       {1, 500, 2, 0, 2000},          {1, 5000, 4, 1800, 9000},
        {12, 11500, 14, 0, 12000}, {99, 20000, 100, 14000, 6000}, {100, 20000, 100, 20000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " with " << c.experience);
        MoneyHandler::SetLevel(c.level);
        MoneyHandler::SetCoins(0);
        MoneyHandler::SetExperience(c.experience);
        EXPECT_EQ(MoneyHandler::Level(), c.new_level);
        EXPECT_EQ(MoneyHandler::Experience(), c.left);
        EXPECT_EQ(MoneyHandler::Coins(), 0);
        MoneyHandler::ClaimLevelUpCoins();
        EXPECT_EQ(MoneyHandler::Coins(), c.unclaimed);
    }
    EXPECT_EQ(*Analytics::lastEventName, "XP_level100");
    EXPECT_EQ(MoneyHandler::NextLevelProgress(), 1);
}

TEST_F(MoneyHandlerTest, EventsCarryTheStoredAmountAndOnlyFollowAChange) {
    std::vector<int> heard;
    for (auto* event : {&MoneyHandler::OnCoinsChanged, &MoneyHandler::OnXPChanged}) {
        (*event)->Add([&heard](int amount) { heard.push_back(amount); });
    }
    MoneyHandler::AddMoney(0, 0, 0);
    MoneyHandler::AddMoney(MoneyHandler::MoneyType::All, 520);
    EXPECT_THAT(heard, testing::ElementsAre(520, 20));
    EXPECT_EQ(MoneyHandler::Bars(), 520);
}

TEST_F(MoneyHandlerTest, SumsStopAtTheLimitAndSurviveARestart) {
    MoneyHandler::SetCoins(INT_MAX - 5);
    MoneyHandler::AddCoins(10);
    MoneyHandler::SetUnclaimedLevelUpCoins(INT_MAX);
    MoneyHandler::AddExperience(500);
    Restart();
    EXPECT_EQ(MoneyHandler::Coins(), INT_MAX);
    EXPECT_EQ(MoneyHandler::UnclaimedLevelUpCoins(), INT_MAX);
}

TEST_F(MoneyHandlerTest, AnUnknownRewardIsLoggedAndPaysNothing) {
    EXPECT_EQ(MoneyHandler::GetEffect("Day2")->MoneyType(), MoneyHandler::MoneyType::All);
    EXPECT_EQ(MoneyHandler::GetEffect("LMSPlace7"), nullptr);
    EXPECT_EQ(log.Count("Get effect: "), 1);
    EXPECT_EQ(log.TakeErrors("LMSPlace7"), 1);
}

}  // namespace
}  // namespace zentrail
