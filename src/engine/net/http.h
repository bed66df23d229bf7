#pragma once

#include <string>
#include <vector>

#include "engine/core/future.h"

namespace zentrail {

/// A request to an http or https address; each header is a whole line, such as "Token: 1234".
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers;
    std::string body;
};

/// An answer or, with status 0, the reason why there is none. The reason never quotes the address.
struct HttpResponse {
    int status = 0;
    std::string body;
    std::string error;
};

/// Sends the request through the platform on a worker thread.
Future<HttpResponse> SendRequest(HttpRequest request);

}  // namespace zentrail
