#pragma once

#include <string>
#include <string_view>

namespace zentrail {

/// Whether `url` names this machine, which is reachable without any network.
bool IsLoopbackUrl(const std::string& url);

/// Percent-encodes `text` so that it stays one segment of a path.
std::string EscapePathSegment(std::string_view text);

}  // namespace zentrail
