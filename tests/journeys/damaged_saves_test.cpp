/*
 * Spoils the data folder of a game that has been played, in several ways, and checks that it still
 * starts, plays on and keeps what matters. SetUp leaves the game stopped, because files may only
 * be changed while no game is using them. Each round then damages files, lets PlayOn restart the
 * game and race, and quits again. The last test leaves the files alone and makes writing fail
 * instead.
 */
#include <csignal>
#include <regex>

#include <sys/resource.h>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "meta/wallet/money_handler.h"
#include "pilot/monkey.h"
#include "support/engine_test.h"
#include "support/race_test.h"

namespace zentrail {
namespace {

namespace fs = std::filesystem;

/// A game that has quit after some play, with every kind of file in its data folder.
class DamagedSavesTest : public RaceTest {
protected:
    void SetUp() override {
        // Old saves are added because the short play below would not leave all of these files
        // behind.
        for (const char* file : {"Career.dat", "TimeTrial.dat", "LastManStanding.dat"}) {
            fs::copy(TestData("saves") / file, pilot.DataPath());
        }
        OwnEverything();
        Enter({.level = 1});
        DropCarOnItsRoof(100);
        pilot.Expect("OPEN");
        // Quitting ends the game before a test touches its files.
        pilot.Quit();
    }

    /// Goes on from Home to a race, and then anywhere.
    void PlayOn(const std::vector<std::string>& allowed_errors = {}) {
        pilot.Restart();
        GoHome(pilot);
        GameManager::StartGame();
        pilot.WaitUntil(GameManager::RaceStarted, "the race");
        Scenes::Load("Home");
        // Random play reaches screens that read the damaged files late. Errors other than the
        // allowed ones still count.
        RunMonkey(pilot, 1000, allowed_errors);
    }
};

std::string Noise(std::size_t size) {
    // Seeded with the size, so a file of the same length gets the same noise and a failure can be
    // repeated.
    RandomStream random(size);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.Int(0, 255));
    return bytes;
}

TEST_F(DamagedSavesTest, AnyFileMayBeEmptiedCutShortOrOverwritten) {
    using Damage = std::string (*)(const std::string&);
    // Halves are rounded down: 9 bytes become 0, then 4, or 4 kept and 4 of noise.
    const Damage damages[] = {
        [](const std::string&) { return std::string(); },
        [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); },
        [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2) + Noise(bytes.size() / 2); },
    };
    for (const Damage damage : damages) {
        // The list is complete before the first file is replaced, since changing a folder while
        // walking through it may skip or repeat entries.
        for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(pilot.DataPath()), {})) {
            // Backups are spared. With them whole, the purchase of level 7 has to survive every
            // kind of damage.
            if (file.extension() != ".bak") ReplaceFile(file, damage(ReadFile(file)));
        }
        PlayOn({"it is kept as"});
        EXPECT_EQ(Prefs::GetInt(keys::BoughtLevel(7)), 1);
        pilot.Quit();
    }
}

TEST_F(DamagedSavesTest, AnyPreferenceMayHoldAnythingAtAll) {
    const fs::path file = pilot.DataPath() / "prefs.json";
    const std::string sound = ReadFile(file);
    for (const char* absurd : {"-2147483648", "2147483647", "-1e30", "\"text\""}) {
        SCOPED_TRACE(absurd);
        // Replaces every number that follows a colon and a space, each time in the sound file and
        // not in the last round's. The values are both ends of a 32-bit int, one far outside it,
        // and a text.
        ReplaceFile(file, std::regex_replace(sound, std::regex(": -?[0-9.]+"), std::string(": ") + absurd));
        PlayOn();
        pilot.Quit();
    }
}

/// While it lasts, no file of this process can grow.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_limit_);
        // Only the soft limit drops to 0. The hard one is kept, as an ordinary process could not
        // raise it again.
        const rlimit none{0, usual_limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_limit_);
        std::signal(SIGXFSZ, usual_handler_);
    }

private:
    rlimit usual_limit_{};
    // Going past the limit sends SIGXFSZ, which would end the process; ignored, it makes the write
    // fail with an error. This initializer runs before the constructor's body, so the signal is
    // ignored before the limit falls, and the destructor undoes the two in reverse.
    void (*usual_handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(DamagedSavesTest, AFullDiskSpoilsNoFileAndProgressIsKeptOnceThereIsRoom) {
    pilot.Restart();
    GoHome(pilot);
    // Everything pending is written first, so that the text compared below is complete.
    DataFolder::Flush();
    const std::string before = ReadFile(pilot.DataPath() / "prefs.json");
    {
        const FullDisk full;
        MoneyHandler::SetCoins(77);
        pilot.Wait(2);
        // Flushed while the disk is still full, so that the write really is attempted and fails.
        DataFolder::Flush();
    }
    EXPECT_EQ(ReadFile(pilot.DataPath() / "prefs.json"), before);
    EXPECT_GT(pilot.log.TakeErrors("File too large"), 0);

    pilot.Restart();
    EXPECT_EQ(MoneyHandler::Coins(), 77);
}

}  // namespace
}  // namespace zentrail
