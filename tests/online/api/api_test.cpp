#include "online/api/api.h"

#include <cmath>

#include "engine/core/strings.h"
#include "engine/storage/data_folder.h"
#include "online/api/api_logger.h"
#include "support/await.h"
#include "support/engine_test.h"
#include "support/time_zone.h"

namespace zentrail {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

constexpr auto kGoodLogin = R"({"token":"first-token","user":{"id":"7"},"runtimes":[
    {"level":"Level0-0","runtime":40,"finished":true},{"level":"Level0-0","runtime":99}]})";

class APITest : public EngineTest {
protected:
    APITest() {
        platform.fake_network = [this](const HttpRequest& request) {
            sent = request;
            return answer;
        };
        RunFrames();
    }

    /// The lines of the request log, as saved when the focus is lost.
    std::vector<std::string> SavedLines() {
        APILogger::Save();
        auto lines = Split(DataFolder::Read("apilog.txt"), '\n');
        lines.pop_back();
        return lines;
    }

    API& api = Scenes::Spawn("API").Add<API>("http://game/");
    HttpRequest sent;
    HttpResponse answer{200, kGoodLogin};
};

TEST_F(APITest, ALoginSetsTheTokenForLaterRequestsUntilTheLogout) {
    EXPECT_EQ(Await(api.Login())->id, "7");
    EXPECT_THAT(sent.headers, ElementsAre("Content-Type: application/json; charset=utf-8"));
    EXPECT_EQ(api.Runtimes().at("Level0-0").runtime, 40);

    answer.body = ReplaceAll(kGoodLogin, "first", "second");
    Await(api.Login());
    answer.body = R"({"id":"7"})";
    EXPECT_EQ(Await(api.Logout()), "7");
    EXPECT_THAT(sent.headers, ElementsAre("Token: second-token"));

    Await(api.GetChampionship("a/b", "../c?"));
    EXPECT_EQ(sent.url, "http://game/championships/a%2Fb/%2E%2E%2Fc%3F");
    EXPECT_THAT(sent.headers, IsEmpty());
    EXPECT_FALSE(api.User());
    EXPECT_EQ(api.Runtimes().size(), 1u);
    EXPECT_EQ(log.Count("-token") + log.Count(api.Password()), 0);
}

TEST_F(APITest, ABadLoginAnswerChangesNothing) {
    Await(api.Login());
    for (const char* body :
         {R"({"user":{"id":"8"}})", R"({"token":"t","user":{}})", R"({"token":"t\r\nHost: evil","user":{"id":"8"}})",
          R"({"token":"t","user":{"id":"8"},"runtimes":[5]})"}) {
        answer.body = body;
        EXPECT_FALSE(Await(api.Login())) << body;
        EXPECT_EQ(log.TakeErrors(""), 1) << body;
    }
    EXPECT_EQ(api.Token(), "first-token");
    EXPECT_EQ(api.User()->id, "7");
    EXPECT_EQ(api.Runtimes().size(), 1u);
}

TEST_F(APITest, EveryBadAnswerGivesTheFailureValueAndOneLine) {
    const std::pair<const char*, std::function<bool()>> operations_that_failed[] = {
        {"Login", [&] { return !Await(api.Login()); }},
        {"Logout", [&] { return !Await(api.Logout()); }},
        {"GetUser", [&] { return !Await(api.GetUser("7")); }},
        {"UpdateUser", [&] { return !Await(api.UpdateUser("7", {})); }},
        {"GetAdventure", [&] { return !Await(api.GetAdventure("7", "L")); }},
        {"UpdateAdventure", [&] { return !Await(api.UpdateAdventure("7", "L", 2, {})); }},
        {"GetChampionship", [&] { return !Await(api.GetChampionship("7", "L")); }},
        {"UpdateChampionship", [&] { return !Await(api.UpdateChampionship("7", "L", 2, {})); }},
        {"GetOpponents", [&] { return !Await(api.GetOpponents({})); }},
        {"GetTimeTrial", [&] { return std::isnan(Await(api.GetTimeTrial({}))); }},
        {"GetServerTime", [&] { return Await(api.GetServerTime()).kind == DateTime::Kind::Local; }},
    };
    const HttpResponse bad_answers[] = {
        {.error = "Couldn't connect to server"},
        {500, "<html>Oops</html>"},
        {201, kGoodLogin},
        {200, R"({"id":"7","tok)"},
        {200, R"({"id":7,"token":7,"opponents":7,"runtime":"7","time":7})"},
        {200, "{}"},
    };
    for (const auto& bad : bad_answers) {
        answer = bad;
        for (const auto& [name, failed] : operations_that_failed) {
            SCOPED_TRACE(fmt::format("{} given {} {}", name, bad.status, bad.body));
            const bool may_be_empty =
                std::string_view(name) == "GetOpponents" || std::string_view(name) == "GetTimeTrial";
            const auto lines_before = SavedLines().size();
            EXPECT_EQ(failed(), !(may_be_empty && bad.body == "{}"));
            const auto lines = SavedLines();
            ASSERT_EQ(lines.size(), lines_before + 2);
            EXPECT_THAT(lines[lines_before], EndsWith(fmt::format("] {} requested", name)));
        }
    }
    EXPECT_THAT(api.Runtimes(), IsEmpty());
    log.TakeErrors("");
}

TEST_F(APITest, ARefusalIsLoggedWithItsAddress) {
    answer = {404, R"({"error":"No run"})"};
    Await(api.GetChampionship("7", "L"));
    EXPECT_THAT(SavedLines().back(), EndsWith("] http://game/championships/7/L: No run"));

    answer = {500, "<html>"};
    Await(api.Login());
    EXPECT_THAT(SavedLines().back(), HasSubstr("] http://game/auth/login: JSON"));
    Await(api.UpdateUser("7", {}));
    EXPECT_THAT(SavedLines().back(), HasSubstr("] JSON"));
    EXPECT_EQ(log.TakeErrors("JSON"), 1);
}

TEST_F(APITest, TheRunToBeatIsTheOneThatTheLastLoginReported) {
    Await(api.Login());
    answer.body = R"({"id":"1"})";
    Await(api.UpdateChampionship("7", "Level0-0", 2, {.finished = true, .runtime = 30}));
    Await(api.UpdateChampionship("7", "Level0-1", 2, {.finished = true, .runtime = 30}));
    EXPECT_THAT(api.Runtimes(), ElementsAre(Key("Level0-0")));
    EXPECT_EQ(api.Runtimes().at("Level0-0").runtime, 40);
    EXPECT_TRUE(api.ShouldUpload({"Level0-0", 35, true}));
    EXPECT_TRUE(api.ShouldUpload({"Level0-1", 35, true}));
}

TEST_F(APITest, TheClockFallsBackToThePresentInstantInEveryZone) {
    answer = {503, "{}"};
    for (const char* zone : {"Asia/Tokyo", "America/Los_Angeles"}) {
        const TimeZone in_zone(zone);
        EXPECT_EQ(Await(api.GetServerTime()).ToUtc(), platform.UtcNow()) << zone;
    }
}

TEST_F(APITest, TheRequestLogKeepsItsLastThousandLinesAcrossRuns) {
    const TimeZone in_zone("UTC");
    for (int i = 0; i < 1000; ++i) APILogger::LogFormat("line {}", i);
    Restart();
    APILogger::Log("again");
    const auto lines = SavedLines();
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines.front(), "[2026:6:1-12:0:0] line 1");
    EXPECT_THAT(lines.back(), EndsWith("again"));
}

}  // namespace
}  // namespace zentrail
