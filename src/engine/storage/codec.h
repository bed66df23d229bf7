#pragma once

#include <string>
#include <string_view>

namespace zentrail {

/// One bzip2 stream at block size 900 k.
std::string Bzip2Compress(std::string_view bytes);
/// The `size` bytes that one bzip2 stream holds. Throws Error unless the stream reads to its end with every checksum
/// right, holds exactly `size` bytes and fills `stream` to its last byte.
std::string Bzip2Decompress(std::string_view stream, std::size_t size);
/// The first bytes that a bzip2 stream holds, and how many it holds in all.
struct Bzip2Front {
    std::string bytes;
    std::size_t held = 0;
};
/// The first `size` bytes that one bzip2 stream holds, followed by zeros if it holds fewer. The stream is unpacked to
/// its end all the same, for its checksums. Throws Error unless it reads to its end with every checksum right, holds at
/// most `most` bytes and fills `stream` to its last byte.
Bzip2Front Bzip2DecompressFront(std::string_view stream, std::size_t size, std::size_t most);

/// The standard alphabet, padded, without line breaks.
std::string Base64Encode(std::string_view bytes);
/// Throws Error if `text` is not Base64.
std::string Base64Decode(std::string_view text);

/// Two lower-case digits a byte.
std::string HexEncode(std::string_view bytes);

/// The digest as 32 raw bytes.
std::string Sha256(std::string_view bytes);

/// Bytes that are fit for keys and tokens; unlike the game's random numbers they never repeat with the seed.
std::string SecureRandomBytes(std::size_t count);

/// A random GUID in lower case, such as "3f2b8c1e-9a4d-4e6f-b1c7-0d5a2e8f7b93".
std::string NewGuid();

}  // namespace zentrail
