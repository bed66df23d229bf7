/*
 * Checks that stored data survives kills, restarts and damage. Tests write through the engine's
 * classes, close or restart the engine, and then read the files directly to see what really
 * reached the disk. Expected errors are taken from the log and counted.
 */
#include <cmath>
#include <csignal>
#include <thread>

#include <sys/wait.h>

#include "engine/core/error.h"
#include "engine/platform/device_id.h"
#include "engine/storage/credential_store.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

using StorageTest = EngineTest;

TEST(Files, AKillInMidWriteLeavesAWholeFile) {
    const TempFolder folder;
    const auto file = folder.path() / "save";
    const std::string versions[] = {std::string(2'000'000, 'a'), std::string(1'000'000, 'b')};
    // Gives the file a whole version even if the first child is killed before it has written
    // anything.
    ReplaceFile(file, versions[0]);

    for (int delay_ms = 1; delay_ms <= 12; ++delay_ms) {
        const pid_t writer = fork();
        // In the child fork returns 0, so it stays in this loop until it is killed; the parent
        // skips the loop. The growing delay lets the kill land at different points of a write.
        for (int turn = 0; writer == 0; ++turn) ReplaceFile(file, versions[turn % 2]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        kill(writer, SIGKILL);
        // Waits until the child is really gone, so nothing writes while the file is read.
        waitpid(writer, nullptr, 0);

        const auto left = ReadFile(file);
        // Compares inside ASSERT_TRUE so that a failure prints a size and not megabytes of text.
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << left.size() << " bytes";
    }
}

TEST_F(StorageTest, WhatAKilledSaveLeftIsRemovedAtTheNextStart) {
    engine.reset();
    const auto leftover = data.path() / "save.zentrail-tmp";
    // Not every kill lands in mid-write, so this repeats with longer delays until a temporary file
    // is left behind.
    for (int delay_ms = 1; !fs::exists(leftover) && delay_ms <= 50; ++delay_ms) {
        const pid_t writer = fork();
        while (writer == 0) ReplaceFile(data.path() / "save", std::string(2'000'000, 'a'));
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
    }
    ASSERT_TRUE(fs::exists(leftover));
    // Near misses that must stay: another ending, the ending in mid-name, a folder and a link.
    // exists() follows the link, so its check also needs notes.tmp to be there.
    const fs::path others[] = {"notes.tmp", "save.zentrail-tmp.txt", "folder.zentrail-tmp", "link.zentrail-tmp"};
    ReplaceFile(data.path() / others[0], "mine");
    ReplaceFile(data.path() / others[1], "mine");
    fs::create_directory(data.path() / others[2]);
    fs::create_symlink(data.path() / others[0], data.path() / others[3]);

    Restart();
    EXPECT_FALSE(fs::exists(leftover));
    for (const auto& other : others) EXPECT_TRUE(fs::exists(data.path() / other)) << other;
}

TEST_F(StorageTest, WritesAreSeenAtOnceAndReachTheDiskByExit) {
    for (int i = 0; i < 200; ++i) {
        DataFolder::Write("count", std::to_string(i));
        ASSERT_TRUE(DataFolder::Exists("count"));
        ASSERT_EQ(DataFolder::Read("count"), std::to_string(i));
    }
    // A write that cannot succeed does not throw here; it shows up as one logged error.
    DataFolder::Write("no/such/folder", "");
    engine.reset();
    EXPECT_EQ(ReadFile(data.path() / "count"), "199");
    EXPECT_EQ(log.TakeErrors("no/such/folder"), 1);
}

TEST_F(StorageTest, RefusesAFolderThatIsInUseOrCannotBeMade) {
    EXPECT_THAT([&] { DataFolder second(data.path()); }, ThrowsMessage<Error>(HasSubstr("is in use")));
    ReplaceFile(data.path() / "file", "");
    // "file" is a regular file, so no folder can be made below it.
    EXPECT_THAT([&] { DataFolder below(data.path() / "file/data"); }, ThrowsMessage<Error>(HasSubstr("file/data")));
}

TEST_F(StorageTest, PrefsKeepTheirValuesAndTypesAcrossARestart) {
    Prefs::SetInt("int", -2147483647);
    Prefs::SetFloat("whole", 1);
    Prefs::SetFloat("float", 0.1f);
    // NaN is refused with a logged error, and the earlier 0.1 stays.
    Prefs::SetFloat("float", NAN);
    Prefs::SetString("text", "Zoë \"\n");
    Prefs::SetInt("gone", 1);
    Prefs::Delete("gone");
    EXPECT_EQ(log.TakeErrors("float"), 1);
    Restart();

    EXPECT_EQ(Prefs::GetInt("int"), -2147483647);
    EXPECT_EQ(Prefs::GetFloat("whole"), 1);
    // A whole float stays a float across the restart, so asking for an int gives the fallback 7.
    EXPECT_EQ(Prefs::GetInt("whole", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
    EXPECT_EQ(Prefs::GetString("text"), "Zoë \"\n");
    EXPECT_FALSE(Prefs::Has("gone"));
}

TEST_F(StorageTest, PrefsThatNobodySavesAreWrittenWithinTwoSeconds) {
    // 110 frames at 60 a second last 1.83 s. The value changes in each of them, so a save that
    // waited for a quiet moment would not come.
    for (int frame = 0; frame < 110; ++frame) {
        Prefs::SetInt("Busy", frame);
        RunFrames();
    }
    DataFolder::Flush();
    EXPECT_THAT(ReadFile(data.path() / "prefs.json"), HasSubstr("Busy"));
}

TEST_F(StorageTest, DamagedPrefsAreSetAsideAndTheLastGoodCopyIsUsed) {
    Prefs::SetInt("Coins", 500);
    const std::pair<const char*, const char*> cases[] = {{R"({"Coins": 5)", "prefs.json.bad"},
                                                         {"", "prefs.json.2.bad"},
                                                         {R"({"Coins": 5000000000})", "prefs.json.3.bad"}};
    // In turn: cut-off JSON, an empty file, and a number beyond the int range. Each damaged file
    // is kept under a new name, so earlier ones are not overwritten.
    for (const auto& [damaged, kept_as] : cases) {
        // The engine has to be closed first, or its own save could replace the damaged file.
        engine.reset();
        ReplaceFile(data.path() / "prefs.json", damaged);
        Restart();
        EXPECT_EQ(Prefs::GetInt("Coins"), 500);
        EXPECT_EQ(ReadFile(data.path() / kept_as), damaged);
        EXPECT_EQ(log.TakeErrors("prefs.json"), 1);
    }
}

TEST_F(StorageTest, CredentialsOpenOnlyUntouchedAndForTheirOwner) {
    const auto file = data.path() / "secrets";
    CredentialStore(file, "me").Set("key", "open sesame");
    EXPECT_EQ(CredentialStore(file, "me").Get("key"), "open sesame");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    auto sealed = ReadFile(file);
    EXPECT_THAT(sealed, Not(HasSubstr("sesame")));

    // Another owner's attempt is logged as the first error, the altered last byte as the second.
    // The file is rewritten from the bytes read earlier, so only that one bit differs.
    EXPECT_TRUE(CredentialStore(file, "you").WasLost());
    sealed.back() ^= 1;
    ReplaceFile(file, sealed);
    EXPECT_EQ(CredentialStore(file, "me").Get("key"), std::nullopt);
    EXPECT_EQ(log.TakeErrors("secrets"), 2);
}

TEST(DeviceId, FollowsTheDataFolderNotItsSpelling) {
    const TempFolder root;
    // The id is taken before the folder exists and with a trailing slash, and must still match
    // afterwards.
    const auto before_it_exists = DeviceId(root.path() / "a/");
    fs::create_directory(root.path() / "a");
    EXPECT_EQ(DeviceId(root.path() / "a/../a"), before_it_exists);
    EXPECT_NE(DeviceId(root.path() / "b").substr(0, 8), before_it_exists.substr(0, 8));
}

}  // namespace
}  // namespace zentrail
