#include "content/data/car_catalog.h"
#include "content/data/track_catalog.h"
#include "content/home/home_frame.h"
#include "content/home/home_scene.h"
#include "content/home/track_pictures.h"
#include "content/kit/kit.h"
#include "content/kit/motion.h"
#include "engine/ui/shadow.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/prefab_paths.h"
#include "meta/home/home_manager.h"
#include "meta/tracks/level_unlock_panel.h"
#include "meta/tracks/map_button.h"
#include "meta/tracks/map_data.h"
#include "meta/tracks/map_selector.h"
#include "meta/wallet/money_updater.h"
#include "meta/widgets/button_helper.h"

namespace zentrail {
namespace {

constexpr Vec2 kCardSize{584, 408};
constexpr float kCardGap = 28;
constexpr float kFooterHeight = 104;
constexpr kit::Margins kPictureMargins{kRimInset, kRimInset, kRimInset, kFooterHeight};

/// Gives a grid as many columns of cards as its width has room for.
class FitColumns : public Component {
    void OnFrame() override {
        object().Get<Stack>().columns = std::max(1, FloorToInt(object().Size().x / (kCardSize.x + kCardGap)));
    }
};

kit::Widget<> Footer(kit::Parent look) { return kit::Group(look, "Footer").AlongBottom(kFooterHeight - 18, 14, 30); }

void UnlockedLook(MapButton& button) {
    auto look = kit::Group(button, "Unlocked").Hidden();
    button.unlockedObject = look;

    auto picture = kit::Group(look, "Picture").Fill(kPictureMargins);
    button.carParent = kit::Group(picture, "LastCar").At(kit::kBottomLeft, {20, 0}).Size(240, 150);

    auto notice = kit::Well(picture, {360, 76}, theme::kNight.WithAlpha(0.9f)).At(kit::kBottom, {0, 10});
    kit::Label(notice, "TAP TO OPEN").Tinted(theme::kGold);
    kit::Icon(notice, "hand", 110).At(kit::kRight, {78, 0}).With<kit::Bob>(Vec2{0, 8}, 1.0f);
    button.unlock_notice = notice.Named("Notice");

    auto footer = Footer(look);
    auto stars = kit::StarRow(footer, 0, 58);
    stars.At(kit::kLeft);
    button.activeStars = stars.filled;
    button.inactiveStars = stars.empty;
    button.bestDistanceText = kit::Label(footer, "", 36).Fill({204, 0, 100, 0});

    auto go = kit::Group(footer, "Go").At(kit::kRight, {6, 0}).Size(96, 76);
    go.Add<Image>(theme::ButtonSprite(theme::kGo, 20));
    kit::Icon(go, "play", 46).At(kit::kCenter, {0, 4});
}

void LockedLook(MapButton& button) {
    auto look = kit::Group(button, "Locked");
    button.lockedObject = look;

    auto veil = kit::Block(look, theme::kNight.WithAlpha(0.14f)).Fill(kPictureMargins);
    auto terms = kit::Group(veil, "Terms").AlongBottom(96, 4);
    auto requirement = kit::Well(terms, {300, 60}, theme::kNight.WithAlpha(0.9f)).At(kit::kCenter, {20, -12});
    button.xpPriceObject = requirement;
    button.xpPriceText = kit::Label(requirement, "", 36).Fill({58, 0, 16, 0});
    button.lockTransform = kit::Icon(terms, "lock", 100);
    button.lockDefaultPosition = {0, 4};
    button.lockOffsetPosition = {-124, 4};

    auto price = kit::Row(Footer(look), 14);
    kit::Icon(price, "coin", 62);
    button.coinPriceText = kit::Label(price, "", 50).Tinted(theme::kGold);
}

MapButton& TrackCard(kit::Parent list, const Level& track) {
    auto card = kit::Panel(list, kCardSize).Named("Track" + std::to_string(track.index));
    card->sprite = theme::PanelSprite(theme::kPanel, 34);
    card.Add<Shadow>(Color::Black().WithAlpha(0.3f), Vec2{0, -10});
    auto& button = card.Add<MapButton>();
    card.OnClick(button, &MapButton::OnClick);
    card.object().Get<button_helper>().zoom_rate = 0.97f;

    button.thumbnailFrame =
        kit::Group(card, "Preview").Fill(kPictureMargins).Add<Image>(track.preview, Image::Fit::Cover);
    kit::Block(card, theme::kInk).AlongBottom(5, kFooterHeight - 5, kRimInset);
    UnlockedLook(button);
    LockedLook(button);
    PictureRim(card);

    auto number = kit::Panel(card, {68, 68}).At(kit::kTopLeft, {26, -26});
    number->sprite = theme::PanelSprite(theme::kBuy.face, 34);
    kit::Label(number, std::to_string(track.index + 1), 40);
    button.mapNameText = kit::Label(card, "", 48).Span({kit::kTopLeft, kit::kTopRight}, {108, 26, 28, -94});
    button.mapNameText->style.align = Align::Left;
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

LevelUnlockPanel& UnlockPopup(Object& overlay) {
    auto& popup = kit::Group(overlay, "UnlockTrack").Hidden().Add<LevelUnlockPanel>();
    auto dialog = kit::Dialog(popup, "TRACK", {1380, 660});
    dialog->spacing.y = 32;
    dialog.outside.OnClick(popup, &LevelUnlockPanel::Close);
    popup.title = dialog.title;
    popup.card = dialog.card;

    auto row = kit::Row(dialog, 40);
    auto frame = kit::Group(row, "Picture").At(kit::kCenter).Size(660, 380);
    popup.preview = kit::Group(frame, "Preview").Fill(kRimInset).Add<Image>(Sprite(), Image::Fit::Cover);
    PictureRim(frame, theme::kText);

    auto offer = kit::Group(row, "Offer").At(kit::kCenter).Size(560, 380);
    popup.message = kit::Paragraph(offer, "", {560, 230}, 42).At(kit::kTop, {0, -6});
    popup.unlockedPanel = kit::Group(offer, "Unlocked").AlongBottom(124);
    popup.lockedPanel = kit::Group(offer, "Locked").AlongBottom(124);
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

    for (int car = 0; car < std::ssize(Cars()); ++car) {
        maps.car_thumbnails.push_back(resources_controller_v1::load_prefab(prefabs::CarThumbnail(car)));
    }

    auto list = kit::ScrollList(maps, 3, kCardGap).Fill({32, 0, 0, 0});
    list.Add<map_selector>().scroll = list;
    list->on_change.Add(map_selector::OnScrollPositionChange);
    list->content->Get<Stack>().padding = {0, kCardGap};
    list->content->Add<FitColumns>();

    for (int track = 0; track < kTrackCount; ++track) {
        const TrackSpec& spec = Track(track);
        map_data_item& item = maps.list_data.emplace_back();
        item.level_index = track;
        item.name = spec.name;
        item.barPrice = spec.bar_price;
        item.coinPrice = spec.coin_price;
        item.minLevelToPlay = spec.min_level;
        item.button = TrackCard(list->content, LevelOf(track));
    }
}

}  // namespace zentrail
