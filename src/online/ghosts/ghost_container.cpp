/*
 * Converts between a ghost record, its zero-padded payload and the compressed container. Packing
 * runs through GhostPayload and then PackGhost. Reading comes in two strengths: RaceableGhost
 * demands an exact length and a whole record, while OpponentGhost accepts a payload or record that
 * ends early. Both finish in Raceable.
 */
#include "online/ghosts/ghost_container.h"

#include <algorithm>
#include <bit>

#include "engine/core/error.h"
#include "engine/storage/codec.h"

namespace zentrail {
namespace {

constexpr std::size_t kMinPayloadSize = 256;
constexpr std::size_t kMaxPayloadSize = 16 * 1024 * 1024;

/// The payload length at the container's front. Throws Error above 16 MiB.
std::size_t ClaimedSize(ByteReader& container) {
    // The unsigned cast turns a negative length into a huge one, which the limit then rejects: -1
    // becomes 4294967295.
    const std::size_t size = static_cast<std::uint32_t>(container.Int());
    if (size > kMaxPayloadSize) throw Error("the payload length is out of range");
    return size;
}

/// Throws Error, saying why, for a record that no race replays.
GhostData Raceable(GhostData record) {
    // The version is checked first because a newer record is read no further than its version and
    // would otherwise be reported as having no frames.
    if (record.version != GhostData::currentGlobalVersion) throw Error("the record is of version {}", record.version);
    if (record.frames.empty()) throw Error("the record has no frames");
    return record;
}

}  // namespace

std::string GhostPayload(const GhostData& ghost) {
    ByteWriter record;
    ghost.Serialize(record);
    auto payload = record.Bytes();
    // A record of 100 bytes grows to 256 and one of 300 to 512; resize fills the added bytes with
    // zeros.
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
    const std::size_t size = ClaimedSize(in);
    return Bzip2Decompress(in.Rest(), size);
}

std::string PayloadAsClaimed(std::string_view container) {
    ByteReader in(container);
    const std::size_t size = ClaimedSize(in);
    return Bzip2DecompressFront(in.Rest(), size, kMaxPayloadSize).bytes;
}

GhostData WholeRecord(std::string_view payload) {
    ByteReader stream(payload);
    GhostData record;
    record.Read(stream);
    return record;
}

GhostData RaceableGhost(std::string_view container) { return Raceable(WholeRecord(UnpackGhost(container))); }

GhostData OpponentGhost(std::string_view container) {
    const std::string payload = PayloadAsClaimed(container);
    ByteReader stream(payload);
    GhostData record;
    // Only an early end is forgiven here; a number that is not finite still throws.
    record.ReadUpToTheEnd(stream);
    return Raceable(std::move(record));
}

}  // namespace zentrail
