#include "engine/core/future.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace zentrail {
namespace {

struct Worker {
    bool done = false;
    std::jthread thread;
};

std::mutex workers_mutex;
std::condition_variable job_finished;
int running_jobs = 0;
std::list<Worker> workers;

}  // namespace

void Workers::Start(std::function<void(std::stop_token)> job) {
    const std::lock_guard lock(workers_mutex);
    workers.remove_if([](const Worker& worker) { return worker.done; });
    Worker& worker = workers.emplace_back();
    worker.thread = std::jthread([&worker, job = std::move(job)](std::stop_token stop) mutable {
        std::exchange(job, nullptr)(std::move(stop));
        const std::lock_guard finishing(workers_mutex);
        worker.done = true;
        --running_jobs;
        job_finished.notify_all();
    });
    ++running_jobs;
}

bool Workers::WaitUntilIdle(std::chrono::milliseconds patience) {
    std::unique_lock lock(workers_mutex);
    return running_jobs == 0 || job_finished.wait_for(lock, patience, [] { return running_jobs == 0; });
}

void Workers::StopAll() {
    std::list<Worker> stopping;
    {
        const std::lock_guard lock(workers_mutex);
        stopping.swap(workers);
    }
    for (Worker& worker : stopping) worker.thread.request_stop();
}

}  // namespace zentrail
