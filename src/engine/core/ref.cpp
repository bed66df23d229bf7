#include "engine/core/ref.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/core/error.h"

namespace zentrail {

void ThrowEmptyRef(const std::type_info& pointer_type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointer_type.name(), nullptr, nullptr, nullptr), &std::free);
    throw Error("use of an empty reference ({})", name ? name.get() : pointer_type.name());
}

}  // namespace zentrail
