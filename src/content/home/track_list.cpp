/*
 * Fills the map panel with a scrolling grid of track cards, and the overlay with the popup that
 * unlocks a track. TrackList adds `map_data` to the panel and gives it the popup, the car
 * thumbnails and one item per track, which joins the track's terms to the button that shows them.
 * For each card, UnlockedLook and LockedLook fill the two looks from AddTrackCard and link their
 * parts to a MapButton. Names, prices and results are placeholders at this point; the linked
 * components have to write them.
 */
#include "content/data/car_catalog.h"
#include "content/data/track_catalog.h"
#include "content/home/home_frame.h"
#include "content/home/home_scene.h"
#include "content/home/track_cards.h"
#include "content/kit/kit.h"
#include "content/kit/motion.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/prefab_paths.h"
#include "meta/home/home_manager.h"
#include "meta/tracks/level_unlock_panel.h"
#include "meta/tracks/map_button.h"
#include "meta/tracks/map_data.h"
#include "meta/tracks/map_selector.h"
#include "meta/tutorial/main_menu_tutorial.h"
#include "meta/wallet/money_updater.h"

namespace zentrail {
namespace {

/// Put away while the menu's tutorial points at something else, so that the player sees one hand at a time.
class ModestHand : public Component {
private:
    // Looks the tutorial up each frame, since it may come or go; without one the hand shows. Only
    // the image is switched, so the object stays active and this check can bring the hand back.
    void OnLateFrame() override {
        const auto* tutorial = HomeManager::Instance->object().Find<MainMenuTutorial>();
        object().Get<Image>().SetEnabled(tutorial == nullptr || !tutorial->IsPointing());
    }
};

// Fills the look of a track that can be played: a spot for a car at the picture's lower left, a
// notice with a hand, and the footer with the best result.
void UnlockedLook(MapButton& button, Object& look) {
    button.unlockedObject = look;

    auto picture = kit::Group(look, "Picture").Fill(TrackCard::kPictureMargins);
    button.carParent = kit::Group(picture, "LastCar").At(kit::kBottomLeft, {20, 0}).Size(240, 150);

    auto notice = kit::Well(picture, {380, 72}, theme::kNight.WithAlpha(0.9f)).At(kit::kBottom, {0, 10});
    kit::Label(notice, "CLICK TO OPEN").Tinted(theme::kGold);
    kit::Icon(notice, "hand", 96)
        .Turned(35)
        .At(kit::kRight, {58, -26})
        .With<kit::Bob>(Vec2{0, 8}, 1.0f)
        .With<ModestHand>();
    // The hand is a child of the notice, so this one reference switches both.
    button.unlock_notice = notice.Named("Notice");

    const BestResult best = AddBestResult(CardFooter(look));
    button.activeStars = best.stars.filled;
    button.inactiveStars = best.stars.empty;
    button.bestDistanceText = best.text;
}

// Fills the look that shows what a track costs: the experience needed over the picture, the coins
// in the footer.
void LockedLook(MapButton& button, Object& look) {
    button.lockedObject = look;

    auto veil = kit::Block(look, theme::kNight.WithAlpha(0.14f)).Fill(TrackCard::kPictureMargins);
    auto terms = kit::Group(veil, "Terms").AlongBottom(96, 4);
    auto requirement = kit::Well(terms, {300, 60}, theme::kNight.WithAlpha(0.9f)).At(kit::kCenter, {20, -12});
    button.xpPriceObject = requirement;
    button.xpPriceText = kit::Label(requirement, "", 36).Fill({58, 0, 16, 0});
    button.lockTransform = kit::Icon(terms, "lock", 100);
    button.lockDefaultPosition = {0, 4};
    // The lock has two places: the middle, and further left beside the requirement. The
    // requirement is 300 wide around 20, so it runs from -130 to 170. The moved lock, 100 wide
    // around -124, covers it up to -74, which is why the text inside begins 58 in, at -72.
    button.lockOffsetPosition = {-124, 4};

    auto price = kit::Row(CardFooter(look), 14);
    kit::Icon(price, "coin", 62);
    button.coinPriceText = kit::Label(price, "", 50).Tinted(theme::kGold);
}

// Both looks are filled whatever the state of the track, so unlocking it needs no rebuilding. The
// whole card is one button, and its clicks go to the MapButton on the same object.
MapButton& MapCard(kit::Parent list, const Level& track) {
    const TrackCard parts = AddTrackCard(list, track);
    auto& button = parts.card.Add<MapButton>();
    parts.card.OnClick(button, &MapButton::OnClick);
    button.thumbnailFrame = parts.picture;
    button.mapNameText = parts.name;
    UnlockedLook(button, parts.unlocked);
    LockedLook(button, parts.locked);
    return button;
}

/// What the player has to spend, for comparing with a price.
void Purse(kit::Parent parent) {
    auto row = kit::Row(parent, 28);
    auto& balances = row.Add<MoneyUpdater>();
    kit::Label(row, "YOU HAVE", theme::kSmallText).Tinted(theme::kFaintText);
    balances.coinText = kit::Pill(row, "coin").Caption();
    balances.barText = kit::Pill(row, "gold").Width(200).Caption();
}

// Builds the popup once, hidden, for all tracks; title, picture, message and prices are left as
// fields to be set for the track in question. The space around the card, the cross and OK all lead
// to Close.
LevelUnlockPanel& UnlockPopup(Object& overlay) {
    auto& popup = kit::Group(overlay, "UnlockTrack").Hidden().Add<LevelUnlockPanel>();
    auto dialog = kit::Dialog(popup, "TRACK", {1480, 660});
    dialog->spacing.y = 32;
    dialog.outside.OnClick(popup, &LevelUnlockPanel::Close);
    popup.title = dialog.title;
    popup.card = dialog.card;

    auto row = kit::Row(dialog, 40);
    auto frame = kit::Group(row, "Picture").At(kit::kCenter).Size(660, 380);
    popup.preview = kit::Group(frame, "Preview").Fill(kRimInset).Add<Image>(Sprite(), Image::Fit::Cover);
    PictureRim(frame, theme::kText);

    auto offer = kit::Group(row, "Offer").At(kit::kCenter).Size(680, 380);
    popup.message = kit::Paragraph(offer, "", {680, 230}, 64).At(kit::kTop, {0, -6});
    // Without wrapping, lines break only where the message itself has a break.
    popup.message->style.wrap = false;
    popup.message->style.line_spacing = kit::kBlankLineSpacing;
    // Both panels take the same strip, 124 high, at the foot of the offer, so they are meant to be
    // shown in turn. The first sells for coins, the second for gold and also holds OK.
    popup.unlockedPanel = kit::Group(offer, "Unlocked").AlongBottom(124);
    popup.lockedPanel = kit::Group(offer, "Locked").AlongBottom(124);
    // The caption is the button's text, kept so that the real price can replace the 0.
    popup.buyCoinButtonText =
        kit::PriceButton(popup.unlockedPanel).Size(440, 124).OnClick(popup, &LevelUnlockPanel::Buy).Caption();
    auto for_bars = kit::PriceButton(popup.lockedPanel, 0, "gold").Size(440, 124);
    popup.barButton = for_bars.OnClick(popup, &LevelUnlockPanel::BuyBar);
    popup.buyBarButtonText = for_bars.Caption();
    popup.okButton = kit::PushButton(popup.lockedPanel, "OK").OnClick(popup, &LevelUnlockPanel::Close);

    Purse(dialog);
    kit::CloseButton(dialog.card).OnClick(popup, &LevelUnlockPanel::Close);
    return popup;
}

}  // namespace

void TrackList(const HomeFrame& home) {
    auto& maps = home.manager.mapPanel->Add<map_data>();
    maps.levelUnlockPanel = UnlockPopup(home.overlay);

    // Thumbnails are added in the order of the catalogue, so a car's number is also its index
    // here.
    for (int car = 0; car < std::ssize(Cars()); ++car) {
        maps.car_thumbnails.push_back(resources_controller_v1::load_prefab(prefabs::CarThumbnail(car)));
    }

    auto list = TrackGrid(maps);
    list.Add<map_selector>().scroll = list;
    list->on_change.Add(map_selector::OnScrollPositionChange);

    for (int track = 0; track < kTrackCount; ++track) {
        const TrackSpec& spec = Track(track);
        // The reference is used only within this turn of the loop, as the next `emplace_back` may
        // move the items. Since items and cards are added in track order, the grid shows the
        // tracks in the order of the catalogue.
        map_data_item& item = maps.list_data.emplace_back();
        item.level_index = track;
        item.name = spec.name;
        item.barPrice = spec.bar_price;
        item.coinPrice = spec.coin_price;
        item.minLevelToPlay = spec.min_level;
        item.button = MapCard(list->content, LevelOf(track));
    }
}

}  // namespace zentrail
