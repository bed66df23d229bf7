#pragma once

#include <cstdlib>
#include <ctime>

namespace zentrail {

/// Puts the process into a time zone such as "Asia/Tokyo" for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* name) {
        setenv("TZ", name, 1);
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() {
        unsetenv("TZ");
        tzset();
    }
};

}  // namespace zentrail
