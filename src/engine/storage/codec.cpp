#include "engine/storage/codec.h"

#include <algorithm>
#include <memory>

#include <bzlib.h>
#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/core/error.h"

namespace zentrail {
namespace {

constexpr int kBzip2Level = 9;
constexpr std::size_t kBzip2Scratch = 64 * 1024;

const unsigned char* Input(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Output(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

/// libbz2 only reads its input, but does not declare it const.
char* Bzip2Input(std::string_view bytes) { return const_cast<char*>(bytes.empty() ? "" : bytes.data()); }

bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Bzip2Compress(std::string_view bytes) {
    auto size = static_cast<unsigned>(bytes.size() + bytes.size() / 100 + 600);  // libbz2's worst case
    std::string stream(size, '\0');
    const int status = BZ2_bzBuffToBuffCompress(stream.data(), &size, Bzip2Input(bytes),
                                                static_cast<unsigned>(bytes.size()), kBzip2Level, 0, 0);
    if (status != BZ_OK) throw Error("bzip2 compression failed");
    stream.resize(size);
    return stream;
}

std::string Bzip2Decompress(std::string_view stream, std::size_t size) {
    Bzip2Front front = Bzip2DecompressFront(stream, size, size);
    if (front.held != size) throw Error("the bzip2 stream holds less than it should");
    return std::move(front.bytes);
}

Bzip2Front Bzip2DecompressFront(std::string_view stream, std::size_t size, std::size_t most) {
    bz_stream state{};
    if (BZ2_bzDecompressInit(&state, 0, 0) != BZ_OK) throw Error("bzip2 is out of memory");
    const std::unique_ptr<bz_stream, decltype(&BZ2_bzDecompressEnd)> cleanup(&state, BZ2_bzDecompressEnd);
    state.next_in = Bzip2Input(stream);
    state.avail_in = static_cast<unsigned>(stream.size());

    // What follows the first `size` bytes is unpacked into scratch and dropped: only the stream's end carries the
    // checksum that vouches for them.
    std::string bytes(size, '\0');
    std::string scratch(kBzip2Scratch, '\0');
    std::size_t total = 0;
    for (int status = BZ_OK; status != BZ_STREAM_END;) {
        const bool front = total < size;
        const std::size_t room = front ? size - total : scratch.size();
        state.next_out = front ? bytes.data() + total : scratch.data();
        state.avail_out = static_cast<unsigned>(room);
        status = BZ2_bzDecompress(&state);
        total += room - state.avail_out;
        if (total > most) throw Error("the bzip2 stream holds more than {} bytes", most);
        if (status == BZ_OK && state.avail_out != 0) throw Error("the bzip2 stream is cut short");
        if (status != BZ_OK && status != BZ_STREAM_END) throw Error("the bzip2 stream is damaged");
    }
    if (state.avail_in != 0) throw Error("bytes follow the bzip2 stream");
    return {std::move(bytes), total};
}

std::string Base64Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size()))));
    return text;
}

std::string Base64Decode(std::string_view text) {
    const auto digits = text.substr(0, text.find_last_not_of('=') + 1);
    const auto padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2 || !std::all_of(digits.begin(), digits.end(), IsBase64Digit)) {
        throw Error("the text is not valid Base64");
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Output(bytes), Input(text), static_cast<int>(text.size()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string HexEncode(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Input(bytes), bytes.size(), Output(digest));
    return digest;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Output(bytes), static_cast<int>(count)) != 1) throw Error("the system has no source of randomness");
    return bytes;
}

std::string NewGuid() {
    auto bytes = SecureRandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // variant 1
    auto text = HexEncode(bytes);
    for (const std::size_t position : {20u, 16u, 12u, 8u}) text.insert(position, 1, '-');
    return text;
}

}  // namespace zentrail
