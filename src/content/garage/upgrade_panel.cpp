#include "content/data/upgrade_prices.h"
#include "content/garage/garage_screen.h"
#include "content/garage/next_race.h"
#include "content/kit/kit.h"
#include "foundation/utilities/rotation.h"
#include "meta/garage/upgrade_car.h"

namespace zentrail {
namespace {

constexpr Vec2 kCardSize{288, 272};
constexpr Vec2 kPriceSize{264, 88};
constexpr float kCardGap = 14;

UpgradeCar::UpgradeItem Gauge(kit::Parent card, UpgradeCar::Category category, const std::string& title,
                              std::string_view icon) {
    kit::Label(card, title, 34).Width(kPriceSize.x).At(kit::kTop, {0, -8});
    auto dial = kit::Group(card, "Dial").Size(112, 112).At(kit::kTopLeft, {18, -55});
    kit::Block(dial, theme::kRaised).Fill(4)->sprite = theme::RoundedSprite(52);
    auto border = kit::Icon(dial, Sprite::Load("art/garage/ring.svg"), {}).Fill();
    border.Add<rotation>().time_beat = 0.02f;
    return {.levelInfo = kit::Label(card, "", 42).Width(120).At(kit::kCenter, {64, 42}),
            .level_bar = kit::ProgressBar(card, {120, 24}).At(kit::kCenter, {64, -2}),
            ._border = border,
            .icon = kit::Icon(dial, icon, 104),
            .type_upgrade = category,
            ._content = title};
}

void Card(kit::Parent row, UpgradeCar& upgrades, UpgradeCar::Category category, const std::string& title,
          std::string_view icon, Ref<Text>& price, Ref<Object>& completed) {
    auto card = kit::Panel(row, kCardSize).Named(title);
    upgrades._item[category] = Gauge(card, category, title, icon);

    auto offer = kit::Group(card, "Offer").Size(kPriceSize.x, kPriceSize.y).At(kit::kBottom, {0, 12});
    auto button = kit::PriceButton(offer).Named("Upgrade " + title).Fill().FontSize(40);
    upgrades.upgrade_btn[category] = button.OnClick(upgrades, &UpgradeCar::choose_and_upgrade, int{category});
    price = button.Caption();

    auto mark = kit::Well(offer).Named("Completed").Fill(4);
    kit::Icon(mark, "check", 52).At(kit::kLeft, {12, 0});
    kit::Label(mark, "Completed", 34).Fill({68, 0, 12, 0}).Tinted(theme::kGoodText);
    completed = mark;
}

}  // namespace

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
    Card(row, upgrades, UpgradeCar::ENGINE, "ENGINE", "engine", upgrades.price_txt_1, upgrades.check_img_1);
    Card(row, upgrades, UpgradeCar::WHEEL, "WHEELS", "wheel", upgrades.price_txt_2, upgrades.check_img_2);
    Card(row, upgrades, UpgradeCar::SUSPENSION, "SUSPENSION", "suspension", upgrades.price_txt_3, upgrades.check_img_3);
    Card(row, upgrades, UpgradeCar::Control, "CONTROL", "steering", upgrades.price_txt_4, upgrades.check_img_4);

    NextRace(band, {326, 132}).At(kit::kTopRight);
    kit::PushButton(band, "PLAY", theme::kGo)
        .Size(326, 132)
        .FontSize(theme::kTitleText)
        .At(kit::kBottomRight)
        .OnClick(upgrades, &UpgradeCar::StartGame)
        .OnKey(Key::Enter);
}

}  // namespace zentrail
