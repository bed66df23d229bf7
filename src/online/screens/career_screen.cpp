/*
 * Keeps the best result of each career card, starts the race of a chosen card and brings the strip
 * to rest on one. The results sit in the static Data, are read from the file on first use and are
 * written back when one is added or replaced. SelectLevel builds a descriptor and a manager and
 * hands both to GameManager. OnFrame watches the strip and, once it is slow and untouched, catches
 * it, glides it or pushes it on.
 */
#include "online/screens/career_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/tables.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/keys.h"
#include "online/modes/online_managers.h"
#include "online/modes/record_file.h"
#include "online/screens/track_choice_screen.h"
#include "race/game_manager.h"

namespace zentrail {
namespace {

using CareerLevel = CareerScreen::CareerLevel;

constexpr RecordFile<CareerScreen::CareerData> kFile{"Career.dat", "Career"};

/// A card that passes the middle this closely is caught there.
constexpr float kCatchDistance = 15;

// Loads on demand, so results can be asked for before a strip has been shown.
std::vector<CareerLevel>& Results() {
    if (!*CareerScreen::Data) CareerScreen::LoadCareerData();
    return CareerScreen::Data->value().levels;
}

// A finished run beats an unfinished one, and an unfinished run beats nothing. Between finished
// runs stars come first, then time: 3 stars in 60 seconds replace 2 stars in 50. A full tie keeps
// the old entry.
bool Improves(const CareerLevel& result, const CareerLevel& best) {
    if (!result.finished || !best.finished) return result.finished;
    return result.stars > best.stars || (result.stars == best.stars && result.time < best.time);
}

}  // namespace

void CareerScreen::LoadCareerData() { Data = kFile.Load(); }
void CareerScreen::SaveCareerData() { kFile.Save(Data->value()); }

CareerLevel CareerScreen::ResultOf(int careerIndex) {
    const CareerLevel* entry = FindRow(Results(), &CareerLevel::careerIndex, careerIndex);
    return entry != nullptr ? *entry : CareerLevel{.careerIndex = careerIndex};
}

// Card 0 is always open. Card 5 opens with 2 stars on card 4; a card without an entry counts as 0
// stars.
bool CareerScreen::IsUnlocked(int careerIndex) {
    return careerIndex == 0 || ResultOf(careerIndex - 1).stars >= kStarsToUnlock;
}

void CareerScreen::OnCareerLevelFinished(int careerIndex, int stars, bool finished, float time, int car, int paint,
                                         int wheel) {
    const CareerLevel result{careerIndex, stars, finished, time, car, paint, wheel};
    CareerLevel* entry = FindRow(Results(), &CareerLevel::careerIndex, careerIndex);
    if (entry == nullptr) {
        Results().push_back(result);
    } else if (Improves(result, *entry)) {
        *entry = result;
    } else {
        // Nothing has changed, so the file is not written.
        return;
    }
    SaveCareerData();
}

void CareerScreen::Show() {
    Instance = this;
    if (!*Data) LoadCareerData();
    scroll->SetNormalizedPosition(Prefs::GetFloat(keys::kCareerScroll));
}

void CareerScreen::SelectLevel(int careerIndex, int level, int section, bool unlocked, GameMode mode) {
    if (!unlocked) {
        lockedMessageText->text = "Get at least 2 stars on the previous level to unlock!";
        return lockedMessageObject->SetActive(true);
    }
    TakeToGarage(level);
    CreateManager(mode, section);
    GameModeManager::CareerIndex = careerIndex;
    GameManager::IsCareer = true;
    GameManager::ChangeRaceMode(descriptor, manager);
}

// Descriptor and manager change together or not at all, so the two belong to the same mode.
void CareerScreen::CreateManager(GameMode mode, int section) {
    const auto created = CreateOnlineManager(mode, section);
    if (!created) return Log::Error("Unhandled game mode: {}", ToString(mode));
    descriptor = GameModeDescriptor::Load(mode);
    manager = created;
}

// Counts from where the current glide will end, so quick steps add up. The strip's x falls as the
// ladder rises: from -1300, which is card 2, one step up leads to -1950.
void CareerScreen::Step(int cards) const {
    const float heading_for = std::nearbyint(scroll->GlideTarget() / itemDistance);
    scroll->GlideTo((heading_for - static_cast<float>(cards)) * itemDistance);
}

void CareerScreen::OnScrollPositionChange(Vec2 position) { Prefs::SetFloat(keys::kCareerScroll, position.x); }

void CareerScreen::OnFrame() {
    // Updated before the early return, so the flag stays current in frames that leave the strip
    // alone.
    const bool has_glided = std::exchange(is_gliding_, scroll->IsGliding());
    if (Input::AnyHeld() || is_gliding_ || std::abs(scroll->velocity.x) > inertiaThreshold) return;

    const float x = scrollContent->LocalPosition().x;
    // The range runs from -25350, the last of 40 cards, to 0. Inside it the nearest card wins:
    // -1000 is 1.54 cards along and rounds to card 2, at -1300.
    const float within = std::clamp(x, -(itemCount - 1) * itemDistance, 0.0f);
    const float nearest = std::nearbyint(within / itemDistance) * itemDistance;
    // A long frame must not carry the strip right across a card.
    const float reach = std::max(kCatchDistance, inertiaThreshold * Time::RealDelta() / 2);
    // At 60 frames a second half a frame's travel is about 6 units, so the fixed 15 decides; after
    // a frame of 0.1 seconds the reach is 35.
    if (std::abs(nearest - x) < reach) {
        scroll->StopMovement();
        scrollContent->SetLocalPosition(Vec2{nearest, 0});
    } else if (has_glided) {
        // A touchpad scrolls by parts of a notch.
        scroll->GlideTo(nearest);
    } else if (x == within) {
        // Keeps a slow strip moving the way it was going until a card catches it. The speed equals
        // the threshold, which the early return does not count as too fast.
        scroll->velocity.x = scroll->velocity.x < 0 ? -inertiaThreshold : inertiaThreshold;
    }
}

}  // namespace zentrail
