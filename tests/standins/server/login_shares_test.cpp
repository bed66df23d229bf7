#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/core/strings.h"
#include "engine/storage/codec.h"
#include "online/api/api_records.h"
#include "standins/server/share_logins.h"
#include "support/engine_test.h"
#include "support/server_program.h"

namespace zentrail::server {
namespace {

using namespace std::chrono_literals;
using R = APIRecords;
using testing::AllOf;
using testing::Contains;
using testing::Gt;
using testing::HasSubstr;
using testing::Key;
using testing::Pair;

using Clock = std::chrono::steady_clock;

/// How long each flood lasts, and how soon a returning player is answered beside it. The sanitizers make hashing
/// several times slower.
constexpr auto kFloodLength = kMemoryIsMeasured ? 4s : 16s;
constexpr auto kAnsweredWithin = kMemoryIsMeasured ? 2s : 12s;
/// How long a flood may go on for its address to reach its bound.
constexpr auto kLongest = 120s;

struct Answer {
    int status = 0;
    std::string error;
    /// The seconds of its Retry-After header; 0 without one.
    int retry_after = 0;
    Clock::duration took{};
};

/// The real server program, logged in to from several addresses of this machine, as players behind different
/// routers would.
class LoginSharesTest : public EngineTest {
protected:
    /// A login whose body is the JSON text of a name, escapes and all, and a password.
    Answer LogInFrom(const std::string& from, const std::string& json_name, const std::string& password) const {
        return Post(from, fmt::format(R"({{"username":"{}","password":"{}"}})", json_name, password));
    }

    Answer Post(const std::string& from, const std::string& body) const {
        httplib::Client client(program.Url());
        client.set_interface(from);
        // Every answer is waited for, since each one counts; how soon is tested on its own.
        client.set_connection_timeout(60s);
        client.set_read_timeout(60s);
        const auto start = Clock::now();
        const auto reply = client.Post("/auth/login", body, "application/json");
        if (!reply) return {};
        return {reply->status, R::FromJson<R::ErrorResponse>(reply->body).error,
                ParseInt(reply->get_header_value("Retry-After")).value_or(0), Clock::now() - start};
    }

    TempFolder server_data;
    ServerProgram program{server_data.path()};
};

TEST_F(LoginSharesTest, AReturningPlayerIsAnsweredWithinTwoSecondsBesideAFloodFromAnotherAddress) {
    ASSERT_EQ(LogInFrom("127.0.0.4", "Flooder", "theirs").status, 200);
    // A machine so busy that a login alone takes most of the time allowed is given a few times that: what is tested
    // is that the floods do not keep the returning player waiting, not how fast this machine hashes.
    Clock::duration alone{};
    for (int i = 0; i < 3; ++i) {
        const auto answer = LogInFrom("127.0.0.3", "Returning", "mine");
        ASSERT_EQ(answer.status, 200);
        alone = std::max(alone, answer.took);
    }
    const auto answered_within = std::max<Clock::duration>(kAnsweredWithin, 3 * alone);
    const struct {
        const char* what;
        const char* from;
        std::function<std::string(int)> name;
        const char* password;
        testing::Matcher<const std::map<int, int>&> statuses;
    } floods[] = {
        {"new accounts", "127.0.0.2", [](int i) { return fmt::format("new-{}", i); }, "pw",
         AllOf(Contains(Pair(200, kNewAccountsPerHour)), Contains(Key(429)))},
        {"logins of its own account", "127.0.0.4", [](int) { return "Flooder"; }, "theirs", Contains(Pair(200, Gt(5)))},
        {"wrong passwords for the returning player's account", "127.0.0.5", [](int) { return "Returning"; }, "guess",
         AllOf(Contains(Pair(401, kWrongPasswordsPerAccountPerHour)), Contains(Key(429)))},
    };
    for (const auto& flood : floods) {
        SCOPED_TRACE(flood.what);
        std::map<int, int> statuses;
        std::mutex mutex;
        std::atomic<int> sent = 0;
        std::atomic<bool> is_over = false;
        const auto start = Clock::now();
        std::vector<Answer> returning;
        {
            std::vector<std::jthread> threads;
            for (int thread = 0; thread < 8; ++thread) {
                threads.emplace_back([&] {
                    while (!is_over) {
                        const int status = LogInFrom(flood.from, flood.name(sent++), flood.password).status;
                        const std::lock_guard lock(mutex);
                        ++statuses[status];
                    }
                });
            }
            // On a slow machine the bound may take longer to reach, since each of the passwords that it lets through
            // is hashed.
            const auto has_reached_bound = [&] {
                const std::lock_guard lock(mutex);
                return flood.statuses.Matches(statuses);
            };
            while (Clock::now() - start < kFloodLength || (!has_reached_bound() && Clock::now() - start < kLongest)) {
                std::this_thread::sleep_for(250ms);
                returning.push_back(LogInFrom("127.0.0.3", "Returning", "mine"));
            }
            is_over = true;
        }
        EXPECT_THAT(statuses, flood.statuses);
        for (const auto& answer : returning) {
            EXPECT_EQ(answer.status, 200) << answer.error;
            EXPECT_LT(answer.took, answered_within);
        }
    }
}

TEST_F(LoginSharesTest, AnAddressMakesAFewNewAccountsAnHourWhileItsPlayersAndOtherAddressesGoOn) {
    for (int i = 0; i < kNewAccountsPerHour; ++i)
        ASSERT_EQ(LogInFrom("127.0.0.2", fmt::format("new-{}", i), "pw").status, 200);
    const struct {
        const char* from;
        const char* name;
        int status;
    } logins[] = {
        {"127.0.0.2", "one-more", 429},
        {"127.0.0.2", "new-0", 200},
        {"127.0.0.3", "one-more", 200},
    };
    for (const auto& [from, name, status] : logins) {
        SCOPED_TRACE(fmt::format("{} from {}", name, from));
        const auto answer = LogInFrom(from, name, "pw");
        EXPECT_EQ(answer.status, status);
        if (status == 429) {
            EXPECT_THAT(answer.error, HasSubstr("new accounts"));
            // Until the first of them is an hour old.
            EXPECT_GT(answer.retry_after, 3500);
            EXPECT_LE(answer.retry_after, 3600);
        }
    }
}

TEST_F(LoginSharesTest, AfterAFewWrongPasswordsAnAddressWaitsWhileTheOwnerLogsInFromElsewhere) {
    const auto password = [](const std::string& name) { return "the password of " + name; };
    for (const char* name : {"Owner", "Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Mia"}) {
        ASSERT_EQ(LogInFrom("127.0.0.3", name, password(name)).status, 200);
    }
    const struct {
        const char* from;
        const char* name;
        bool is_right;
        int times;
        int status;
    } tries[] = {
        // One account from one address: a few wrong passwords are checked, and then even the right one waits.
        {"127.0.0.2", "Owner", false, kWrongPasswordsPerAccountPerHour, 401},
        {"127.0.0.2", "Owner", false, 1, 429},
        {"127.0.0.2", "Owner", true, 1, 429},
        {"127.0.0.3", "Owner", true, 1, 200},
        {"127.0.0.4", "Owner", true, 1, 200},
        // The right password forgets the wrong ones before it.
        {"127.0.0.5", "Ann", false, kWrongPasswordsPerAccountPerHour - 1, 401},
        {"127.0.0.5", "Ann", true, 1, 200},
        {"127.0.0.5", "Ann", false, kWrongPasswordsPerAccountPerHour, 401},
        {"127.0.0.5", "Ann", false, 1, 429},
        // One address over many accounts.
        {"127.0.0.6", "Bob", false, 4, 401},
        {"127.0.0.6", "Cy", false, 4, 401},
        {"127.0.0.6", "Di", false, 4, 401},
        {"127.0.0.6", "Ed", false, 4, 401},
        {"127.0.0.6", "Flo", false, 4, 401},
        {"127.0.0.6", "Mia", true, 1, 429},
        {"127.0.0.7", "Mia", true, 1, 200},
    };
    static_assert(5 * 4 == kWrongPasswordsPerAddressPerHour);
    for (const auto& [from, name, is_right, times, status] : tries) {
        for (int i = 0; i < times; ++i) {
            SCOPED_TRACE(fmt::format("{} from {}, try {}", name, from, i));
            const auto answer = LogInFrom(from, name, is_right ? password(name) : "a guess");
            EXPECT_EQ(answer.status, status) << answer.error;
            if (status == 429) {
                EXPECT_THAT(answer.error, HasSubstr("wrong passwords"));
                EXPECT_GT(answer.retry_after, 3500);
                EXPECT_LE(answer.retry_after, 3600);
            }
        }
    }
}

TEST_F(LoginSharesTest, ALoginNameIsHeldToWhatADisplayNameIsHeldTo) {
    const auto generated = "user_" + Base64Encode(Sha256("3f9a1c07"));
    ASSERT_EQ(CharacterCount(generated), 49);
    const struct {
        std::string json_name;
        int status;
        const char* reason;
    } names[] = {
        {generated, 200, ""},
        {std::string(64, 'a'), 200, ""},
        {ReplaceAll(std::string(64, '.'), ".", "\\u65e5"), 200, ""},
        {std::string(65, 'a'), 400, "longer than 64 characters"},
        {"", 400, "A user name and a password are needed"},
        {R"(Ann\u001b[2J)", 400, "control character"},
        {R"(Ann\nBob)", 400, "control character"},
        {R"(Ann\u0000)", 400, "control character"},
        {R"(\u202EAnn)", 400, "direction"},
        {R"(Ann\u2066)", 400, "direction"},
        {R"(\ufeffAnn)", 400, "invisible"},
    };
    for (const auto& [json_name, status, reason] : names) {
        SCOPED_TRACE(json_name);
        const auto answer = LogInFrom("127.0.0.2", json_name, "pw");
        EXPECT_EQ(answer.status, status);
        EXPECT_THAT(answer.error, HasSubstr(reason));
    }
    EXPECT_EQ(Post("127.0.0.2", "{\"username\":\"Ann\xff\",\"password\":\"pw\"}").status, 400);
}

TEST(HourlyCountsTest, AKeyWaitsUntilTheOldestOfItsBoundIsAnHourOld) {
    const auto start = ShareClock::now();
    HourlyCounts counts(3);
    for (const int minute : {0, 10, 20}) counts.Add("a", start + std::chrono::minutes(minute));
    const struct {
        int minute;
        std::chrono::minutes wait;
    } asked[] = {{30, 30min}, {59, 1min}, {60, 0min}, {65, 0min}};
    for (const auto& [minute, wait] : asked) EXPECT_EQ(counts.Wait("a", start + std::chrono::minutes(minute)), wait);
    EXPECT_EQ(counts.Wait("b", start), 0min);

    counts.Add("a", start + 65min);
    EXPECT_EQ(counts.Wait("a", start + 66min), 4min);
    counts.GiveBack("a");
    EXPECT_EQ(counts.Wait("a", start + 66min), 0min);
}

TEST(HashSharesTest, AFullPoolTurnsAwayTheAddressThatHoldsTheMostAndStartsTheOneWithTheFewestAtWork) {
    HashShares shares(4);
    std::vector<std::uint64_t> flood;
    for (int i = 0; i < 4; ++i) flood.push_back(shares.Enter("flood")->ticket);
    EXPECT_EQ(shares.Start(), flood[0]);
    EXPECT_EQ(shares.Start(), flood[1]);

    const auto ann = shares.Enter("ann");
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->displaced, flood[3]);
    EXPECT_FALSE(shares.Enter("flood"));
    const auto bob = shares.Enter("bob");
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->displaced, flood[2]);
    // Each address now holds as much of the waiting room as any other.
    EXPECT_FALSE(shares.Enter("cy"));

    shares.Leave(flood[0]);
    EXPECT_EQ(shares.Start(), ann->ticket);
    const auto again = shares.Enter("flood");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->displaced, std::nullopt);
    shares.Leave(flood[1]);
    EXPECT_EQ(shares.Start(), bob->ticket);
    shares.Leave(ann->ticket);
    EXPECT_EQ(shares.Start(), again->ticket);
    EXPECT_EQ(shares.Start(), std::nullopt);
}

}  // namespace
}  // namespace zentrail::server
