/*
 * Races the clock over one section, with medal times derived from a target that the server
 * supplies. StartGame has the target fetched before the level loads; Update then drops the medals
 * one by one, and OnGameEnded turns the medal that is left into stars. The three failed flags are
 * the state behind position, stars and the time on show. Reset clears them but keeps the medal
 * times, so a replay needs no new fetch.
 */
#include "online/modes/time_trial_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/tables.h"
#include "online/api/api.h"
#include "online/modes/championship_loader.h"
#include "online/modes/record_file.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"
#include "race/screens/play_gui.h"

namespace zentrail {
namespace {

using Entry = TimeTrialManager::TimeTrialDataLevel;

constexpr RecordFile<TimeTrialManager::TimeTrialData> kFile{"TimeTrial.dat", "Time trial"};

// Data must be loaded, since value() throws on an empty optional. The pointer leads into the
// vector, so do not keep it across a push_back.
Entry* FindEntry(std::string_view key) {
    return FindRow(TimeTrialManager::Data->value().levels, &Entry::trackName, key);
}

}  // namespace

std::shared_ptr<TimeTrialManager> TimeTrialDescriptor::CreateManager(int section) const {
    return std::make_shared<TimeTrialManager>(*this, section);
}

TimeTrialManager::TimeTrialManager(const TimeTrialDescriptor& settings, int section)
    : SectionModeManager(settings,
                         {.event_prefix = "ttr",
                          .manager = "TimeTrialManager",
                          .start = "Time trial race start",
                          .finish = "Time trial race finish",
                          .upload = "time trial race"},
                         section),
      descriptor(settings) {
    if (!*Data) LoadTimeTrialData();
}

void TimeTrialManager::LoadTimeTrialData() { Data = kFile.Load(); }
void TimeTrialManager::SaveTimeTrialData() { kFile.Save(Data->value()); }

int TimeTrialManager::GetLevelStars(std::string_view trackName) {
    const Entry* entry = FindEntry(trackName);
    return entry != nullptr ? entry->stars : 0;
}

// Changes memory only; the caller has to save. A stored 3 stays 3 after a race that earned 1.
void TimeTrialManager::SetLevelStars(const std::string& trackName, int stars) {
    if (Entry* entry = FindEntry(trackName)) {
        entry->stars = std::max(entry->stars, stars);
    } else {
        Data->value().levels.push_back({trackName, stars});
    }
}

void TimeTrialManager::StartGame() {
    const auto [car, engine, control, level, build_index] = Selected();
    StartGame(car, engine, control, build_index, GameManager::LevelName(level), Section, **Difficulty,
              currentMapVersion);
}

void TimeTrialManager::StartGame(int carIndex, int engineUpgrade, int controlUpgrade, int levelBuildIndex,
                                 const std::string& levelName, int levelSection, DifficultyData& difficulty,
                                 int mapVersion) {
    const std::string key = CreateTrackName(levelName, levelSection);
    Log::Info("Selected difficulty: {}", difficulty.GetDifficulty(key));
    ChampionshipLoader::Instance->LoadAfter(FetchTargetTime({key, mapVersion, carIndex, engineUpgrade, controlUpgrade}),
                                            levelBuildIndex);
}

Sequence TimeTrialManager::FetchTargetTime(APIRecords::GetTimeTrialRequest request) {
    const auto target = API::Instance->GetTimeTrial(request);
    const float seconds = co_await target;
    SetTargetTime(seconds);
    Log::Info("Time trial target time: {}", seconds);
}

// With the default offsets a target of 40 gives 40, 43 and 46 seconds. The check comes before the
// assignments, so a bad value leaves the earlier medal times as they were.
void TimeTrialManager::SetTargetTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) throw Error("{} is no target time", seconds);
    GoldTime = seconds + descriptor.goldOffset;
    SilverTime = seconds + descriptor.silverOffset;
    BronzeTime = seconds + descriptor.bronzeOffset;
}

void TimeTrialManager::Reset() {
    SectionModeManager::Reset();
    Success = goldFailed = silverFailed = bronzeFailed = false;
}

void TimeTrialManager::OnCarCreated(GhostRecorder& recorder) {
    SectionModeManager::OnCarCreated(recorder);
    // Relies on Reset having cleared the flags, as ShowMedal takes the star count from them: three
    // stars beside the gold time.
    ShowMedal(GoldTime);
}

void TimeTrialManager::Update() {
    // Once the race has ended the medals are frozen, so the result cannot get worse while the
    // scene lives on.
    if (RaceStarted() && !RaceEnded()) CheckMedal();
    SectionModeManager::Update();
}

// Reaching a time exactly already loses its medal. Each call drops one medal at most: with 40 and
// 43, a jump from 39 to 44 seconds loses gold now and silver on the next call. The flag is set
// before ShowMedal, which counts the stars from it. Once bronze is gone no branch applies, so
// TimeUp is called once per race.
void TimeTrialManager::CheckMedal() {
    if (!goldFailed) {
        goldFailed = RecordingTime() >= GoldTime;
        if (goldFailed) ShowMedal(SilverTime);
    } else if (!silverFailed) {
        silverFailed = RecordingTime() >= SilverTime;
        if (silverFailed) ShowMedal(BronzeTime);
    } else if (!bronzeFailed) {
        bronzeFailed = RecordingTime() >= BronzeTime;
        if (bronzeFailed) player->TimeUp();
    }
}

void TimeTrialManager::ShowMedal(float seconds) const {
    if (!play_GUI::Instance) return;
    play_GUI::Instance->timeTrial.SetTargetTime(GetStarsForPosition(), FormatTime(seconds));
    play_GUI::Instance->timeTrial.Show();
}

void TimeTrialManager::OnGameEnded() {
    GameModeManager::OnGameEnded();
    Log::Info("Time trial race finished");
    // Set before ReportEnd, because EarnedStars gives 0 without it. With 40, 43 and 46, a finish
    // at 41 seconds has lost gold alone and earns 2 stars.
    Success = player->ReachedFinishLine() && !bronzeFailed;
    if (Success) {
        SetLevelStars(LevelKey(), GetStarsForPosition());
        SaveTimeTrialData();
    }
    Save();
    ReportEnd("stars", std::to_string(EarnedStars()));
}

}  // namespace zentrail
