/*
 * Fills in one card of the career ladder and reshapes it as the strip moves. The distance from the
 * middle drives its scale, its layer and the claim to Selected, and OnClick answers for the
 * selected card alone. The card reads the strip through CareerScreen::Instance, so OnStart has the
 * strip show itself when there is no ChampionshipScreen.
 */
#include "online/screens/championship_button.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/widgets/star_row.h"
#include "online/screens/career_screen.h"
#include "online/screens/championship_screen.h"
#include "online/screens/result_display.h"

namespace zentrail {
namespace {

// Cards lie 650 apart, so with the strip at rest the middle card is on top, its neighbours are on
// the middle layer and the rest are below.
Object& LayerAt(float distance) {
    const CareerScreen& strip = *CareerScreen::Instance;
    if (distance <= CareerScreen::topLayerThreshold) return *strip.ScrollTopLayer;
    return distance <= CareerScreen::middleLayerThreshold ? *strip.ScrollMiddleLayer : *strip.ScrollBottomLayer;
}

}  // namespace

std::string_view ChampionshipButton::TitleOf(GameMode mode) {
    if (mode == GameMode::DeferredRace) return "RACE";
    if (mode == GameMode::TimeTrial) return "TIME TRIAL";
    return mode == GameMode::LastManStanding ? "LAST MAN STANDING" : "NULL";
}

// The strip's x is 0 or less and cancels the card's own: at -1300 the card at 1300 is in the
// middle.
float ChampionshipButton::Distance() const {
    return std::abs(CareerScreen::Instance->scrollContent->LocalPosition().x + myTransform->LocalPosition().x);
}

void ChampionshipButton::OnClick() {
    if (Selected != this) return;
    CareerScreen::Instance->SelectLevel(careerIndex, level.Index(), trackIndex, isUnlocked, gameMode);
}

void ChampionshipButton::OnStart() {
    myTransform = object();
    if (!ChampionshipScreen::Instance) object().FindInParents<CareerScreen>()->Show();

    isUnlocked = CareerScreen::IsUnlocked(careerIndex);
    unlockedGO->SetActive(isUnlocked);
    lockedGO->SetActive(!isUnlocked);
    nameText->text = level.DisplayName();
    previewImage->sprite = level.Preview();
    trackText->text = std::to_string(trackIndex + 1);
    if (isUnlocked) ShowResult();
}

// A card never played gets an entry that is unfinished and has no stars.
void ChampionshipButton::ShowResult() const {
    const CareerScreen::CareerLevel best = CareerScreen::ResultOf(careerIndex);
    timeText->text = TimeOrDnf(best.time, best.finished);
    gameModeText->text = TitleOf(gameMode);
    ShowStars(best.stars, activeStars, inactiveStars);
}

void ChampionshipButton::OnFrame() {
    const float distance = Distance();
    // A card that a fast fling takes out of range within one frame still has to shrink.
    const bool was_near = std::exchange(is_near_, distance < CareerScreen::itemResizeIgnoreDistance);
    if (!is_near_ && !was_near) return;

    // The scale is 1.2 in the middle, 1.0 at a distance of 200, and 0.8 from 400 on.
    const float remoteness = Clamp01(distance / CareerScreen::itemResizeMaxDistance);
    myTransform->SetScale(Lerp(CareerScreen::itemSizeMax, CareerScreen::itemSizeMin, remoteness));
    if (Object& tier = LayerAt(distance); myTransform->Parent() != &tier) myTransform->SetParent(tier);
    // The limit is half the gap between cards, so the claim passes from one card to the next
    // halfway. If no card is in range, the last one keeps it.
    if (distance <= CareerScreen::topLayerThreshold) Selected = this;
}

}  // namespace zentrail
