#include "race/scenery/name_tag.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "online/modes/championship_loader.h"
#include "online/modes/deferred_race_manager.h"
#include "support/online_race_test.h"

namespace zentrail {
namespace {

class NameTags : public OnlineRaceTest {
protected:
    /// Five opponents who drive off together, as the house drivers do.
    void StartAgainstFive() {
        static DeferredRaceDescriptor crowded;
        crowded.opponentCount = 5;
        GameManager::ChangeRaceMode(&crowded, crowded.CreateManager(1));
        const float start = Track(0).profile.SectionStart(1);
        std::vector<API::ChampionshipObject> runs;
        for (const char* name : {"Nova", "Rusty", "Pepper", "Gus", "Juno"}) {
            runs.push_back({.data = EvenRun(start, start + 400, 20), .user = {.data = {name}}});
        }
        ChampionshipLoader::Opponents = runs;
        EnterRace(pilot, {});
    }

    static std::vector<const NameTag*> Shown() {
        std::vector<const NameTag*> shown;
        for (const NameTag* tag : Scenes::FindAll<NameTag>()) {
            if (tag->canvas->alpha > 0) shown.push_back(tag);
        }
        return shown;
    }

    /// Names the first tag that covers another or a banner, or gives an empty text. Touching is no clash.
    static std::string Clash() {
        const auto shown = Shown();
        for (const NameTag* tag : shown) {
            for (const NameTagKeepOut* banner : *NameTagKeepOut::all) {
                if (tag->Box().Grown(-1).Overlaps(banner->OnScreen(*Camera::Main())))
                    return tag->nameText->text + " on a banner";
            }
            for (const NameTag* other : shown) {
                if (other != tag && tag->Box().Grown(-1).Overlaps(other->Box())) {
                    return tag->nameText->text + " on " + other->nameText->text;
                }
            }
        }
        return "";
    }
};

TEST_F(NameTags, StayApartAndOffTheBannerFromTheCountdownOn) {
    StartAgainstFive();
    pilot.Expect("2");
    ASSERT_EQ(Scenes::FindAll<NameTag>().size(), 6u);
    ASSERT_EQ(Shown().size(), 1u) << "the opponents' tags fade out beside the player's car";
    EXPECT_EQ(Shown().front()->nameText->text, "Pilot");
    EXPECT_EQ(Clash(), "");

    // The opponents pull away side by side, and their tags come in together over their cars.
    std::string clash;
    int frames_with_all = 0;
    pilot.WaitUntil(
        [&] {
            clash = Clash();
            if (Shown().size() == 6) ++frames_with_all;
            return !clash.empty() || frames_with_all == 60;
        },
        "every tag to show for a second");
    EXPECT_EQ(clash, "");
}

}  // namespace
}  // namespace zentrail
