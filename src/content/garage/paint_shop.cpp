/*
 * Builds the paint shop as a hidden panel and wires it to one CustomizationManager, which holds
 * the car and wheel tables, the widgets and the click handlers. PaintShop fills the tables first,
 * because Showroom loops over the cars and stores a preview in each entry. Counter and BuyQuestion
 * then hand over the lists, tabs, buttons and texts. The list tiles are not built here: the
 * manager gets two templates that make a paint or wheel tile on demand.
 */
#include "content/garage/car_picture.h"
#include "content/garage/car_tables.h"
#include "content/garage/garage_screen.h"
#include "content/garage/workshop.h"
#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "meta/customization/choice_buttons.h"
#include "meta/customization/customization_banner_placement.h"
#include "meta/customization/customization_manager.h"
#include "meta/home/home_manager.h"
#include "meta/home/ui_helper.h"

namespace zentrail {
namespace {

using Shop = CustomizationManager;

constexpr float kCardWidth = 880;
constexpr float kCardHeight = 780;
constexpr float kCardInset = 56;
// With this gap both lists come out equally wide: three paint tiles take 3 * 248 + 2 * 12 = 768,
// and four wheel tiles take 4 * 183 + 3 * 12 = 768. Change the gap, a tile's width or a column
// count and the others have to follow.
constexpr float kListGap = 12;

/// With no upgrades below it, the car stands lower than in the garage.
constexpr float kRoomDrop = 190;

/// The marks of a list button's state, and its price.
void Marks(Object& root, ChoiceButton& button) {
    // All three marks sit on the same spot in the corner, so they are readable only if the button
    // shows one at a time.
    const auto mark = [&root](std::string_view icon) { return kit::Icon(root, icon, 60).At(kit::kTopRight, {6, 8}); };
    button.lockGO = mark("lock");
    button.checkMarkGO = mark("check");
    button.cartGO = mark("cart");

    auto price = kit::Row(root, 4).Named("Price").At(kit::kBottom, {0, 6});
    kit::Icon(price, "coin", 36);
    button.price_text = kit::Label(price, "", theme::kSmallText).Width(100).Aligned(Align::Left);
    // The tag is the whole row, coin included, while price_text is just the number in it.
    button.price_tag = price;
}

void PaintTile(Object& root, int car) {
    auto& button = root.Add<ColorButton>();
    kit::Edit(root)
        .Size(248, 238)
        .With<Image>(theme::PanelSprite(theme::kBackground))
        .With<kit::Gleam>()
        .OnClick(button, &ColorButton::OnClick);
    button.sample = CarPicture(root, car, {216, 120}).At(kit::kTop, {0, -18});
    auto swatch = kit::Panel(root, {216, 44}, Color::White()).Named("Swatch").At(kit::kBottom, {0, 50});
    swatch->sprite = theme::PanelSprite(Color::White(), 22);
    button.colorImage = swatch;
    Marks(root, button);
}

void WheelTile(Object& root) {
    auto& button = root.Add<WheelButton>();
    kit::Edit(root)
        .Size(183, 155)
        .With<Image>(theme::PanelSprite(theme::kRaised))
        .With<kit::Gleam>()
        .OnClick(button, &WheelButton::OnClick);
    // The wheel's picture is not known yet, so the icon starts with an empty sprite and needs its
    // size given here.
    button.wheelImage = kit::Icon(root, Sprite(), {104, 104}).At(kit::kTop, {0, -10});
    Marks(root, button);
}

// Makes a tab from a quiet button with a bright layer behind its face. In the normal state the
// toggle keeps that layer fully transparent and the icon faint.
ButtonToggle& Tab(kit::Parent row, Shop& shop, const std::string& caption, std::string_view icon,
                  void (Shop::*open)()) {
    auto tab = kit::PushButton(row, caption, theme::kQuiet, icon).Size(380, 96).OnClick(shop, open);
    auto lit = kit::Group(tab, "Lit").With<Image>(theme::ButtonSprite(theme::kBuy));
    // The layer is added after the button's own children, so it has to move to the front of the
    // list to lie behind the caption and icon.
    lit->SetSiblingIndex(0);

    auto& toggle = tab.Add<ButtonToggle>();
    toggle.image0 = lit->Get<Image>();
    toggle.normalState0 = Color::Clear();
    toggle.image1 = tab.Picture();
    toggle.normalState1 = theme::kFaintText;
    return toggle;
}

void Showroom(kit::Parent panel, Shop& shop) {
    // Leaves 880 + 56 = 936 free on the right for the counter, so that the turntable is centred in
    // what remains and not in the whole panel.
    auto room = kit::Group(panel, "Showroom").Fill({.right = kCardWidth + kCardInset});
    workshop::Turntable(room);
    auto stand = workshop::Stand(room, "Previews");
    CarName(stand).At(kit::kCenter, {0, -136});
    // Added before the cars, so that they are drawn over their shadow.
    workshop::CarShadow(stand);
    // Each car in the table gets its own preview, all on the same spot. Raising the centre by half
    // the box, 424 / 2 = 212, puts the bottom of the box on the stand's point.
    for (int car = 0; car < std::ssize(shop.cars); ++car)
        shop.cars[car].previewCustomizer =
            CarPicture(stand, car, workshop::kCarBox).At(kit::kCenter, {0, workshop::kCarBox.y / 2});
}

void Counter(kit::Parent panel, Shop& shop) {
    auto card = kit::Panel(panel, {kCardWidth, kCardHeight}).Named("Counter").At(kit::kRight, {-kCardInset, -8});
    auto tabs = kit::Row(card, kListGap).At(kit::kTopLeft, {32, -20});
    shop.colorButtonToggle = Tab(tabs, shop, "PAINT", "paint", &Shop::LoadPaints);
    shop.wheelButtonToggle = Tab(tabs, shop, "WHEELS", "wheel", &Shop::LoadWheels);
    shop.closeButton = kit::CloseButton(card).OnClick(shop, &Shop::Close);

    // The margins are left, top, right and bottom. The top 116 clears the tabs (20 + 96), and the
    // bottom 136 clears the finish buttons (20 + 116), so a change to either height has to be
    // repeated here.
    auto lists = kit::Group(card, "Lists").Fill({40, 116, 0, 136});
    auto paints = kit::ScrollList(lists, 3, kListGap);
    shop.paintPanel = paints;
    shop.paintButtonParent = paints->content;
    // The car index is read when a tile is built, not when the template is set, so new tiles
    // picture the car that is active then. The template holds a reference to the shop and is
    // stored in the shop itself.
    shop.color_button_template = {"Paint", [&shop](Object& root) { PaintTile(root, shop.activeCarIndex); }};
    auto wheels = kit::ScrollList(lists, 4, kListGap);
    shop.wheelPanel = wheels;
    shop.wheelButtonParent = wheels->content;
    shop.wheel_button_template = {"Wheel", WheelTile};

    // DONE and the price button both fill this group and so share one place; the manager holds
    // both and can choose between them.
    auto finish = kit::Group(card, "Finish").Size(440, 116).At(kit::kBottom, {0, 20});
    shop.doneButton = kit::PushButton(finish, "DONE", theme::kGo).Fill().OnClick(shop, &Shop::Done);
    auto buy = kit::PriceButton(finish).Fill().OnClick(shop, &Shop::ShowBuyConfirm);
    shop.buyButton = buy;
    shop.buyButtonText = buy.Caption();
}

// Builds the question under the overlay, outside the shop's own panel. CANCEL, Escape and a click
// outside the dialog all end in CloseBuyConfirm, and only the BUY button leads to Buy.
void BuyQuestion(kit::Parent overlay, Shop& shop) {
    shop.buyConfirmPanel = kit::Group(overlay, "PaintBuyConfirm").Hidden();
    auto dialog = kit::Dialog(shop.buyConfirmPanel, "NEW LOOK", {960, 600});
    shop.buyConfirmText = kit::Paragraph(dialog, "", {840, 180});
    shop.buyConfirmPriceText = kit::Pill(dialog, "coin").Caption();
    auto answers = kit::Row(dialog);
    kit::PushButton(answers, "CANCEL").Width(360).OnClick(shop, &Shop::CloseBuyConfirm).OnKey(Key::Escape);
    kit::PushButton(answers, "BUY", theme::kBuy, "cart").Width(360).OnClick(shop, &Shop::Buy);
    dialog.outside.OnClick(shop, &Shop::CloseBuyConfirm);
}

}  // namespace

// Needs the manager's vehiclePanel to be set, since the shop is added beside it under the same
// parent. Only the child panel "PaintShop" starts hidden, not the group that carries the manager
// component.
void PaintShop(const HomeFrame& home, const std::vector<Ref<Customizer>>& cars) {
    Object& garage = *home.manager.vehiclePanel;
    garage.Add<CustomizationCloser>();
    auto& shop = kit::Group(*garage.Parent(), "Customization").Add<Shop>();
    shop.wheels = WheelTable();
    shop.cars = CarTable();
    // The position in `cars` has to match the car table. More pictures than table entries makes
    // at() throw, while fewer leave the remaining garageCustomizer fields as the table set them.
    for (std::size_t car = 0; car < cars.size(); ++car) shop.cars.at(car).garageCustomizer = cars[car];

    const Sprite wall = home.manager.object().Get<ui_helper>().bg_garage;
    shop.panel = kit::Group(shop, "PaintShop").With<Image>(wall, Image::Fit::Cover).Hidden();
    // In front of the top bar, so that Escape closes the shop rather than going back.
    shop.panel->Add<Canvas>(sorting::kOverScreen);
    shop.panel->Add<CustomizationBannerPlacement>().banner = home.manager.object().FindInChildren<AdmobBanner>();
    // The room reaches 190 below the view, and the clip cuts off that part. The stand is at 0.35
    // of the room's height, so it ends up 190 - 0.35 * 190 = 123.5 lower than it would in a room
    // of the view's own height.
    auto room = kit::Group(kit::Group(shop.panel, "View").With<Clip>(), "Room").Fill({.bottom = -kRoomDrop});
    workshop::Floor(room);
    Showroom(room, shop);
    Counter(shop.panel, shop);
    BuyQuestion(home.overlay, shop);
}

}  // namespace zentrail
