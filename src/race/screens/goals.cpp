/*
 * Runs a banner that fades and is destroyed after a second, and an indicator that rewrites the
 * remaining distance each frame and hides when it has nothing useful to show.
 */
#include "race/screens/goals.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "foundation/effects/effect_fade_v1.h"
#include "foundation/utilities/game_data.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"

namespace zentrail {
namespace {

constexpr float kNearMarker = 20;

}  // namespace

void goals_obj::OnStart() {
    // Stars light up from the end: with a star count of 3 and a goal of 2, child 0 is hidden and
    // children 1 and 2 are shown.
    for (int i = 0; i < game_data::kStarCount; ++i)
        stars_container->Child(i).SetActive(i >= game_data::kStarCount - stars);
    Run(FadeAway());
}

Sequence goals_obj::FadeAway() {
    effect_fade_v1& fade = effect_fade_v1::init(object());
    co_await Seconds(1);
    fade.hide_fade_out_and_destroy();
}

void goal_remaining_obj::OnFrame() {
    // The first marker stands for all three: `IsNear` reads the others and the player unchecked,
    // so they must be set along with it.
    if (!finishPoint1Star || GameManager::ActiveGameMode() == GameMode::DeferredRace) return;
    const int stars = GameManager::GetLevelStars(GameManager::SelectedLevel());
    stars_count_txt->text = std::to_string(std::clamp(stars, 1, game_data::kStarCount));
    distance_txt->text = fmt::format("{}m", std::lround(GameManager::Instance->TargetDistance()));
    parent->SetActive(!MustHide());
}

bool goal_remaining_obj::MustHide() const {
    // The null test comes first because the next one goes through the car.
    if (!CarController::Instance || CarController::Instance->IsDead() || GameManager::RaceEnded()) return true;
    return IsNear(finishPoint1Star) || IsNear(finishPoint2Star) || IsNear(finishPoint3Star);
}

bool goal_remaining_obj::IsNear(const Ref<Object>& marker) const {
    return std::abs(player->Position().x - marker->Position().x) < kNearMarker;
}

}  // namespace zentrail
