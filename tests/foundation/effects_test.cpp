/*
 * Runs visual effects frame by frame on one object and checks the values they pass through and
 * those they leave behind. Most effects here remove themselves when done, which Follow uses as its
 * end.
 */
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "foundation/effects/effect_fade_v1.h"
#include "foundation/effects/motion_effects.h"
#include "foundation/effects/reveal_effects.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class EffectsTest : public EngineTest {
protected:
    /// Every new value that `read` gives for as long as the object carries the effect.
    template <class Effect, class Read>
    std::vector<float> Follow(Read read) {
        std::vector<float> values;
        // The limit of 600 frames stops an effect that does not end; the check after the loop then
        // fails.
        for (int frame = 0; frame < 600 && object.Find<Effect>() != nullptr; ++frame) {
            RunFrames();
            if (values.empty() || values.back() != read()) values.push_back(read());
        }
        EXPECT_EQ(object.Find<Effect>(), nullptr);
        return values;
    }

    // Initialised after the base class, so the engine is already there to spawn it.
    Object& object = Scenes::Spawn("subject");
};

TEST_F(EffectsTest, APulseSwellsOnceAndSettlesAtTheNormalSize) {
    effect_zoom_v1::Pulse(object, 1.2f, 0.1f);
    // A second pulse during the first changes nothing: the peak stays near 1.2.
    effect_zoom_v1::Pulse(object, 3, 5);
    EXPECT_THAT(Follow<effect_zoom_v1>([&] { return object.LocalScale().x; }),
                Pointwise(FloatNear(1e-4f), {1.0f, 1.08f, 1.16f, 1.201f, 1.121f, 1.041f, 1.0f}));
}

TEST_F(EffectsTest, TurnsEndWhereTheyShould) {
    // Reads angles as signed, so a tilt of 349 degrees counts as -11.
    const auto tilt = [&] { return DeltaAngle(0, object.Rotation()); };
    object.Add<effect_shake>();
    const std::vector<float> swing = Follow<effect_shake>(tilt);
    EXPECT_FLOAT_EQ(std::ranges::min(swing), -11);
    EXPECT_FLOAT_EQ(std::ranges::max(swing), 11);
    EXPECT_EQ(swing.back(), 0);

    auto& turn = object.Add<effect_rotate>();
    turn.angle_begin = 360;
    turn.angle_end = 335;
    turn.is_reverse = true;
    // 335 degrees reads as -25; the turn comes to rest one degree beyond, at -26.
    EXPECT_NEAR(Follow<effect_rotate>(tilt).back(), -26, 0.01);
}

TEST_F(EffectsTest, AFadeTakesItsActiveChildrenAlongAndStandsStillInAPause) {
    Object& child = object.AddChild("child");
    auto& image = child.Add<Image>(Color::White().WithAlpha(0.5f));
    auto& shadow = child.Add<Shadow>();
    Object& hidden = object.AddChild("hidden");
    hidden.SetActive(false);
    auto& fade = effect_fade_v1::init(object);

    fade.hide_fade_out();
    RunFrames(10);
    Time::SetScale(0);
    RunFrames(60);
    // Ten frames have taken four tenths: 0.5 * 0.6 = 0.3. The 60 paused frames add nothing. At
    // that pace 25 frames end the fade, so 16 more suffice.
    EXPECT_NEAR(image.color.a, 0.3f, 1e-4f);
    EXPECT_NEAR(shadow.color.a, 0.6f, 1e-4f);
    Time::SetScale(1);
    RunFrames(16);
    EXPECT_FALSE(object.IsActive());

    fade.show_fade_in();
    RunFrames(30);
    EXPECT_TRUE(child.IsActiveInHierarchy());
    EXPECT_FALSE(hidden.IsActive());
    // Back to its own 0.5, not to full opacity.
    EXPECT_EQ(image.color.a, 0.5f);
}

TEST_F(EffectsTest, AHiddenObjectPopsBackInAndSlowMotionEnds) {
    object.Add<hide_seconds>(1.0f);
    object.Add<effect_slow>().slow_percent = 0.5f;
    // At half speed the hidden second lasts two real ones, so after 1.9 s the object is still
    // gone.
    RunSeconds(1.9);
    EXPECT_EQ(object.LocalScale().x, 0);
    RunSeconds(0.8);
    EXPECT_EQ(object.LocalScale().x, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace zentrail
