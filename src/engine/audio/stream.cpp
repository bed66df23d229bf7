/*
 * Feeds one voice to an OpenAL source through a small ring of buffers. Each `Update` passes on the
 * voice's gain and pitch, takes back the buffers that were played and fills them from the decoder.
 * The stream is over when nothing is left to queue, when a stopped voice has faded out, or at once
 * if no source could be had.
 */
#include "engine/audio/stream.h"

#include <algorithm>

#include <AL/al.h>

#include "engine/core/log.h"

namespace zentrail {
namespace {

constexpr std::size_t kBufferFrames = 8192;
constexpr float kMaxGain = 16;
constexpr float kMinPitch = 0.01f;
/// Long enough for the device to mix a block, in which it ramps the gain down.
constexpr double kFadeSeconds = 0.05;

}  // namespace

Stream::Stream(std::shared_ptr<const Voice> voice) : voice_(std::move(voice)), decoder_(voice_->file) {
    // Not fatal: the decoder then yields no samples, so the first `Update` that is not paused
    // finds all buffers idle and ends the stream.
    if (!decoder_.IsOpen()) Log::Error("Cannot decode {}", voice_->file.string());
    alGenSources(1, &source_);
    over_ = source_ == 0;
    if (over_) return;

    // OpenAL caps a source at a gain of 1 by default, which would flatten louder shots.
    alSourcef(source_, AL_MAX_GAIN, kMaxGain);
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    idle_buffers_.assign(buffers_.begin(), buffers_.end());
}

Stream::~Stream() {
    if (source_ == 0) return;
    // The source goes first, because buffers still queued on a source cannot be deleted.
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void Stream::Update(double seconds, bool paused) {
    if (over_) return;
    if (voice_->stopped) {
        FadeOut(seconds);
        return;
    }
    alSourcef(source_, AL_GAIN, std::clamp(voice_->gain.load(), 0.0f, kMaxGain));
    alSourcef(source_, AL_PITCH, std::max(voice_->pitch.load(), kMinPitch));
    if (paused) {
        alSourcePause(source_);
        return;
    }

    // Asked before the refill: a source that runs dry after it would replay the buffers it still holds.
    const bool playing = Query(AL_SOURCE_STATE) == AL_PLAYING;
    Refill();
    // All buffers are idle only when the last of them has been played and the decoder had nothing
    // more to fill them with.
    over_ = idle_buffers_.size() == buffers_.size();
    // Covers the first start, the return from a pause and a source that ran dry.
    if (!playing && !over_) alSourcePlay(source_);
}

void Stream::Refill() {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source_, 1, &idle_buffers_.emplace_back());
    }
    while (!idle_buffers_.empty()) {
        const auto samples = decoder_.Read(kBufferFrames, voice_->loop);
        // The buffer leaves the idle list only once it is queued, so at the end of the sound it
        // stays there and counts towards `over_`.
        if (samples.empty()) return;

        const auto bytes = static_cast<ALsizei>(samples.size() * sizeof samples.front());
        alBufferData(idle_buffers_.back(), AL_FORMAT_STEREO16, samples.data(), bytes, decoder_.SampleRate());
        alSourceQueueBuffers(source_, 1, &idle_buffers_.back());
        idle_buffers_.pop_back();
    }
}

/// Stopping a source in mid-wave would click.
void Stream::FadeOut(double seconds) {
    alSourcef(source_, AL_GAIN, 0);
    // Checked before this call's time is added, since that time passed before the gain was set to
    // 0. Starting from 0 with calls 0.02 seconds apart, the fourth finds 0.06 and ends the stream.
    over_ = faded_seconds_ >= kFadeSeconds;
    faded_seconds_ += seconds;
}

int Stream::Query(int property) const {
    int value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace zentrail
