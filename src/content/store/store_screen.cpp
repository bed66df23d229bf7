/*
 * Builds the store in the panel that the home screen keeps for it: side buttons on the left and a
 * scrolling list on the right. The list is stacked from the shopfront, the daily strip, the video
 * offer and the coin packs, in that order, and the side buttons and scroll positions follow the
 * same order by index. StoreMenu gets the clicks and the references to texts, notices and dialogs.
 * VideoSupply alone decides, frame by frame, whether the video button or its excuse is seen.
 */
#include "content/store/store_screen.h"

#include "content/garage/car_picture.h"
#include "content/home/home_frame.h"
#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "engine/ui/canvas.h"
#include "meta/home/home_manager.h"
#include "meta/store/shop_side_button.h"
#include "meta/store/store_menu.h"
#include "services/ads/ad_manager.h"

namespace zentrail {
namespace {

constexpr float kStoreWidth = 1888;
constexpr float kSideWidth = 236;

/// Shows a video's button while there is a video, and an excuse while there is none.
class VideoSupply : public Component {
public:
    Ref<Object> button, excuse;

private:
    void OnLateFrame() override {
        // AdsEnabled() is asked first, so the manager's instance is not touched while ads are off.
        const bool has_video = AdManager::AdsEnabled() && AdManager::Instance->CanShowRewarded();
        // The two are set from the same value, so exactly one of them is active in the place they
        // share.
        button->SetActive(has_video);
        excuse->SetActive(!has_video);
    }
};

void Shopfront(kit::Parent list) {
    auto front = kit::Panel(list, {}, theme::kBackground).Named("Shopfront").Wide(272);
    kit::Icon(front, "glow", 300).At(kit::kLeft, {60, -30}).Tinted(theme::kGold.WithAlpha(0.3f));
    kit::Icon(front, "gold_large", 200).At(kit::kBottomLeft, {40, 0});
    kit::Icon(front, "coins_medium", 170).At(kit::kBottomLeft, {220, 0});
    CarPicture(front, 1, {330, 170}).At(kit::kBottomRight, {-56, 16});
    kit::Label(front, "THE PIT SHOP", 84).At(kit::kCenter, {0, -14}).Tinted(theme::kGold);
    kit::Label(front, "Coins for upgrades, cars and tracks", 34).At(kit::kCenter, {0, -86});
    // The negative insets carry the awning past the panel's edges. Stretch lets the drawing fill
    // that width without regard to its proportions.
    kit::Icon(front, Sprite::Load("art/store/awning.svg"), {}).AlongTop(92, -8, -12)->fit = Image::Fit::Stretch;
}

void VideoOffer(kit::Parent list, StoreMenu& store) {
    auto section = StoreSection(list, "video", "FREE COINS", "As often as you like", 356);
    auto well = kit::Well(section).Fill({24, kStoreHeading, 24, 24});
    auto sum = kit::Row(well, 8).At(kit::kLeft, {36, 0});
    kit::Icon(sum, "video", 160);
    kit::Icon(sum, "next", 72);
    kit::Icon(sum, "coins_small", 190);
    kit::Paragraph(well, "Watch a short video to its end and earn coins.", {540, 180})
        .At(kit::kLeft, {510, 0})
        .Aligned(Align::Left);

    // The component sits on the well and not on the button, so it goes on running while the button
    // is inactive.
    auto& supply = well.Add<VideoSupply>();
    supply.button = kit::PushButton(well, "WATCH", theme::kPlain, "play")
                        .Size(400, 128)
                        .At(kit::kRight, {-40, 0})
                        .OnClick(store, &StoreMenu::WatchVideo);
    supply.excuse =
        kit::Paragraph(well, "No video right now", {400, 128}, 38).At(kit::kRight, {-40, 0}).Tinted(theme::kFaintText);
}

// Makes one pack and returns its two texts for StoreMenu. The reward starts blank and the price at
// 0, so both have to be filled before the pack means anything.
StoreMenu::IngameItem CoinPack(kit::Parent row, StoreMenu& store, const std::string& id, std::string_view pile) {
    auto pack = kit::Well(row, {0, 452});
    kit::Icon(pack, "glow", 380).At(kit::kCenter, {0, 72}).Tinted(theme::kGold.WithAlpha(0.3f));
    kit::Icon(pack, pile, 250).At(kit::kTop, {0, -8});
    auto reward = kit::Label(pack, "", 50).AlongBottom(64, 132, 16).Tinted(theme::kGold);
    // The button reaches 20 + 104 = 124 above the bottom edge, just below the reward's line at
    // 132.
    auto buy = kit::PriceButton(pack, 0, "gold").Named(id).Size(340, 104).At(kit::kBottom, {0, 20});
    // The id names the button and is also what PurchaseSKU receives, so changing it changes the
    // product asked for.
    buy.OnClick(store, &StoreMenu::PurchaseSKU, id);
    return {.rewardText = reward, .priceText = buy.Caption()};
}

void CoinPacks(kit::Parent list, StoreMenu& store) {
    auto section = StoreSection(list, "coin", "COIN PACKS", "Paid for with gold bars", 576);
    auto row = kit::Row(section, 20).Fill({24, kStoreHeading, 24, 24});
    // The packs are made with width 0 and take equal shares of the row.
    row->shares_length = true;
    store.item0 = CoinPack(row, store, "Coin_0", "coins_small");
    store.item1 = CoinPack(row, store, "Coin_1", "coins_medium");
    store.item2 = CoinPack(row, store, "Coin_2", "coins_large");
}

// The section number is used twice, as the argument of Scroll and as the slot in sideButtons, so
// it must fit the order of the list.
void SideButton(kit::Parent column, StoreMenu& store, int section, const std::string& caption, std::string_view icon) {
    auto key = kit::Panel(column, {kSideWidth - 24, 184}).Named(caption).With<kit::Gleam>();
    kit::Icon(key, icon, 92).At(kit::kTop, {0, -26});
    kit::Label(key, caption, 34).AlongBottom(48, 18, 12);
    // The number is captured by value, because the click comes long after this function has
    // returned. The menu is captured by reference and has to outlive the button.
    key.OnClick(store, [&store, section] { store.Scroll(section); });

    auto& button = key.Add<ShopSideButton>();
    button.mainImage = key;
    // One assignment sets the visible sprite and the default one, so a button starts out
    // unselected.
    key->sprite = button.defaultSprite = theme::ButtonSprite(theme::kQuiet);
    button.selectedSprite = theme::ButtonSprite(theme::kBuy);
    store.sideButtons.at(section) = button;
}

// The buttons are 236 - 24 = 212 wide and start at 12, which leaves 12 on either side of them.
void SideButtons(kit::Parent room, StoreMenu& store) {
    auto column = kit::Column(room, 18).At(kit::kTopLeft, {12, -24});
    SideButton(column, store, 0, "TOP", "shop");
    SideButton(column, store, 1, "DAILY", "gift");
    SideButton(column, store, 2, "FREE", "video");
    SideButton(column, store, 3, "PACKS", "coins_large");
}

// Hangs beside the scrolling list and not in its content, so it stays in place while the list
// moves.
Object& WaitNotice(kit::Parent area) {
    auto notice = kit::Column(area).Named("Wait").Hidden();
    kit::Spinner(notice, 128);
    kit::Label(notice, "Please wait...", 52);
    return notice;
}

/// In the top bar, in the place of the banner that the store has switched off.
Object& OfflineNotice(kit::Parent panel) {
    auto notice =
        kit::Pill(panel, "offline", "No internet connection").Named("Offline").Width(HomeFrame::kBannerSize.x - 40);
    return notice.Tinted(theme::kDanger.lip).At(kit::kTop, {0, 90}).With<Canvas>(sorting::kOverScreen).Hidden();
}

}  // namespace

kit::Widget<Image> StoreSection(kit::Parent list, std::string_view icon, std::string title, std::string note,
                                float height) {
    // The title is copied for the object's name first and moved into the label afterwards. The
    // other way round, the name could be empty.
    auto section = kit::Panel(list).Named(title).Wide(height);
    kit::Icon(section, icon, 68).At(kit::kTopLeft, {28, -18});
    kit::Label(section, std::move(title), 50).At(kit::kTopLeft, {112, -18});
    // Icon, title and note lie at the top of the section. Callers keep their content below them by
    // leaving kStoreHeading free.
    kit::Label(section, std::move(note), 32).At(kit::kTopRight, {-32, -32}).Tinted(theme::kFaintText);
    return section;
}

void Store(const HomeFrame& home) {
    auto& store = home.manager.IAPPanel->Add<StoreMenu>();
    // Spans the centre line from bottom to top and reaches 944 to either side, so the room is 1888
    // wide on screens of different widths.
    auto room = kit::Group(store, "Room").Span({kit::kBottom, kit::kTop}, {-kStoreWidth / 2, 0, -kStoreWidth / 2, 0});
    SideButtons(room, store);

    // The side buttons' 236 are left free, so the list gets 1652.
    auto area = kit::Group(room, "List").Fill({.left = kSideWidth});
    auto list = kit::ScrollList(area);
    store.scrollField = list;
    store.scrollFieldGO = list;
    // One position for each side button: 1 for TOP, 0.7 for DAILY, 0.25 for FREE and 0 for PACKS.
    // They depend on the heights of the sections, so a changed or added section means new values
    // here.
    store.scrollPositions = {1, 0.7f, 0.25f, 0};
    // The order of these four calls is the order from top to bottom.
    Shopfront(list->content);
    DailyStrip(list->content, home);
    VideoOffer(list->content, store);
    CoinPacks(list->content, store);

    store.waitMessage = WaitNotice(area);
    store.noInternetMessage = OfflineNotice(store);
    // The dialogs go into the home screen's overlay, so they are not bound to the scrolling list
    // or the store's panel.
    StoreDialogs(store, home.overlay);
}

}  // namespace zentrail
