/*
 * Sells levels for the selected car in four categories, whose enum values index the buttons,
 * prices and marks. Levels live in the preferences, so the drawing methods have to run again after
 * a change. A purchase goes from Upgrade through Buy to Raise, which takes the coins and stores
 * the next level; without enough coins Buy opens the store instead. Then the badge moves to the
 * category that Recommended picks. The server is told when the panel is disabled.
 */
#include "meta/garage/upgrade_car.h"

#include "engine/core/log.h"
#include "engine/core/tables.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/text.h"
#include "foundation/keys.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/utilities/helper.h"
#include "foundation/utilities/rotation.h"
#include "foundation/wallet/shop_gui.h"
#include "meta/cheats/cheat_controller.h"
#include "meta/customization/customization.h"
#include "meta/customization/customization_manager.h"
#include "meta/customization/customizer.h"
#include "meta/garage/garage_car.h"
#include "meta/garage/vehicle_selector.h"
#include "meta/home/home_manager.h"
#include "meta/wallet/money_handler.h"
#include "meta/widgets/badge_sign.h"
#include "online/account/user_manager.h"
#include "race/game_manager.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

constexpr int kLevelCount = UpgradeCar::kMaxLevel + 1;

/// From this share of the levels on, a category's border turns.
constexpr float kTurningShare = 0.6f;

/// How the analytics know each category.
constexpr std::array kEventSuffixes = {"_engine_up", "_wheels_up", "_suspension_up", "_control_up"};
// Indexed by Category like the suffixes above, so the order must follow the enum: WHEEL gives
// "speed_upgrade" and Control gives "fuel_upgrade".
constexpr std::array kStoreRefers = {"engine_upgrade", "speed_upgrade", "suspension_upgrade", "fuel_upgrade"};

// Looks for a badge first, so that repeated calls with the same state neither add a second one nor
// destroy a missing one.
void setup_badge_sign(Object& button, bool is_shown) {
    auto* badge = button.Find<badge_sign>();
    if (is_shown && badge == nullptr) button.Add<badge_sign>(badge_sign::TYPE::GARAGE_UPGRADE);
    if (!is_shown && badge != nullptr) badge->Destroy();
}

}  // namespace

UpgradeCar* UpgradeCar::Instance() { return HomeManager::Instance->upgradeCarPanel->Find<UpgradeCar>(); }

void UpgradeCar::OnEnable() {
    if (CheatController::UseFixedUpgrades) ApplyFixedLevels();
    LoadUpgrade();
    // Each pass fills in one category's price, button and mark. ENGINE comes last because the last
    // one stays chosen.
    for (const Category category : {Control, SUSPENSION, WHEEL, ENGINE}) SetChooseItem(category);
    update_UI();
    updateUser = false;
}

void UpgradeCar::OnDisable() {
    // The exchange clears the flag even when there is no UserManager, and many upgrades in one
    // visit lead to a single update.
    if (std::exchange(updateUser, false) && UserManager::Instance) UserManager::Instance->UpdateUser();
}

void UpgradeCar::ApplyFixedLevels() {
    for (int car = 0; car < garage_selector_GUI::OfHome().CarCount(); ++car) {
        Prefs::SetInt(keys::EngineLevel(car), CheatController::EngineUpgrade);
        Prefs::SetInt(keys::WheelLevel(car), CheatController::WheelUpgrade);
        Prefs::SetInt(keys::SuspensionLevel(car), CheatController::SuspensionUpgrade);
        Prefs::SetInt(keys::ControlLevel(car), CheatController::ControlUpgrade);
    }
}

int UpgradeCar::GetPrice(int level) const {
    // Going up from level 0 costs entry 1. Past the end the last entry applies: with 10 entries,
    // level 15 costs entry 9. The list must not be empty, or the upper bound would be -1.
    return upgradePrices[std::clamp(level + 1, 0, static_cast<int>(upgradePrices.size()) - 1)];
}

bool UpgradeCar::CanPayFor(int level) const {
    return CheatController::UnlockUpgrades || MoneyHandler::Coins() >= GetPrice(level);
}

bool UpgradeCar::is_available_for_upgrade() {
    return std::ranges::any_of(garage_selector_GUI::OfHome()._item, [](const garage_selector_GUI::Item& item) {
        return !item.is_lock() && std::ranges::any_of(kCategories, [&](Category category) {
            return Instance()->CanRaise(GetLevel(category, item.garageCar->IngameIndex()));
        });
    });
}

void UpgradeCar::SetChooseItem(int _index) {
    _type = _index;
    if (IsIndexOf(_type, kCategories)) ShowOffer(kCategories[_type]);
    set_effect_upgrade();
}

void UpgradeCar::Upgrade() {
    // Buying comes first, as the badges depend on the coins left and on the new level.
    if (IsIndexOf(_type, kCategories)) Buy(kCategories[_type]);
    set_effect_upgrade();
    update_UI();
    updateUser = true;
    Prefs::SetInt(keys::kUpgradePointerShown, 1);
}

void UpgradeCar::choose_and_upgrade(int index) {
    SetChooseItem(index);
    Upgrade();
}

void UpgradeCar::Buy(Category category) {
    if (CanRaise(CurrentLevel(category))) {
        Raise(category);
    } else if (!IsComplete(category)) {
        // A category at level 19 gets neither a sale nor the store. Below that, the only reason
        // left for a refusal is a lack of coins.
        HomeManager::Instance->OpenStoreAt(HomeManager::kCoinPacksSection, kStoreRefers[category],
                                           ui_helper::PLACE::GARAGE);
    }
    SetChooseItem(category);
}

void UpgradeCar::Raise(Category category) {
    // Read once before the level changes, so that the charge and the money display use the same
    // price.
    const int level = CurrentLevel(category);
    if (!CheatController::UnlockUpgrades) MoneyHandler::AddCoins(-GetPrice(level));
    shop_GUI::Instance->set_money_text(0, -GetPrice(level), 0);
    SetCurrentLevel(category, level + 1);
    LoadUpgrade();
    SoundManager::play_scale(&SoundManager::upgrade, 1);
    Analytics::Log(fmt::format("car{}{}", *vehicle_selector::SelectedCarGarage, kEventSuffixes[category]));
}

void UpgradeCar::ShowOffer(Category category) const {
    const std::array prices = {price_txt_1, price_txt_2, price_txt_3, price_txt_4};
    const std::array marks = {check_img_1, check_img_2, check_img_3, check_img_4};
    const bool is_complete = IsComplete(category);
    prices[category]->text = is_complete ? "Completed" : helper::format_short_money(GetPrice(CurrentLevel(category)));
    upgrade_btn[category]->SetActive(!is_complete);
    marks[category]->SetActive(is_complete);
}

void UpgradeCar::LoadUpgrade() const {
    for (const UpgradeItem& item : _item)
        item.levelInfo->text = fmt::format("{}/{}", CurrentLevel(item.type_upgrade) + 1, kLevelCount);
}

void UpgradeCar::set_effect_upgrade() const {
    for (const UpgradeItem& item : _item) {
        // Level 0 gives 1/20 = 0.05, a border alpha of 13 and an icon scale of 0.715; level 11
        // gives 0.6, where the border starts to turn; level 19 gives full size and opacity.
        const float share = static_cast<float>(CurrentLevel(item.type_upgrade) + 1) / kLevelCount;
        item._border->color = Color::Bytes(255, 255, 255, RoundToInt(share * 255));
        item._border->object().Get<rotation>().SetEnabled(share >= kTurningShare);
        item.icon->object().SetScale(Lerp(0.7f, 1.0f, share));
        item.level_bar->SetSize(share);
    }
}

// Engine and wheels come first, but one that has reached 9 gives way while another of the three is
// at 8 or lower. With engine 9, wheels 9 and suspension 8, all affordable, the answer is
// SUSPENSION. Control takes no part in the balance and comes last.
std::optional<UpgradeCar::Category> UpgradeCar::Recommended() const {
    const int engine = current_engine_level();
    const int wheels = current_wheel_level();
    const int suspension = current_Suspension_level();
    if (is_upgrade_engine_available() && !check_unbalance(engine, {wheels, suspension})) return ENGINE;
    if (is_upgrade_speed_available() && !check_unbalance(wheels, {engine, suspension})) return WHEEL;
    if (is_upgrade_suspension_available()) return SUSPENSION;
    if (is_upgrade_fuel_available()) return Control;
    return std::nullopt;
}

void UpgradeCar::update_UI() const {
    const std::optional<Category> recommended = Recommended();
    if (recommended) setup_badge_sign(*upgrade_btn[*recommended], true);
    // With no recommendation, the empty optional differs from each category, so all four badges
    // go.
    clear_all_button_badge_except(recommended);
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
}

void UpgradeCar::clear_all_button_badge_except(std::optional<Category> kept) const {
    for (const Category category : kCategories) {
        if (category != kept) setup_badge_sign(*upgrade_btn[category], false);
    }
}

void UpgradeCar::OpenCustomization() const {
    CustomizationManager::Instance->Open(vehicle_selector::SelectedCarIngame);
}

void UpgradeCar::StartGame() const {
    const int car = vehicle_selector::SelectedCarIngame;
    Log::Info("PLAYER: {}", car);
    // Set before the game starts, so that the selection is in place. `at` throws for a car outside
    // the list.
    Customization::SelectedCar = car;
    Customization::SelectedPaint = cars.at(car)->GetPaint();
    Customization::SelectedWheel = cars.at(car)->GetWheel();
    if (is_fist_time_play()) set_is_fist_time_play(false);
    GameManager::StartGame();
}

}  // namespace zentrail
