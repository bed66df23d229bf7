/*
 * Tests sound by measuring samples instead of listening. AudioOutputTest connects a device that
 * renders into memory, and Listen advances the game and the device by equal steps, so loudness and
 * pitch can be read from what a player would hear. AudioSourceTest has no device and checks that
 * sounds still take their time. The last test decodes the shipped sound files and checks their
 * length, level and loop points.
 */
#include "engine/audio/audio.h"

#include <fstream>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/decoder.h"
#include "engine/core/time.h"
#include "engine/storage/assets.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

using Samples = std::vector<float>;

const AudioClip kBeep{"beep0"};
constexpr float kBeepHz = 659;
const AudioClip kMotor{"engine-roar"};

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Counts rises through -0.01 as cycles and divides by the duration: 66 rises in 0.1 s give 660 Hz.
// The threshold lies below zero so that faint noise around silence is not counted.
float Hz(const Samples& samples) {
    float cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < -0.01f && samples[i] >= -0.01f ? 1 : 0;
    return cycles * AudioDevice::kMemorySampleRate / static_cast<float>(samples.size());
}

/// The left channel.
Samples Decode(const std::filesystem::path& file, double seconds) {
    Decoder decoder(file);
    // The samples come as left and right in turn, so the loop below takes every second one.
    // Dividing by 32768 brings 16-bit values into the range from -1 to 1, the scale of what the
    // device renders.
    const auto stereo = decoder.Read(static_cast<std::size_t>(seconds * decoder.SampleRate()), false);
    Samples left;
    for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i] / 32768.0f);
    return left;
}

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { source.clip = kBeep; }

    AudioSource& source = Scenes::Spawn("Speaker").Add<AudioSource>();
};

class AudioOutputTest : public AudioSourceTest {
protected:
    void SetUp() override {
        auto device = AudioDevice::OpenMemory();
        ASSERT_TRUE(device);
        // Audio takes over the device in the next line, so a plain pointer is kept for rendering.
        // It must not be used once Audio has let the device go.
        device_ = device.get();
        Audio::Connect(std::move(device));
    }

    /// Runs the game and returns what comes out of the left speaker.
    Samples Listen(double seconds) {
        Samples left;
        // Each frame of the game is followed by one step of sound. A change made between two calls
        // is therefore heard from the next frame on.
        for (long frame = std::lround(seconds / Time::kStep); frame > 0; --frame) {
            RunFrames();
            const Samples stereo = device_->Render(Time::kStep);
            for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
        }
        return left;
    }

    bool FallsSilent() {
        // The first 0.05 s are thrown away, so that a sound may fade out instead of being cut.
        // Calling this moves the game on by 0.25 s.
        Listen(0.05);
        return Peak(Listen(0.2)) < 0.001f;
    }

    const float beep_peak = Peak(Decode(kBeep.File(), 1));

private:
    AudioDevice* device_ = nullptr;
};

TEST_F(AudioOutputTest, VolumeAndScaleMultiplyAndShotsOverlap) {
    source.volume = 0.5f;
    source.Play();
    source.Play();
    EXPECT_NEAR(Peak(Listen(1)), 0.5f * beep_peak, 0.005f) << "playing again replaces";

    // The shot's scale multiplies the source's volume: 0.5 × 3 = 1.5.
    source.PlayOneShot(kBeep, 3);
    EXPECT_NEAR(Peak(Listen(1)), 1.5f * beep_peak, 0.005f);

    // Two shots and one Play start in the same frame, so their waves line up and the peaks add: 3
    // × 0.5 = 1.5.
    source.PlayOneShot(kBeep);
    source.PlayOneShot(kBeep);
    source.Play();
    EXPECT_NEAR(Peak(Listen(1)), 1.5f * beep_peak, 0.005f);
    EXPECT_TRUE(FallsSilent());
}

TEST_F(AudioOutputTest, PitchFollowsWhilePlaying) {
    source.Play();
    EXPECT_NEAR(Hz(Listen(0.1)), kBeepHz, 20);
    source.pitch = 2;
    // In 0.05 s a single miscounted cycle changes the result by 20 Hz, twice as much as in 0.1 s,
    // so the tolerance doubles as well.
    EXPECT_NEAR(Hz(Listen(0.05)), 2 * kBeepHz, 40);
}

TEST_F(AudioOutputTest, ALoopRunsOnWithoutAGapOrARepeatedPiece) {
    source.clip = kMotor;
    source.loop = true;
    source.Play();
    const Samples heard = Listen(3 * kMotor.Seconds());

    // The first turn is left out because it contains the start. The second and third must agree
    // sample by sample; a gap or a repeated piece at the seam would shift one against the other.
    const auto turn = std::ssize(heard) / 3;
    const Samples second(heard.begin() + turn, heard.end() - turn);
    const Samples third(heard.end() - turn, heard.end());
    EXPECT_GT(Peak(third), 0.1f);
    EXPECT_TRUE(std::ranges::equal(second, third, [](float a, float b) { return std::abs(a - b) < 0.001f; }));
}

TEST_F(AudioOutputTest, MutedMusicPlaysOnUnheard) {
    source.clip = {"mainMusic"};
    source.Play();
    source.mute = true;
    EXPECT_TRUE(FallsSilent());
    EXPECT_TRUE(source.IsPlaying());
    source.mute = false;
    EXPECT_FALSE(FallsSilent());
}

TEST_F(AudioOutputTest, StoppingDisablingAndDestroyingEndEverySound) {
    // Destroying must stay last, because `source` refers to a dead object afterwards. The second
    // ending also plays on the disabled source, which must stay silent.
    const std::function<void()> endings[] = {
        [&] { source.Stop(); },
        [&] { source.SetEnabled(false), source.Play(); },
        [&] { source.object().Destroy(); },
    };
    source.clip = kMotor;
    source.loop = true;
    for (const auto& end : endings) {
        source.SetEnabled(true);
        source.Play();
        source.PlayOneShot(kMotor);
        EXPECT_FALSE(FallsSilent());
        end();
        EXPECT_TRUE(FallsSilent());
    }
}

TEST_F(AudioOutputTest, ThePauseHoldsOldAndNewSounds) {
    source.Play();
    Listen(0.05);
    Audio::SetPaused(true);
    source.PlayOneShot(kMotor, 0.1f);
    EXPECT_LT(Peak(Listen(3)), 0.001f);
    EXPECT_TRUE(source.IsPlaying());

    Audio::SetPaused(false);
    // The beep had played for just 0.05 s before the pause. Hearing it near full strength now
    // shows that it was held and did not run out during the three silent seconds.
    EXPECT_GT(Peak(Listen(0.1)), 0.8f * beep_peak);
    // By the end of the next check, the motor has run for 0.1 + its length - 0.5 + 0.25 s, which
    // is 0.15 s short of its end. It is still heard only if it began when the pause ended.
    Listen(kMotor.Seconds() - 0.5);
    EXPECT_FALSE(FallsSilent());
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, WithoutADeviceASoundLastsItsLengthOverItsPitchInRealTime) {
    // Game time stands still, yet the sounds must end, so their length is measured in real time.
    // The checks lie 0.05 s before and after the expected end, and `loop` must not prolong a shot.
    Time::SetScale(0);
    source.loop = true;
    for (float pitch : {1.0f, 2.4f}) {
        source.pitch = pitch;
        source.PlayOneShot(kMotor);
        RunSeconds(kMotor.Seconds() / pitch - 0.05);
        EXPECT_TRUE(source.IsPlaying());
        RunSeconds(0.1);
        EXPECT_FALSE(source.IsPlaying());
    }
    source.Play();
    RunSeconds(2);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AMissingClipIsNamedAndDoesNotPlay) {
    EXPECT_THAT([&] { source.PlayOneShot({"kazoo"}); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("sounds/kazoo.ogg")));
    EXPECT_FALSE(source.IsPlaying());

    // The file begins with the letters of an Ogg page but holds no sound, so its length must come
    // back empty.
    std::ofstream(data.path() / "text.ogg") << "OggS, but only in name";
    EXPECT_EQ(OggSeconds(data.path() / "text.ogg"), std::nullopt);
}

TEST(SoundAssets, DecodeToTheirStatedLengthWithoutClippingAndEnginesLoopSmoothly) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Path("sounds"))) {
        SCOPED_TRACE(entry.path().filename());
        const double seconds = OggSeconds(entry.path()).value_or(0);
        // Asks for a second more than the stated length, so that a file longer than it claims
        // shows up in the count.
        const Samples samples = Decode(entry.path(), seconds + 1);
        ASSERT_EQ(std::ssize(samples), std::lround(seconds * Decoder(entry.path()).SampleRate()));
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.95f)));
        if (const auto name = entry.path().stem().string(); name.starts_with("engine") || name == "Engine Sound") {
            // Continues the line through the last two samples: after 0.10 and 0.12 it expects
            // 0.14. A first sample near that value makes the loop join without a click.
            const float expected_next = 2 * samples.back() - samples[samples.size() - 2];
            EXPECT_NEAR(samples.front(), expected_next, 0.005f);
        }
        ++count;
    }
    // An empty folder would otherwise pass without a single check.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace zentrail
