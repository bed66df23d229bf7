/*
 * Draws a track's card in its open or locked form and passes taps to the track list, using the
 * number stored by the last fill.
 */
#include "meta/tracks/map_button.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "meta/tracks/map_data.h"
#include "meta/wallet/money_handler.h"
#include "meta/widgets/star_row.h"

namespace zentrail {

void MapButton::InitUnlocked(const std::string& mapName, int track, int stars, int bestDistance, Object* lastCar) {
    mapNameText->text = mapName;
    index = track;
    unlockedObject->SetActive(true);
    lockedObject->SetActive(false);
    ShowStars(stars, activeStars, inactiveStars);
    bestDistanceText->text = fmt::format("Best: {}m", bestDistance);
    if (lastCar != nullptr) {
        // The old car goes first; after SetParent this call would destroy the new one too.
        carParent->DestroyChildren();
        lastCar->SetParent(*carParent);
    }
}

// Does not switch unlockedObject or lockedObject, so it relies on the card's starting look. With
// levelReq 2, a level 1 player sees the requirement and the shifted lock; at level 2 both are
// gone.
void MapButton::InitLocked(const std::string& mapName, int track, int levelReq, int coinPrice) {
    const bool is_too_early = MoneyHandler::Level() < levelReq;
    mapNameText->text = mapName;
    index = track;
    xpPriceObject->SetActive(is_too_early);
    xpPriceText->text = fmt::format("XP Level {}", levelReq);
    lockTransform->SetLocalPosition(is_too_early ? lockOffsetPosition : lockDefaultPosition);
    coinPriceText->text = std::to_string(coinPrice);
}

void MapButton::OnClick() const { map_data::Instance->ChooseItem(index); }

}  // namespace zentrail
