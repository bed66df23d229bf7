#include <atomic>
#include <fstream>
#include <random>
#include <thread>

#include <httplib.h>

#include "engine/core/strings.h"
#include "online/api/api_records.h"
#include "pilot/flood.h"
#include "standins/server/run_checks.h"
#include "support/engine_test.h"
#include "support/sample_ghost.h"
#include "support/server_program.h"

namespace zentrail {
namespace {

using R = APIRecords;
using testing::HasSubstr;

/// A logged-in account.
struct Account {
    std::string id;
    std::string token;
};

constexpr float kSeconds = server::kLongestRun - 0.1f;

/// An unfinished run as long as the longest that the server takes. Its car jitters by centimetres, so that the ghost
/// hardly compresses and the upload is about the largest that the server stores.
R::RunData LargestRun() {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> jitter(-0.05f, 0.05f);
    auto ghost = SampleDrive(kSeconds, false);
    for (auto& frame : ghost.frames) {
        for (auto& state : frame.states) {
            state.position.x += jitter(random);
            state.position.y += jitter(random);
            state.rotation += 100 * jitter(random);
        }
    }
    R::RunData run{.platform = "Linux", .finished = false, .car = 2, .runtime = kSeconds};
    run.SetBytes(PackGhost(GhostPayload(ghost)));
    return run;
}

/// The real server program, spoken to over loopback as the game speaks to it.
class HeavyRequestsTest : public EngineTest {
protected:
    /// Logs in as `name`, whose account is made at its first use.
    Account LogIn(const std::string& name) {
        const auto reply = Send("POST", "/auth/login", R::ToJson(R::LoginRequest{name, "secret"}));
        EXPECT_EQ(reply.status, 200);
        const auto login = R::FromJson<R::LoginResponse>(reply.body);
        return {login.user.id, login.token};
    }

    /// The answer, whose status is -1 if none came within `wait`.
    httplib::Response Send(const std::string& method, const std::string& path, const std::string& body = "",
                           const std::string& token = "", std::chrono::seconds wait = std::chrono::seconds(10)) const {
        httplib::Client client(program.Url());
        client.set_connection_timeout(wait);
        client.set_read_timeout(wait);
        client.set_write_timeout(wait);
        httplib::Request request;
        request.method = method;
        request.path = path;
        request.body = body;
        request.set_header("Token", token);
        request.set_header("Content-Type", "application/json");
        const auto reply = client.send(request);
        return reply ? *reply : httplib::Response();
    }

    /// Whether an ordinary request is answered at all, by a generous deadline.
    bool IsAnswered(const Account& account) const {
        return Send("GET", "/users/" + account.id, "", account.token, std::chrono::seconds(2)).status == 200;
    }

    TempFolder server_data;
    ServerProgram program{server_data.path()};
};

TEST_F(HeavyRequestsTest, ChecksOfTheLargestUploadsLeaveOtherRequestsAnswered) {
    const auto reader = LogIn("Reader");
    std::vector<Account> drivers;
    for (int i = 0; i < 15; ++i) drivers.push_back(LogIn(fmt::format("Driver{}", i)));
    const auto largest = LargestRun();
    ASSERT_GT(largest.ToString().size(), 120'000u);

    std::atomic<bool> is_over = false;
    std::atomic<int> sent = 0;
    std::atomic<int> stored = 0;
    std::vector<float> kept(drivers.size());
    {
        std::vector<std::jthread> uploads;
        for (std::size_t i = 0; i < drivers.size(); ++i) {
            uploads.emplace_back([&, i] {
                const auto path = fmt::format("/championships/{}/Level0-1/2", drivers[i].id);
                auto run = largest;
                // Each upload goes further than the last, so that each is written.
                for (int attempt = 0; attempt < 20 && !is_over; ++attempt) {
                    run.runtime = kSeconds - 5 + static_cast<float>(attempt) / 5 + static_cast<float>(i) / 100;
                    ++sent;
                    if (Send("PUT", path, run.ToString(), drivers[i].token).status != 200) continue;
                    ++stored;
                    kept[i] = run.runtime;
                }
            });
        }
        for (int i = 0; i < 3; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            EXPECT_TRUE(IsAnswered(reader));
        }
        is_over = true;
    }
    EXPECT_EQ(stored, sent);
    // Each worker holds the parts of one upload at a time: its body, document, ghost and samples.
    if (kMemoryIsMeasured) {
        EXPECT_LT(PeakMebibytesOf(program.Pid()), 384);
    }
    for (std::size_t i = 0; i < drivers.size(); ++i) {
        const auto reply = Send("GET", fmt::format("/championships/{}/Level0-1", drivers[i].id), "", reader.token);
        auto run = largest;
        run.runtime = kept[i];
        EXPECT_EQ(R::FromJson<R::RunObject>(reply.body).data.ToString(), run.ToString());
    }
}

TEST_F(HeavyRequestsTest, DeepAndWideBodiesAreRefusedBeforeTheyAreBuilt) {
    const auto attacker = LogIn("Deep");
    const auto reader = LogIn("Reader");
    const std::string most(2 << 20, '[');
    const std::string within_records(32 << 10, '[');
    std::string wide = "[\"\"";
    while (wide.size() < (2 << 20) - 4) wide += ",\"\"";
    wide += "]";
    const struct {
        const char* method;
        std::string path;
        const std::string& body;
        int status;
    } cases[] = {
        {"PUT", "/users/" + attacker.id, most, 413},
        {"PUT", "/users/" + attacker.id, within_records, 400},
        {"PUT", "/championships/" + attacker.id + "/Level0-1/2", most, 400},
        {"PUT", "/adventures/" + attacker.id + "/Level0-1/2", most, 400},
        {"PUT", "/championships/" + attacker.id + "/Level0-1/2", wide, 400},
        {"PUT", "/adventures/" + attacker.id + "/Level0-1/2", wide, 400},
        {"POST", "/opponents", most, 413},
        {"POST", "/opponents", within_records, 400},
    };
    std::vector<int> statuses(16);
    {
        std::vector<std::jthread> senders;
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            senders.emplace_back([&, i] {
                const auto& sent = cases[i % std::size(cases)];
                statuses[i] = Send(sent.method, sent.path, sent.body, attacker.token).status;
            });
        }
    }
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        SCOPED_TRACE(cases[i % std::size(cases)].path);
        EXPECT_EQ(statuses[i], cases[i % std::size(cases)].status);
    }
    // Each of the bodies is in memory a few times over on its way, but none becomes a document, which would take tens
    // of megabytes.
    if (kMemoryIsMeasured) {
        EXPECT_LT(PeakMebibytesOf(program.Pid()), 160);
    }
    EXPECT_TRUE(IsAnswered(reader));
    EXPECT_TRUE(program.Stop(std::chrono::seconds(5)));
}

TEST_F(HeavyRequestsTest, AUserUpdateIsMeasuredAndItsShapeCheckedBeforeItIsRead) {
    const auto me = LogIn("Me");
    const auto nested = [](int depth) {
        return fmt::format(R"({{"name":"Deep","cars":[],"more":{}1{}}})", std::string(depth - 1, '['),
                           std::string(depth - 1, ']'));
    };
    R::UserObject::Data every_car{"Full", {}};
    for (int car = 0; car < 10; ++car) {
        every_car.cars.push_back({car, 19, 19, 19, 19, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
    }
    const struct {
        std::string body;
        int status;
        const char* name_or_reason;
    } cases[] = {
        {R"({"name":"[\"{[","cars":[{"car":1,"paints":[0,2],"wheels":[1]}]})", 200, "[\"{["},
        {nested(16), 200, "Deep"},
        {R::ToJson(every_car), 200, "Full"},
        {R"({"name":"Wide","cars":[],"more":[0)" + ReplaceAll(std::string(4100, ' '), " ", ",0") + "]}", 400,
         "more values"},
        {nested(17), 400, "nests deeper"},
        {R"({"name":"\\","cars":[],"more":)" + std::string(17, '[') + "1" + std::string(17, ']') + "}", 400,
         "nests deeper"},
        {R"({"name":"Long","cars":[],"more":")" + std::string(40'000, 'x') + "\"}", 413, "too large"},
        {std::string(40'000, '['), 413, "too large"},
    };
    for (const auto& [body, status, name_or_reason] : cases) {
        SCOPED_TRACE(body.substr(0, 60));
        const auto reply = Send("PUT", "/users/" + me.id, body, me.token);
        EXPECT_EQ(reply.status, status);
        const auto user = Send("GET", "/users/" + me.id, "", me.token);
        EXPECT_THAT(status == 200 ? R::FromJson<R::UserObject>(user.body).data.name
                                  : R::FromJson<R::ErrorResponse>(reply.body).error,
                    HasSubstr(name_or_reason));
    }
    EXPECT_EQ(R::FromJson<R::UserObject>(Send("GET", "/users/" + me.id, "", me.token).body).data.name, "Full");
}

}  // namespace
}  // namespace zentrail
