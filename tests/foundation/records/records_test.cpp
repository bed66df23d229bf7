/*
 * Checks that difficulty records survive being stored and that their values stay within range. The
 * file tests go through the serializer, comparing whole files byte by byte, and the others work on
 * a record in memory. Errors that a test provokes are taken out of the log by their text, which
 * also checks how many there were.
 */
#include "engine/storage/files.h"
#include "foundation/records/binary_serializer.h"
#include "foundation/records/difficulty_data.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

using RecordsTest = EngineTest;

TEST_F(RecordsTest, AnEarlierDifficultyFileLoadsAndIsWrittenBackTheSame) {
    const auto file = TestData("saves/Difficulty.dat");
    auto record = BinarySerializer::Deserialize<DifficultyData>(file).value();
    EXPECT_EQ(record.GetDifficulty("Level0-1"), "normal");
    EXPECT_EQ(record.GetDifficulty("Level2-0"), "insane");
    EXPECT_EQ(record.GetDifficulty("Level1-2"), "easy");

    BinarySerializer::Serialize(record, data.path(), "Difficulty.dat");
    // Comparing after a restart checks what the next launch would find on disk.
    Restart();
    EXPECT_EQ(ReadFile(data.path() / "Difficulty.dat"), ReadFile(file));
}

TEST_F(RecordsTest, AnUnreadableFileIsKeptAsideAndGivesAnEmptyRecord) {
    // Nothing has been written yet. LoadOrSetAside answers a missing file with an empty record and
    // without an error, while Deserialize throws.
    EXPECT_TRUE(BinarySerializer::LoadOrSetAside<DifficultyData>("Difficulty.dat").Levels().empty());
    EXPECT_THROW(BinarySerializer::Deserialize<DifficultyData>("Difficulty.dat"), Error);

    // This is a sound file of another record type, so being well formed is not enough. Its bytes
    // must survive unchanged under the new name, and the old name must be free again.
    const auto other_record = ReadFile(TestData("saves/Career.dat"));
    DataFolder::Write("Difficulty.dat", other_record);
    EXPECT_TRUE(BinarySerializer::LoadOrSetAside<DifficultyData>("Difficulty.dat").Levels().empty());
    EXPECT_EQ(DataFolder::Read("Difficulty.dat.bad"), other_record);
    EXPECT_FALSE(DataFolder::Exists("Difficulty.dat"));
    EXPECT_EQ(log.TakeErrors("Difficulty.dat"), 1);
}

TEST_F(RecordsTest, DifficultyMovesOneStepWithinItsRange) {
    DifficultyData record;
    // The first increase only creates the entry, at normal; the next two climb to insane, and the
    // fourth stays there.
    for (const char* expected : {"normal", "hard", "insane", "insane"}) {
        record.IncreaseDifficulty("Level2-0");
        EXPECT_EQ(record.GetDifficulty("Level2-0"), expected);
    }
    EXPECT_EQ(log.Count("Level2-0 initialized with difficulty -normal-"), 1);
    // The increase that changes nothing is logged as well, hence two.
    EXPECT_EQ(log.Count("Level2-0 difficulty changed to -insane-"), 2);

    record.DecreaseDifficulty("Level2-0");
    EXPECT_EQ(record.GetDifficulty("Level2-0"), "hard");
    for (int i = 0; i < 2; ++i) record.DecreaseDifficulty("Level2-1");
    EXPECT_EQ(record.GetDifficulty("Level2-1"), "easy");
    // Names are case-sensitive, so this is a level not seen before. Asking for it adds an entry,
    // which makes three with Level2-0 and Level2-1.
    EXPECT_EQ(record.GetDifficulty("level2-0"), "easy");
    EXPECT_EQ(record.Levels().size(), 3u);
}

TEST_F(RecordsTest, UnknownDifficultiesCountAsEasy) {
    // -1 is a valid value with a name of its own. 7 and the capitalized Hard are not: both fall
    // back to easy, which is 0, and log one error each.
    EXPECT_EQ(DifficultyData::IntToDifficulty(-1), "random");
    EXPECT_EQ(DifficultyData::DifficultyToInt("hard"), 2);
    EXPECT_EQ(DifficultyData::IntToDifficulty(7), "easy");
    EXPECT_EQ(DifficultyData::DifficultyToInt("Hard"), 0);
    EXPECT_EQ(log.TakeErrors("7 is not a valid difficulty level!"), 1);
    EXPECT_EQ(log.TakeErrors("Hard is not a valid difficulty name!"), 1);
}

}  // namespace
}  // namespace zentrail
