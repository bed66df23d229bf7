#pragma once

#include <cstdint>

namespace zentrail::nrbf {

/// The first byte of each record, for the records that files of classes and lists are made of.
enum class RecordType : std::uint8_t {
    kStreamHeader = 0,
    kClassWithId = 1,
    kSystemClass = 4,
    kClass = 5,
    kString = 6,
    kArray = 7,
    kReference = 9,
    kNull = 10,
    kMessageEnd = 11,
    kLibrary = 12,
    kShortNullRun = 13,
    kLongNullRun = 14,
    kStringArray = 17,
};

/// The kind of a class's member or of an array's elements.
enum class BinaryType : std::uint8_t { kPrimitive = 0, kString = 1, kSystemClass = 3, kClass = 4, kStringArray = 6 };

/// The kind of a member that is stored as bare bytes.
enum class PrimitiveType : std::uint8_t { kNone = 0, kBoolean = 1, kInt32 = 8, kSingle = 11 };

}  // namespace zentrail::nrbf
