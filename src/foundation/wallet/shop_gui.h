#pragma once

#include "engine/scene/object.h"

namespace zentrail {

class Text;

/// The wallet display. It holds only the amounts shown, which catch up with the balances when they are told to.
class shop_GUI : public Component {
public:
    /// Seconds between the ten steps of a count-up.
    static constexpr float time_beat = 0.05f;

    /// The display that was created last.
    static inline Ref<shop_GUI> Instance;

    /// Where flying icons land.
    Ref<Object> icon_gold, icon_coin, icon_exp;

    /// Each may be unset.
    Ref<Text> gold_txt, coin_txt, exp_txt, message_txt;

    int guiCoins = 0;
    int guiBars = 0;
    int guiExp = 0;

    /// The display of a race, which counts only what that race earns.
    bool is_playing = false;

    /// Puts a race display on the root of the interface.
    static void init_playing(Ref<Object> icon_coin, Ref<Text> coin_txt, Ref<Object> icon_exp, Ref<Text> exp_txt);

    /// Moves the counting of coins and experience to other icons and texts.
    static void router_GUI(Ref<Object> icon_coin, Ref<Text> coin_txt, Ref<Object> icon_exp, Ref<Text> exp_txt);

    void init_value(bool playing);
    void refresh_money();

    /// Counts the amounts up, or down, over half a second.
    void set_money_text(int golds_add, int coins_add, int exp_add);
    Sequence set_money_with_effect(int recievedBars, int recievedCoins, int recievedExp);
    void set_money_immediate(int golds_add, int coins_add, int exp_add);

private:
    void OnCreate() override;
    void OnStart() override { init_value(is_playing); }

    Seconds wait_{time_beat};
};

}  // namespace zentrail
