/*
 * Builds the controls under the cars in two forms: the live upgrade panel, and a greyed one for a
 * car that is not owned. UpgradePanel hands its cards, buttons and prices to an UpgradeCar
 * component, which also handles the clicks. LockedUpgrades starts hidden and has no buttons; its
 * own small component reads the selected car's levels in each late frame. Both forms put their
 * cards at the same offsets, so the row does not jump when one replaces the other.
 */
#include "content/data/upgrade_prices.h"
#include "content/garage/garage_screen.h"
#include "content/garage/next_race.h"
#include "content/kit/kit.h"
#include "foundation/utilities/rotation.h"
#include "meta/garage/upgrade_car.h"
#include "meta/garage/vehicle_selector.h"

namespace zentrail {
namespace {

constexpr Vec2 kCardSize{288, 272};
// In a card 288 wide this leaves 12 at each side, matching the 12 left below it.
constexpr Vec2 kPriceSize{264, 88};
constexpr float kCardGap = 14;
constexpr Vec2 kPlaySize{326, 132};

constexpr Color kGreyedIcon = Color::Hex(0x8C97B2);
// Levels count from zero, so there is one more of them than the highest level.
constexpr int kLevelCount = UpgradeCar::kMaxLevel + 1;

/// Keeps the greyed cards at the levels of the car in the middle of the strip, which the player cannot raise yet.
class LockedLevels : public Component {
public:
    // Indexed by the category's own value, so those values have to stay below the number of
    // categories.
    std::array<Ref<Text>, UpgradeCar::kCategories.size()> levels;
    std::array<Ref<ScrollBar>, UpgradeCar::kCategories.size()> bars;

private:
    void OnLateFrame() override {
        for (const UpgradeCar::Category category : UpgradeCar::kCategories) {
            // Level 0 is shown as 1, so a new car reads "1/" and the level count, its bar holds
            // one step instead of being empty, and the highest level fills the bar completely.
            const int shown = UpgradeCar::GetLevel(category, vehicle_selector::SelectedCarIngame) + 1;
            levels[category]->text = fmt::format("{}/{}", shown, kLevelCount);
            // Without the cast this would be an integer division, and the bar would stay empty
            // until the last level.
            bars[category]->SetSize(static_cast<float>(shown) / kLevelCount);
        }
    }
};

// Fills the upper part of a card and returns the widgets that UpgradeCar needs. The level text is
// left empty for it to write.
UpgradeCar::UpgradeItem Gauge(kit::Parent card, UpgradeCar::Category category, const std::string& title,
                              std::string_view icon) {
    kit::Label(card, title, 34).Width(kPriceSize.x).At(kit::kTop, {0, -8});
    auto dial = kit::Group(card, "Dial").Size(112, 112).At(kit::kTopLeft, {18, -55});
    // A margin of 4 leaves 112 - 8 = 104, and corners of 52 are half of that, so the block becomes
    // a disc.
    kit::Block(dial, theme::kRaised).Fill(4)->sprite = theme::RoundedSprite(52);
    auto border = kit::Icon(dial, Sprite::Load("art/garage/ring.svg"), {}).Fill();
    // Only the ring turns. The icon is added to the dial beside it, not inside it, so it stays
    // upright.
    border.Add<rotation>().time_beat = 0.02f;
    return {.levelInfo = kit::Label(card, "", 42).Width(120).At(kit::kCenter, {64, 42}),
            .level_bar = kit::ProgressBar(card, {120, 24}).At(kit::kCenter, {64, -2}),
            ._border = border,
            .icon = kit::Icon(dial, icon, 104),
            .type_upgrade = category,
            ._content = title};
}

// Registers one category with UpgradeCar. Item and button go into tables indexed by category, but
// price text and completed mark are separate fields there, so the caller passes in the two to
// fill.
void Card(kit::Parent row, UpgradeCar& upgrades, UpgradeCar::Category category, const std::string& title,
          std::string_view icon, Ref<Text>& price, Ref<Object>& completed) {
    auto card = kit::Panel(row, kCardSize).Named(title);
    upgrades._item[category] = Gauge(card, category, title, icon);

    auto offer = kit::Group(card, "Offer").Size(kPriceSize.x, kPriceSize.y).At(kit::kBottom, {0, 12});
    auto button = kit::PriceButton(offer).Named("Upgrade " + title).Fill().FontSize(40);
    // The category is bound to the click as a number, which lets one handler serve every card.
    upgrades.upgrade_btn[category] = button.OnClick(upgrades, &UpgradeCar::choose_and_upgrade, int{category});
    price = button.Caption();

    // Shares the offer's place with the price button and comes after it, so it covers the button
    // when both are shown.
    auto mark = kit::Well(offer).Named("Completed").Fill(4);
    kit::Icon(mark, "check", 52).At(kit::kLeft, {12, 0});
    kit::Label(mark, "Completed", 34).Fill({68, 0, 12, 0}).Tinted(theme::kGoodText);
    completed = mark;
}

/// A greyed stand-in for a button that a car which is not owned does not have.
kit::Widget<Image> Plate(kit::Parent parent, const std::string& caption, std::string_view icon, Vec2 size) {
    auto plate = kit::Panel(parent, size).Named(caption);
    kit::Icon(plate, icon, 72).At(kit::kLeft, {20, 0}).Tinted(kGreyedIcon);
    kit::Label(plate, caption, 44).At(kit::kCenter, {34, 0}).Tinted(theme::kFaintText);
    kit::Icon(plate, "lock", 48).At(kit::kTopRight, {6, 8});
    return plate;
}

// Repeats the places used by Gauge and Card, so a change to the layout there has to be made here
// too. The dial has no ring, and a fixed "LOCKED" plate takes the place of the price.
void LockedCard(kit::Parent row, LockedLevels& levels, UpgradeCar::Category category, const std::string& title,
                std::string_view icon) {
    auto card = kit::Panel(row, kCardSize).Named(title);
    kit::Label(card, title, 34).Width(kPriceSize.x).At(kit::kTop, {0, -8}).Tinted(theme::kFaintText);
    auto dial = kit::Group(card, "Dial").Size(112, 112).At(kit::kTopLeft, {18, -55});
    kit::Block(dial, theme::kRaised).Fill(4)->sprite = theme::RoundedSprite(52);
    kit::Icon(dial, icon, 80).Tinted(kGreyedIcon);
    levels.levels[category] = kit::Label(card, "", 42).Width(120).At(kit::kCenter, {64, 42}).Tinted(theme::kFaintText);
    levels.bars[category] = kit::ProgressBar(card, {120, 24}, theme::kMuted.face).At(kit::kCenter, {64, -2});

    auto mark = kit::Well(card, kPriceSize).Named("Locked").At(kit::kBottom, {0, 12});
    kit::Icon(mark, "lock", 52).At(kit::kLeft, {16, 0});
    kit::Label(mark, "LOCKED", 34).Fill({76, 0, 12, 0}).Tinted(theme::kFaintText);
}

}  // namespace

kit::Widget<> LockedUpgrades(kit::Parent band) {
    auto panel = kit::Group(band, "LockedUpgrades").Fill().Hidden();
    // Each category in kCategories needs its LockedCard call below, because the component uses a
    // text and a bar for every one of them without checking.
    auto& levels = panel.Add<LockedLevels>();

    Plate(panel, "PAINT", "paint", kSideButtonSize).At(kit::kTopLeft);
    Plate(panel, "PLAY", "play", kPlaySize).At(kit::kTopRight);

    auto row = kit::Row(panel, kCardGap).At(kit::kLeft, {kSideButtonSize.x + theme::kGap, 0});
    LockedCard(row, levels, UpgradeCar::ENGINE, "ENGINE", "engine");
    LockedCard(row, levels, UpgradeCar::WHEEL, "WHEELS", "wheel");
    LockedCard(row, levels, UpgradeCar::SUSPENSION, "SUSPENSION", "suspension");
    LockedCard(row, levels, UpgradeCar::Control, "CONTROL", "steering");
    return panel;
}

// Prices and car pictures are set on the component before any card is built. The clicks of PAINT,
// PLAY and the price buttons all go to this one component.
void UpgradePanel(Object& panel, const std::vector<Ref<Customizer>>& cars) {
    auto& upgrades = panel.Add<UpgradeCar>();
    upgrades.upgradePrices = UpgradePrices();
    upgrades.cars = cars;

    auto band = ControlBand(panel);
    kit::PushButton(band, "PAINT", theme::kPlain, "paint")
        .Size(kSideButtonSize.x, kSideButtonSize.y)
        .At(kit::kTopLeft)
        .FontSize(44)
        .OnClick(upgrades, &UpgradeCar::OpenCustomization);

    auto row = kit::Row(band, kCardGap).At(kit::kLeft, {kSideButtonSize.x + theme::kGap, 0});
    // The numbered price and check fields are paired with their categories by hand in these four
    // calls. A mixed-up pair would show one category's price or mark on another's card.
    Card(row, upgrades, UpgradeCar::ENGINE, "ENGINE", "engine", upgrades.price_txt_1, upgrades.check_img_1);
    Card(row, upgrades, UpgradeCar::WHEEL, "WHEELS", "wheel", upgrades.price_txt_2, upgrades.check_img_2);
    Card(row, upgrades, UpgradeCar::SUSPENSION, "SUSPENSION", "suspension", upgrades.price_txt_3, upgrades.check_img_3);
    Card(row, upgrades, UpgradeCar::Control, "CONTROL", "steering", upgrades.price_txt_4, upgrades.check_img_4);

    // The track card and PLAY have the same size and form one column at the right, with the choice
    // above the button that starts it.
    NextRace(band, kPlaySize).At(kit::kTopRight);
    kit::PushButton(band, "PLAY", theme::kGo)
        .Size(kPlaySize.x, kPlaySize.y)
        .FontSize(theme::kTitleText)
        .At(kit::kBottomRight)
        .OnClick(upgrades, &UpgradeCar::StartGame)
        .OnKey(Key::Enter);
}

}  // namespace zentrail
