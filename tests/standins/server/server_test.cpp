#include "standins/server/server.h"

#include <cmath>

#include <httplib.h>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "online/api/api.h"
#include "standins/server/house_runs.h"
#include "support/await.h"
#include "support/engine_test.h"
#include "support/sample_ghost.h"
#include "support/server_program.h"

namespace zentrail::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The real client and the real server, over loopback.
class ServerTest : public EngineTest {
protected:
    ServerTest() {
        StartServer();
        api = Scenes::Spawn("API").Add<API>(url);
        RunFrames();
    }

    void StartServer() {
        const int port = url.empty() ? 0 : ParseInt(Split(url, ':').back()).value();
        server.reset();
        server.emplace(Options{.data_folder = server_data.path(),
                               .house_runs = server_data.path() / "house",
                               .port = port,
                               .hash_rounds = 10,
                               .clock = [this] { return platform.UtcNow(); }});
        url = server->Url();
    }

    /// Logs in as `name`, whose account is made at its first use, and returns its id.
    std::string LogInAs(const std::string& name) {
        api->InitializeUser(name);
        const auto id = Await(api->Login()).value().id;
        EXPECT_EQ(Await(api->UpdateUser(id, {.name = name})), id);
        return id;
    }

    void Drive(const std::string& name, float runtime) {
        EXPECT_TRUE(Await(api->UpdateChampionship(LogInAs(name), "Level0-1", 2, SampleRun(runtime))));
    }

    std::vector<std::string> Opponents(const std::string& category, int limit, int version = 2) {
        std::vector<std::string> names;
        const auto runs = Await(api->GetOpponents({"Level0-1", version, category, limit}));
        for (const auto& run : runs.value()) {
            EXPECT_EQ(run.data.data, SampleRun(1).data);
            names.push_back(run.user.data.name);
        }
        return names;
    }

    HttpResponse Fetch(std::string method, const std::string& path, std::string body = "") {
        return Await(SendRequest({std::move(method), url + path, {"Token: " + api->Token()}, std::move(body)}));
    }

    TempFolder server_data;
    std::optional<Server> server;
    std::string url;
    Ref<API> api;
};

TEST_F(ServerTest, KeepsAnAccountAndItsSessionAcrossARestart) {
    EXPECT_EQ(Await(api->GetServerTime()).ToString(), platform.UtcNow().ToString());
    const auto id = LogInAs("Ann");
    const API::UserObject::Data profile{"Zoë'; --日本語日本語", {{.car = 3, .engineLevel = 7, .paints = {0, 4}}}};
    EXPECT_EQ(Await(api->UpdateUser(id, profile)), id);

    StartServer();
    EXPECT_EQ(Await(api->GetUser(id))->ToString(), (API::UserObject{id, "Ann", profile}).ToString());
    EXPECT_EQ(Await(api->Login())->data.cars, profile.cars);

    const auto token = api->Token();
    EXPECT_EQ(Await(api->Logout()), id);
    EXPECT_EQ(Await(SendRequest({.url = url + "/users/" + id, .headers = {"Token: " + token}})).status, 401);

    server.reset();
    const auto database = ReadFile(server_data.path() / "server.db");
    EXPECT_THAT(database, HasSubstr("Ann"));
    EXPECT_THAT(database, Not(HasSubstr(api->Password())));
}

TEST_F(ServerTest, KeepsTheBestRunOfEachKindLevelAndVersion) {
    const auto id = LogInAs("Ann");
    const std::string level = "odd/key ..?";
    EXPECT_FALSE(Await(api->GetChampionship(id, level)));

    const std::pair<API::RunData, float> uploads_and_best[] = {{SampleRun(9, false), 9},
                                                               {SampleRun(60), 60},
                                                               {SampleRun(70), 60},
                                                               {SampleRun(5, false), 60},
                                                               {SampleRun(50), 50}};
    for (const auto& [run, best] : uploads_and_best) {
        EXPECT_TRUE(Await(api->UpdateChampionship(id, level, 2, run)));
        EXPECT_EQ(Await(api->GetChampionship(id, level))->data.runtime, best);
    }
    EXPECT_TRUE(Await(api->UpdateChampionship(id, level, 1, SampleRun(10))));
    EXPECT_TRUE(Await(api->UpdateAdventure(id, level, 2, SampleRun(20))));

    EXPECT_EQ(Await(api->GetAdventure(id, level))->data.ToString(), SampleRun(20).ToString());
    EXPECT_EQ(Await(api->GetChampionship(id, level))->data.runtime, 50);
    Await(api->Login());
    EXPECT_EQ(api->Runtimes().at(level).runtime, 50);
}

TEST_F(ServerTest, OpponentsAreOtherPlayersFirstAndThenHouseDrivers) {
    LogInAs("Me");
    EXPECT_THAT(Opponents("easy", 3), ElementsAre());
    EXPECT_TRUE(std::isnan(Await(api->GetTimeTrial({"Level0-1", 2, 2, 0, 0}))));

    const auto ghost = SampleRun(1).Bytes();
    WriteHouseRuns(server_data.path() / "house",
                   {{.level = "Level0-0", .driver = "Elsewhere", .runtime = 99, .ghost = "other"},
                    {.level = "Level0-1", .driver = "Quick", .car = 2, .runtime = 30, .ghost = ghost},
                    {.level = "Level0-1", .driver = "Slow", .car = 2, .runtime = 80, .ghost = ghost}});
    StartServer();
    Drive("Ann", 40);
    Drive("Bob", 60);
    Drive("Me", 50);

    EXPECT_THAT(Opponents("easy", 1), ElementsAre("Bob"));
    EXPECT_THAT(Opponents("easy", 3), ElementsAre("Ann", "Bob", "Bot Slow"));
    EXPECT_THAT(Opponents("hard", 3), ElementsAre("Ann", "Bob", "Bot Quick"));
    EXPECT_THAT(Opponents("random", 5, 3), ElementsAre());
    EXPECT_EQ(Await(api->GetTimeTrial({"Level0-1", 2, 2, 0, 0})), 50);
}

TEST_F(ServerTest, RefusesWhatItMustWithAnErrorRecordAndLivesOn) {
    const auto other = LogInAs("Ann");
    EXPECT_EQ(Await(api->Logout()), other);
    for (const char* path : {"/auth/logout", "/users/1", "/championships/1/L"})
        EXPECT_EQ(Fetch("GET", path).status, 401);
    EXPECT_EQ(Fetch("POST", "/opponents", "{}").status, 401);

    const auto me = LogInAs("Bob");
    const auto my_run = "/championships/" + me + "/L/2";
    auto cut_short = SampleRun(5);
    cut_short.SetBytes(PackGhost(GhostPayload(SampleGhost()).substr(0, 500)));
    const struct {
        const char* method;
        std::string path, body;
        int status;
    } cases[] = {
        {"POST", "/auth/login", R"({"username":"Ann","password":"guess"})", 401},
        {"POST", "/auth/login", R"({"username":"New"})", 400},
        {"POST", "/auth/login", R"({"username":)", 400},
        {"PUT", "/users/" + other, R"({"name":"Owned"})", 403},
        {"PUT", "/users/" + me, R"({"name":"Fifteen letters"})", 400},
        {"PUT", "/championships/" + other + "/L/2", SampleRun(5).ToString(), 403},
        {"PUT", "/adventures/" + other + "/L/2", SampleRun(5).ToString(), 403},
        {"PUT", my_run, SampleRun(0).ToString(), 400},
        {"PUT", my_run, SampleRun(INFINITY).ToString(), 400},
        {"PUT", my_run, R"({"data":"not a ghost","runtime":5})", 400},
        {"PUT", my_run, cut_short.ToString(), 400},
        {"PUT", my_run, std::string(200'000, '['), 400},
        {"PUT", my_run, std::string(3'000'000, ' '), 413},
        {"POST", "/opponents", R"({"category":"tame"})", 400},
        {"GET", "/users/99", "", 404},
        {"GET", "/nowhere", "", 404},
        {"BREW", "/", "", 400},
    };
    for (const auto& [method, path, body, status] : cases) {
        SCOPED_TRACE(path + " " + body.substr(0, 40));
        const auto response = Fetch(method, path, body);
        EXPECT_EQ(response.status, status);
        EXPECT_NE(API::FromJson<API::ErrorResponse>(response.body).error, "");
    }
    EXPECT_EQ(Await(api->GetUser(other))->data.name, "Ann");
    EXPECT_FALSE(Await(api->GetChampionship(me, "L")));
}

TEST_F(ServerTest, LimitsABodyThatArrivesCompressed) {
    httplib::Client client(url);
    client.set_compress(true);
    const auto reply = client.Put("/users/1", std::string(3'000'000, ' '), "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 413);
}

TEST_F(ServerTest, ServesTheMediationConfigurationWithAnyKeyAndSecret) {
    for (const char* path : {"/api/mediation/1//", "/api/mediation/1/key/secret"}) {
        EXPECT_EQ(Json::Parse(Fetch("GET", path).body, path)["rewarded"].Items().size(), 3u);
    }
}

TEST_F(ServerTest, StartsAfreshBesideDamagedFilesButNotOnATakenPort) {
    EXPECT_THROW(Server({.data_folder = data.path(), .port = ParseInt(Split(url, ':').back()).value()}), Error);

    server.reset();
    for (const char* file : {"server.db", "house"}) ReplaceFile(server_data.path() / file, std::string(5000, 'x'));
    StartServer();
    LogInAs("Ann");
    EXPECT_EQ(log.TakeErrors("server.db.bad"), 1);
    EXPECT_EQ(log.TakeErrors("house runs"), 1);
}

TEST_F(ServerTest, TheProgramLosesNoAcknowledgedRunWhenKilled) {
    server.reset();
    std::optional<ServerProgram> program(std::in_place, server_data.path(), ReplaceAll(url, "http://", ""));

    api->InitializeUser("Ann");
    const auto id = Await(api->Login()).value_or(API::UserObject()).id;
    EXPECT_TRUE(Await(api->UpdateChampionship(id, "Level0-1", 2, SampleRun(42))));
    program.reset();

    StartServer();
    EXPECT_EQ(Await(api->GetChampionship(id, "Level0-1")).value().data.runtime, 42);
}

}  // namespace
}  // namespace zentrail::server
