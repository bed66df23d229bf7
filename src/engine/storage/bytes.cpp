#include "engine/storage/bytes.h"

#include <bit>

#include "engine/core/error.h"

namespace zentrail {

std::string_view ByteReader::Take(std::size_t count) {
    if (count > rest_.size()) throw DataEndsEarly("the data ends too early");
    const auto taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

std::uint8_t ByteReader::Byte() { return static_cast<std::uint8_t>(Take(1).front()); }

std::int32_t ByteReader::Int() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(value);
}

float ByteReader::Float() { return std::bit_cast<float>(Int()); }

std::string_view ByteReader::Text() {
    std::uint64_t size = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const auto group = Byte();
        size |= std::uint64_t{group & 0x7Fu} << shift;
        if (group < 0x80) return Take(size);
    }
    throw Error("a text has a malformed length");
}

void ByteWriter::Int(std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
}

void ByteWriter::Float(float value) { Int(std::bit_cast<std::int32_t>(value)); }

void ByteWriter::Text(std::string_view text) {
    auto size = text.size();
    for (; size >= 0x80; size >>= 7) Byte(static_cast<std::uint8_t>(size | 0x80));
    Byte(static_cast<std::uint8_t>(size));
    Append(text);
}

}  // namespace zentrail
