#pragma once

#include <gmock/gmock.h>

#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "pilot/pilot.h"
#include "pilot/profiles.h"
#include "pilot/sight.h"

namespace zentrail {

/// The whole game on an empty data folder, before its first frame. An error line that the test does not take from
/// `pilot.log` fails it.
class GameTest : public testing::Test {
protected:
    ~GameTest() override {
        pilot.Quit();
        EXPECT_THAT(pilot.log.UnexpectedErrors(), testing::IsEmpty());
    }

    Pilot pilot;
};

}  // namespace zentrail
