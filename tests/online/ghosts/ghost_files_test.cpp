#include "engine/core/error.h"
#include "engine/storage/codec.h"
#include "engine/storage/data_folder.h"
#include "online/ghosts/ghost_manager.h"
#include "support/engine_test.h"
#include "support/sample_ghost.h"

namespace zentrail {
namespace {

using GhostFilesTest = EngineTest;

constexpr std::size_t kFrameCountAt = 28;
constexpr std::size_t kFrameSize = 56;
constexpr std::size_t kEmptyFrameSize = 8;
constexpr std::size_t FrameAt(std::size_t index) { return kFrameCountAt + 4 + index * kFrameSize; }

std::string WithInt(std::string bytes, std::size_t at, std::int32_t value) {
    ByteWriter number;
    number.Int(value);
    return bytes.replace(at, 4, number.Bytes());
}

TEST_F(GhostFilesTest, TheRecordHasItsPublishedLayout) {
    GhostFrame frame(2);
    frame.states = {{{1, 2, -2}, -90}};
    const auto payload = GhostPayload({"Ab", 1, 2, 3, 4, 1.5f, {frame}});
    EXPECT_EQ(HexEncode(payload.substr(0, 55)),
              "02000000"
              "024162"
              "01000000"
              "02000000"
              "03000000"
              "04000000"
              "0000c03f"
              "01000000"
              "00000040"
              "01000000"
              "0000803f"
              "00000040"
              "000000c0"
              "00008743");
    EXPECT_EQ(payload.substr(55), std::string(201, '\0'));
    EXPECT_TRUE(PackGhost(payload).starts_with(std::string("\0\1\0\0BZh9", 8)));

    EXPECT_EQ(GhostPayload(SampleGhost(0, std::string(226, 'x'))).size(), 256u);
    EXPECT_EQ(GhostPayload(SampleGhost(0, std::string(227, 'x'))).size(), 512u);
}

TEST_F(GhostFilesTest, SavedRunsComeBackByTheirId) {
    GhostManager::Save("Track", SampleGhost(5, "bare"), false);
    EXPECT_FALSE(GhostManager::RecordExists("Track"));
    EXPECT_EQ(GhostManager::Load("Track")->player, "bare");

    const auto container = GhostManager::Save("Track.old", SampleGhost());
    Restart();
    EXPECT_EQ(DataFolder::Read("Track.bz2"), container);
    EXPECT_TRUE(GhostManager::RecordExists("Track"));
    EXPECT_EQ(GhostPayload(*GhostManager::Load("Track")), GhostPayload(SampleGhost()));

    EXPECT_FALSE(GhostManager::Load("Other"));
    EXPECT_EQ(log.Count("/Other file not found"), 1);
}

TEST_F(GhostFilesTest, AnIdNeverLeadsOutOfTheDataFolder) {
    for (const char* id : {"../escape", "/tmp/escape", "..", ""}) {
        EXPECT_FALSE(GhostManager::Save(id, SampleGhost())) << id;
        EXPECT_FALSE(GhostManager::Load(id)) << id;
        EXPECT_EQ(log.TakeErrors("is not a file name"), 2) << id;
    }
}

TEST_F(GhostFilesTest, ARecordEndsAtItsFirstBadField) {
    const auto good = GhostPayload(SampleGhost());
    const struct {
        const char* what;
        std::string container;
        std::size_t frames;
        int errors;
    } cases[] = {
        {"a newer version", PackGhost(WithInt(good, 0, 3)), 0, 0},
        {"a negative frame count", PackGhost(WithInt(good, kFrameCountAt, -1)), 0, 0},
        {"too many frames, which run on into the zeros", PackGhost(WithInt(good, kFrameCountAt, 1 << 30)),
         20 + (good.size() - FrameAt(20)) / kEmptyFrameSize, 1},
        {"too many states", PackGhost(WithInt(good, FrameAt(3) + 4, 1 << 30)), 3, 1},
        {"a position that is no number", PackGhost(WithInt(good, FrameAt(5) + 8, 0x7FC00000)), 5, 1},
    };
    for (const auto& [what, container, frames, errors] : cases) {
        EXPECT_EQ(GhostManager::FromBinary(container).value().frames.size(), frames) << what;
        EXPECT_EQ(log.TakeErrors(""), errors) << what;
    }
}

/// The sample's record is 1152 bytes and its container claims 2048. Each container is read as a download, as a file
/// and as an opponent's run; only what cannot be read at all sets its file aside. The server's check, which is strict,
/// takes only the container as it was written.
TEST_F(GhostFilesTest, AContainerReadsAsFarAsItsLengthAndItsStreamReach) {
    const auto good = PackGhost(GhostPayload(SampleGhost()));
    const auto record = GhostPayload(SampleGhost()).substr(0, FrameAt(20));
    auto damaged = good;
    damaged[40] ^= 0x10;
    const struct {
        const char* what;
        std::string container;
        std::optional<std::size_t> frames;
    } cases[] = {
        {"a length beyond the record, whose zeros are not read", good, 20},
        {"a stream that ends long before the length", WithInt(PackGhost(record), 0, 50'000), 20},
        {"a length that ends in frame 10", WithInt(good, 0, FrameAt(9) + 30), 9},
        {"a stream that ends in frame 10", PackGhost(record.substr(0, FrameAt(9) + 30)), 9},
        {"a changed byte in the stream", damaged, std::nullopt},
        {"a stream that is cut off", good.substr(0, good.size() / 2), std::nullopt},
    };
    for (const auto& [what, container, frames] : cases) {
        SCOPED_TRACE(what);
        const bool server_takes = [&] {
            try {
                return RaceableGhost(container).frames.size() == 20;
            } catch (const Error&) {
                return false;
            }
        }();
        EXPECT_EQ(server_takes, container == good);
        const int errors = frames == 20 ? 0 : 1;
        GhostData expected = SampleGhost();
        expected.frames.resize(frames.value_or(0), GhostFrame(0));

        const auto sent = GhostManager::FromBinary(container);
        EXPECT_EQ(log.TakeErrors(""), errors);
        DataFolder::Write("Track.bz2", container);
        const auto stored = GhostManager::Load("Track");
        EXPECT_EQ(log.TakeErrors(frames ? "Ghost record cut short" : "Track.bz2"), errors);
        EXPECT_EQ(DataFolder::Exists("Track.bz2.bad"), !frames);
        std::filesystem::remove(DataFolder::Path("Track.bz2.bad"));
        if (!frames) {
            EXPECT_FALSE(sent || stored);
            EXPECT_THROW(OpponentGhost(container), Error);
            continue;
        }
        const auto raced = OpponentGhost(container);
        EXPECT_EQ(log.TakeErrors("Ghost record cut short"), errors);
        for (const auto& read : {sent.value(), stored.value(), raced})
            EXPECT_EQ(GhostPayload(read), GhostPayload(expected));
    }
}

TEST_F(GhostFilesTest, ADamagedContainerGivesNothingAndItsFileIsKept) {
    const auto good = GhostManager::ToBinary(SampleGhost()).value();
    for (const auto& bad : {std::string("\1"), good.substr(0, good.size() / 2), WithInt(good, 40, 0),
                            WithInt(good, 0, -1), WithInt(good, 0, (16 << 20) + 1), good + '\0'}) {
        EXPECT_FALSE(GhostManager::FromBinary(bad));
        EXPECT_EQ(log.TakeErrors(""), 1);
    }

    DataFolder::Write("Track.bz2", "junk");
    EXPECT_FALSE(GhostManager::Load("Track"));
    EXPECT_EQ(DataFolder::Read("Track.bz2.bad"), "junk");
    EXPECT_EQ(log.TakeErrors("Track.bz2"), 1);
}

/// A changed byte that changes nothing that the stream holds, such as the padding after its last bit, may read as the
/// same record; none reads as another, whether from a file or from the server. A changed length reads the record's
/// first bytes up to it: here every such length lies beyond the record, so it reads whole unless the length is above
/// 16 MiB.
TEST_F(GhostFilesTest, AGhostFileWithAChangedByteIsSetAside) {
    const auto good = GhostManager::Save("Track", SampleGhost()).value();
    const auto payload = GhostPayload(SampleGhost());
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (const unsigned char change : {0x01, 0x10, 0x80, 0xFF}) {
            auto damaged = good;
            damaged[at] = static_cast<char>(damaged[at] ^ change);
            const auto sent = GhostManager::FromBinary(damaged);
            DataFolder::Write("Track.bz2", damaged);
            const auto record = GhostManager::Load("Track");
            ASSERT_EQ(sent.has_value(), record.has_value()) << at << " ^ " << int{change};
            if (at < 4) {
                const auto length = static_cast<std::uint32_t>(ByteReader(damaged).Int());
                ASSERT_EQ(record.has_value(), length <= (16u << 20)) << at << " ^ " << int{change};
            }
            if (record) {
                ASSERT_TRUE(GhostPayload(*record) == payload && GhostPayload(*sent) == payload)
                    << at << " ^ " << int{change};
                continue;
            }
            ASSERT_FALSE(DataFolder::Exists("Track.bz2")) << at;
            ASSERT_EQ(DataFolder::Read("Track.bz2.bad"), damaged) << at;
            ASSERT_EQ(log.TakeErrors("GhostManager"), 1) << at;
            ASSERT_EQ(log.TakeErrors("Track.bz2"), 1) << at;
            std::filesystem::remove(DataFolder::Path("Track.bz2.bad"));
        }
    }
}

TEST_F(GhostFilesTest, ABareFileWhoseRecordIsCutShortKeepsItsFramesAndStays) {
    DataFolder::Write("Track", GhostPayload(SampleGhost()).substr(0, FrameAt(9) + 30));
    EXPECT_EQ(GhostManager::Load("Track").value().frames.size(), 9u);
    EXPECT_EQ(log.TakeErrors("Ghost record cut short"), 1);
    EXPECT_TRUE(DataFolder::Exists("Track"));
}

}  // namespace
}  // namespace zentrail
