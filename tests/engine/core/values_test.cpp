/*
 * Checks the engine's basic values: dates held as ticks, text handled by character and locale, and
 * JSON whose errors name their place. The tests share no state; two walk tables of input and
 * expected text.
 */
#include <gmock/gmock.h>

#include "engine/core/date_time.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/storage/json.h"
#include "support/time_zone.h"

namespace zentrail {
namespace {

TEST(DateTimeTest, TicksCountFromTheYearOne) {
    EXPECT_EQ(DateTime::From({}).ticks, 0);
    // 730,119 days of 864,000,000,000 ticks each lie before this date, so a tick is 100
    // nanoseconds.
    EXPECT_EQ(DateTime::From({.year = 2000, .month = 1, .day = 1}).ticks, 630'822'816'000'000'000);
}

TEST(DateTimeTest, ParsingKeepsTheKindThatTheTextStates) {
    const TimeZone zone("America/New_York");
    // An offset is converted to local time, which the zone fixes: noon at +02:00 is 10:00 UTC, or
    // 06:00 in New York in July.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29T23:59:58.25Z", "2024-02-29T23:59:58.250Z"},
        {"2024-02-29T23:59:58", "2024-02-29T23:59:58.000"},
        {"2024-07-01T12:00:00+02:00", "2024-07-01T06:00:00.000"},
        {"2023-02-29T00:00:00Z", "none"},
        {"2024-07-01T12:00:00+2", "none"},
        {"soon", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<DateTime> time = DateTime::Parse(text);
        EXPECT_EQ(time ? time->ToString() : "none", expected) << text;
    }
    // The clocks jumped at 07:00 UTC, so this is 03:30 local; converting back with the winter
    // offset would miss by an hour.
    const DateTime after_clock_change = DateTime::Parse("2024-03-10T07:30:00Z").value();
    EXPECT_EQ(after_clock_change.ToLocal().ToUtc(), after_clock_change);
}

TEST(StringsTest, CountsAndCutsWholeCharacters) {
    EXPECT_EQ(CharacterCount("añ日🚗"), 4);
    EXPECT_EQ(FirstCharacters("añ日🚗x", 4), "añ日🚗");
    EXPECT_EQ(ToUpper("großartig iyi", "tr"), "GROSSARTİG İYİ");
}

TEST(StringsTest, WritesNumbersWithTheSignsOfTheLocale) {
    // Floats keep at most seven significant digits, so 12345678 is rounded and gets an exponent
    // while 1234567 does not. Swedish takes the true minus sign, not a hyphen.
    const std::pair<std::string, std::string> cases[] = {
        {ToLocalText(12.0f, "en"), "12"},
        {ToLocalText(0.1f, "en"), "0.1"},
        {ToLocalText(-0.0f, "en"), "0"},
        {ToLocalText(1234567.0f, "en"), "1234567"},
        {ToLocalText(12345678.0f, "en"), "1.234568E+07"},
        {ToLocalText(0.00001f, "en"), "1E-05"},
        {ToLocalText(-1234.5f, "de"), "-1234,5"},
        {ToLocalText(-2024, "sv"), "−2024"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(JsonTest, ErrorsNameTheFileAndTheField) {
    const Json car = Json::Parse(R"({"wheels": [{"radius": "big"}]})", "car.json");
    const auto wheel = car["wheels"].Items().front();
    EXPECT_THAT([&] { wheel["radius"].Float(); },
                testing::ThrowsMessage<Error>(testing::StrEq("car.json: wheels[0].radius must be a number")));
    EXPECT_THAT([&] { wheel["mass"]; },
                testing::ThrowsMessage<Error>(testing::StrEq("car.json: wheels[0] lacks \"mass\"")));
}

}  // namespace
}  // namespace zentrail
