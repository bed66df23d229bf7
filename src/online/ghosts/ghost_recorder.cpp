/*
 * Samples the poses of the target parts during physics steps and builds a ghost record from them
 * on demand. Timestamps and states lie in two flat lists, which Record cuts into frames without
 * emptying them, so it can be called repeatedly.
 */
#include "online/ghosts/ghost_recorder.h"

#include "engine/core/time.h"
#include "engine/storage/codec.h"
#include "meta/garage/vehicle_selector.h"
#include "online/account/user_name.h"
#include "online/ghosts/ghost_manager.h"
#include "race/car/sprite_renderer_customizer.h"
#include "race/game_manager.h"

namespace zentrail {
namespace {

/// Ten minutes at ten samples a second, which no tank outlasts.
constexpr std::size_t kReservedSamples = 6000;

}  // namespace

void GhostRecorder::StartRecording() {
    // A call during a recording changes nothing.
    if (std::exchange(_isRecording, true)) return;
    timestamps_.clear();
    timestamps_.reserve(kReservedSamples);
    states_.clear();
    states_.reserve(kReservedSamples * targets.size());
    _recordTimestamp = 0;
    // Puts the last sample one interval in the past, so the first step samples at time zero.
    _lastTimestamp = -frametime * 1000.0;
}

GhostData GhostRecorder::Record() const {
    std::vector<GhostFrame> frames(timestamps_.begin(), timestamps_.end());
    auto state = states_.begin();
    for (GhostFrame& frame : frames) {
        // Each sample added one state per target. With 3 targets the second frame takes states 3
        // to 5, so the number of targets must not change between sampling and this call.
        frame.states.assign(state, state + std::ssize(targets));
        state += std::ssize(targets);
    }
    const auto& looks = object().Get<SpriteRendererCustomizer>();
    // The name, level, car and looks are those at the time of this call, not at the start of the
    // recording.
    return {*UserName::Name,
            GameManager::SelectedLevel(),
            vehicle_selector::SelectedCarIngame,
            looks.GetPaint(),
            looks.GetWheel(),
            static_cast<float>(_recordTimestamp / 1000),
            std::move(frames)};
}

std::optional<std::string> GhostRecorder::SaveRecording(const std::optional<std::string>& id) const {
    return GhostManager::Save(id ? *id : NewGuid(), Record());
}

std::optional<std::string> GhostRecorder::ToBinary() const { return GhostManager::ToBinary(Record()); }

void GhostRecorder::OnCreate() { GhostManager::Require(); }

void GhostRecorder::OnPhysicsStep() {
    if (!_isRecording) return;
    if (_recordTimestamp - _lastTimestamp >= frametime * 1000.0) Sample();
    _recordTimestamp += Time::kStep * 1000.0;
}

void GhostRecorder::Sample() {
    _lastTimestamp = _recordTimestamp;
    timestamps_.push_back(static_cast<float>(_recordTimestamp));
    // The State constructor wraps the rotation into one turn.
    for (const Ref<Object>& target : targets) states_.emplace_back(target->Position(), target->Rotation());
}

}  // namespace zentrail
