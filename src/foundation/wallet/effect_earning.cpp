/*
 * Sends bursts of currency icons from a start point to a counter. `spawn` takes icons from the
 * controller's pool, gives each a share of the amount and a wave delay, and runs `Fly` on it: a
 * hidden wait, a drift, then a tween to the target. `OnFrame` moves the drifting icon and detects
 * the landing, which switches the icon off and credits its share. `OnDisable` clears the state of
 * the flight, so that the pooled icon can be sent again.
 */
#include "foundation/wallet/effect_earning.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/effects/motion_effects.h"
#include "foundation/prefab_paths.h"
#include "foundation/utilities/helper.h"
#include "foundation/wallet/effect_coins_text.h"
#include "foundation/wallet/effect_earning_controller.h"
#include "foundation/wallet/shop_gui.h"
#include "meta/wallet/money_handler.h"
#include "race/game_manager.h"

namespace zentrail {
namespace {

using TYPE = effect_earning::TYPE;

// An icon drifts as a body of this mass would under half of gravity turned upwards.
constexpr float kMass = 0.001f;
constexpr float kLift = 0.5f * 9.81f;

struct Burst {
    int icons = 0;
    const char* prefab = "";
};

// Fuel gets three icons whatever the amount. NONE gets no icons, and `spawn` stops on that count
// before it divides by it.
Burst BurstFor(TYPE type, int amount) {
    switch (type) {
        case TYPE::COIN:
            return {effect_earning::GetCoinsForEffect(amount), prefabs::kCoinIcon};
        case TYPE::GOLD:
            return {effect_earning::GetBarsForEffect(amount), prefabs::kGoldIcon};
        case TYPE::EXP:
            return {effect_earning::GetExpForEffect(amount), prefabs::kExpIcon};
        case TYPE::FUEL:
            return {3, prefabs::kFuelIcon};
        default:
            return {};
    }
}

/// The first icon leaves together with the ten after it, and each further ten a tenth of a second later.
float WaveDelay(int icon) { return static_cast<float>(std::max(icon - 1, 0) / 10) * 0.1f; }

void ShowAmount(int amount, Vec3 position, const Ref<Object>& anchor) {
    Object* label = effect_earning_controller::Instance->get_effect_text();
    // There is no label while the controller has no container yet; the burst then goes without its
    // text.
    if (label == nullptr) return;
    label->Get<Text>().text = "+" + helper::format_short_money(amount);
    label->SetPosition(position);
    auto& floating = label->Get<effect_coins_text>();
    floating.anchor_sprite = anchor;
    floating.renew();
}

// Shared by the three look-ups by name: `amount` picks the field of the reward and `icons_for`
// turns it into a count. A null name or one without a reward gives 0 icons, whereas a known reward
// of 0 coins still gives 2.
int IconsForReward(const char* name, int MoneyHandler::Effect::*amount, int (*icons_for)(int)) {
    const MoneyHandler::Effect* reward = name != nullptr ? MoneyHandler::GetEffect(name) : nullptr;
    return reward != nullptr ? icons_for(reward->*amount) : 0;
}

// A draw in steps of 0.1: `Tenths(10, 20)` gives 1.0 to 2.0.
float Tenths(int min, int max) { return static_cast<float>(helper::random(min, max)) / 10; }

}  // namespace

// One icon for ten coins, kept within 2 and 25: 5 coins give 2 icons, 130 give 13 and 1000 give
// 25.
int effect_earning::GetCoinsForEffect(int amount) { return std::clamp(amount / 10, 2, 25); }
// Unlike the other two, this can give 0, for no bars or a negative amount, and then no icon flies.
int effect_earning::GetBarsForEffect(int amount) { return std::clamp(amount, 0, 25); }
int effect_earning::GetExpForEffect(int amount) { return std::clamp(amount, 1, 30); }

int effect_earning::GetCoinsForEffect(const char* reward_name) {
    return IconsForReward(reward_name, &MoneyHandler::Effect::coinAmount, GetCoinsForEffect);
}

int effect_earning::GetBarsForEffect(const char* reward_name) {
    return IconsForReward(reward_name, &MoneyHandler::Effect::barAmount, GetBarsForEffect);
}

int effect_earning::GetExpForEffect(const char* reward_name) {
    return IconsForReward(reward_name, &MoneyHandler::Effect::experience, GetExpForEffect);
}

// Grows with the height of the screen, so that the push looks alike on each: 12 at a height of
// 900, 24 at 1800.
float effect_earning::speedstart() { return Screen::Size().y / 900 * 12; }

std::string effect_earning::ToString() const {
    // Indexed by the value of `type`, so the names must keep the order of the enum.
    constexpr const char* kNames[] = {"NONE", "COIN", "GOLD", "EXP", "FUEL"};
    return fmt::format("{}({})", kNames[static_cast<int>(type)], count_use);
}

float effect_earning::spawn_GUI(TYPE type, const Ref<Object>& start_point_GUI, const Ref<Object>& finish_point,
                                int amount_value) {
    return spawn(type, start_point_GUI->Position(), finish_point, amount_value, nullptr);
}

float effect_earning::spawn_sprite(TYPE type, const Ref<Object>& start_point_sprite, const Ref<Object>& finish_point,
                                   int amount_value) {
    // Icons fly in screen coordinates, so a place in the world is projected first. The object
    // itself goes along as the anchor of the text.
    const Vec2 start = Ref<Camera>(Camera::Main())->WorldToScreen(start_point_sprite->Position()).xy();
    return spawn(type, start, finish_point, amount_value, start_point_sprite);
}

float effect_earning::spawn(TYPE type, Vec3 start, const Ref<Object>& finish_point, int amount_value,
                            const Ref<Object>& anchor_sprite_for_text) {
    // Has to come first: it provides the `Instance` that the text and the icons are taken from.
    effect_earning_controller::init_or_refresh();
    if (type == TYPE::COIN || type == TYPE::GOLD) ShowAmount(amount_value, start, anchor_sprite_for_text);

    const Burst burst = BurstFor(type, amount_value);
    if (amount_value == 0 || burst.icons == 0) return 0;
    int launched = 0;
    for (Object* object : effect_earning_controller::Instance->GetItems(type, burst.icons, burst.prefab)) {
        auto& icon = object->Get<effect_earning>();
        icon.start_point = start;
        icon.finish_point = finish_point;
        icon.effectValue = amount_value / burst.icons;
        icon.time_start_wave = WaveDelay(launched++);
        icon.is_working = true;
        icon.Run(icon.Fly());
    }
    return WaveDelay(burst.icons);
}

Sequence effect_earning::Fly() {
    auto& image = object().Get<Image>();
    object().SetPosition(start_point);
    // The icon is already active, since `GetItems` switched it on, so only its image is hidden
    // until its wave leaves.
    image.SetEnabled(false);
    co_await Seconds(time_start_wave);

    image.SetEnabled(true);
    add_random_force();
    co_await Seconds(time_wait);
    enablemove();
}

void effect_earning::add_random_force() {
    // 5 is up and left, 6 up and right, 7 down and left, 8 down and right: up to 6 the push goes
    // upwards, and even numbers go right. Each draw differs from the last one of its kind, which
    // spreads the icons out.
    const int direction = helper::random_not_duplicate(5, 8);
    const float strength = speedstart() * Tenths(10, 20);
    const float vertical = (direction <= 6 ? strength : -strength) * Tenths(1, 20);
    const float horizontal = (direction % 2 == 0 ? strength : -strength) * Tenths(1, 20);
    // The push is a force that acts for one step, and force times time over mass is the speed it
    // leaves. On a screen 900 high the force along each axis lies between 12 * 1.0 * 0.1 = 1.2 and
    // 12 * 2.0 * 2.0 = 48.
    drift_ = Vec2{horizontal, vertical} * (Time::kStep / kMass);
}

void effect_earning::enablemove() {
    if (!finish_point) return;
    // Ends the drift before the tween begins; otherwise `OnFrame` would go on setting positions of
    // its own against it.
    drift_.reset();
    const Vec2 target = finish_point->Position().xy();
    const auto half_height = static_cast<float>(Screen::Height() / 2);
    // Half a second for each half screen height of distance: on a screen 1080 high, 540 pixels
    // take 0.5 seconds and 1080 take 1.
    Tween::MoveTo(object(), target, Distance(object().Position().xy(), target) / half_height * 0.5f, Ease::OutExpo);
    is_homing_ = true;
}

void effect_earning::OnFrame() {
    if (!is_working) return;
    const Vec2 position = object().Position().xy();
    if (drift_) {
        // Over the default half second of drifting this adds about 2.5 pixels a second to the
        // upward speed.
        drift_->y += kLift * Time::Delta();
        object().SetPosition(position + *drift_ * Time::Delta());
    }
    // A flight that ended beside a target which has moved since, as in a resized window, must land all the same.
    const bool flight_is_over = is_homing_ && object().Find<Tween>() == nullptr;
    // Tested in every phase, so an icon that drifts onto its target lands early. The radius is
    // half the target's height: a counter 80 high catches icons within 40. An icon whose target is
    // gone lands where it is.
    if (!finish_point || flight_is_over ||
        Distance(position, finish_point->Position().xy()) < finish_point->WorldRect().Height() / 2) {
        disable_effect();
    }
}

void effect_earning::disable_effect() {
    // Switching off resets the flight but leaves `type` and `effectValue`, which `Credit` still
    // needs. A target that is gone gets no pulse, yet the share is credited.
    object().SetActive(false);
    if (finish_point) effect_zoom_v1::Pulse(*finish_point, 1.2f, 0.1f);
    Credit();
}

void effect_earning::OnDisable() {
    is_working = false;
    is_homing_ = false;
    drift_.reset();
    // A tween left running would keep pulling the icon to the old target after the pool has handed
    // it out again.
    Tween::StopAll(object());
}

void effect_earning::Credit() const {
    // Fuel goes to the race itself and needs no wallet display; the other types only move the
    // amounts shown.
    if (type == TYPE::FUEL && GameManager::Instance) GameManager::Instance->AddFuel(effectValue);
    if (!shop_GUI::Instance) return;
    if (type == TYPE::COIN) shop_GUI::Instance->set_money_text(0, effectValue, 0);
    if (type == TYPE::GOLD) shop_GUI::Instance->set_money_text(effectValue, 0, 0);
    if (type == TYPE::EXP) shop_GUI::Instance->set_money_text(0, 0, effectValue);
}

}  // namespace zentrail
