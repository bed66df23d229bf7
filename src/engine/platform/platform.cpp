/*
 * Keeps a pointer to the platform in use without owning it; while it is null, Current throws.
 */
#include "engine/platform/platform.h"

#include "engine/core/error.h"
#include "engine/net/http_client.h"

namespace zentrail {
namespace {

Platform* current_platform = nullptr;

}  // namespace

Platform& Platform::Current() {
    if (current_platform == nullptr) throw Error("the engine is not running");
    return *current_platform;
}

HttpResponse Platform::Fetch(const HttpRequest& request, std::stop_token stop) {
    // Built at the first fetch that gets here, then shared by all later ones.
    static HttpClient client;
    return client.Fetch(request, std::move(stop));
}

void Platform::SetCurrent(Platform* platform) { current_platform = platform; }

}  // namespace zentrail
