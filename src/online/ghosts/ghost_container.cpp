#include "online/ghosts/ghost_container.h"

#include <algorithm>
#include <bit>

#include "engine/core/error.h"
#include "engine/storage/codec.h"

namespace zentrail {
namespace {

constexpr std::size_t kMinPayloadSize = 256;
constexpr std::size_t kMaxPayloadSize = 16 * 1024 * 1024;

}  // namespace

std::string GhostPayload(const GhostData& ghost) {
    ByteWriter record;
    ghost.Serialize(record);
    auto payload = record.Bytes();
    payload.resize(std::bit_ceil(std::max(payload.size(), kMinPayloadSize)));
    return payload;
}

std::string PackGhost(std::string_view payload) {
    ByteWriter container;
    container.Int(static_cast<int>(payload.size()));
    container.Append(Bzip2Compress(payload));
    return container.Bytes();
}

std::string UnpackGhost(std::string_view container) {
    ByteReader in(container);
    const std::size_t size = static_cast<std::uint32_t>(in.Int());
    if (size > kMaxPayloadSize) throw Error("the payload length is out of range");
    return Bzip2Decompress(in.Rest(), size);
}

GhostData WholeRecord(std::string_view payload) {
    ByteReader stream(payload);
    GhostData record;
    record.Read(stream);
    return record;
}

GhostData RaceableGhost(std::string_view container) {
    GhostData record = WholeRecord(UnpackGhost(container));
    if (record.version != GhostData::currentGlobalVersion) throw Error("the record is of version {}", record.version);
    if (record.frames.empty()) throw Error("the record has no frames");
    return record;
}

}  // namespace zentrail
