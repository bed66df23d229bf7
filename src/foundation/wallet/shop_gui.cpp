/*
 * Holds the shown amounts of coins, bars and experience and writes them to the labels. They start
 * from `MoneyHandler` or zero in `init_value`; after that they change by what callers pass to
 * `set_money_text` or `set_money_immediate`, not by reading the balance again. The static
 * functions act on `Instance`, so they need a display to exist.
 */
#include "foundation/wallet/shop_gui.h"

#include "engine/ui/text.h"
#include "foundation/popups/share_gui.h"
#include "foundation/wallet/effect_earning_controller.h"
#include "meta/home/home_gui.h"
#include "meta/tracks/map_data.h"
#include "meta/wallet/money_handler.h"

namespace zentrail {
namespace {

constexpr int kBeats = 10;

void ShowAmount(const Ref<Text>& label, int amount) {
    if (label) label->text = std::to_string(amount);
}

/// Moves one step from what remains to what is shown. The last step, and all of a negative amount, wait for the end.
void CountUp(int& shown, int& remaining, int step) {
    if (remaining <= step) return;
    shown = SaturatedSum(shown, step);
    remaining -= step;
}

}  // namespace

void shop_GUI::OnCreate() {
    Instance = this;
    effect_earning_controller::init_or_refresh();
}

void shop_GUI::init_playing(Ref<Object> icon_coin, Ref<Text> coin_txt, Ref<Object> icon_exp, Ref<Text> exp_txt) {
    // Adding the component makes it the `Instance`, which `router_GUI` then fills. The flag has to
    // be set before the start step, where `init_value` reads it.
    share_GUI::Instance->object().Add<shop_GUI>().is_playing = true;
    router_GUI(std::move(icon_coin), std::move(coin_txt), std::move(icon_exp), std::move(exp_txt));
}

void shop_GUI::router_GUI(Ref<Object> icon_coin, Ref<Text> coin_txt, Ref<Object> icon_exp, Ref<Text> exp_txt) {
    Instance->icon_coin = std::move(icon_coin);
    Instance->coin_txt = std::move(coin_txt);
    Instance->icon_exp = std::move(icon_exp);
    Instance->exp_txt = std::move(exp_txt);
    Instance->refresh_money();
}

void shop_GUI::init_value(bool playing) {
    guiBars = MoneyHandler::Bars();
    // A race counts its coins from zero, while bars begin at the balance in both cases.
    guiCoins = playing ? 0 : MoneyHandler::Coins();
    guiExp = 0;
    refresh_money();
}

void shop_GUI::refresh_money() {
    ShowAmount(coin_txt, guiCoins);
    ShowAmount(gold_txt, guiBars);
    ShowAmount(exp_txt, guiExp);
    if (map_data::Instance && map_data::Instance->object().IsActiveInHierarchy()) map_data::Instance->LoadItemInfor();
    if (home_GUI::Instance) home_GUI::Instance->refresh_level();
}

void shop_GUI::set_money_text(int golds_add, int coins_add, int exp_add) {
    // Icons that land close together run several of these at once; each adds only its own amounts,
    // so they sum up.
    Run(set_money_with_effect(golds_add, coins_add, exp_add));
}

Sequence shop_GUI::set_money_with_effect(int recievedBars, int recievedCoins, int recievedExp) {
    // 95 coins give a step of 9: ten beats move 90 and the last 5 follow at the end. Below ten the
    // step is 0 and the whole amount comes at the end.
    const int coin_step = recievedCoins / kBeats;
    const int exp_step = recievedExp / kBeats;
    for (int beat = 0; beat < kBeats; ++beat) {
        co_await wait_;
        CountUp(guiCoins, recievedCoins, coin_step);
        CountUp(guiExp, recievedExp, exp_step);
    }
    // `CountUp` has lowered the parameters to what is still missing, so nothing is added twice.
    // Bars skip the beats and arrive here whole.
    set_money_immediate(recievedBars, recievedCoins, recievedExp);
}

void shop_GUI::set_money_immediate(int golds_add, int coins_add, int exp_add) {
    guiBars = SaturatedSum(guiBars, golds_add);
    guiCoins = SaturatedSum(guiCoins, coins_add);
    guiExp = SaturatedSum(guiExp, exp_add);
    refresh_money();
}

}  // namespace zentrail
