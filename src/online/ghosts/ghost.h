#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/static.h"
#include "engine/physics/stepped_motion.h"
#include "engine/scene/object.h"
#include "online/ghosts/ghost_data.h"

namespace zentrail {

class SpriteRendererCustomizer;

/// Replays a recorded run on a look-alike car that touches nothing.
class Ghost : public Component {
public:
    /// Every live ghost, the oldest first.
    static inline Static<std::vector<Ghost*>> ghosts;

    /// In the order of the recorder's targets, the body first.
    std::vector<Ref<SteppedMotion>> targets;

    static void StopAll();

    Object& Body() const { return targets.at(0)->object(); }
    SpriteRendererCustomizer& Customizer() const;
    bool IsReplaying() const { return _isReplay; }

    /// The car that the record names.
    int CarIndex() const { return _data.car; }

    /// Whether every frame has a state for each of this car's parts.
    bool CanReplay(const GhostData& record) const;

    /// Takes the record's looks and first pose. A record that is missing or does not fit changes nothing.
    void LoadReplay(std::optional<GhostData> record);
    void LoadReplay(std::string_view id);

    /// Replays from the beginning, unless a replay is under way.
    void StartReplay();
    void StartReplay(std::optional<GhostData> record);
    void StartReplay(std::string_view id);

    /// The car stays as it stands.
    void StopReplay() { _isReplay = false; }

    /// The first sprite is drawn at `sorting` and the others just in front of it.
    void SetOpacity(float alpha, int sorting);

    /// Where the run ends and after how many seconds; zero without frames.
    Vec3 LastFramePosition() const;
    float LastFrameTime() const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    /// Gives `place` each target and its pose at the replay clock.
    void PoseCar(void (SteppedMotion::*place)(Pose));

    GhostData _data;
    bool _isReplay = false;

    /// In milliseconds.
    double _replayTimestamp = 0;

    /// The frame that the replay is heading for.
    std::size_t _replayIndex = 1;
};

}  // namespace zentrail
