/*
 * Checks the byte codecs against known results and against input that they must refuse with an
 * Error. The bzip2 tests derive their bad streams from one good stream, so a refusal is due to the
 * single thing that was changed.
 */
#include "engine/storage/codec.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"

namespace zentrail {
namespace {

TEST(Codec, Base64IsStandardAndStrict) {
    // The last case gives its length because its bytes include zeros. It encodes to both + and /,
    // the two symbols in which Base64 variants differ.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {{"\xfb\xff\0\0", 4}, "+/8AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    // In turn: padding left out, one symbol that holds too few bits for a byte, padding alone,
    // data after padding, and a symbol outside the alphabet.
    for (const char* bad : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9!"}) EXPECT_THROW(Base64Decode(bad), Error) << bad;
}

TEST(Codec, Bzip2TakesOnlyAWholeStreamOfTheSizeItWasToldOf) {
    const std::string text = "The quick brown car jumps over the lazy hill";
    const auto stream = Bzip2Compress(text);
    EXPECT_TRUE(stream.starts_with("BZh9"));
    EXPECT_EQ(Bzip2Decompress(stream, text.size()), text);
    EXPECT_EQ(Bzip2Decompress(Bzip2Compress(""), 0), "");

    auto flipped = stream;
    flipped[11] ^= 1;  // the block's checksum
    // The text has 44 bytes, so 43 and 45 are both refused: the size must match exactly, not just
    // suffice. Anything after the stream's end is refused too, even a second valid stream.
    const std::pair<std::string, std::size_t> bad[] = {{stream, text.size() - 1},
                                                       {stream, text.size() + 1},
                                                       {stream.substr(0, stream.size() - 4), text.size()},
                                                       {stream + '\0', text.size()},
                                                       {stream + stream, text.size()},
                                                       {flipped, text.size()},
                                                       {"", 0}};
    for (const auto& [bytes, size] : bad) EXPECT_THROW(Bzip2Decompress(bytes, size), Error) << size;
}

TEST(Codec, Bzip2FrontReadsTheWholeStreamButKeepsOnlyItsFront) {
    const std::string text = "The quick brown car jumps over the lazy hill";
    const auto stream = Bzip2Compress(text);
    for (const std::size_t size : {0u, 9u, 44u, 100u}) {
        const auto front = Bzip2DecompressFront(stream, size, 1000);
        // Beyond the 44 bytes of text the front is filled with zeros up to the size asked for,
        // while held still reports 44.
        EXPECT_EQ(front.bytes, (text + std::string(56, '\0')).substr(0, size)) << size;
        EXPECT_EQ(front.held, text.size()) << size;
    }

    auto flipped = stream;
    flipped[11] ^= 1;  // the block's checksum, which is checked only once the whole block is out
    // The last argument limits the whole unpacked length, not the front: 9 bytes are asked for,
    // yet 44 against a limit of 43 fails.
    const std::pair<std::string, std::size_t> bad[] = {{flipped, 1000},
                                                       {stream, text.size() - 1},
                                                       {stream.substr(0, stream.size() - 4), 1000},
                                                       {stream + '\0', 1000},
                                                       {Bzip2Compress(std::string(100'000, 'z')), 65'536}};
    for (const auto& [bytes, most] : bad) EXPECT_THROW(Bzip2DecompressFront(bytes, 9, most), Error) << most;
}

TEST(Codec, DigestsAndGuidsHaveTheirUsualForm) {
    EXPECT_EQ(HexEncode(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    auto guid = NewGuid();
    EXPECT_NE(guid, NewGuid());
    // Masks lower-case hex digits only, so a capital letter or a misplaced hyphen would show in
    // the comparison.
    for (char& c : guid) c = std::string_view("0123456789abcdef").find(c) == std::string_view::npos ? c : 'x';
    EXPECT_EQ(guid, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx");
}

}  // namespace
}  // namespace zentrail
