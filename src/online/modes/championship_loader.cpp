/*
 * Fetches the runs that an online race needs and then loads its level. StartGame turns the
 * settings into a request, LoadAfter shows the loading screen, and Loading waits for the fetch
 * before it either switches scenes or returns to the menus with a failure message. The fetched
 * runs stay in the static Opponents and PlayerBestRun, so they do not depend on this component's
 * lifetime.
 */
#include "online/modes/championship_loader.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/popups/loading_gui_v1.h"
#include "foundation/sound/sound_manager.h"
#include "online/account/name_check.h"
#include "online/account/user_manager.h"
#include "online/api/api.h"
#include "race/game_manager.h"

namespace zentrail {

void ChampionshipLoader::OnCreate() {
    Instance = this;
    loadingScreen->SetActive(false);
    Opponents->reset();
    PlayerBestRun->reset();
}

void ChampionshipLoader::StartGame(int /*carIndex*/, int /*engineUpgrade*/, int /*controlUpgrade*/, int levelBuildIndex,
                                   const std::string& levelName, const DifficultyData& /*difficultyData*/,
                                   const std::string& selectedDifficulty, int mapVersion, int opponents) {
    LoadAfter(FetchRuns({levelName, mapVersion, selectedDifficulty, opponents}), levelBuildIndex);
}

void ChampionshipLoader::StartGame(int carIndex, int engineUpgrade, int controlUpgrade, int levelBuildIndex,
                                   const std::string& levelName, int levelSection, const DifficultyData& difficultyData,
                                   const std::string& selectedDifficulty, int mapVersion, int opponents) {
    StartGame(carIndex, engineUpgrade, controlUpgrade, levelBuildIndex,
              GameModeManager::CreateTrackName(levelName, levelSection), difficultyData, selectedDifficulty, mapVersion,
              opponents);
}

void ChampionshipLoader::LoadAfter(Sequence fetch, int levelBuildIndex) {
    // The loading screen doubles as the busy flag: a second start is ignored while a fetch runs,
    // and a failure hides the screen again, which allows another try.
    if (loadingScreen->IsActive()) return;
    OnGameStarted();
    Run(Loading(std::move(fetch), levelBuildIndex));
}

void ChampionshipLoader::LogOpponents() {
    if (!*Opponents) return Log::Info("Opponents: null");
    Log::Info("Opponents: {}", (*Opponents)->size());
    for (const API::ChampionshipObject& run : **Opponents) Log::Info("Opponent: {}", LoggedName(run.user.data.name));
}

// The request is taken by value because the coroutine can outlive the call that made it; a
// reference to the caller's temporary would dangle after the first wait.
Sequence ChampionshipLoader::FetchRuns(APIRecords::GetOpponentsRequest request) {
    Log::Info("Selected difficulty: {}", request.category);
    const auto opponents = API::Instance->GetOpponents(request);
    Opponents = co_await opponents;
    LogOpponents();

    // Tested after the first wait and right before User is dereferenced, so a logout in the
    // meantime ends as an error.
    if (!UserManager::UserExists()) throw Error("no account is logged in");
    const auto best_run = API::Instance->GetChampionship((*UserManager::User)->id, request.level);
    PlayerBestRun = co_await best_run;
}

Sequence ChampionshipLoader::Loading(Sequence fetch, int levelBuildIndex) {
    // `fetch` may belong to the mode, which the back key can uninstall meanwhile.
    const std::shared_ptr<GameModeManager> mode = *GameManager::ActiveManager;
    try {
        co_await std::move(fetch);
        // The held pointer keeps the old mode alive, so its address cannot be reused and a
        // difference means that the mode really has changed.
        if (mode != *GameManager::ActiveManager) throw Error("the mode was left");
    } catch (const std::exception& error) {
        Log::Warning("The race could not be started: {}", error.what());
        loadingScreen->SetActive(false);
        failureMessage->SetActive(true);
        co_return;
    }
    SoundManager::Instance->car_start();
    loading_GUI_v1::load("", false);
    Scenes::Load(levelBuildIndex);
}

}  // namespace zentrail
