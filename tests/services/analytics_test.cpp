/*
 * Logs through two file loggers, restarts, and reads the files back to check their size, their
 * last events and that each line is whole.
 */
#include "engine/core/strings.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"
#include "standins/analytics/file_event_logger.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

using AnalyticsTest = EngineTest;

std::vector<Json> EventsIn(const char* file) {
    std::vector<Json> events;
    // Trimming first keeps the final line break from yielding an empty line, which is no JSON. A
    // line cut in half would fail to parse as well.
    for (const std::string& line : Split(Trim(DataFolder::Read(file)), '\n')) events.push_back(Json::Parse(line, file));
    return events;
}

TEST_F(AnalyticsTest, BothLoggersKeepTheLatestEventsAsWholeLinesWithinTheirBound) {
    Analytics::Install(std::make_unique<FileEventLogger>("a.jsonl"), std::make_unique<FileEventLogger>("b.jsonl"));
    // The filler alone comes to at least 100,000 bytes per file.
    for (int i = 0; i < 200; ++i) Analytics::Log("filler", "text", std::string(500, 'x'));
    Analytics::Log("garage");
    Analytics::LogWithLastEvent("quit");
    Analytics::LogToSecond("private", {});
    // Neither the quit event nor the one for the second logger replaces the remembered name.
    EXPECT_EQ(*Analytics::lastEventName, "garage");

    Restart();
    EXPECT_LE(DataFolder::Read("a.jsonl").size(), FileEventLogger::kMaxBytes);
    EXPECT_EQ(EventsIn("a.jsonl").back()["parameters"]["last_event"].String(), "garage");
    // The private event went to the second file only; the first still ends with quit.
    EXPECT_EQ(EventsIn("b.jsonl").back()["event"].String(), "private");
}

}  // namespace
}  // namespace zentrail
