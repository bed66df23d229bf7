#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/object.h"
#include "online/api/api_records.h"

namespace zentrail {

class DifficultyData;

/// Takes the player from the menus into an online race, by way of what that race needs from the server.
class ChampionshipLoader : public Component {
public:
    static inline Ref<ChampionshipLoader> Instance;

    /// Both last until the menus come back, and are empty after a failed request.
    static inline Static<std::optional<std::vector<APIRecords::ChampionshipObject>>> Opponents;
    static inline Static<std::optional<APIRecords::ChampionshipObject>> PlayerBestRun;

    Ref<Object> loadingScreen;

    /// Tells the player that the race could not be started.
    Ref<Object> failureMessage;

    /// A race against recorded runs, on the level key `levelName` or on one section of that level. The car, its
    /// levels and the difficulty record do not bear on who the opponents are.
    void StartGame(int carIndex, int engineUpgrade, int controlUpgrade, int levelBuildIndex,
                   const std::string& levelName, const DifficultyData& difficultyData,
                   const std::string& selectedDifficulty, int mapVersion, int opponents);
    void StartGame(int carIndex, int engineUpgrade, int controlUpgrade, int levelBuildIndex,
                   const std::string& levelName, int levelSection, const DifficultyData& difficultyData,
                   const std::string& selectedDifficulty, int mapVersion, int opponents);

    /// Runs `fetch` behind the loading screen and then loads the level. If it throws, the player stays in the menus.
    void LoadAfter(Sequence fetch, int levelBuildIndex);

    void OnGameStarted() { loadingScreen->SetActive(true); }
    static void LogOpponents();

private:
    void OnCreate() override;

    static Sequence FetchRuns(APIRecords::GetOpponentsRequest request);
    Sequence Loading(Sequence fetch, int levelBuildIndex);
};

}  // namespace zentrail
