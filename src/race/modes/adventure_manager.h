#pragma once

#include <memory>

#include "race/modes/game_mode_descriptor.h"
#include "race/modes/game_mode_manager.h"

namespace zentrail {

class AdventureManager;

/// The settings of the Adventure: alone, and offline.
class AdventureDescriptor final : public GameModeDescriptor {
public:
    zentrail::GameMode GameMode() const override { return GameMode::Adventure; }
    int OpponentCount() const override { return 0; }
    bool OnlineRequired() const override { return false; }

    std::shared_ptr<AdventureManager> CreateManager() const;
};

/// A race from the start of a track to the marker of its next star, against the ghost of the best run.
class AdventureManager final : public GameModeManager {
public:
    const AdventureDescriptor& descriptor;

    explicit AdventureManager(const AdventureDescriptor& settings) : descriptor(settings) {}

    float TargetDistance() const override;
    Vec3 StartPosition() const override;
    void OnCarCreated(GhostRecorder& recorder) override;
    void OnInitPlay() override;
    void OnGameEnded() override;
    void InitFinishFlag() override;
    bool FinishConditionsMet(const Player& racer) const override;
    void StartGame() override;
    void AfterCarStopped() override;
    Sequence Start() override;
    void EnableMovement() override;

private:
    /// Shows the star that this race is for, and later how far off it is.
    Sequence ShowGoal();

    Ref<Object> goal_effect;
    int targetStar = 1;
    float finishLine = 0;
};

}  // namespace zentrail
