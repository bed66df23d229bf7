/*
 * Builds the garage: a strip of cars to swipe through, a band of buttons below it, the question
 * before a purchase, and the panels for upgrades and paint. Garage adds the list and the selector
 * to the vehicle panel first, because Strip fills the one and wires up the other. The parts made
 * after that are stored in the selector's fields, and the strip's car pictures are passed on to
 * UpgradePanel and PaintShop.
 */
#include "content/garage/garage_screen.h"

#include "content/data/car_catalog.h"
#include "content/garage/car_picture.h"
#include "content/garage/strip_motion.h"
#include "content/garage/workshop.h"
#include "content/kit/kit.h"
#include "engine/ui/pointer_events.h"
#include "meta/garage/car_buy_confirm.h"
#include "meta/garage/garage_car.h"
#include "meta/garage/garage_video.h"
#include "meta/garage/vehicle_selector.h"
#include "meta/home/home_gui.h"
#include "meta/home/home_manager.h"
#include "meta/store/store_menu.h"
#include "meta/widgets/badge_sign.h"

namespace zentrail {
namespace {

using workshop::kCarBox;

constexpr Color kLockedTint = Color::Hex(0x8C97B2);

/// Keeps its object's text at the name of the selected car.
class SelectedCarName : public Component {
private:
    // Copies the name anew in every late frame, so nothing has to report a change of car. The
    // object needs a Text, and the selected index must be one of the catalogue's, since at()
    // throws otherwise.
    void OnLateFrame() override {
        object().Get<Text>().text = Cars().at(vehicle_selector::SelectedCarIngame).display_name;
    }
};

// PriceTag gets each pill as well as its text, which lets it show the price and the level
// separately.
PriceTag& Tag(kit::Parent mask) {
    auto& tag = mask->AddChild("PriceTag").Add<PriceTag>();
    auto coins = kit::Pill(tag, "coin").Width(256).Tinted(theme::kNight).At(kit::kCenter, {0, -46});
    coins.Picture().Named("unit_img");
    tag.coinObject = coins;
    tag.coinText = coins.Caption();

    auto level = kit::Pill(tag, "xp").Width(256).Tinted(theme::kNight).At(kit::kCenter, {0, -122});
    level.Picture().Named("level_img");
    tag.xpObject = level;
    tag.xpText = level.Caption().Tinted(theme::kGold);
    return tag;
}

/// A tile's origin is where its car stands.
garage_selector_GUI::Item Tile(kit::Parent strip, int car) {
    const CarSpec& spec = Cars()[car];
    Object& tile = strip->AddChild(spec.display_name);
    auto& garage_car = tile.Add<GarageCar>();
    // The strip shows the cars in catalogue order, so both indices are the same number.
    garage_car.garageIndex = garage_car.ingameIndex = car;
    tile.Add<Button>().OnClick(garage_car, &GarageCar::OnClick);

    const Vec2 middle{0, kCarBox.y / 2};
    // A clear area to touch. It is 200 higher than the car's box and has the same middle, so it
    // reaches 100 beyond the box above and below.
    kit::Block(tile, Color::Clear()).Named("Touch").At(kit::kCenter, middle).Size(kCarBox.x, kCarBox.y + 200);
    workshop::CarShadow(tile);
    CarPicture(tile, car, kCarBox).At(kit::kCenter, middle).Named(garage_selector_GUI::kOwnedLook);
    // The same car a second time, hidden and darkened. The tint is set on the Images that
    // CarPicture has made, so the loop has to follow it.
    auto locked =
        CarPicture(tile, car, kCarBox).At(kit::kCenter, middle).Named(garage_selector_GUI::kLockedLook).Hidden();
    for (Image* part : locked.object().FindAllInChildren<Image>()) part->color = kLockedTint;

    auto mask = kit::Group(tile, "Lock").Hidden();
    PriceTag& tag = Tag(mask);
    kit::Icon(mask, "lock", 116).At(kit::kCenter, {0, 128});
    return {.lockMask = mask,
            .coinPrice = spec.coin_price,
            .barPrice = spec.bar_price,
            .levelRequired = spec.level_required,
            .priceTag = tag,
            .garageCar = garage_car};
}

// Returns one picture for each car, in catalogue order, so entry 3 belongs to car 3.
std::vector<Ref<Customizer>> Strip(vehicle_selector& selector, garage_selector_GUI& list) {
    auto strip = workshop::Stand(selector, vehicle_selector::kStripName).With<StripMotion>();
    std::vector<Ref<Customizer>> pictures;
    // The spacers are children of the strip but not entries of the list: the tile of car 0 follows
    // a spacer, yet `list._item[0]` is car 0.
    strip->AddChild("Spacer");
    for (int car = 0; car < std::ssize(Cars()); ++car) {
        list._item.push_back(Tile(strip, car));
        // A tile holds two Customizers, and this takes one of them; Tile adds the owned look
        // before the locked one.
        pictures.emplace_back(list._item.back().garageCar->object().FindInChildren<Customizer>());
    }
    strip->AddChild("Spacer");

    auto& scroll = selector.object().Add<ScrollView>();
    scroll.content = strip;
    // The strip moves sideways only, has no stops at its ends and ignores the mouse wheel. The
    // selector hears when a drag begins and ends through the events below.
    scroll.is_vertical = scroll.is_bounded = false;
    scroll.wheel_step = 0;
    auto& drags = selector.object().Add<PointerEvents>();
    drags.on_begin_drag.Add(selector, &vehicle_selector::OnBeginDrag);
    drags.on_end_drag.Add(selector, &vehicle_selector::OnEndDrag);
    return pictures;
}

/// The button is a holder, because it is its first child that pops in.
Object& UnlockButton(kit::Parent band) {
    auto button = kit::Group(band, "Unlock").At(kit::kBottomRight).Size(326, 132).Pressable();
    auto face = kit::PushButton(button, "UNLOCK", theme::kBuy, "lock").Fill().FontSize(48);
    // Passes the click on to the holder, so whoever gets the returned object needs to listen only
    // to the holder's own Button.
    face.OnClick(*button, &Button::Click).With<badge_sign>(badge_sign::TYPE::GARAGE_UNLOCK);
    return button.Hidden();
}

// The amount and price labels start blank; home_GUI gets references to them, to the price's icon
// and to the whole box.
void NitroBox(kit::Parent band, home_GUI& gui) {
    auto box = kit::PushButton(band, "").Named("Nitro").Size(kSideButtonSize.x, kSideButtonSize.y).At(kit::kBottomLeft);
    box.OnClick(gui, &home_GUI::buy_NO2).With<badge_sign>(badge_sign::TYPE::NO2);
    kit::Icon(box, "nitro", 84).At(kit::kLeft, {8, 4});

    auto amount = kit::Row(box, 8).At(kit::kCenter, {34, 24});
    kit::Label(amount, "NITRO", 34).Width(104);
    gui.NO2_amount_txt = kit::Label(amount, "", 34).Width(56).Tinted(theme::kGold);

    auto price = kit::Row(box, 6).At(kit::kCenter, {34, -19});
    gui.NO2_gold_icon = kit::Icon(price, "coin", 42);
    gui.NO2_price_txt = kit::Label(price, "", 36).Width(92);
    gui.NO2_container = box;
}

void VideoButton(Object& garage, const HomeManager& home) {
    auto& video = garage.Add<GarageVideo>();
    video.referenceScreen = garage;
    video.videoButton = kit::PushButton(garage, "FREE COINS", theme::kPlain, "video")
                            .Size(360, 96)
                            .At(kit::kTopRight, {-32, -20})
                            .OnClick(home, [&home] { home.IAPPanel->Get<StoreMenu>().WatchVideo(); })
                            .Hidden();
}

// The dialog is built once, hidden, and serves every car: its message and button captions are
// handed to CarBuyConfirm, which also handles both ways to pay.
CarBuyConfirm& BuyQuestion(kit::Parent overlay) {
    auto& confirm = kit::Group(overlay, "CarBuyConfirm").Hidden().Add<CarBuyConfirm>();
    auto dialog = kit::Dialog(confirm, "NEW CAR", {960, 840});
    auto well = kit::Showcase(dialog, {860, 390});
    auto preview = kit::Group(well, "Preview").With<car_preview>();
    // Adds the pictures in catalogue order, so the child at index 2 shows car 2.
    for (int car = 0; car < std::ssize(Cars()); ++car) CarPicture(preview, car, {640, 330});

    confirm.messageText = kit::Paragraph(dialog, "", {840, 130}, 46);
    confirm.messageText->style.line_spacing = kit::kBlankLineSpacing;
    auto for_coins = kit::PriceButton(dialog).Size(440, 120).OnClick(confirm, &CarBuyConfirm::BuyForCoins);
    auto for_bars = kit::PriceButton(dialog, 0, "gold").Size(440, 120).OnClick(confirm, &CarBuyConfirm::BuyForBars);
    confirm.coinButton = for_coins;
    confirm.coinButtonText = for_coins.Caption();
    confirm.barButton = for_bars;
    confirm.barButtonText = for_bars.Caption();
    kit::CloseButton(dialog.card).OnClick(confirm, &CarBuyConfirm::Close);
    // A click beside the card does the same as the close button.
    dialog.outside.OnClick(confirm, &CarBuyConfirm::Close);
    return confirm;
}

}  // namespace

kit::Widget<> ControlBand(kit::Parent panel) {
    return kit::Group(panel, "Controls").At(kit::kBottom, {0, 20}).Size(1856, 272);
}

// The caller gives no text: the label starts empty and follows the selected car by itself.
kit::Widget<Text> CarName(kit::Parent room) {
    return kit::Label(room, "", theme::kTitleText).Width(520).With<SelectedCarName>();
}

void Garage(const HomeFrame& home) {
    // The vehicle panel must exist already, and so must the upgrade panel, which is dereferenced
    // further down.
    Object& panel = *home.manager.vehiclePanel;
    panel.Add<Image>(Color::Clear());
    auto& list = panel.Add<garage_selector_GUI>();
    auto& selector = panel.Add<vehicle_selector>();

    workshop::Floor(panel);
    workshop::Furniture(panel);
    workshop::Turntable(panel);
    const std::vector<Ref<Customizer>> cars = Strip(selector, list);
    CarName(kit::Panel(panel, {400, 96}).At(kit::kTopLeft, {32, -20})).Fill({24, 0, 24, 0}).FontSize(52);
    VideoButton(panel, home.manager);

    auto band = ControlBand(panel);
    NitroBox(band, home.gui);
    selector.locked_panel = LockedUpgrades(band);
    selector.unlock_btn = UnlockButton(band);
    selector.upgrade_panel = home.manager.upgradeCarPanel;
    selector.confirmPanel = BuyQuestion(home.overlay);

    // Both get references to the pictures in the strip, not pictures of their own, so a change
    // made through them shows in the strip too.
    UpgradePanel(*home.manager.upgradeCarPanel, cars);
    PaintShop(home, cars);
}

}  // namespace zentrail
