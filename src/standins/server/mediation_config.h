#pragma once

#include <string>

namespace zentrail::server {

/// The ad mediation's configuration as JSON: all three networks, an interstitial at most every ten minutes, and
/// online play for every version of the game.
std::string MediationConfig();

}  // namespace zentrail::server
