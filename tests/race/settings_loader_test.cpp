/*
 * Checks which sounds run in a race, at home and under the result, by reading the audio sources
 * after each change of scene or state.
 */
#include "engine/audio/audio_source.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "foundation/sound/sound_manager.h"
#include "support/race_test.h"

namespace zentrail {
namespace {

using RaceSoundTest = RaceTest;

TEST_F(RaceSoundTest, TheEngineRunsAtTheVolumeOfItsClipUnlessSoundIsOff) {
    Prefs::SetFloat(keys::kEngineVolume, 1);
    // The player's setting is at 1, so the source's volume is the factor of the car's own clip,
    // such as 0.3 for car 0.
    for (const auto& [index, volume] : {std::pair{0, 0.3f}, {3, 0.6f}, {7, 0.9f}, {9, 0.45f}}) {
        Enter({.car = index});
        const AudioSource& engine = *car().EngineSoundS;
        EXPECT_TRUE(engine.IsPlaying() && engine.loop) << engine.clip.name;
        EXPECT_FLOAT_EQ(engine.volume, volume) << engine.clip.name;
    }
    car().CrashCar();
    EXPECT_FALSE(car().EngineSoundS->IsPlaying());

    Prefs::SetFloat(keys::kEngineVolume, 0);
    Enter();
    // At a setting of 0 the engine is not started at all, rather than played silently.
    EXPECT_FALSE(car().EngineSoundS->IsPlaying());
}

TEST_F(RaceSoundTest, OnePieceOfMusicPlaysAtATimeAndNoneUnderTheResult) {
    GoHome(pilot);
    const SoundManager& sounds = *SoundManager::Instance;
    // The pair holds the home music first and the race music second.
    const auto playing = [&] { return std::pair(sounds.mainMusic->IsPlaying(), sounds.level_music->IsPlaying()); };
    Enter();
    EXPECT_EQ(playing(), std::pair(false, true));

    pilot.Press(Key::Escape);
    pilot.Tap("EXIT");
    pilot.Wait(1);
    ASSERT_EQ(Scenes::ActiveName(), scene_names::kHome);
    EXPECT_EQ(playing(), std::pair(true, false));

    Enter();
    car().CrashCar();
    pilot.Expect("DRIVER DOWN");
    // The result silences both pieces, which leaves room for the sound of failure.
    EXPECT_EQ(playing(), std::pair(false, false));
    EXPECT_TRUE(sounds.failure->IsPlaying());
}

}  // namespace
}  // namespace zentrail
