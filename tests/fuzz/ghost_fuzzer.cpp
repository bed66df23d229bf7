#include <cstdint>
#include <cstdlib>

#include "engine/core/error.h"
#include "online/ghosts/ghost_container.h"

namespace zentrail {
namespace {

GhostData Parse(std::string_view payload) {
    ByteReader stream(payload);
    GhostData ghost;
    ghost.Read(stream);
    return ghost;
}

/// The game reads at least every container that the server takes, as the same payload, and always as long as it claims.
void CheckClaimed(std::string_view bytes) {
    std::string claimed;
    try {
        claimed = PayloadAsClaimed(bytes);
    } catch (const Error&) {
        try {
            UnpackGhost(bytes);
        } catch (const Error&) {
            return;
        }
        std::abort();
    }
    if (claimed.size() != static_cast<std::uint32_t>(ByteReader(bytes).Int())) std::abort();
    try {
        if (UnpackGhost(bytes) != claimed) std::abort();
    } catch (const Error&) {
    }
}

/// Whatever can be read must survive being written and read again.
void Check(std::string_view bytes, bool is_container) {
    std::string written;
    try {
        written = GhostPayload(is_container ? Parse(UnpackGhost(bytes)) : Parse(bytes));
    } catch (const Error&) {
        return;
    }
    if (GhostPayload(Parse(written)) != written) std::abort();
}

}  // namespace
}  // namespace zentrail

/// Few mutations get past bzip2's checksums, so each input is also tried as a bare payload. Lengths from 64 KiB up to
/// the limit are left out: they reach no new code, and clearing their buffers would take most of the time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    zentrail::Check(bytes, false);
    if (size < 4 || data[2] == 0 || data[3] != 0) {
        zentrail::Check(bytes, true);
        zentrail::CheckClaimed(bytes);
    }
    return 0;
}
