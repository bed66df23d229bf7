/*
 * Plays a record back by moving the car's targets between the two recorded frames around a replay
 * clock. Loading and starting place the parts at once with JumpTo, while the physics steps carry
 * them on with MoveTo. Both go through PoseCar, which relies on CanReplay having found a state for
 * each target in every frame.
 */
#include "online/ghosts/ghost.h"

#include <algorithm>
#include <complex>

#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"
#include "online/ghosts/ghost_manager.h"
#include "race/car/sprite_renderer_customizer.h"

namespace zentrail {
namespace {

/// Records come from other players, and a ghost that is any further off would overflow the sums that draw it.
constexpr double kFarthest = 1e6;

/// Turns about the world's origin while the distance from it changes evenly.
Vec2 Slerp(Vec2 from, Vec2 to, float share) {
    const std::complex<double> a(from.x, from.y);
    const std::complex<double> b(to.x, to.y);
    const double t = share;
    const bool has_directions = a != 0.0 && b != 0.0;
    // The argument of b / a is the signed angle from a to b, at most half a turn, so the turn
    // takes the shorter way. Halfway from (2, 0) to (0, 4) the distance is 3 and the angle 45
    // degrees. The origin has no direction, so a path that touches it is a straight line.
    const std::complex<double> point =
        has_directions ? std::polar(std::lerp(abs(a), abs(b), t), arg(a) + arg(b / a) * t) : a + (b - a) * t;
    const auto held = [](double metres) { return static_cast<float>(std::clamp(metres, -kFarthest, kFarthest)); };
    return {held(point.real()), held(point.imag())};
}

Pose Between(const GhostFrame::State& from, const GhostFrame::State& to, float share) {
    // A rotation read from a record need not lie within one turn, so it is reduced before the
    // difference is added.
    const float start = std::fmod(from.rotation, 360.0f);
    return {Slerp(from.position.xy(), to.position.xy(), share), start + DeltaAngle(start, to.rotation) * share};
}

}  // namespace

void Ghost::StopAll() {
    for (Ghost* ghost : *ghosts) ghost->StopReplay();
}

SpriteRendererCustomizer& Ghost::Customizer() const { return object().Get<SpriteRendererCustomizer>(); }

bool Ghost::CanReplay(const GhostData& record) const {
    // Surplus states are ignored, and a record without frames passes; StartReplay then leaves the
    // replay off.
    return std::ranges::all_of(record.frames, [&](const auto& frame) { return frame.states.size() >= targets.size(); });
}

void Ghost::LoadReplay(std::optional<GhostData> record) {
    if (!record || !CanReplay(*record)) return;
    _data = std::move(*record);
    _replayIndex = 1;
    PoseCar(&SteppedMotion::JumpTo);
    Customizer().Initialize(_data.car, _data.paint, _data.wheel);
}

void Ghost::LoadReplay(std::string_view id) { LoadReplay(GhostManager::Load(id)); }

void Ghost::StartReplay() {
    if (_isReplay) return;
    _replayTimestamp = 0;
    _replayIndex = 1;
    _isReplay = !_data.frames.empty();
    PoseCar(&SteppedMotion::JumpTo);
}

void Ghost::StartReplay(std::optional<GhostData> record) {
    if (_isReplay || !record || !CanReplay(*record)) return;
    LoadReplay(std::move(record));
    StartReplay();
}

void Ghost::StartReplay(std::string_view id) { StartReplay(GhostManager::Load(id)); }

void Ghost::SetOpacity(float alpha, int sorting) {
    int order = sorting;
    for (SpriteRenderer* renderer : object().FindAllInChildren<SpriteRenderer>()) {
        if (!renderer->object().IsActiveInHierarchy()) continue;
        renderer->color.a = alpha;
        // The first active renderer gets `sorting`, and from then on `order` stays at `sorting` +
        // 1.
        renderer->sorting_order = std::exchange(order, sorting + 1);
    }
}

Vec3 Ghost::LastFramePosition() const { return _data.frames.empty() ? Vec3() : _data.frames.back().states[0].position; }
float Ghost::LastFrameTime() const { return _data.frames.empty() ? 0 : _data.frames.back().timestamp / 1000; }

void Ghost::OnCreate() {
    GhostManager::Require();
    ghosts->push_back(this);
}

void Ghost::OnDestroy() { std::erase(*ghosts, this); }

void Ghost::OnPhysicsStep() {
    if (!_isReplay) return;
    // The pose comes before the clock moves on, so the first step shows time zero.
    PoseCar(&SteppedMotion::MoveTo);
    _replayTimestamp += Time::kStep * 1000.0;
}

void Ghost::PoseCar(void (SteppedMotion::*place)(Pose)) {
    const std::vector<GhostFrame>& frames = _data.frames;
    const auto now = static_cast<float>(_replayTimestamp);
    // Moves on by at most one frame a call. With frames at 0, 100 and 200 ms and the clock at 120,
    // the index goes from 1 to 2 and the pose lies a fifth of the way from the second frame to the
    // third.
    if (_replayIndex < frames.size() && frames[_replayIndex].timestamp < now) ++_replayIndex;
    // Past the last frame nothing is placed any more, though IsReplaying stays true until
    // StopReplay.
    if (_replayIndex >= frames.size()) return;

    const GhostFrame& from = frames[_replayIndex - 1];
    const GhostFrame& to = frames[_replayIndex];
    const float share = InverseLerp(from.timestamp, to.timestamp, now);
    for (std::size_t i = 0; i < targets.size(); ++i) (*targets[i].*place)(Between(from.states[i], to.states[i], share));
}

}  // namespace zentrail
