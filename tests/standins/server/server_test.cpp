/*
 * Runs the API client, raw HTTP requests and bare sockets against a server on loopback, which
 * lives in this process or, in some tests, is the built program. The fixture keeps one data folder
 * and one port across restarts, so a test can stop the server, read or change its database, start
 * it again and go on with the same client and tokens. A test that opens the database itself, or
 * starts the program on the fixture's port, first resets the server in this process. Refusals are
 * checked twice over: by the status of the answer and by what is stored afterwards.
 */
#include "standins/server/server.h"

#include <cmath>

#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "content/data/car_catalog.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "meta/garage/upgrade_car.h"
#include "online/account/name_check.h"
#include "online/api/api.h"
#include "standins/server/database.h"
#include "standins/server/house_runs.h"
#include "standins/server/run_checks.h"
#include "standins/server/store.h"
#include "support/await.h"
#include "support/engine_test.h"
#include "support/name_cases.h"
#include "support/sample_ghost.h"
#include "support/server_program.h"

namespace zentrail::server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

/// The real client and the real server, over loopback.
class ServerTest : public EngineTest {
protected:
    // The server comes first, since the client is built with its address, and that is known only
    // once a port has been taken.
    ServerTest() {
        StartServer();
        api = Scenes::Spawn("API").Add<API>(url);
        RunFrames();
    }

    // Starts the server, or ends the running one and starts another on the same data. The first
    // call passes port 0, for which the system picks a free one; later calls take the port from
    // the end of `url`, so that a client made earlier still finds the server. `adjust` runs after
    // the defaults are set and can replace any of them.
    void StartServer(const std::function<void(Options&)>& adjust = {}) {
        const int port = url.empty() ? 0 : ParseInt(Split(url, ':').back()).value();
        server.reset();
        // Ten rounds make password hashing quick. The clock is the test platform's, so the
        // server's time can be compared with it exactly.
        Options options{.data_folder = server_data.path(),
                        .house_runs = server_data.path() / "house",
                        .port = port,
                        .hash_rounds = 10,
                        .clock = [this] { return platform.UtcNow(); }};
        if (adjust) adjust(options);
        server.emplace(std::move(options));
        url = server->Url();
    }

    /// Logs in as `name`, whose account is made at its first use, and returns its id.
    std::string LogInAs(const std::string& name) {
        api->InitializeUser(name);
        const auto id = Await(api->Login()).value().id;
        // The name in the profile is kept apart from the login name, and it is the one that
        // opponents are listed under, so it has to be set as well.
        EXPECT_EQ(Await(api->UpdateUser(id, {.name = name})), id);
        return id;
    }

    /// A run that the game drove itself on that level, from those that it ships, which the server keeps.
    static std::optional<API::RunData> DrivenRun(std::string_view level) {
        for (const HouseRun& house : HouseRuns(ShippedHouseRuns()).ReadAll()) {
            const API::RunData run = house.AsUpload();
            // A shipped run with which the server's own check finds a problem is passed over, so a
            // test that spoils the result knows that the spoiling is what gets it refused.
            if (house.level == level && !ProblemWithRun(run, level)) return run;
        }
        return std::nullopt;
    }

    // Uploads a championship run of `runtime` seconds on Level0-1. The client stays logged in as
    // `name` afterwards, so a test that needs another player's token must take it before this
    // call, or log that player in again.
    void Drive(const std::string& name, float runtime) {
        EXPECT_TRUE(Await(api->UpdateChampionship(LogInAs(name), "Level0-1", 2, SampleRun(runtime))));
    }

    // Asks as whoever is logged in at the moment and keeps the order of the answer, which the
    // tests compare too. Every ghost on offer must unpack, whether it comes from a player or from
    // a house driver.
    std::vector<std::string> Opponents(const std::string& category, int limit, int version = 2) {
        std::vector<std::string> names;
        const auto runs = Await(api->GetOpponents({"Level0-1", version, category, limit}));
        for (const auto& run : runs.value()) {
            EXPECT_NO_THROW(UnpackGhost(run.data.Bytes()));
            names.push_back(run.user.data.name);
        }
        return names;
    }

    // Sends a request as it is given, for what the client would not send itself. An empty `token`
    // stands for the one that the client holds now; a test that acts for an earlier player passes
    // that player's.
    HttpResponse Fetch(std::string method, const std::string& path, std::string body = "", std::string token = "") {
        if (token.empty()) token = api->Token();
        return Await(SendRequest({std::move(method), url + path, {"Token: " + token}, std::move(body)}));
    }

    /// The names and times of the opponents that the holder of `token` is offered on the first track.
    std::vector<std::string> FieldSeenWith(const std::string& token) {
        // Twelve is more than the other players' runs in any of these tests, so the draw has room
        // for all of them. Their order is left to chance, hence the sorting below.
        const auto reply =
            Fetch("POST", "/opponents", API::ToJson(API::GetOpponentsRequest{"Level0-1", 2, "random", 12}), token);
        std::vector<std::string> field;
        for (const auto& run : API::FromJson<API::GetOpponentsResponse>(reply.body).opponents) {
            field.push_back(fmt::format("{} {}", run.user.data.name, run.data.runtime));
        }
        std::ranges::sort(field);
        return field;
    }

    int Port() const { return ParseInt(Split(url, ':').back()).value(); }

    // Declared before the server and so destroyed after it: the server closes its files while the
    // folder is still there.
    TempFolder server_data;
    std::optional<Server> server;
    std::string url;
    Ref<API> api;
};

TEST_F(ServerTest, KeepsAnAccountAndItsSessionAcrossARestart) {
    EXPECT_EQ(Await(api->GetServerTime()).ToString(), platform.UtcNow().ToString());
    const auto id = LogInAs("Ann");
    // The quote, the semicolon and the two dashes would break an SQL statement put together from
    // text, and the other letters take several bytes each. All of it must come back unchanged.
    const API::UserObject::Data profile{"Zoë'; --日本語日本語", {{.car = 3, .engineLevel = 7, .paints = {0, 4}}}};
    EXPECT_EQ(Await(api->UpdateUser(id, profile)), id);

    StartServer();
    // This request comes before the next login, so the session has to outlive the restart as well
    // as the account does.
    EXPECT_EQ(Await(api->GetUser(id))->ToString(), (API::UserObject{id, "Ann", profile}).ToString());
    EXPECT_EQ(Await(api->Login())->data.cars, profile.cars);

    // Taken before the logout, to show that the server itself has ended the session, rather than
    // that the client has merely forgotten its token.
    const auto token = api->Token();
    EXPECT_EQ(Await(api->Logout()), id);
    EXPECT_EQ(Await(SendRequest({.url = url + "/users/" + id, .headers = {"Token: " + token}})).status, 401);

    server.reset();
    const auto database = ReadFile(server_data.path() / "server.db");
    // Finding the name shows that text in this file can be found by such a search; without that,
    // the missing password would prove nothing.
    EXPECT_THAT(database, HasSubstr("Ann"));
    EXPECT_THAT(database, Not(HasSubstr(api->Password())));
}

TEST_F(ServerTest, KeepsTheBestRunOfEachKindAndLevel) {
    const auto id = LogInAs("Ann");
    const std::string level = "Level3_lms";
    EXPECT_FALSE(Await(api->GetChampionship(id, level)));

    // Finishing counts before time. The finished 90 replaces the unfinished 9 although it took
    // longer, and the unfinished 5 does not replace the 90. Among finished runs the shorter one
    // stays: 100 changes nothing, 80 does. An upload that is not kept is still answered as a
    // success.
    const std::pair<API::RunData, float> uploads_and_best[] = {{SampleRun(9, false, level), 9},
                                                               {SampleRun(90, true, level), 90},
                                                               {SampleRun(100, true, level), 90},
                                                               {SampleRun(5, false, level), 90},
                                                               {SampleRun(80, true, level), 80}};
    for (const auto& [run, best] : uploads_and_best) {
        EXPECT_TRUE(Await(api->UpdateChampionship(id, level, 2, run)));
        EXPECT_EQ(Await(api->GetChampionship(id, level))->data.runtime, best);
    }
    EXPECT_TRUE(Await(api->UpdateAdventure(id, level, 2, SampleRun(70, true, level))));

    EXPECT_EQ(Await(api->GetAdventure(id, level))->data.ToString(), SampleRun(70, true, level).ToString());
    EXPECT_EQ(Await(api->GetChampionship(id, level))->data.runtime, 80);
    // The list of best times is read after a new login. It must give the championship's 80 and not
    // the 70 of the adventure on the same level.
    Await(api->Login());
    EXPECT_EQ(api->Runtimes().at(level).runtime, 80);
}

TEST_F(ServerTest, OpponentsAreOtherPlayersFirstAndThenHouseDrivers) {
    LogInAs("Me");
    // With no runs stored there is nobody to offer and no time to beat; the client reports the
    // latter as NaN.
    EXPECT_THAT(Opponents("easy", 3), ElementsAre());
    EXPECT_TRUE(std::isnan(Await(api->GetTimeTrial({"Level0-1", 2, 2, 0, 0}))));

    const auto ghost = SampleRun(1).Bytes();
    // One driver is on another level and must never be offered; the other two lie on either side
    // of the players' times below.
    WriteHouseRuns(server_data.path() / "house",
                   {{.level = "Level0-0", .driver = "Elsewhere", .runtime = 99, .ghost = "other"},
                    {.level = "Level0-1", .driver = "Quick", .car = 2, .runtime = 30, .ghost = ghost},
                    {.level = "Level0-1", .driver = "Slow", .car = 2, .runtime = 80, .ghost = ghost}});
    // A restart, so that the server reads the house runs just written.
    StartServer();
    Drive("Ann", 40);
    Drive("Bob", 60);
    // Uploaded last, so that the questions below are asked as this player, whose own run must not
    // be among the opponents.
    Drive("Me", 50);

    // With one place to fill, the slower of the two players is the easy choice, even though a
    // house driver is slower still. With three places both players are in, and a driver fills the
    // one left: the slow one for easy, the quick one for hard.
    EXPECT_THAT(Opponents("easy", 1), ElementsAre("Bob"));
    EXPECT_THAT(Opponents("easy", 3), ElementsAre("Ann", "Bob", "Bot Slow"));
    EXPECT_THAT(Opponents("hard", 3), ElementsAre("Ann", "Bob", "Bot Quick"));
    EXPECT_THAT(Opponents("random", 5, 3), ElementsAre());
    // The middle of the players' 40, 50 and 60; the drivers' 30 and 80 would not shift it.
    EXPECT_EQ(Await(api->GetTimeTrial({"Level0-1", 2, 2, 0, 0})), 50);
}

TEST_F(ServerTest, RefusesWhatItMustWithAnErrorRecordAndLivesOn) {
    // Leaves behind an account that is not the client's own, for the cases below to reach for, and
    // then a client without a session.
    const auto other = LogInAs("Ann");
    EXPECT_EQ(Await(api->Logout()), other);
    for (const char* path : {"/auth/logout", "/users/1", "/championships/1/L"})
        EXPECT_EQ(Fetch("GET", path).status, 401);
    EXPECT_EQ(Fetch("POST", "/opponents", "{}").status, 401);

    const auto me = LogInAs("Bob");
    const auto my_run = "/championships/" + me + "/Level0-1/2";
    // The statuses tell the reasons apart: 401 for a login that fails, 403 for another player's
    // data, 400 for a body that cannot be used, 404 for what does not exist and 413 for a body
    // that is too large. The 200'000 brackets are within the size limit but nested so deeply that
    // a parser that calls itself for each level could run out of stack.
    const struct {
        const char* method;
        std::string path, body;
        int status;
    } cases[] = {
        {"POST", "/auth/login", R"({"username":"Ann","password":"guess"})", 401},
        {"POST", "/auth/login", R"({"username":"New"})", 400},
        {"POST", "/auth/login", R"({"username":)", 400},
        {"PUT", "/users/" + other, R"({"name":"Owned"})", 403},
        {"PUT", "/users/" + me, R"({"name":"Fifteen letters","cars":[]})", 400},
        {"PUT", "/users/" + me, "{}", 400},
        {"PUT", "/users/" + me, R"({"name":"Bobby"})", 400},
        {"PUT", "/users/" + me, R"({"cars":[]})", 400},
        {"PUT", "/users/" + me, R"({"name":null,"cars":[]})", 400},
        {"PUT", "/users/" + me, "[]", 400},
        {"PUT", "/championships/" + other + "/Level0-1/2", SampleRun(5).ToString(), 403},
        {"PUT", "/adventures/" + other + "/Level0-1/2", SampleRun(5).ToString(), 403},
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
    // A refusal must not be a change that was made and then reported as an error: nobody is called
    // Owned or Bobby, and no run was stored.
    EXPECT_EQ(Await(api->GetUser(other))->data.name, "Ann");
    EXPECT_EQ(Await(api->GetUser(me))->data.name, "Bob");
    EXPECT_FALSE(Await(api->GetChampionship(me, "Level0-1")));
}

TEST_F(ServerTest, RefusesANameThatWouldSpoilOtherPlayersScreensOrLogs) {
    const auto me = LogInAs("Bob");
    const auto bob_token = api->Token();
    // Bytes as they are, so that a name that is not UTF-8 reaches the server too, which finds the body no JSON.
    const auto put_name = [&](std::string_view name) {
        std::string body = R"({"name":")";
        for (const char c : name) {
            const bool is_escaped = static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
            body += is_escaped ? fmt::format("\\u{:04x}", c) : std::string(1, c);
        }
        return Fetch("PUT", "/users/" + me, body + R"(","cars":[]})", bob_token);
    };
    std::vector<std::string> refused = name_cases::kBlankNames;
    for (const auto& refusal : name_cases::kRefusedNames) refused.push_back(refusal.name);
    for (const std::string& name : refused) {
        SCOPED_TRACE(LoggedName(name));
        const auto reply = put_name(name);
        EXPECT_EQ(reply.status, 400);
        EXPECT_THAT(API::FromJson<API::ErrorResponse>(reply.body).error, HasSubstr("name"));
        // Read back after each refusal, so that a name that was stored in spite of the 400 shows
        // up at the case that did it.
        EXPECT_EQ(Await(api->GetUser(me))->data.name, "Bob");
    }
    std::vector<std::string> kept = name_cases::kHonestNames;
    for (const auto& typed : name_cases::kTypedNames) kept.push_back(typed.Whole());
    for (const std::string& name : kept) {
        SCOPED_TRACE(name);
        EXPECT_EQ(put_name(name).status, 200);
        // Accepting is not enough: the name must come back byte for byte, neither trimmed nor
        // rewritten.
        EXPECT_EQ(Await(api->GetUser(me))->data.name, name);
    }
}

TEST_F(ServerTest, RefusesRunsThatTheGameNeverUploadsAndKeepsEveryonesRaces) {
    // This player uploads nothing and serves as the onlooker, to whom the runs of both others are
    // offered.
    LogInAs("Cy");
    const auto cy_token = api->Token();
    Drive("Bob", 30);
    const auto ann = LogInAs("Ann");
    EXPECT_TRUE(Await(api->UpdateChampionship(ann, "Level0-1", 2, SampleRun(27))));
    const auto field = FieldSeenWith(cy_token);
    ASSERT_THAT(field, ElementsAre("Ann 27", "Bob 30"));

    // Changes the claimed time and leaves the recording alone, so the two disagree unless
    // `ghost_of` fits the new time.
    const auto with_time = [](float runtime, const API::RunData& ghost_of = SampleRun(27)) {
        auto run = ghost_of;
        run.runtime = runtime;
        return run.ToString();
    };
    // Changes the packed recording and leaves the claims alone.
    const auto with_ghost = [](const std::string& container) {
        auto run = SampleRun(27);
        run.SetBytes(container);
        return run.ToString();
    };
    // Spoils the drive before it is packed, so that the container is sound and the fault lies in
    // the recording itself. The claimed time is a parameter because some of these drives end
    // earlier.
    const auto with_drive = [](float runtime, const std::function<void(GhostData&)>& spoil) {
        auto drive = SampleDrive(27);
        spoil(drive);
        auto run = SampleRun(27);
        run.runtime = runtime;
        run.SetBytes(PackGhost(GhostPayload(drive)));
        return run.ToString();
    };
    // Moves the car along the track from one frame to the last, which leaves a single jump: from
    // frame 100 on by 300 m, it covers that distance between two neighbouring samples.
    const auto move_from = [](std::size_t first, float metres) {
        return [=](GhostData& drive) {
            for (std::size_t i = first; i < drive.frames.size(); ++i) {
                for (auto& part : drive.frames[i].states) part.position.x += metres;
            }
        };
    };
    // Across the finish at 26.5 s, rolling to a stop at 28 s, then at rest for 2 s while the recording goes on.
    auto braked = SampleRun(26.5f);
    auto standing = SampleDrive(26.5f);
    // Adds 3.5 s in steps of 100 ms. The first step is 1.4 m, and each is 0.1 m shorter than the
    // one before, so the car rolls 10.5 m in all. From the fifteenth step, at 28 s, it stands
    // still, and the recording ends at 30 s.
    for (int i = 1; i <= 35; ++i) {
        auto next = standing.frames.back();
        next.timestamp += 100;
        for (auto& part : next.states) part.position.x += static_cast<float>(std::max(15 - i, 0)) / 10;
        standing.frames.push_back(next);
    }
    braked.SetBytes(PackGhost(GhostPayload(standing)));

    // Hands over both the claims and the drive. A value changed in both still agrees and has to be
    // refused for itself, while one changed in a single place is refused because the two differ.
    const auto with_parts = [](const std::function<void(API::RunData&, GhostData&)>& spoil) {
        auto run = SampleRun(27);
        auto drive = SampleDrive(27);
        spoil(run, drive);
        run.SetBytes(PackGhost(GhostPayload(drive)));
        return run.ToString();
    };
    // Indices count from 0, so each of these sizes is the first index past the end of its list,
    // the smallest one that must be refused.
    const int cars = static_cast<int>(Cars().size());
    const int paints_of_the_car = static_cast<int>(Cars()[2].paints.size());
    const int wheels = static_cast<int>(Wheels().size());
    // A run that the game drove, spoiled in what it shows of the car's motion.
    const auto driven = DrivenRun("Level0-1");
    ASSERT_TRUE(driven);
    const auto with_motion = [&](const std::function<void(GhostData&)>& spoil) {
        // Starts from a real drive over the hills, so that nothing but the spoiled motion can be
        // the reason for a refusal.
        GhostData drive = RaceableGhost(driven->Bytes());
        spoil(drive);
        auto run = *driven;
        run.SetBytes(PackGhost(GhostPayload(drive)));
        return run.ToString();
    };
    const auto raised = [](float metres) {
        return [=](GhostData& drive) {
            for (auto& frame : drive.frames) {
                for (auto& part : frame.states) part.position.y += metres;
            }
        };
    };
    // A car on the road that the game's track data gives, at the place `x` gives for each time.
    const auto on_the_road = [](const std::function<float(float)>& x, float seconds, float runtime, bool finished) {
        std::vector<GhostFrame> frames;
        // One frame for every tenth of a second, both ends included: 8 s give 81 frames. Rounding
        // keeps the last frame when the product falls just below a whole number, as 14.3 times 10
        // may in floating point.
        for (int i = 0; i <= std::lround(seconds * 10); ++i) {
            const float time = static_cast<float>(i) / 10;
            frames.emplace_back(time * 1000).states = OnTheRoad(Track(0).profile, x(time));
        }
        // The claimed time is given apart from the recording's length, since a recording may go on
        // after the finish.
        API::RunData run{.platform = "Linux", .finished = finished, .car = 2, .runtime = runtime};
        run.SetBytes(PackGhost(GhostPayload({"Ann", 0, 2, 0, 0, runtime, std::move(frames)})));
        return run.ToString();
    };
    const auto [start, finish] = StartAndFinish("Level0-1");
    // At rest for a second, then at 45 m/s from one sample to the next.
    const auto leaps = [start](float time) { return time < 1 ? start : start + 45 * (time - 1); };
    // Gaining 15 m/s each second up to 49.5 m/s, across the finish line in 11.8 s, then at rest there.
    const auto flies = [start, finish](float time) {
        // Both parts meet at 3.3 s: 7.5 times 3.3 squared is 81.675 m, and the speed there is 15
        // times 3.3, or 49.5 m/s. A gap between them would be a jump, and the run might then be
        // refused for that instead of for its time.
        const float x = time < 3.3f ? start + 7.5f * time * time : start + 81.675f + 49.5f * (time - 3.3f);
        return std::min(x, finish + 1);
    };
    // Straight and level at 84 m/s through the hills, the body 5 m up and the wheels 4.5 m.
    auto level = SampleDrive(6);
    for (auto& frame : level.frames) {
        const float x = start + 84 * frame.timestamp / 1000;
        frame.states = {{{x, 5}, 0}, {{x - 2, 4.5f}, 0}, {{x + 2, 4.5f}, 0}};
    }
    auto straight = SampleRun(6);
    straight.SetBytes(PackGhost(GhostPayload(level)));

    const auto ghost = GhostPayload(SampleDrive(27));
    // Sound in every way but its version number.
    auto later = SampleDrive(27);
    later.version = 3;
    const auto my_run = "/championships/" + ann + "/";
    // The start of each place is the same path, so a row gives the level and the version, and then
    // the body. An empty reason is found in any text, so a row without one asks for some error,
    // while the others ask for that very reason.
    const struct {
        std::string place, body, reason = "";
    } uploads[] = {
        {"Level0-1/2", ReplaceAll(with_time(27), "\"runtime\":27", "\"runtime\":3.4e38")},
        {"Level0-1/2", ReplaceAll(with_time(27), "\"runtime\":27", "\"runtime\":3.4028235e38")},
        {"Level0-1/2", ReplaceAll(with_time(27), "\"runtime\":27", "\"runtime\":1e39")},
        {"Level0-1/2", ReplaceAll(with_time(27), "\"runtime\":27", "\"runtime\":NaN")},
        {"Level0-1/2", with_time(-5)},
        {"Level0-1/2", with_time(0)},
        {"Level0-1/2", with_time(86'401)},
        {"Level0-1/2", with_time(0.001f)},
        {"Level0-1/2", with_time(28.2f)},
        {"Level0-1/2", with_time(15.5f)},
        {"Level0-1/2", with_time(24.5f, braked)},
        {"Level0-1/2", with_ghost(PackGhost(ghost) + "x")},
        {"Level0-1/2", with_ghost(PackGhost(ghost + std::string(3 << 20, '\0')))},
        {"Level0-1/2", with_ghost(PackGhost(GhostPayload(SampleGhost(0))))},
        {"Level0-1/2", with_ghost(PackGhost(GhostPayload(later)))},
        {"Level0-1/2", with_ghost("not a ghost")},
        {"Level0-1/2", with_ghost(PackGhost(ghost + std::string(1 << 20, '\0')))},
        {"Level0-1/2",
         with_drive(0.05f, [](GhostData& drive) { drive.frames.erase(drive.frames.begin() + 1, drive.frames.end()); })},
        {"Level0-1/2", with_drive(27, move_from(100, 300))},
        {"Level0-1/2", with_drive(27, [](GhostData& drive) { std::swap(drive.frames[100], drive.frames[101]); })},
        {"Level0-1/2", with_drive(27,
                                  [](GhostData& drive) {
                                      // A drive of 54 s with its timestamps halved: it lasts 27 s
                                      // as claimed and covers the same road, at twice the speed.
                                      drive = SampleDrive(54);
                                      for (auto& frame : drive.frames) frame.timestamp /= 2;
                                  })},
        {"Level0-1/2", with_drive(27, [](GhostData& drive) { drive = SampleDrive(27, false); })},
        {"Level0-1/2", SampleRun(4.6f).ToString()},
        {"Level0-1/2", with_drive(1.1f,
                                  [](GhostData& drive) {
                                      // Keeps the last 12 frames, which span 1.1 s, and moves them
                                      // to start at 0: the first of them was at 25'900 ms. The car
                                      // does cross the finish, but the drive up to it is missing.
                                      drive.frames.erase(drive.frames.begin(), drive.frames.end() - 12);
                                      for (auto& frame : drive.frames) frame.timestamp -= 25'900;
                                  })},
        {"Level0-1/2", with_time(26)},
        {"Level0-1/1", with_time(26)},
        {"Level0-1/3", with_time(26)},
        {"Level8-0/2", with_time(26)},
        {"Level0-3/2", with_time(26)},
        {"Level0_LMS/2", with_time(26)},
        {"level0-1/2", with_time(26)},
        {"Level1000-0/2", with_time(26)},
        {"Level0-1%20/2", with_time(26)},
        // Values and parts that the game's catalogue does not have.
        {"Level0-1/2", with_parts([](auto& run, auto&) {
             // The drive keeps its own car, so these values are wrong in the claims alone.
             run.car = -7;
             run.engine = 999;
             run.control = -3;
         })},
        {"Level0-1/2", with_parts([=](auto& run, auto& drive) { run.car = drive.car = cars; })},
        {"Level0-1/2", with_parts([](auto& run, auto& drive) { run.car = drive.car = -1; })},
        {"Level0-1/2", with_parts([](auto& run, auto&) { run.engine = UpgradeCar::kMaxLevel + 1; })},
        {"Level0-1/2", with_parts([](auto& run, auto&) { run.control = -1; })},
        {"Level0-1/2", with_parts([](auto&, auto& drive) { drive.car = 3; })},
        {"Level0-1/2", with_parts([=](auto&, auto& drive) { drive.paint = paints_of_the_car; })},
        {"Level0-1/2", with_parts([](auto&, auto& drive) { drive.paint = -1; })},
        {"Level0-1/2", with_parts([=](auto&, auto& drive) { drive.wheel = wheels; })},
        {"Level0-1/2", with_parts([](auto&, auto& drive) { drive.wheel = -1; })},
        {"Level0-1/2", with_parts([](auto&, auto& drive) {
             // A frame holds the body and two wheels; here one part is missing, and in the next
             // row there is one too many.
             for (auto& frame : drive.frames) frame.states.pop_back();
         })},
        {"Level0-1/2", with_parts([](auto&, auto& drive) {
             for (auto& frame : drive.frames) frame.states.push_back(frame.states[0]);
         })},
        {"Level0-1/2", SampleRun(kLongestRun + 10, false).ToString(), "longer than any tank lasts"},
        {"Level0-1/2", with_motion(raised(-1)), "under the ground"},
        {"Level0-1/2", with_motion(raised(10)), "floats in the air"},
        {"Level0-1/2", with_motion([](GhostData& drive) {
             // Raises one wheel by 1.6 m and leaves the body and the other wheel where they were.
             for (auto& frame : drive.frames) frame.states[2].position.y += 1.6f;
         }),
         "comes apart"},
        {"Level0-1/2", on_the_road(leaps, 8, 8, false), "gains speed faster"},
        {"Level0-1/2", on_the_road(flies, 14.3f, 11.8f, true), "shorter than any car"},
        {"Level0-1/2", straight.ToString()},
    };
    for (const auto& [place, body, reason] : uploads) {
        SCOPED_TRACE(place + " " + body.substr(body.find("\"runtime\""), 30));
        const auto reply = Fetch("PUT", my_run + place, body);
        EXPECT_EQ(reply.status, 400);
        const auto error = API::FromJson<API::ErrorResponse>(reply.body).error;
        EXPECT_NE(error, "");
        EXPECT_THAT(error, HasSubstr(reason));
        // Many of the bodies claim 26 s, which would beat the 27, so a run stored by mistake would
        // show here and in the field that the onlooker sees.
        EXPECT_EQ(Await(api->GetChampionship(ann, "Level0-1")).value().data.runtime, 27);
        EXPECT_EQ(FieldSeenWith(cy_token), field);
    }

    // The recording goes on for a while after the finish, as the car comes to rest.
    const auto coming_to_rest = API::FromJson<API::RunData>(with_time(26.5f, braked));
    // The claim fits the moment of crossing the line, not the end of the recording at 30 s. The
    // same recording with a claim of 24.5 s is among the refused ones above.
    EXPECT_TRUE(Await(api->UpdateChampionship(ann, "Level0-1", 2, coming_to_rest)));
    EXPECT_THAT(FieldSeenWith(cy_token), ElementsAre("Ann 26.5", "Bob 30"));
}

TEST_F(ServerTest, KeepsARunInEveryCarOfTheGameInItsLastPaintOnTheLastWheel) {
    const auto ann = LogInAs("Ann");
    for (int car = 0; car < std::ssize(Cars()); ++car) {
        SCOPED_TRACE(car);
        // Each car is a second faster than the one before. Otherwise the server would keep the
        // earlier run as the better one, and the last check of the loop would read back the wrong
        // car.
        const float runtime = 40.0f - static_cast<float>(car);
        auto drive = SampleDrive(runtime);
        // The sample's wheels are of 1 m, and a car with larger ones stands as high as they are.
        const float lift = std::max(Cars()[car].back_wheel.radius, Cars()[car].front_wheel.radius) - 1;
        for (auto& frame : drive.frames) {
            // A car with smaller wheels is left at the sample's height rather than lowered.
            for (auto& part : frame.states) part.position.y += std::max(lift, 0.0f);
        }
        drive.car = car;
        drive.paint = static_cast<int>(Cars()[car].paints.size()) - 1;
        drive.wheel = static_cast<int>(Wheels().size()) - 1;
        auto run = SampleRun(runtime);
        run.car = car;
        // Takes turns between the two ends of the range of upgrades, full for even cars and none
        // for odd ones, so that both limits are shown to be allowed.
        run.engine = run.control = car % 2 == 0 ? UpgradeCar::kMaxLevel : 0;
        run.SetBytes(PackGhost(GhostPayload(drive)));
        EXPECT_TRUE(Await(api->UpdateChampionship(ann, "Level0-1", 2, run)));
        EXPECT_EQ(Await(api->GetChampionship(ann, "Level0-1")).value().data.car, car);
    }
}

TEST_F(ServerTest, RefusesARunFromAPlatformThatTheGameDoesNotName) {
    const auto ann = LogInAs("Ann");
    // Near misses first: another case, a space at the end, and other names. The length given for
    // the one with a zero byte keeps that byte, where a plain literal would end before it. The
    // last one is long and full of characters that would upset a terminal.
    const std::string names[] = {
        "",
        "linux",
        "Linux ",
        "Android",
        "House",
        std::string("Linux\0", 6),
        "\x1b[2J" + std::string(20'000, 'x') + "\u202E",
    };
    for (const auto& name : names) {
        SCOPED_TRACE(LoggedName(name.substr(0, 20)));
        auto run = SampleRun(30);
        run.platform = name;
        const auto reply = Fetch("PUT", "/championships/" + ann + "/Level0-1/2", run.ToString());
        EXPECT_EQ(reply.status, 400);
        EXPECT_THAT(API::FromJson<API::ErrorResponse>(reply.body).error, HasSubstr("platform"));
    }
    EXPECT_FALSE(Await(api->GetChampionship(ann, "Level0-1")));

    auto run = SampleRun(30);
    // The name that the game itself sends on this machine must be among those accepted.
    run.platform = Platform::Current().Device().system;
    EXPECT_TRUE(Await(api->UpdateChampionship(ann, "Level0-1", 2, run)));
    EXPECT_EQ(Await(api->GetChampionship(ann, "Level0-1")).value().data.platform, run.platform);
}

TEST_F(ServerTest, LogsARefusedRunWithItsReasonItsAccountAndTheAddressThatSentIt) {
    const auto ann = LogInAs("Ann");
    auto run = SampleRun(30);
    run.car = -7;
    httplib::Client client(url);
    // Sends from another loopback address than usual, so that the address in the log must come
    // from this connection.
    client.set_interface("127.0.0.2");
    const auto reply = client.Put("/championships/" + ann + "/Level0-1/2", {{"Token", api->Token()}}, run.ToString(),
                                  "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 400);
    EXPECT_EQ(log.Count(fmt::format("Server: refused a run from 127.0.0.2 for account {} (Ann): The run's car is not "
                                    "one of the game's cars",
                                    ann)),
              1);
}

TEST_F(ServerTest, ServesTheSoundRunsOfADatabaseThatAnOlderServerFilledWithBadOnes) {
    Drive("Ann", 27);
    Drive("Bob", 30);
    Drive("Dan", 35);
    LogInAs("Cy");
    const auto cy_token = api->Token();
    // Stopped, so that the file can be changed behind the server's back, past the checks that an
    // upload would meet.
    server.reset();
    {
        Database database(server_data.path() / "server.db", "");
        database.Execute("UPDATE runs SET runtime = ? WHERE runtime = 27", std::numeric_limits<float>::max());
        // SQLite reads 9e999 as infinity, since it is beyond the range of a double. The statement
        // above stores the largest float instead, which is finite and still no time for a run.
        database.Execute("UPDATE runs SET runtime = 9e999 WHERE runtime = 30");
    }
    StartServer();

    EXPECT_THAT(FieldSeenWith(cy_token), ElementsAre("Dan 35"));
    EXPECT_THAT(Opponents("random", 5), ElementsAre("Dan"));
    EXPECT_EQ(Await(api->GetTimeTrial({"Level0-1", 2, 2, 0, 0})), 35);

    const auto ann = LogInAs("Ann");
    EXPECT_FALSE(api->Runtimes().contains("Level0-1"));
    // The bad run is still in the file but counts as none, and it must not stand in the way of the
    // next upload.
    EXPECT_FALSE(Await(api->GetChampionship(ann, "Level0-1")));
    EXPECT_TRUE(Await(api->UpdateChampionship(ann, "Level0-1", 2, SampleRun(40))));
    EXPECT_EQ(Await(api->GetChampionship(ann, "Level0-1")).value().data.runtime, 40);
}

TEST_F(ServerTest, LimitsABodyThatArrivesCompressed) {
    httplib::Client client(url);
    // Packed, the three million spaces are tiny, so a limit on the bytes received would let them
    // through. The size has to be checked as the body is unpacked. No token is sent, so the size
    // is also refused before the missing session.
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
    // Uses a data folder of its own, so that the port, which the fixture's server still holds, is
    // the one thing that the two want at once.
    EXPECT_THROW(Server({.data_folder = data.path(), .port = ParseInt(Split(url, ':').back()).value()}), Error);

    server.reset();
    // Neither is what the server expects: the database is no database, and the house runs are a
    // plain file. Each must give one error, and logging in must work all the same.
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
    // A failed login gives an empty user here instead of an exception, so that the test goes on to
    // report what failed.
    const auto id = Await(api->Login()).value_or(API::UserObject()).id;
    EXPECT_TRUE(Await(api->UpdateChampionship(id, "Level0-1", 2, SampleRun(42))));
    // Ends the program without the orderly Stop(), right after the upload was answered. What the
    // answer promised must be in the file by then.
    program.reset();

    StartServer();
    EXPECT_EQ(Await(api->GetChampionship(id, "Level0-1")).value().data.runtime, 42);
}

/// A small file system on a folder, which only the programs that are started in it see, for as long as it exists.
class SmallDisk {
public:
    // The shell gets a mount namespace of its own, mounts the file system there and prints its
    // process id; exec then turns it into sleep under that same id, which keeps the namespace
    // alive. Where mounting is not allowed, the first output is an error message instead of a
    // number, and `pid_` becomes 0. The sleep ends after ten minutes even if nobody kills it.
    SmallDisk(std::filesystem::path folder, int mebibytes) : folder_(std::move(folder)) {
        std::filesystem::create_directory(folder_);
        const auto command =
            fmt::format("unshare -m sh -c 'mount -t tmpfs -o size={}m tmpfs \"{}\" && echo $$ && exec sleep 600' 2>&1",
                        mebibytes, folder_.string());
        output_.reset(popen(command.c_str(), "r"));
        if (std::fscanf(output_.get(), "%d", &pid_) != 1) pid_ = 0;
    }
    // Must come before `output_` is destroyed, as a destructor's body does: pclose waits for the
    // command to end, which without the kill could take the rest of the ten minutes.
    ~SmallDisk() {
        if (pid_) kill(pid_, SIGKILL);
    }

    bool IsMounted() const { return pid_ != 0; }
    /// Runs a program in it.
    std::string Launcher() const { return fmt::format("nsenter -t {} -m", pid_); }

    /// Writes a file into it until it has no room left, and returns the file as seen from outside.
    std::filesystem::path FillUp() const {
        // The mount cannot be seen under its own path from this process, but /proc shows the file
        // tree as the sleeping process sees it.
        const auto file = fmt::format("/proc/{}/root{}/filler", pid_, folder_.string());
        const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string block(4096, 'x');
        // A short write still counts as progress, so the loop goes on until not even one byte
        // fits.
        while (write(descriptor, block.data(), block.size()) > 0) {
        }
        close(descriptor);
        return file;
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<FILE, int (*)(FILE*)> output_{nullptr, pclose};
    int pid_ = 0;
};

TEST_F(ServerTest, OnAFullDiskPlayersLogInAndRaceWhileUploadsAndNewAccountsWaitForRoom) {
    const auto folder = server_data.path() / "disk";
    const SmallDisk disk(folder, 4);
    if (!disk.IsMounted()) GTEST_SKIP() << "This machine lets nobody mount a small file system of their own";
    server.reset();
    const auto address = ReplaceAll(url, "http://", "");
    std::optional<ServerProgram> program(std::in_place, folder, address, disk.Launcher());
    Drive("Bob", 30);
    const auto bob = api->Token();
    const auto ann = LogInAs("Ann");
    EXPECT_TRUE(Await(api->UpdateChampionship(ann, "Level0-1", 2, SampleRun(27))));
    // Stopped in good order before the disk is filled, so that the next start meets a complete
    // database and no room.
    EXPECT_EQ(program->Stop(), 0);
    const auto filler = disk.FillUp();
    program.emplace(folder, address, disk.Launcher());

    // Logging in opens a session and sends the profile that is already stored. Both must work
    // without room, while the changed profile further down is refused.
    LogInAs("Bob");
    EXPECT_THAT(FieldSeenWith(api->Token()), Contains("Ann 27"));
    EXPECT_EQ(LogInAs("Ann"), ann);
    const auto run_path = "/championships/" + ann + "/Level0-1/2";
    const auto upload = Fetch("PUT", run_path, SampleRun(25).ToString());
    EXPECT_EQ(upload.status, 507);
    EXPECT_THAT(upload.body, HasSubstr("storage is full"));
    const auto cars = API::ToJson(API::UserObject::Data{"Ann", {{.car = 3}}});
    EXPECT_EQ(Fetch("PUT", "/users/" + ann, cars).status, 507);
    EXPECT_EQ(Fetch("POST", "/auth/login", API::ToJson(API::LoginRequest{"Cy", "secret"})).status, 507);
    EXPECT_EQ(Await(api->GetChampionship(ann, "Level0-1")).value().data.runtime, 27);
    // A session from before the disk was full can still be ended, and it must really be over: the
    // same token is refused right after.
    EXPECT_EQ(Fetch("GET", "/auth/logout", "", bob).status, 200);
    EXPECT_EQ(Fetch("GET", "/users/" + ann, "", bob).status, 401);

    // The program is not started again, so it has to notice by itself that there is room once
    // more.
    std::filesystem::remove(filler);
    EXPECT_EQ(Fetch("PUT", run_path, SampleRun(25).ToString()).status, 200);
    EXPECT_EQ(Fetch("PUT", "/users/" + ann, cars).status, 200);
    LogInAs("Cy");
    EXPECT_THAT(FieldSeenWith(api->Token()), IsSupersetOf({"Ann 25", "Bob 30"}));
}

TEST_F(ServerTest, PastItsLargestSizeLetsPlayersReplaceTheirRunsButTakesNoNewAccountsOrTracks) {
    Drive("Bob", 30);
    const auto bob = api->Token();
    const auto ann = LogInAs("Ann");
    EXPECT_TRUE(Await(api->UpdateChampionship(ann, "Level0-1", 2, SampleRun(27))));
    // A long run, so that the eighth more has room for one run of Level0-1 to replace another.
    EXPECT_TRUE(Await(api->UpdateAdventure(ann, "Level0-1", 2, SampleRun(200, false))));
    server.reset();
    // Full up to its size for new data, with an eighth more for what is there: a page or so, and no long run.
    const auto used = Database(server_data.path() / "server.db", "").UsedSize();
    StartServer([&](Options& options) { options.max_database_size = used; });

    EXPECT_EQ(LogInAs("Ann"), ann);
    // Replaces a run that is there, so it may use the extra eighth, which is closed to what the
    // table below asks for.
    EXPECT_EQ(Fetch("PUT", "/championships/" + ann + "/Level0-1/2", SampleRun(25).ToString()).status, 200);
    const struct {
        const char* what;
        std::string method, path, body;
    } refused[] = {
        {"a new account", "POST", "/auth/login", API::ToJson(API::LoginRequest{"Cy", "secret"})},
        {"a new track", "PUT", "/championships/" + ann + "/Level3_lms/2", SampleRun(90, true, "Level3_lms").ToString()},
        {"a longer run than the file has room for", "PUT", "/adventures/" + ann + "/Level0-1/2",
         SampleRun(290).ToString()},
    };
    for (const auto& [what, method, path, body] : refused) {
        SCOPED_TRACE(what);
        const auto reply = Fetch(method, path, body);
        EXPECT_EQ(reply.status, 507);
        EXPECT_THAT(reply.body, HasSubstr("storage is full"));
    }
    EXPECT_THAT(FieldSeenWith(bob), ElementsAre("Ann 25"));
    EXPECT_EQ(Await(api->GetAdventure(ann, "Level0-1")).value().data.runtime, 200);

    StartServer();
    // The same requests with the usual limit. That they succeed now shows that the lack of room
    // was the reason for the refusals, and not something in the requests.
    for (const auto& [what, method, path, body] : refused) EXPECT_EQ(Fetch(method, path, body).status, 200) << what;
}

TEST_F(ServerTest, TheProgramTakesItsLargestSizeInMiBOrGiB) {
    const auto program = Assets::ShareFolder() / "../../bin/zentrail-server";
    // A size must be a whole number above zero, bare or with one of the two units, and there is an
    // upper bound as well.
    for (const char* size : {"0", "-1", "2TiB", "1.5GiB", "lots", "2000000GiB"}) {
        const auto command = fmt::format("'{}' --data '{}' --max-db-size '{}' 2>&1", program.string(),
                                         server_data.path().string(), size);
        std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        std::string said(1000, '\0');
        said.resize(std::fread(said.data(), 1, said.size(), output.get()));
        // Release hands the stream over, so that it is closed once, here, where the exit status
        // can be read; the unique_ptr would throw the status away.
        EXPECT_EQ(WEXITSTATUS(pclose(output.release())), 1) << size;
        EXPECT_THAT(said,
                    HasSubstr(fmt::format("--max-db-size needs a size such as 512MiB or 4GiB, not \"{}\"", size)));
    }

    server.reset();
    // Puts 3 MiB into the file before the program sees it, which is over a limit of 2 MiB and far
    // below 1 GiB. The login would make a new account, which a file past its limit takes no more
    // of. A bare 2 must mean the same as 2MiB.
    Database(server_data.path() / "server.db",
             "CREATE TABLE filler (data); INSERT INTO filler VALUES (zeroblob(3 << 20));");
    const auto address = ReplaceAll(url, "http://", "");
    const auto login = API::ToJson(API::LoginRequest{"Cy", "secret"});
    for (const auto& [size, status] : {std::pair{"2", 507}, std::pair{"2MiB", 507}, std::pair{"1GiB", 200}}) {
        const ServerProgram running(server_data.path(), address, "", fmt::format("--max-db-size {}", size));
        EXPECT_EQ(Fetch("POST", "/auth/login", login).status, status) << size;
    }
}

TEST(SessionTest, EverySessionLetsItsUserInWhenTheFileCannotGrow) {
    const TempFolder folder;
    const auto file = folder.path() / "server.db";
    std::vector<std::pair<std::string, int>> sessions;
    {
        // The limit is far too small for what follows, so most of the work here is for sessions
        // that find no room in the file.
        Store store(file, 1);
        for (int user = 1; user <= 200; ++user) {
            for (int i = 0; i < 4; ++i) sessions.emplace_back(store.OpenSession(user), user);
        }
        for (const auto& [token, user] : sessions) EXPECT_EQ(store.SessionUser(token), user);
        store.CloseSession(sessions.back().first);
        // Closing must work for a session whether or not it reached the file, and the last one
        // opened is the likeliest not to have.
        EXPECT_FALSE(store.SessionUser(sessions.back().first));
    }
    // Those that the file had no room for end with the server.
    Store store(file, 1);
    const auto kept = std::ranges::count_if(
        sessions, [&](const auto& session) { return store.SessionUser(session.first) == session.second; });
    EXPECT_GT(kept, 0);
    // One of the 800 was closed, so 799 could have lasted at most. Fewer did, which shows that the
    // limit was really met and that the first store let users in by sessions that it held in
    // memory.
    EXPECT_LT(kept, std::ssize(sessions) - 1);
}

/// A connection that sends its request a little at a time, as slowly as it likes.
class Dribble {
public:
    explicit Dribble(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    // Closes the socket, so a copy would close it a second time. The test therefore keeps these
    // objects behind pointers.
    ~Dribble() { close(socket_); }

    // The server may have closed the connection already. Without the flag, writing to it would
    // raise SIGPIPE, which ends the whole test program; a failed send is simply ignored.
    void Send(std::string_view text) const { send(socket_, text.data(), text.size(), MSG_NOSIGNAL); }

    /// Whether the server has answered and closed the connection, or only closed it.
    bool IsCut() const {
        pollfd polled{socket_, POLLIN, 0};
        // Does not wait. A socket counts as readable when data has come and also when the other
        // side has closed it, so one ready descriptor means either.
        return poll(&polled, 1, 0) == 1;
    }

private:
    int socket_;
};

/// Whether an ordinary request is answered at all, by a generous deadline.
bool IsAnswered(const std::string& url, const std::string& path, const std::string& token = "") {
    httplib::Client client(url);
    client.set_connection_timeout(std::chrono::seconds(3));
    client.set_read_timeout(std::chrono::seconds(3));
    // No reply, a timeout and any status but 200 all give false, so a server that answers with a
    // refusal does not count as answering.
    const auto reply = client.Get(path, {{"Token", token}});
    return reply && reply->status == 200;
}

TEST_F(ServerTest, ClientsThatSendSlowlyHoldNoWorkerAndAreCutOffAtTheirDeadline) {
    StartServer([](Options& options) { options.request_deadline = std::chrono::milliseconds(1500); });
    std::vector<std::unique_ptr<Dribble>> slow;
    for (int i = 0; i < 50; ++i) slow.push_back(std::make_unique<Dribble>(Port()));
    // The empty line that ends the headers is never sent, so none of these requests is ever
    // complete.
    for (const auto& connection : slow) connection->Send("PUT /users/1 HTTP/1.1\r\nHost: here\r\n");

    for (int line = 0; line < 5; ++line) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (const auto& connection : slow) connection->Send(fmt::format("X-Line-{}: more to come\r\n", line));
        // One second in, before the deadline of 1.5 s, so that all 50 connections are still open
        // while the ordinary request is made.
        if (line == 1) {
            EXPECT_TRUE(IsAnswered(url, "/server-time"));
        }
    }
    // 2.5 s have gone by, and each connection sent a line every half second. A limit on silence
    // alone would not have cut them; the deadline has to count from the start of the request.
    EXPECT_TRUE(std::ranges::all_of(slow, &Dribble::IsCut));
    EXPECT_TRUE(IsAnswered(url, "/server-time"));
}

TEST_F(ServerTest, AFloodOfNewAccountsLeavesRoomForOtherRequests) {
    // Hashing gets 2 of the 16 threads at a time. The 120 clients below far outnumber the threads,
    // so if waiting logins could take all of them, the two ordinary requests would find none free.
    StartServer([](Options& options) {
        options.threads = 16;
        options.hash_threads = 2;
        options.hash_rounds = 1'500'000;  // stronger than the program's, so that the flood takes the threads sooner
    });
    const auto ann = LogInAs("Ann");
    const auto token = api->Token();

    // The client library makes its parsers at their first use, where the thread checker cannot see it done once.
    const auto first = API::ToJson(API::LoginRequest{"flood", "pw"});
    httplib::Client client(url);
    client.set_read_timeout(std::chrono::seconds(30));  // hashing so strongly is slow on a busy machine
    const auto reply = client.Post("/auth/login", first, "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);

    std::atomic<bool> is_over = false;
    std::atomic<int> accounts = 0;
    std::vector<std::jthread> flood;
    for (int client = 0; client < 120; ++client) {
        // The number is copied, since the thread goes on after the loop has moved to the next one.
        // The rest is shared by reference and is declared before `flood`, so that it outlives the
        // threads.
        flood.emplace_back([&, client] {
            httplib::Client http(url);
            http.set_read_timeout(std::chrono::seconds(30));
            for (int attempt = 0; attempt < 1000 && !is_over; ++attempt) {
                // A new name each time, so that every login makes an account and costs a full
                // hash.
                const auto login = API::ToJson(API::LoginRequest{fmt::format("flood-{}-{}", client, attempt), "pw"});
                const auto reply = http.Post("/auth/login", login, "application/json");
                if (reply && reply->status == 200) ++accounts;
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_TRUE(IsAnswered(url, "/users/" + ann, token));
    EXPECT_TRUE(IsAnswered(url, "/server-time"));
    // Has to come before the threads are cleared: destroying a jthread waits for it, and without
    // the flag each would go on to its thousandth attempt.
    is_over = true;
    flood.clear();
    // The flood did get through to the hashing; had all its logins failed at once, the answers
    // above would prove nothing.
    EXPECT_GT(accounts, 0);
}

TEST_F(ServerTest, ADatabaseThatCannotBeOpenedGivesOneLineAndRefusesEveryRequest) {
    server.reset();
    std::filesystem::remove(server_data.path() / "server.db");
    // A folder where the file should be fails for any user, root included.
    std::filesystem::create_directory(server_data.path() / "server.db");
    StartServer();
    // The server object exists and listens although it has no database. It reports the failure
    // here and answers 503 even to a question that needs no stored data.
    EXPECT_FALSE(server->WaitUntilServing());
    EXPECT_TRUE(server->HasFailed());
    EXPECT_EQ(log.TakeErrors("server.db: it is not a file"), 1);
    EXPECT_EQ(Fetch("GET", "/server-time").status, 503);
    // The folder must be left as it was found, neither removed nor replaced by a new database.
    EXPECT_TRUE(std::filesystem::is_directory(server_data.path() / "server.db"));
    server.reset();

    // As root, only another user meets the file's permissions.
    std::filesystem::remove(server_data.path() / "server.db");
    ReplaceFile(server_data.path() / "server.db", "");
    // Opened to everyone, so that the other user can reach the file inside and it is the file that
    // turns them away.
    std::filesystem::permissions(server_data.path(), std::filesystem::perms::all);
    std::filesystem::permissions(server_data.path() / "server.db", std::filesystem::perms::none);
    const auto program = Assets::ShareFolder() / "../../bin/zentrail-server";
    // Root is let past file permissions, so under root the program runs as nobody. Any other user
    // is stopped by the file itself and needs no such prefix.
    const auto as_other = geteuid() == 0 ? "setpriv --reuid=nobody --regid=nogroup --clear-groups " : "";
    const auto command = fmt::format("{}'{}' --data '{}' --listen 127.0.0.1:0 2>&1", as_other, program.string(),
                                     server_data.path().string());
    std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    std::string said(1000, '\0');
    said.resize(std::fread(said.data(), 1, said.size(), output.get()));
    EXPECT_EQ(WEXITSTATUS(pclose(output.release())), 1);
    // The pattern has to match the entire output, so nothing may come before the message or after
    // its line end.
    EXPECT_THAT(said, testing::MatchesRegex("error: Server: cannot open .*server.db: Permission denied\n"));
}

}  // namespace
}  // namespace zentrail::server
