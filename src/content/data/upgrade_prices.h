#pragma once

#include <vector>

namespace zentrail {

/// What it costs to raise one upgrade to each level, as assets/upgrades.json has it.
std::vector<int> UpgradePrices();

}  // namespace zentrail
