#pragma once

#include <chrono>

#include "engine/core/future.h"

namespace zentrail {

/// Blocks until the workers are done, and gives the result.
template <class T>
T Await(const Future<T>& future) {
    Workers::WaitUntilIdle(std::chrono::seconds(30));
    return future.Get();
}

}  // namespace zentrail
