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
        return Ask(Port(), RawRequest("GET", "/users/" + player.second, player.first)).first == 200;
    }

    /// While the flood goes on, another player is answered, the server holds no more than its bounds, and it stops
    /// when it is asked to.
    void ExpectAnotherPlayerServed(const Flood& flood) {
        const auto ann = FloodLogIn(Port(), "Ann");
        for (int attempt = 0; attempt < 3; ++attempt) {
            std::this_thread::sleep_for(1s);
            EXPECT_TRUE(IsAnswered(ann)) << attempt;
        }
        const auto figures = flood.Figures();
        SCOPED_TRACE(figures.ToJson());
        EXPECT_GT(figures.requests, 50);
        EXPECT_LT(figures.peak_mib, kMostMebibytes);
        EXPECT_LT(figures.most_files, kMostFiles);
        EXPECT_TRUE(program->Stop(5s));
    }

    TempFolder server_data;
    std::optional<ServerProgram> program;
};

TEST_F(FloodTest, WholeUploadsOnEightConnectionsThatAreNeverReadLeaveRoomForOthers) {
    const auto [token, id] = FloodLogIn(Port(), "Flood");
    const auto upload = RawRequest("PUT", "/championships/" + id + "/Level0-1/2", token, LargeUpload());
    ASSERT_GT(upload.size(), 1'800'000u);
    const Flood flood(Port(), program->Pid(), upload, 8, 20s);
    ExpectAnotherPlayerServed(flood);
}

TEST_F(FloodTest, SixteenClientsThatNeverReadTheirLargeOpponentsHoldUpNobody) {
    for (const char* name : {"Bo", "Cy", "Di", "Ed"}) {
        const auto [token, id] = FloodLogIn(Port(), name);
        const auto run = RawRequest("PUT", "/championships/" + id + "/Level0-1/2", token, SampleRun(30).ToString());
        ASSERT_EQ(Ask(Port(), run).first, 200);
    }
    ASSERT_TRUE(program->Stop(4s));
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
    const auto [status, answer] = Ask(Port(), ask);
    ASSERT_EQ(status, 200);
    ASSERT_GT(answer.size(), 4 * 1'800'000u);

    const Flood flood(Port(), program->Pid(), ask, 16, 20s);
    ExpectAnotherPlayerServed(flood);
}

}  // namespace
}  // namespace zentrail
