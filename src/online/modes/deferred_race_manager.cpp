/*
 * Runs a race over one section against recorded runs. StartGame picks an opponent category and
 * hands over to ChampionshipLoader; at the end OnGameEnded ranks the racers, adapts the difficulty
 * to the player's place and reports it. Places and stars are worked out anew from the racers'
 * current results whenever they are asked for.
 */
#include "online/modes/deferred_race_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "online/api/upload_policy.h"
#include "online/modes/championship_loader.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"

namespace zentrail {
namespace {

/// Places up to the first make a section harder, and places from the second on make it easier.
constexpr int kLastGoodPlace = 2;
// Places count from 1 here, so the third and fourth leave the difficulty as it is.
constexpr int kFirstPoorPlace = 5;

APIRecords::RuntimeObject ResultOf(const Player* racer) {
    return {.runtime = racer->RecordingTime(), .finished = racer->ReachedFinishLine()};
}

}  // namespace

std::shared_ptr<DeferredRaceManager> DeferredRaceDescriptor::CreateManager(int section) const {
    return std::make_shared<DeferredRaceManager>(*this, section);
}

// The manager keeps a reference to the settings, so the descriptor has to outlive it.
DeferredRaceManager::DeferredRaceManager(const DeferredRaceDescriptor& settings, int section)
    : SectionModeManager(settings,
                         {.event_prefix = "race",
                          .manager = "DeferredRaceManager",
                          .start = "deferred race start",
                          .finish = "deferred race finish",
                          .upload = "deferred race"},
                         section),
      descriptor(settings) {}

// Level 0 asks for "easy" in sections 0 and 1 and "normal" in section 2; level 1 asks for
// "normal", then "random" in section 2; later levels always ask for "random".
std::string DeferredRaceManager::OpponentCategory(int level, int section) {
    const bool is_last_section = section == 2;
    if (level == 0) return is_last_section ? "normal" : "easy";
    return level == 1 && !is_last_section ? "normal" : "random";
}

// Sorts a copy, so the order of playersInGame is left alone. ResultOf reads the results through
// Player, which for a ghost means its recorded result once the race has ended.
std::vector<Player*> DeferredRaceManager::InPlaceOrder(std::vector<Player*> racers) {
    std::ranges::stable_sort(racers, Beats, ResultOf);
    return racers;
}

// Without a local player in the list this gives the number of racers, one past the last place.
int DeferredRaceManager::PlaceIndex() const {
    const std::vector<Player*> places = GetPlayerFinishPlaces();
    return static_cast<int>(std::ranges::find_if(places, &Player::IsLocalPlayer) - places.begin());
}

// A car that has not finished earns nothing, even if its place would give stars.
int DeferredRaceManager::EarnedStars() const {
    return player->ReachedFinishLine() ? GetStarsForPlace(PlaceIndex()) : 0;
}

void DeferredRaceManager::StartGame() {
    const auto [car, engine, control, level, build_index] = Selected();
    const std::string category = OpponentCategory(level, Section);
    Log::Info("levelIndex: {}", level);
    Log::Info("Section: {}", Section);
    Log::Info("selectedDifficulty: {}", category);
    ChampionshipLoader::Instance->StartGame(car, engine, control, build_index, GameManager::LevelName(level), Section,
                                            **Difficulty, category, currentMapVersion, descriptor.OpponentCount());
}

void DeferredRaceManager::OnGameEnded() {
    GameModeManager::OnGameEnded();
    Log::Info("Deferred race finished");
    const int place = PlaceIndex() + 1;
    if (place <= kLastGoodPlace) (*Difficulty)->IncreaseDifficulty(LevelKey());
    if (place >= kFirstPoorPlace) (*Difficulty)->DecreaseDifficulty(LevelKey());
    Save();
    ReportEndInPlace(place);
}

}  // namespace zentrail
