#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"

namespace zentrail::server {

/// Writes a warning for each run that the server refuses: why, the account that sent it and from which address. Each
/// address gets a few such lines a minute; what it sends beyond them in that minute is counted, in one line when the
/// minute is over (written with the next refusal, or when the log ends). Safe to use from any thread.
class RefusalLog {
public:
    /// Lines for one address within a minute, before its refusals are only counted.
    static constexpr int kLinesPerMinute = 5;
    /// Addresses told apart within a minute; refusals from any further ones are counted as from one address.
    static constexpr std::size_t kMostAddresses = 256;

    /// `clock` gives the present instant, `account_name` the login name of an account for a line that is written.
    RefusalLog(std::function<DateTime()> clock, std::function<std::string(int account)> account_name);
    RefusalLog(const RefusalLog&) = delete;
    RefusalLog& operator=(const RefusalLog&) = delete;
    /// Writes the counts of the minutes that have not yet ended.
    ~RefusalLog();

    void Note(std::string_view address, int account, std::string_view reason);

private:
    /// What one address was refused in the minute from `start`.
    struct Minute {
        DateTime start;
        int written = 0;
        int counted = 0;
        std::string last_reason;
    };

    /// The minute of this address, begun now if it has none; that of the others if too many are known.
    Minute& MinuteOf(const std::string& address, DateTime now);
    /// Forgets the minutes that are over by `now`, and returns the lines that count what they did not write.
    std::vector<std::string> EndMinutes(DateTime now);
    std::string AccountName(int account) const;

    const std::function<DateTime()> clock_;
    const std::function<std::string(int)> account_name_;
    std::mutex mutex_;
    /// By the address as it is written in a line; the others under an empty one.
    std::map<std::string, Minute, std::less<>> minutes_;
};

}  // namespace zentrail::server
