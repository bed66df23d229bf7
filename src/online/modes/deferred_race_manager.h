#pragma once

#include <memory>

#include "online/modes/online_mode_manager.h"

namespace zentrail {

class DeferredRaceManager;

/// The settings of the race against recorded runs.
class DeferredRaceDescriptor final : public GameModeDescriptor {
public:
    int opponentCount = 3;

    zentrail::GameMode GameMode() const override { return GameMode::DeferredRace; }
    int OpponentCount() const override { return opponentCount; }
    bool OnlineRequired() const override { return true; }

    std::shared_ptr<DeferredRaceManager> CreateManager(int section) const;
};

/// A race over one section against the recorded runs of other players.
class DeferredRaceManager final : public SectionModeManager {
public:
    const DeferredRaceDescriptor& descriptor;

    DeferredRaceManager(const DeferredRaceDescriptor& settings, int section);

    /// The first sections ask the server for slower opponents.
    static std::string OpponentCategory(int level, int section);

    /// Finishers from the fastest, then the others from the one that lasted longest. Equals keep their order.
    static std::vector<Player*> InPlaceOrder(std::vector<Player*> racers);
    static int GetStarsForPlace(int positionIndex) { return StarsOfPlace(positionIndex); }

    std::vector<Player*> GetPlayerFinishPlaces() const { return InPlaceOrder(playersInGame); }

    /// Of the player's car; 0 is the winner's.
    int PlaceIndex() const;
    int EarnedStars() const override;

    void StartGame() override;
    void OnGameEnded() override;
};

}  // namespace zentrail
