/*
 * Markers are shown or hidden here by the section that the active manager races or by the selected
 * game mode. The base class asks once, at creation, so both must be set before then.
 */
#include "race/modes/track_markers.h"

#include "race/game_manager.h"

namespace zentrail {
namespace {

bool IsRaced(int section) {
    const auto& mode = *GameManager::ActiveManager;
    // A mode without a raced section holds nullopt, which equals no id.
    return mode && mode->RacedSection() == section;
}

bool IsMode(GameMode mode) { return GameManager::ActiveGameMode() == mode; }

}  // namespace

bool TrackStart::IsInThisRace() const { return IsRaced(PositionID()); }
bool TrackEnd::IsInThisRace() const { return IsRaced(PositionID()); }

bool AdventureTrackStart::IsInThisRace() const { return IsMode(GameMode::Adventure); }
bool AdventureTrackEnd::IsInThisRace() const { return IsMode(GameMode::Adventure) && PositionID() == NextID(); }

// Stars 0, 1 and 2 pick the marker of the same number; 3 stars stay at 2.
int AdventureTrackEnd::NextID() { return std::clamp(GameManager::GetLevelStars(GameManager::SelectedLevel()), 0, 2); }

bool LmsTrackStart::IsInThisRace() const { return IsMode(GameMode::LastManStanding); }
bool LmsTrackNode::IsInThisRace() const { return IsMode(GameMode::LastManStanding); }

}  // namespace zentrail
