#include "pilot/flood.h"

#include "engine/core/strings.h"
#include "online/api/api_records.h"
#include "standins/server/database.h"
#include "support/engine_test.h"
#include "support/sample_ghost.h"
#include "support/server_program.h"

namespace zentrail {
namespace {

using namespace std::chrono_literals;

/// The sanitizers make the server several times slower.
constexpr int kSlowdown = kMemoryIsMeasured ? 1 : 6;
constexpr auto kPatience = 5s * kSlowdown;

/// The real program, flooded by one account with whole requests whose answers are never read, while another player
/// goes on. Its memory stays below a few hundred MiB, and its open files at its limit of connections and a few more.
class FloodTest : public EngineTest {
protected:
    static constexpr double kMostMebibytes = 450;
    static constexpr int kMostFiles = 600;

    FloodTest() { program.emplace(server_data.path()); }

    int Port() const { return program->Port(); }

    /// Answered at all within a few seconds, not how soon.
    bool IsAnswered(const std::pair<std::string, std::string>& player) const {
        return Ask(Port(), RawRequest("GET", "/users/" + player.second, player.first), kPatience).first == 200;
    }

    /// While `clients` send `request` and never read the answers, another player is answered, the server holds no more
    /// than its bounds, and it stops when it is asked to.
    void ExpectAnotherPlayerServedDuring(const std::string& request, int clients) {
        const auto ann = FloodLogIn(Port(), "Ann");
        const Flood flood(Port(), program->Pid(), request, clients, 20s);
        for (int attempt = 0; attempt < 3; ++attempt) {
            std::this_thread::sleep_for(1s);
            EXPECT_TRUE(IsAnswered(ann)) << attempt;
        }
        const auto figures = flood.Figures();
        SCOPED_TRACE(figures.ToJson());
        EXPECT_GT(figures.requests, 50);
        if (kMemoryIsMeasured) {
            EXPECT_LT(figures.peak_mib, kMostMebibytes);
        }
        EXPECT_LT(figures.most_files, kMostFiles);
        EXPECT_TRUE(program->Stop(kPatience));
    }

    TempFolder server_data;
    std::optional<ServerProgram> program;
};

TEST_F(FloodTest, WholeUploadsOnEightConnectionsThatAreNeverReadLeaveRoomForOthers) {
    const auto [token, id] = FloodLogIn(Port(), "Flood");
    // Its ghost is no ghost, so that each one is refused soon after it is read, and they pile up only where they wait.
    APIRecords::RunData run = SampleRun(30);
    run.SetBytes(std::string(1'400'000, 'g'));
    const auto upload = RawRequest("PUT", "/championships/" + id + "/Level0-1/2", token, run.ToString());
    ASSERT_GT(upload.size(), 1'800'000u);
    ExpectAnotherPlayerServedDuring(upload, 8);
}

TEST_F(FloodTest, SixteenClientsThatNeverReadTheirLargeOpponentsHoldUpNobody) {
    for (const char* name : {"Bo", "Cy", "Di", "Ed"}) {
        const auto [token, id] = FloodLogIn(Port(), name);
        const auto run = RawRequest("PUT", "/championships/" + id + "/Level0-1/2", token, SampleRun(30).ToString());
        ASSERT_EQ(Ask(Port(), run, kPatience).first, 200);
    }
    ASSERT_TRUE(program->Stop(kPatience));
    {
        // As a database that an older server filled with the largest ghosts it took.
        server::Database database(server_data.path() / "server.db", "");
        APIRecords::RunData large;
        large.SetBytes(std::string(1'400'000, 'g'));
        database.Execute("UPDATE runs SET ghost = ?", large.data);
    }
    program.emplace(server_data.path());

    const auto [token, id] = FloodLogIn(Port(), "Flood");
    const auto opponents = APIRecords::ToJson(APIRecords::GetOpponentsRequest{"Level0-1", 2, "random", 4});
    const auto ask = RawRequest("POST", "/opponents", token, opponents);
    const auto [status, answer] = Ask(Port(), ask, kPatience);
    ASSERT_EQ(status, 200);
    ASSERT_GT(answer.size(), 4 * 1'800'000u);

    ExpectAnotherPlayerServedDuring(ask, 16);
}

}  // namespace
}  // namespace zentrail
