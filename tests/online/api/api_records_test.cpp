#include "online/api/api_records.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "online/api/upload_policy.h"

namespace zentrail {
namespace {

using R = APIRecords;

template <class Record>
void ExpectWireForm(const Record& record, std::string_view json) {
    EXPECT_EQ(R::ToJson(record), json);
    EXPECT_EQ(R::ToJson(R::FromJson<Record>(json)), json);
}

TEST(APIRecords, KeepTheirKeysAndOrderOnTheWire) {
    ExpectWireForm(R::LoginRequest{"a\"ü", ""}, R"({"username":"a\"ü","password":""})");
    ExpectWireForm(
        R::LoginResponse{"t", {"7", "u", {"Ann", {{1, 2, 3, 4, 5, {0, 3}, {}}}}}, {{"Level0-1", 91.37f, true}}},
        R"({"token":"t","user":{"id":"7","username":"u","data":{"name":"Ann","cars":[{"car":1,)"
        R"("engineLevel":2,"wheelLevel":3,"suspensionLevel":4,"controlLevel":5,"paints":[0,3],)"
        R"("wheels":[]}]}},"runtimes":[{"level":"Level0-1","runtime":91.37,"finished":true}]})");
    ExpectWireForm(R::GetOpponentsResponse{{{"9", {"Linux", "AA==", false, 1, 2, 3, 60}, {}}}},
                   R"({"opponents":[{"id":"9","data":{"platform":"Linux","data":"AA==","finished":false,"car":1,)"
                   R"("engine":2,"control":3,"runtime":60},"user":{"id":"","username":"","data":{"name":"",)"
                   R"("cars":[]}}}]})");
    ExpectWireForm(R::GetOpponentsRequest{"L", 2, "easy", 3},
                   R"({"level":"L","version":2,"category":"easy","limit":3})");
    ExpectWireForm(R::GetTimeTrialRequest{"L", 2, 3, 4, 5},
                   R"({"level":"L","version":2,"car":3,"engine":4,"control":5})");
}

TEST(APIRecords, ForgiveMissingAndUnknownKeysButNoWrongValues) {
    const auto run = R::FromJson<R::RunData>(R"({"car":4,"data":null,"weather":[1]})");
    EXPECT_EQ(run.ToString(), (R::RunData{.car = 4}).ToString());

    for (const char* json : {"", "[]", R"({"car":"4"})", R"({"car":4.5})", R"({"car":4294967296})", R"({"data":1})",
                             R"({"finished":1})", R"({"runtime":1e39})", R"({"car":4)"}) {
        EXPECT_THROW(R::FromJson<R::RunData>(json), Error) << json;
    }
}

TEST(UploadPolicy, UploadsOnlyWhatBeatsTheStoredRun) {
    using enum R::UpdateMode;
    const R::RuntimeObject finished{"", 60, true}, crashed{"", 20, false};
    const struct {
        R::UpdateMode policy;
        R::RuntimeObject run;
        const R::RuntimeObject* stored;
        bool uploads;
    } cases[] = {
        {Normal, crashed, nullptr, true},
        {Normal, {"", 59, true}, &finished, true},
        {Normal, finished, &finished, false},
        {Normal, {"", 99, true}, &crashed, true},
        {Normal, {"", 21, false}, &crashed, true},
        {Normal, {"", 19, false}, &crashed, false},
        {Normal, {"", 99, false}, &finished, false},
        {Always, crashed, &finished, true},
        {Never, finished, nullptr, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsWorthUploading(c.policy, c.run, c.stored), c.uploads) << &c - cases;
}

}  // namespace
}  // namespace zentrail
