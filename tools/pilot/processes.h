#pragma once

#include <functional>

namespace zentrail {

/// Runs `job(0)` to `job(count - 1)`, each in a process of its own and as many at once as there are cores, because one
/// process holds one game. Throws if any of them does. No game may be running in the caller.
void RunInProcesses(int count, const std::function<void(int)>& job);

}  // namespace zentrail
