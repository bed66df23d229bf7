/*
 * Presents the offer for one track and passes the purchase on to map_data. Present fills the parts
 * both offers share, and ShowUnlocked or ShowLocked then adds its own price and message; the
 * caller makes the panel active. Only a pointer to the track is kept, so the buy methods need one
 * of the Show calls first.
 */
#include "meta/tracks/level_unlock_panel.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/effects/reveal_effects.h"
#include "meta/tracks/map_button.h"
#include "meta/tracks/map_data.h"
#include "services/analytics/analytics.h"

namespace zentrail {

void LevelUnlockPanel::Present(const map_data_item& track, bool is_level_reached) {
    map = &track;
    Analytics::Log(fmt::format("level{}_click", track.level_index));
    card->Add<effect_popup_show>();
    title->text = track.name;
    preview->sprite = track.button->ThumbnailFrame().sprite;
    unlockedPanel->SetActive(is_level_reached);
    lockedPanel->SetActive(!is_level_reached);
}

void LevelUnlockPanel::ShowUnlocked(const map_data_item& track) {
    Present(track, true);
    buyCoinButtonText->text = std::to_string(track.coinPrice);
    message->text = "Unlock now!";
}

// With barPrice 10 the bar button shows and OK hides; with 0 only OK is left, and the message
// names just the level.
void LevelUnlockPanel::ShowLocked(const map_data_item& track) {
    Present(track, false);
    const bool is_for_sale = track.barPrice > 0;
    message->text = is_for_sale
                        ? fmt::format("Wait until reach XP Level {} or\n\nUnlock for golds now!", track.minLevelToPlay)
                        : fmt::format("Reach Level {} to unlock this map!", track.minLevelToPlay);
    buyBarButtonText->text = std::to_string(track.barPrice);
    barButton->SetActive(is_for_sale);
    okButton->SetActive(!is_for_sale);
}

// BuyMap reports nothing back, so the panel closes even when the balance fell short and the store
// opened instead.
void LevelUnlockPanel::Buy() {
    map_data::BuyMap(*map);
    Close();
}

void LevelUnlockPanel::BuyBar() {
    map_data::BuyMapWithBars(*map);
    Close();
}

}  // namespace zentrail
