#include "meta/widgets/widescreen_scaler.h"

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "support/game_test.h"

namespace zentrail {
namespace {

using WidescreenScalerTest = GameTest;

TEST_F(WidescreenScalerTest, ActsOnlyBeyondSixteenByNine) {
    pilot.Frame();
    for (const auto& [width, margin, reference] : {std::tuple{1280, 0.0f, 1920.0f}, {1440, 0.0625f, 2160.0f}}) {
        pilot.Resize(width, 720);
        auto& canvas = Scenes::Spawn("Screen").Add<Canvas>();
        Object& panel = canvas.object().AddChild("Panel");
        panel.layout = {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .size = {}};
        panel.Add<WidescreenScaler>();
        pilot.Frame();
        EXPECT_NEAR(panel.layout.anchor_min.x, margin, 1e-5);
        EXPECT_NEAR(panel.layout.anchor_max.x, 1 - margin, 1e-5);
        EXPECT_NEAR(canvas.ReferenceResolution().x, reference, 0.01);
    }
}

}  // namespace
}  // namespace zentrail
