#include "engine/storage/codec.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"

namespace zentrail {
namespace {

TEST(Codec, Base64IsStandardAndStrict) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {{"\xfb\xff\0\0", 4}, "+/8AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    for (const char* bad : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9!"}) EXPECT_THROW(Base64Decode(bad), Error) << bad;
}

TEST(Codec, Bzip2StopsAtTheLimitAndNoticesDamage) {
    const std::string text = "The quick brown car jumps over the lazy hill";
    auto stream = Bzip2Compress(text);
    EXPECT_TRUE(stream.starts_with("BZh9"));
    for (const std::size_t limit : {0u, 9u, 44u, 1000u})
        EXPECT_EQ(Bzip2Decompress(stream, limit), text.substr(0, limit));

    EXPECT_THROW(Bzip2Decompress(stream.substr(0, stream.size() - 4), text.size()), Error);
    stream[11] ^= 1;  // the block's checksum
    EXPECT_THROW(Bzip2Decompress(stream, text.size()), Error);
}

TEST(Codec, DigestsAndGuidsHaveTheirUsualForm) {
    EXPECT_EQ(HexEncode(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    auto guid = NewGuid();
    EXPECT_NE(guid, NewGuid());
    for (char& c : guid) c = std::string_view("0123456789abcdef").find(c) == std::string_view::npos ? c : 'x';
    EXPECT_EQ(guid, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx");
}

}  // namespace
}  // namespace zentrail
