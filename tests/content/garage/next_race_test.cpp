#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "pilot/sight.h"
#include "support/garage_test.h"

namespace zentrail {
namespace {

using NextRaceTest = GarageTest;

TEST_F(NextRaceTest, NamesWhatPlayWillStartAndLeadsBackToTheChoice) {
    // Left behind by a career card, and not open to the Adventure.
    Prefs::SetInt(keys::kSelectedLevel, 5);
    EnterGarage();
    EXPECT_THAT(sight::VisibleTexts(), testing::IsSupersetOf({"Green Valley", "ADVENTURE"}));
    pilot.Tap("NextRace");
    EXPECT_TRUE(home().mapPanel->IsActive());

    for (const char* label : {"CHAMPIONSHIP", "TIME TRIAL", "Section0-1"}) pilot.Tap(label);
    pilot.Wait(0.6);
    EXPECT_TRUE(sight::Shows("TIME TRIAL · TRACK 2"));
    pilot.Tap("NextRace");
    EXPECT_TRUE(sight::TapPoint("Section0-1"));
}

}  // namespace
}  // namespace zentrail
