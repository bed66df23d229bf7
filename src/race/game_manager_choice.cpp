// The static side of the race manager: what the menus choose, and what earlier races have stored.

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "meta/tracks/map_data.h"
#include "race/game_manager.h"
#include "race/modes/adventure_manager.h"

namespace zentrail {

// The descriptor is kept as a plain pointer and must outlive its installation. The manager is
// shared, so a scene that still holds the previous one in mode_ can finish with it. The log line
// reads the new descriptor and therefore comes last; two nulls log "None".
void GameManager::ChangeRaceMode(const GameModeDescriptor* descriptor, std::shared_ptr<GameModeManager> manager) {
    ActiveDescriptor = descriptor;
    ActiveManager = std::move(manager);
    Log::Info("Active game mode changed to: {}", ToString(ActiveGameMode()));
}

void GameManager::InstallAdventure() {
    IsCareer = false;
    const auto& adventure = GameModeDescriptor::Load(GameMode::Adventure)->As<AdventureDescriptor>();
    ChangeRaceMode(&adventure, adventure.CreateManager());
}

// A mode that a menu has already installed is left alone, together with the career flag.
void GameManager::EnsureMode() {
    if (!*ActiveManager) InstallAdventure();
}

// An installed mode takes the selected track as it is; the unlock test counts just when there is
// none and the Adventure would be the fallback. With track 7 selected but locked and no mode
// installed, the result is track 0.
int GameManager::NextLevel() {
    // A career card may have left the number of a track behind that Adventure has not unlocked.
    return *ActiveManager || map_data::IsOpenToAdventure(SelectedLevel()) ? SelectedLevel() : 0;
}

// The track is settled before EnsureMode, because NextLevel skips its unlock test as soon as a
// mode is installed.
void GameManager::StartGame() {
    SetSelectedLevel(NextLevel());
    EnsureMode();
    (*ActiveManager)->StartGame();
}

GameMode GameManager::ActiveGameMode() {
    return *ActiveDescriptor != nullptr ? (*ActiveDescriptor)->GameMode() : GameMode::None;
}

// These ask the installed manager and not the one that a scene holds in mode_, so a call to
// ChangeRaceMode changes the answer at once.
bool GameManager::RaceStarted() { return *ActiveManager && (*ActiveManager)->RaceStarted(); }
bool GameManager::RaceEnded() { return *ActiveManager && (*ActiveManager)->RaceEnded(); }

int GameManager::SelectedLevel() { return Prefs::GetInt(keys::kSelectedLevel); }
void GameManager::SetSelectedLevel(int level) { Prefs::SetInt(keys::kSelectedLevel, level); }

std::string GameManager::LevelName(int level) { return "Level" + std::to_string(level); }
std::string GameManager::SelectedLevelName() { return LevelName(SelectedLevel()); }

int GameManager::GetLevelStars(int level) { return Prefs::GetInt(keys::LevelStars(level)); }
// Overwrites whatever is stored; a caller that wants to keep the better result has to compare
// first, as OnCarStoppedAfterFinish does.
void GameManager::SetLevelStars(int level, int stars) { Prefs::SetInt(keys::LevelStars(level), stars); }

bool GameManager::is_fist_time_win() { return Prefs::GetInt(keys::kFirstWin) == 1; }
void GameManager::set_is_fist_time_win(bool has_won) { Prefs::SetInt(keys::kFirstWin, has_won ? 1 : 0); }

int GameManager::count_play_finish() { return Prefs::GetInt(keys::kFinishCount); }
void GameManager::set_count_play_finish(int count) { Prefs::SetInt(keys::kFinishCount, count); }

}  // namespace zentrail
