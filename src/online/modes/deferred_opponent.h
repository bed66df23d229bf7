#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "online/api/api_records.h"
#include "race/modes/player.h"

namespace zentrail {

class CarController;
class Ghost;

/// Whether a run from the server names a car that exists and a time that a race can have taken.
bool IsPlausible(const APIRecords::RunData& run);

/// Another player's recorded run as a racer, on the object of its ghost car. While the race is on it answers for
/// the ghost on the screen, and after the end with the run's own result.
class DeferredOpponent : public Component, public Player {
public:
    /// Puts the first `count` usable runs on the track, standing still, each in a paint of its own.
    static std::vector<DeferredOpponent*> LineUp(const std::vector<APIRecords::ChampionshipObject>& runs, int count,
                                                 const CarController& player);

    void Initialize(APIRecords::ChampionshipObject data);
    void StartReplay();

    std::string DisplayName() const override { return display_name_; }
    Vec3 Position() const override { return target ? target->Position() : Vec3(); }
    bool IsLocalPlayer() const override { return false; }
    bool ReachedFinishLine() const override;
    float RecordingTime() const override;
    void ShowName(const std::string& name) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    std::string display_name_ = "TestUser";
    Ref<Object> target;
    Ref<Ghost> ghost;
    APIRecords::ChampionshipObject championshipData;
    bool finishMethodCalled = false;
};

}  // namespace zentrail
