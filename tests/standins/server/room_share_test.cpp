#include <fmt/core.h>

#include "content/data/track_catalog.h"
#include "content/data/track_profile.h"
#include "engine/core/strings.h"
#include "standins/server/client_address.h"
#include "standins/server/database.h"
#include "standins/server/password.h"
#include "standins/server/server.h"
#include "standins/server/share_room.h"
#include "support/engine_test.h"
#include "support/loopback_client.h"
#include "support/sample_ghost.h"

namespace zentrail::server {
namespace {

/// A sixteenth of it, 1 MiB, is the share of one address.
constexpr std::uint64_t kSmallCap = 48 << 20;
constexpr std::uint64_t kShare = kSmallCap / 16;

/// Every place for a run that an account has, as a kind and a level key.
std::vector<std::pair<std::string, std::string>> Places() {
    std::vector<std::pair<std::string, std::string>> places;
    for (const char* kind : {"championships", "adventures"}) {
        for (int track = 0; track < kTrackCount; ++track) {
            for (int section = 0; section < kSectionCount; ++section) {
                places.emplace_back(kind, fmt::format("Level{}-{}", track, section));
            }
            places.emplace_back(kind, fmt::format("Level{}_lms", track));
        }
    }
    return places;
}

/// A minute's drive to the finish of a track section, or two of a whole track, which no car drives faster.
APIRecords::RunData Drive(const std::string& level) {
    return SampleRun(level.ends_with("_lms") ? 120 : 60, true, level);
}

/// A server with a small cap, and clients on addresses of their own.
class RoomShareTest : public EngineTest {
protected:
    RoomShareTest() { Start(); }

    /// Again on the same port, so that the clients go on.
    void Start() {
        const int port = url.empty() ? 0 : ParseInt(Split(url, ':').back()).value();
        server.reset();
        server.emplace(Options{.data_folder = server_data.path(),
                               .port = port,
                               .hash_rounds = 10,
                               .max_database_size = kSmallCap,
                               .clock = [this] { return platform.UtcNow(); }});
        url = server->Url();
    }

    LoopbackClient From(const std::string& address) const { return LoopbackClient(url, address); }

    /// What the runs of the accounts of `address` hold, read from the file while the server is stopped.
    std::uint64_t HeldBy(const std::string& address) {
        server.reset();
        Database database(server_data.path() / "server.db", "");
        auto row = database.Query(
            "SELECT SUM(length(ghost)) FROM runs WHERE user IN (SELECT id FROM users WHERE address = ?)", address);
        row.Next();
        const auto held = static_cast<std::uint64_t>(row.Int64(0));
        Start();
        return held;
    }

    TempFolder server_data;
    std::optional<Server> server;
    std::string url;
};

TEST_F(RoomShareTest, OneAddressFillsOnlyItsShareAndAPlayerFromAnotherStillStoresRuns) {
    // Short runs in every place at first, to be bettered by runs that take more room once the share is full.
    auto small = From("127.0.0.2");
    ASSERT_EQ(small.LogIn("flood-small"), 200);
    for (const auto& [kind, level] : Places()) ASSERT_EQ(small.Upload(kind, level, SampleRun(5, false, level)), 200);

    auto flood = From("127.0.0.2");
    int accounts = 0;
    int status = 200;
    std::pair<std::string, std::string> refused;
    while (status == 200 && accounts < 20) {
        ASSERT_EQ(flood.LogIn(fmt::format("flood-{}", accounts++)), 200);
        for (const auto& [kind, level] : Places()) {
            status = flood.Upload(kind, level, Drive(level));
            refused = {kind, level};
            if (status != 200) break;
        }
    }
    ASSERT_EQ(status, 507);
    EXPECT_GT(accounts, 1);
    const auto full = HeldBy("127.0.0.2");
    EXPECT_LE(full, kShare);
    EXPECT_GT(full, kShare / 2);

    auto first = From("127.0.0.2");
    ASSERT_EQ(first.LogIn("flood-0"), 200);
    EXPECT_EQ(flood.Upload(refused.first, refused.second, Drive(refused.second)), 507);
    // What is left of the share may still hold an account or two, which take less room than a run.
    int spare = 0;
    while (spare < 4 && From("127.0.0.2").LogIn(fmt::format("flood-spare-{}", spare)) == 200) ++spare;
    EXPECT_LT(spare, 4);
    EXPECT_EQ(first.Upload("championships", "Level0-0", SampleRun(30, true, "Level0-0")), 200);

    int bettered = 0;
    status = 200;
    for (const auto& [kind, level] : Places()) {
        status = small.Upload(kind, level, Drive(level));
        if (status != 200) break;
        ++bettered;
    }
    EXPECT_EQ(status, 507);
    EXPECT_GT(bettered, 0);
    EXPECT_LE(HeldBy("127.0.0.2"), kShare + kShare / 8);

    auto player = From("127.0.0.3");
    ASSERT_EQ(player.LogIn("Ann"), 200);
    EXPECT_EQ(player.Upload("championships", "Level0-1", SampleRun(30)), 200);
    EXPECT_EQ(player.Upload("adventures", "Level3_lms", SampleRun(120, true, "Level3_lms")), 200);
}

/// The tables of a server from before addresses were kept.
constexpr const char* kOlderSchema = R"(
    CREATE TABLE users (
        id INTEGER PRIMARY KEY, username TEXT NOT NULL UNIQUE,
        salt TEXT NOT NULL, rounds INTEGER NOT NULL, digest TEXT NOT NULL, data TEXT NOT NULL DEFAULT '{}');
    CREATE TABLE sessions (id INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, user INTEGER NOT NULL);
    CREATE TABLE runs (
        id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, user INTEGER NOT NULL, level TEXT NOT NULL,
        version INTEGER NOT NULL, finished INTEGER NOT NULL, car INTEGER NOT NULL, engine INTEGER NOT NULL,
        control INTEGER NOT NULL, runtime REAL NOT NULL, platform TEXT NOT NULL, ghost TEXT NOT NULL,
        UNIQUE (kind, user, level, version));
)";

TEST_F(RoomShareTest, AnOlderDatabaseKeepsItsAccountsAndCountsEachOnItsOwn) {
    server.reset();
    std::filesystem::remove(server_data.path() / "server.db");
    {
        Database older(server_data.path() / "server.db", kOlderSchema);
        const auto add = [&](const char* name, std::size_t filler) {
            const auto hash = PasswordHash::Of("a password", 10);
            older.Execute("INSERT INTO users (username, salt, rounds, digest) VALUES (?, ?, ?, ?)", name, hash.salt,
                          hash.rounds, hash.digest);
            const auto run = SampleRun(27);
            const char* insert =
                "INSERT INTO runs (kind, user, level, version, finished, car, engine, control, runtime, platform, "
                "ghost) VALUES (?, (SELECT id FROM users WHERE username = ?), ?, 2, 1, 2, 0, 0, 27, 'Linux', ?)";
            older.Execute(insert, 1, name, "Level0-1", run.data);
            older.Execute(insert, 0, name, "Level1-0", std::string(filler, 'x'));
        };
        add("Ann", kShare - 4096);
        add("Bob", 1000);
    }
    Start();

    // Ann's runs fill a share on their own, where she may only better them; Bob's and a new player's on the same
    // address are counted apart from hers.
    const struct {
        const char* name;
        int upload;
    } players[] = {{"Ann", 507}, {"Bob", 200}, {"Cy", 200}};
    for (const auto& [name, upload] : players) {
        auto player = From("127.0.0.2");
        ASSERT_EQ(player.LogIn(name), 200) << name;
        EXPECT_EQ(player.Upload("championships", "Level2-0", SampleRun(30, true, "Level2-0")), upload) << name;
    }
    auto ann = From("127.0.0.3");
    ASSERT_EQ(ann.LogIn("Ann"), 200);
    const auto [status, body] = ann.Send("GET", "/championships/" + ann.Id() + "/Level0-1");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(APIRecords::FromJson<APIRecords::RunObject>(body).data.runtime, 27);
    EXPECT_EQ(ann.Upload("championships", "Level0-1", SampleRun(26)), 200);
}

TEST(RoomHolderTest, CountsAnIpv6AddressByItsNetwork) {
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.2", "127.0.0.2"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::9", "2001:db8:1:2::/64"},
        {"::1", "::/64"},
        {"", ""},
    };
    for (const auto& [address, holder] : cases) EXPECT_EQ(ClientOf(address), holder) << address;
}

}  // namespace
}  // namespace zentrail::server
