/*
 * Feeds arbitrary bytes to the reader of each of three save records. Every input is tried as all
 * three types, whatever it was meant to be.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/core/error.h"
#include "engine/storage/nrbf.h"
#include "support/save_records.h"

namespace zentrail {
namespace {

/// Whatever can be read must survive being written and read again.
template <class T>
void Check(std::string_view bytes) {
    std::string written;
    try {
        // No record counts as a default one, so writing that is tried too.
        written = nrbf::Write(nrbf::Read<T>(bytes).value_or(T{}));
    } catch (const Error&) {
        return;
    }
    // Compared with the first writing and not with the input, which may encode the same record
    // differently. An error thrown here is not caught and ends the run as a failure.
    if (nrbf::Write(nrbf::Read<T>(written).value()) != written) std::abort();
}

}  // namespace
}  // namespace zentrail

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zentrail::save_records;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    zentrail::Check<Career>(bytes);
    zentrail::Check<LastMan>(bytes);
    zentrail::Check<Looks>(bytes);
    return 0;
}
