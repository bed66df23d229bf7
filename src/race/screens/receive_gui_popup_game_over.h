#pragma once

#include "foundation/popups/reward_popup.h"

namespace zentrail {

/// Presents what a race's chest held.
class receive_GUI_popup_game_over : public RewardPopup {
public:
    /// The row of the record bonus.
    Ref<Object> newRecordGO;
    Ref<Text> newRecordCoinsText, newRecordXPText;

    bool newRecord = false;
    int newRecordCoins = 0;
    int newRecordXP = 0;

    /// `coins` and `exp_amount` are totals: after a new record they hold its bonus, which is shown apart.
    static receive_GUI_popup_game_over& load(int coins, int coin_shop_index, int exp_amount, bool is_close_outside,
                                             bool newRecord, int newRecordCoins, int newRecordXP);

    void set_data(int coins, int index_coin_shop, int experience, bool closes_outside, bool is_record, int record_coins,
                  int record_experience);

    void close_delay(float seconds) override;
};

}  // namespace zentrail
