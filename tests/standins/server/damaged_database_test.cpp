#include <fmt/core.h>

#include "engine/storage/files.h"
#include "standins/server/server.h"
#include "support/engine_test.h"
#include "support/loopback_client.h"
#include "support/sample_ghost.h"
#include "support/server_program.h"

namespace zentrail::server {
namespace {

/// Runs a shell command in `folder`, and returns its exit status.
int RunIn(const std::filesystem::path& folder, const std::string& command) {
    return WEXITSTATUS(
        std::system(fmt::format("cd '{}' && {{ {}; }} >/dev/null 2>&1", folder.string(), command).c_str()));
}

class DamagedDatabaseTest : public EngineTest {
protected:
    void Start() {
        server.emplace(
            Options{.data_folder = folder.path(), .hash_rounds = 10, .clock = [this] { return platform.UtcNow(); }});
    }

    TempFolder folder;
    std::optional<Server> server;
};

TEST_F(DamagedDatabaseTest, IsSetAsideWithItsLogFromWhichItsNewestRunsAreRecoveredByHand) {
    const auto file = folder.path() / "server.db";
    const struct {
        const char* what;
        std::function<void()> spoil;
    } damages[] = {
        {"garbage", [&] { ReplaceFile(file, std::string(std::filesystem::file_size(file), 'x')); }},
        {"emptied", [&] { ReplaceFile(file, ""); }},
        {"lost", [&] { std::filesystem::remove(file); }},
    };
    for (const auto& [what, spoil] : damages) {
        SCOPED_TRACE(what);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(entry);
        // An older run is in the file; the newest, of a new account, only in the log of a server that was killed.
        Start();
        LoopbackClient bob(server->Url(), "127.0.0.2");
        ASSERT_EQ(bob.LogIn("Bob"), 200);
        // Pages of the file that the log does not hold again, so that the damage to them shows.
        for (const char* level : {"Level1-0", "Level2-0", "Level3-0"}) {
            ASSERT_EQ(bob.Upload("championships", level, SampleRun(40, true, level)), 200);
        }
        server.reset();
        std::string log;
        {
            const ServerProgram program(folder.path());
            LoopbackClient ann(program.Url(), "127.0.0.3");
            ASSERT_EQ(ann.LogIn("Ann"), 200);
            ASSERT_EQ(ann.Upload("championships", "Level0-1", SampleRun(27)), 200);
        }
        log = ReadFile(folder.path() / "server.db-wal");
        ASSERT_FALSE(log.empty());
        spoil();

        Start();
        EXPECT_EQ(LoopbackClient(server->Url(), "127.0.0.3").LogIn("Cy"), 200);
        server.reset();
        EXPECT_EQ(this->log.TakeErrors("server.db.bad"), 1);
        EXPECT_EQ(ReadFile(folder.path() / "server.db.bad-wal"), log);

        // What an operator does, with the server stopped: the damage may have taken the file's first page, which
        // names the tables, and the new file's first page names them alike.
        ASSERT_EQ(RunIn(folder.path(),
                        "cp server.db.bad-wal rescue.db-wal; cp server.db.bad rescue.db; "
                        "dd if=server.db of=rescue.db bs=4096 count=1 conv=notrunc && "
                        "sqlite3 rescue.db .dump | sed 's/^ROLLBACK; -- due to errors$/COMMIT;/' > rescue.sql && "
                        "sqlite3 recovered.db < rescue.sql && sqlite3 recovered.db 'DELETE FROM room' && "
                        "mv recovered.db server.db"),
                  0);
        Start();
        LoopbackClient ann(server->Url(), "127.0.0.3");
        ASSERT_EQ(ann.LogIn("Ann"), 200);
        const auto [status, body] = ann.Send("GET", "/championships/" + ann.Id() + "/Level0-1");
        EXPECT_EQ(status, 200);
        EXPECT_TRUE(APIRecords::FromJson<APIRecords::RunObject>(body).data.ToString() == SampleRun(27).ToString());
        server.reset();
    }
}

}  // namespace
}  // namespace zentrail::server
