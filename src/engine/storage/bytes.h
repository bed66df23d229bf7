#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/error.h"

namespace zentrail {

/// What ByteReader throws when the data ends before the value that is read.
class DataEndsEarly : public Error {
public:
    using Error::Error;
};

/// Takes little-endian values off the front of a byte string; reading past its end throws DataEndsEarly.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::string_view Rest() const { return rest_; }

    std::string_view Take(std::size_t count);
    std::uint8_t Byte();
    std::int32_t Int();
    float Float();
    /// Reads text that follows its byte count, which is stored in groups of seven bits.
    std::string_view Text();

private:
    std::string_view rest_;
};

/// Builds a byte string in the encodings of ByteReader.
class ByteWriter {
public:
    const std::string& Bytes() const { return bytes_; }

    void Append(std::string_view bytes) { bytes_ += bytes; }
    void Byte(std::uint8_t value) { bytes_ += static_cast<char>(value); }
    void Int(std::int32_t value);
    void Float(float value);
    void Text(std::string_view text);

private:
    std::string bytes_;
};

}  // namespace zentrail
