/*
 * Runs numbered jobs in forked children, keeping as many going as there are cores. The parent
 * starts a job while a core is free and otherwise waits for any child to end.
 */
#include "pilot/processes.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace zentrail {
namespace {

bool Start(const std::function<void(int)>& job, int number) {
    const pid_t child = fork();
    // Only the parent returns from here; the child goes on and leaves through _exit. That skips
    // the destructors of objects copied from the parent, such as a caller's temporary folder, and
    // does not flush its buffered output a second time.
    if (child != 0) return child > 0;
    try {
        job(number);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pilot: {}\n", error.what());
        _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
}

bool NextToEndSucceeds() {
    int status = 0;
    // Takes whichever child ends next. One killed by a signal has no exit status and counts as
    // failed.
    return wait(&status) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

void RunInProcesses(int count, const std::function<void(int)>& job) {
    // The core count may be reported as 0 when it is unknown, and with no slot nothing could
    // start.
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    bool is_well = true;
    // After a failure no new job starts, but those already running are still waited for, so no
    // child is left behind when the error is thrown.
    for (int next = 0, running = 0; running > 0 || (is_well && next < count);) {
        if (is_well && next < count && running < cores) {
            is_well = Start(job, next++);
            // A failed fork adds no child to wait for.
            running += is_well;
        } else {
            is_well &= NextToEndSucceeds();
            --running;
        }
    }
    if (!is_well) throw Error("one of the processes failed");
}

}  // namespace zentrail
