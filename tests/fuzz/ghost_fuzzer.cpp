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

/// Few mutations get past bzip2's checksums, so each input is also tried as a bare payload.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const bool is_container : {true, false}) zentrail::Check({reinterpret_cast<const char*>(data), size}, is_container);
    return 0;
}
