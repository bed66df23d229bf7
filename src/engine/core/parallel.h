#pragma once

#include <cstddef>
#include <functional>

namespace zentrail {

/// Runs `work` for each index below `count`, on as many threads as there are cores and indices, this one included,
/// and returns when all are done. The first exception is passed on.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace zentrail
