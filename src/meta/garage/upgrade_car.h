#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace zentrail {

class Customizer;
class Image;
class ScrollBar;
class Text;

/// The upgrade panel: sells the selected car's next levels, recommends one of them and starts the race.
class UpgradeCar : public Component {
public:
    struct UpgradeItem {
        enum TYPE_UPGRADE { ENGINE, WHEEL, SUSPENSION, Control };

        Ref<Text> levelInfo;
        Ref<ScrollBar> level_bar;

        /// Fades in with the level, and carries a `rotation` that runs at the high ones.
        Ref<Image> _border;
        Ref<Image> icon;
        TYPE_UPGRADE type_upgrade = ENGINE;
        std::string _content;
    };

    using Category = UpgradeItem::TYPE_UPGRADE;
    using enum UpgradeItem::TYPE_UPGRADE;

    static constexpr std::array kCategories = {ENGINE, WHEEL, SUSPENSION, Control};

    /// Levels count from 0 here, and from 1 on the screen.
    static constexpr int kMaxLevel = 19;

    /// The rows and lists are all in the order of the categories.
    std::array<UpgradeItem, 4> _item;
    Ref<Text> price_txt_1, price_txt_2, price_txt_3, price_txt_4;
    std::array<Ref<Object>, 4> upgrade_btn;
    Ref<Object> check_img_1, check_img_2, check_img_3, check_img_4;

    /// The chosen category.
    int _type = ENGINE;

    /// What it costs to reach each level.
    std::vector<int> upgradePrices;

    /// The garage's pictures, by in-game index.
    std::vector<Ref<Customizer>> cars;

    /// An upgrade was tried since the panel came up, so the server has to hear of it.
    bool updateUser = false;

    /// The home screen's panel, shown or not.
    static UpgradeCar* Instance();

    /// The preference that holds one level of the car with that in-game index.
    static std::string LevelKey(Category category, int car);

    /// These take an in-game index, and bring a stored level above the highest back down to it.
    static int GetLevel(Category category, int car);
    static int GetEngineLevel(int car) { return GetLevel(ENGINE, car); }
    static int GetWheelLevel(int car) { return GetLevel(WHEEL, car); }
    static int GetSuspensionLevel(int car) { return GetLevel(SUSPENSION, car); }
    static int GetControlLevel(int car) { return GetLevel(Control, car); }

    /// Of the selected car.
    static int CurrentLevel(Category category);
    static void SetCurrentLevel(Category category, int level);

    static int current_engine_level() { return CurrentLevel(ENGINE); }
    static int current_wheel_level() { return CurrentLevel(WHEEL); }
    static int current_Suspension_level() { return CurrentLevel(SUSPENSION); }
    static int current_control_level() { return CurrentLevel(Control); }
    static void set_current_engine_level(int level) { SetCurrentLevel(ENGINE, level); }
    static void set_current_wheel_level(int level) { SetCurrentLevel(WHEEL, level); }
    static void set_current_Suspension_level(int level) { SetCurrentLevel(SUSPENSION, level); }
    static void set_current_control_level(int level) { SetCurrentLevel(Control, level); }

    static bool is_engine_update_max() { return IsComplete(ENGINE); }
    static bool is_Wheel_update_max() { return IsComplete(WHEEL); }
    static bool is_Suspension_update_max() { return IsComplete(SUSPENSION); }
    static bool is_control_update_max() { return IsComplete(Control); }

    bool is_enought_money_upgrade_engine() const { return CanPayFor(current_engine_level()); }
    bool is_enought_money_upgrade_speed() const { return CanPayFor(current_wheel_level()); }
    bool is_enought_money_upgrade_suspension() const { return CanPayFor(current_Suspension_level()); }
    bool is_enought_money_upgrade_fuel() const { return CanPayFor(current_control_level()); }

    bool is_upgrade_engine_available() const { return CanRaise(current_engine_level()); }
    bool is_upgrade_speed_available() const { return CanRaise(current_wheel_level()); }
    bool is_upgrade_suspension_available() const { return CanRaise(current_Suspension_level()); }
    bool is_upgrade_fuel_available() const { return CanRaise(current_control_level()); }

    /// Some owned car has an upgrade that the player can pay for.
    static bool is_available_for_upgrade();

    /// The level has reached 9 while one of the others has not.
    static bool check_unbalance(int upgrade_check_level, const std::vector<int>& list_upgrade_compare);

    /// No race has been started from the garage yet.
    static bool is_fist_time_play();
    static void set_is_fist_time_play(bool is_first);

    /// The price of going from `level` to the next.
    int GetPrice(int level) const;

    void SetChooseItem(int _index);
    void Upgrade();
    void choose_and_upgrade(int index);
    void EngineUpgrade() { Buy(ENGINE); }
    void SpeedUpgrade() { Buy(WHEEL); }
    void SuspensionUpgrade() { Buy(SUSPENSION); }
    void FuelUpgrade() { Buy(Control); }

    void OpenCustomization() const;
    void StartGame() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    static bool IsComplete(Category category) { return CurrentLevel(category) >= kMaxLevel; }
    bool CanPayFor(int level) const;
    bool CanRaise(int level) const { return level < kMaxLevel && CanPayFor(level); }

    static void ApplyFixedLevels();

    void Buy(Category category);
    void Raise(Category category);
    void ShowOffer(Category category) const;
    void LoadUpgrade() const;
    void set_effect_upgrade() const;

    std::optional<Category> Recommended() const;
    void update_UI() const;
    void clear_all_button_badge_except(std::optional<Category> kept) const;
};

/// Has no behaviour.
class UpgradeLoader : public Component {};

}  // namespace zentrail
