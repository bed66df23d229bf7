#include "engine/platform/platform.h"

#include "engine/core/error.h"

namespace zentrail {
namespace {

Platform* current_platform = nullptr;

}  // namespace

Platform& Platform::Current() {
    if (current_platform == nullptr) throw Error("the engine is not running");
    return *current_platform;
}

void Platform::SetCurrent(Platform* platform) { current_platform = platform; }

}  // namespace zentrail
