/*
 * Builds the store's row of four daily rewards, along with a gift button on the map and a badge on
 * the store's tab. Each tile holds two looks, one for a collected day and one for a day still to
 * come, and hands both to its RewardScreenItem. The tiles, the button and the badge are then given
 * to one RewardScreen on the home manager's object, which receives the clicks. LaterDay adds a
 * lock, derived from what the tile currently shows.
 */
#include "content/home/home_frame.h"
#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "content/store/store_screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shadow.h"
#include "meta/home/home_manager.h"
#include "meta/home/tab_manager.h"
#include "meta/rewards/reward_screen.h"

namespace zentrail {
namespace {

constexpr float kTileHeight = 372;

/// Puts a lock on the tile while it shows neither its collect button nor its countdown.
class LaterDay : public Component {
public:
    Ref<Object> lock;

private:
    void OnLateFrame() override {
        // Runs late in the frame, after ordinary updates have set the button and the countdown, so
        // the lock follows in the same frame. With either of them active it is hidden; with both
        // inactive it appears.
        const auto& tile = object().Get<RewardScreenItem>();
        lock->SetActive(!tile.openButton->IsActive() && !tile.timeText->object().IsActive());
    }
};

void CollectedLook(RewardScreenItem& tile) {
    auto look = kit::Group(tile, "Collected");
    kit::Icon(look, "check", 116).At(kit::kTop, {0, -76});
    // The column spans from the bottom left corner to the middle of the right edge, so it takes
    // the tile's lower half, raised by 10.
    auto amounts = kit::Column(look, 14).Span({kit::kBottomLeft, kit::kRight}, {.bottom = 10});
    auto bars = kit::Pill(amounts, "gold").Width(250).Tinted(theme::kPanel);
    auto coins = kit::Pill(amounts, "coin").Width(250).Tinted(theme::kPanel);
    tile.collectedPanel = look;
    // The pill and its caption are stored apart: one to show or hide the amount as a whole, the
    // other to set its text.
    tile.barsItem = bars;
    tile.barsText = bars.Caption();
    tile.coinsItem = coins;
    tile.coinsText = coins.Caption();
}

void ComingLook(RewardScreenItem& tile, RewardScreen& strip) {
    constexpr Vec2 kFoot{312, 100};
    constexpr Vec2 kGiftPlace{0, 22};
    auto look = kit::Group(tile, "Coming");
    tile.timeText = kit::Label(look, "", 56).At(kit::kBottom, {0, 30}).Tinted(theme::kGold);
    // The lock stands where the countdown does. LaterDay never shows it while the countdown is
    // active, so the two don't overlap.
    tile.object().Add<LaterDay>().lock = kit::Icon(look, "lock", 68).At(kit::kBottom, {0, 34});

    // Glow, rays and button share this group. It serves as the tile's openButton, so they appear
    // and vanish together.
    auto ready = kit::Group(look, "Ready");
    kit::Icon(ready, "glow", 340).At(kit::kCenter, kGiftPlace).Tinted(theme::kGold.WithAlpha(0.55f));
    kit::Rays(ready, 330).At(kit::kCenter, kGiftPlace);
    kit::PushButton(ready, "COLLECT", theme::kGo)
        .Size(kFoot.x, kFoot.y)
        .At(kit::kBottom, {0, 18})
        .OnClick(strip, &RewardScreen::CollectCurrent);
    // Belongs to the look and not to the ready group, so the gift is there on later days too. It
    // is added last to lie in front of the glow and rays.
    kit::Icon(look, "gift", 164).At(kit::kCenter, kGiftPlace);

    tile.notCollectedPanel = look;
    tile.openButton = ready;
}

RewardScreenItem& Tile(kit::Parent row, RewardScreen& strip) {
    // The width is 0 because the row shares its length among the tiles.
    auto well = kit::Well(row, {0, kTileHeight}).Named("Day");
    auto& tile = well.Add<RewardScreenItem>();
    CollectedLook(tile);
    ComingLook(tile, strip);
    // Hangs on the tile itself, outside both looks, so the day's name stays whichever look is
    // shown.
    tile.dayText = kit::Label(well, "", 44).AlongTop(60, 10);
    return tile;
}

/// It stands in the top bar, but only above the map, where no back button needs the room.
kit::Widget<Button> GiftButton(Object& map) {
    auto button = kit::IconButton(map, "gift", theme::kGo).Named("DAILY GIFT").With<Canvas>(sorting::kOverScreen);
    button.Picture().With<kit::Throb>(1.0f, 1.2f, 0.8f);
    return button.Size(116, 92).At(kit::kTopLeft, {560, HomeFrame::kTopBarHeight - 10});
}

}  // namespace

void DailyStrip(kit::Parent list, const HomeFrame& home) {
    // On the root, so that it can open the store and mark its tab while the store is closed.
    auto& strip = home.manager.object().Add<RewardScreen>();
    strip.screen = home.manager.IAPPanel;

    // The row below keeps kStoreHeading free above and 24 below, so this height leaves exactly
    // kTileHeight for the tiles.
    auto section =
        StoreSection(list, "gift", "DAILY REWARD", "A new one every 14 hours", kStoreHeading + kTileHeight + 24);
    auto row = kit::Row(section, 20).Fill({24, kStoreHeading, 24, 24});
    row->shares_length = true;
    // Pointers to the four fields let one loop fill them. The order of the list is the order from
    // left to right, so item0 is the first tile.
    for (Ref<RewardScreenItem>* item : {&strip.item0, &strip.item1, &strip.item2, &strip.item3})
        *item = Tile(row, strip);

    // The button and the badge both start hidden, and RewardScreen holds the references needed to
    // show them.
    strip.rewardScreenButton = GiftButton(*home.manager.mapPanel).OnClick(strip, &RewardScreen::Open, true).Hidden();
    strip.marker = kit::Icon(home.tabs().item_shop, "badge", 52)
                       .Named("RewardMarker")
                       .At(kit::kTopRight, {12, 12})
                       .With<kit::Throb>(1.0f, 1.12f, 0.6f)
                       .Hidden();
}

}  // namespace zentrail
