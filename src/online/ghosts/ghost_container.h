#pragma once

#include <string>
#include <string_view>

#include "online/ghosts/ghost_data.h"

namespace zentrail {

/// The record's bytes, followed by zeros up to 256 bytes or the next power of two.
std::string GhostPayload(const GhostData& ghost);

/// The container that ghost files and the server hold: the payload's length, then the payload in bzip2.
std::string PackGhost(std::string_view payload);

/// The payload of a container, as the server takes it. Throws Error if it claims more than 16 MiB, if its stream fails
/// a checksum or holds another length than it claims, or if anything follows the stream.
std::string UnpackGhost(std::string_view container);

/// The payload of a container, as the game reads it: the first N bytes of its stream, which claims N, followed by zeros
/// if the stream holds fewer. Throws Error if N is above 16 MiB, if the stream fails a checksum or unpacks to more than
/// 16 MiB, or if anything follows the stream.
std::string PayloadAsClaimed(std::string_view container);

/// The record that a payload holds. Throws Error at the first field that cannot be read.
GhostData WholeRecord(std::string_view payload);

/// The record of a container from another player, as the server takes it: read to its end. Throws Error, saying why,
/// if the container or the record is damaged, or if the record is of another version or has no frames.
GhostData RaceableGhost(std::string_view container);

/// The record of a container from another player, as the game races it: a record that its payload cuts short keeps the
/// frames before the cut, which is logged. Throws Error, saying why, if the container is damaged, if a number is not
/// finite, or if the record is of another version or has no frames.
GhostData OpponentGhost(std::string_view container);

}  // namespace zentrail
