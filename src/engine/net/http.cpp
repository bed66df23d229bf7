/*
 * Turns a blocking platform fetch into a future; the platform is looked up on the calling thread,
 * not the worker.
 */
#include "engine/net/http.h"

#include "engine/platform/platform.h"

namespace zentrail {

Future<HttpResponse> SendRequest(HttpRequest request) {
    return Future<HttpResponse>::Run([&platform = Platform::Current(), request = std::move(request)](
                                         std::stop_token stop) { return platform.Fetch(request, std::move(stop)); });
}

}  // namespace zentrail
