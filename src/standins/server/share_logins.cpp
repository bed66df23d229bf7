/*
 * Bounds what one key may do with two devices: lists of event times per key, trimmed to the last
 * hour, and one list of hashing tasks shared out by address. A password try is entered under its
 * account and address together and under the address alone; Right or Unchecked undoes it, while a
 * wrong password needs no call and stays counted. A hashing task goes from Enter through Start to
 * Leave, and keeps its place until it leaves or is displaced. Nothing here takes a lock, so
 * threads that share an object have to take turns.
 */
#include "standins/server/share_logins.h"

#include <algorithm>

namespace zentrail::server {
namespace {

constexpr auto kHour = std::chrono::hours(1);
constexpr std::size_t kFewestSwept = 1024;

std::string PairKey(const std::string& address, int account) { return std::to_string(account) + " " + address; }

}  // namespace

HourlyCounts::HourlyCounts(int most) : most_(static_cast<std::size_t>(std::max(most, 1))) {}

ShareClock::duration HourlyCounts::Wait(const std::string& key, ShareClock::time_point now) {
    const auto found = events_.find(key);
    if (found == events_.end()) return ShareClock::duration::zero();
    const auto& recent = Recent(found->second, now);
    if (recent.size() < most_) return ShareClock::duration::zero();
    // Add ignores the bound, so there may be more events than it. With a bound of 5 and 7 events,
    // the one at index 2 has to expire before 4 are left. If that one came at 10:00 and it is
    // 10:40, the wait is 20 minutes.
    return recent[recent.size() - most_] + kHour - now;
}

void HourlyCounts::Add(const std::string& key, ShareClock::time_point now) {
    Recent(events_[key], now).push_back(now);
    Sweep(now);
}

void HourlyCounts::GiveBack(const std::string& key) {
    const auto found = events_.find(key);
    if (found == events_.end()) return;
    if (!found->second.empty()) found->second.pop_back();
    if (found->second.empty()) events_.erase(found);
}

void HourlyCounts::Forget(const std::string& key) { events_.erase(key); }

// Events are added at the back and dropped from the front, so times must not run backwards. One
// exactly an hour old is dropped, which keeps a wait worked out from those left above zero.
std::deque<ShareClock::time_point>& HourlyCounts::Recent(std::deque<ShareClock::time_point>& recent,
                                                         ShareClock::time_point now) {
    while (!recent.empty() && recent.front() + kHour <= now) recent.pop_front();
    return recent;
}

void HourlyCounts::Sweep(ShareClock::time_point now) {
    // A sweep visits every key, so it waits for the map to double: if 3000 keys are left, the next
    // comes at 6000.
    if (events_.size() < std::max(kFewestSwept, 2 * swept_size_)) return;
    std::erase_if(events_, [&](const auto& key) { return key.second.empty() || key.second.back() + kHour <= now; });
    swept_size_ = events_.size();
}

std::optional<ShareClock::duration> GuessShares::Try(const std::string& address, int account,
                                                     ShareClock::time_point now) {
    const auto pair = PairKey(address, account);
    // Both bounds must allow the try, so the longer wait counts. A refused try is not added and
    // does not lengthen the wait.
    const auto wait = std::max(per_account_.Wait(pair, now), per_address_.Wait(address, now));
    if (wait > ShareClock::duration::zero()) return wait;
    per_account_.Add(pair, now);
    per_address_.Add(address, now);
    return std::nullopt;
}

void GuessShares::Right(const std::string& address, int account) {
    per_account_.Forget(PairKey(address, account));
    // Takes back one event, so that a right password for one account does not clear the guesses at
    // others.
    per_address_.GiveBack(address);
}

void GuessShares::Unchecked(const std::string& address, int account) {
    per_account_.GiveBack(PairKey(address, account));
    per_address_.GiveBack(address);
}

HashShares::HashShares(std::size_t most) : most_(std::max<std::size_t>(most, 1)) {}

std::optional<HashShares::Entry> HashShares::Enter(const std::string& address) {
    Entry entry{tickets_, std::nullopt};
    if (tasks_.size() >= most_) {
        // The latest of the waiting tasks of the address that holds the most, which it would still hold after.
        auto yielding = tasks_.end();
        for (auto task = tasks_.begin(); task != tasks_.end(); ++task) {
            if (!task->is_at_work && (yielding == tasks_.end() || Held(task->address) >= Held(yielding->address))) {
                yielding = task;
            }
        }
        // The 1 is the newcomer's own task. Against an address with 3 tasks, one with 2 is
        // refused, while one with 1 gets the place and both end with 2.
        if (yielding == tasks_.end() || Held(yielding->address) <= Held(address) + 1) return std::nullopt;
        entry.displaced = yielding->ticket;
        tasks_.erase(yielding);
    }
    tasks_.push_back({tickets_++, address});
    return entry;
}

std::optional<std::uint64_t> HashShares::Start() {
    auto next = tasks_.end();
    for (auto task = tasks_.begin(); task != tasks_.end(); ++task) {
        // The strict comparison leaves a tie to the task that came first.
        if (!task->is_at_work && (next == tasks_.end() || AtWork(task->address) < AtWork(next->address))) next = task;
    }
    if (next == tasks_.end()) return std::nullopt;
    next->is_at_work = true;
    return next->ticket;
}

void HashShares::Leave(std::uint64_t ticket) {
    std::erase_if(tasks_, [&](const Task& task) { return task.ticket == ticket; });
}

std::size_t HashShares::Held(const std::string& address) const {
    return static_cast<std::size_t>(std::ranges::count(tasks_, address, &Task::address));
}

std::size_t HashShares::AtWork(const std::string& address) const {
    return static_cast<std::size_t>(
        std::ranges::count_if(tasks_, [&](const Task& task) { return task.is_at_work && task.address == address; }));
}

}  // namespace zentrail::server
