/*
 * Limits how many warnings refused runs can cause. Note first closes the minutes that are over,
 * then finds the address's current minute and either writes a line or only counts the refusal. The
 * map of minutes is shared between threads and touched only under the mutex, while the lines are
 * written after Note has released it.
 */
#include "standins/server/refusal_log.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "online/account/name_check.h"

namespace zentrail::server {
namespace {

constexpr TimeSpan kMinute = TimeSpan::FromMinutes(1);

/// What of a text goes into a line, in bytes before it is escaped, so that no peer makes a line of any length. An
/// address in text takes at most 45.
constexpr std::size_t kMostAddressBytes = 64;
constexpr std::size_t kMostNameBytes = 128;
constexpr std::size_t kMostReasonBytes = 256;

/// The key of the addresses beyond kMostAddresses; every address that is written has some text.
const std::string kOthers;

std::string Escaped(std::string_view text, std::size_t most) { return LoggedName(text.substr(0, most)); }

std::string_view Shown(const std::string& address) {
    return address == kOthers ? std::string_view("other addresses") : std::string_view(address);
}

}  // namespace

RefusalLog::RefusalLog(std::function<DateTime()> clock, std::function<std::string(int account)> account_name)
    : clock_(std::move(clock)), account_name_(std::move(account_name)) {}

RefusalLog::~RefusalLog() {
    // The latest possible instant makes the open minutes count as over, so their counts are
    // written too.
    const std::lock_guard lock(mutex_);
    for (const auto& line : EndMinutes({DateTime::kMaxTicks})) Log::Warning("{}", line);
}

void RefusalLog::Note(std::string_view address, int account, std::string_view reason) {
    const DateTime now = clock_();
    std::string shown_address = Escaped(address, kMostAddressBytes);
    if (shown_address.empty()) shown_address = "an unknown address";
    std::string shown_reason = Escaped(reason, kMostReasonBytes);

    std::vector<std::string> counts;
    bool is_written = false;
    {
        const std::lock_guard lock(mutex_);
        // Has to come before MinuteOf, so that an expired minute is not carried on and its place
        // is free for a new address.
        counts = EndMinutes(now);
        Minute& minute = MinuteOf(shown_address, now);
        is_written = minute.written < kLinesPerMinute;
        // The first five refusals raise `written`; the sixth leaves it at 5, sets `counted` to 1
        // and keeps its reason for the closing line.
        ++(is_written ? minute.written : minute.counted);
        if (!is_written) minute.last_reason = shown_reason;
    }
    for (const auto& line : counts) Log::Warning("{}", line);
    // The account's name is looked up only for a line that is written, and outside the lock, so a
    // slow lookup does not hold up other threads' refusals.
    if (is_written) {
        Log::Warning("Server: refused a run from {} for account {} ({}): {}", shown_address, account,
                     Escaped(AccountName(account), kMostNameBytes), shown_reason);
    }
}

RefusalLog::Minute& RefusalLog::MinuteOf(const std::string& address, DateTime now) {
    // The shared entry does not use up one of the 256 places. An address that already has a minute
    // keeps it even when the map is full.
    const bool has_room = minutes_.size() - minutes_.count(kOthers) < kMostAddresses;
    const std::string& key = has_room || minutes_.contains(address) ? address : kOthers;
    return minutes_.try_emplace(key, Minute{.start = now}).first->second;
}

std::vector<std::string> RefusalLog::EndMinutes(DateTime now) {
    std::vector<std::string> lines;
    std::erase_if(minutes_, [&](const auto& entry) {
        const auto& [address, minute] = entry;
        // A minute runs from the address's first refusal in it, not from the turn of the clock's
        // minute.
        if (now - minute.start < kMinute) return false;
        if (minute.counted > 0) {
            lines.push_back(fmt::format("Server: refused {} more runs from {} in the minute from {}; the last: {}",
                                        minute.counted, Shown(address), minute.start.ToString(), minute.last_reason));
        }
        return true;
    });
    return lines;
}

/// A refusal is answered whatever becomes of its line.
std::string RefusalLog::AccountName(int account) const {
    try {
        return account_name_(account);
    } catch (const std::exception&) {
        return "?";
    }
}

}  // namespace zentrail::server
