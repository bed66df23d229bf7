#pragma once

#include <string>
#include <vector>

#include "foundation/popups/reward_popup.h"

namespace zentrail {

/// Presents a gift of gold bars, coins and experience under a message.
class receive_GUI_popup : public RewardPopup {
public:
    static inline Ref<receive_GUI_popup> Instance;

    /// Each amount's text sits in a row, its parent, which is hidden when the amount is 0.
    Ref<Text> gold_amount_txt, message_txt;

    /// The pictures that the two indexes choose from.
    std::vector<Ref<Object>> list_gold_img, list_coin_shop_img;
    Ref<Object> preview_gold_obj;

    /// Below 0, no gold flies.
    int gold_index = -1;

    static bool IsActive() { return Instance && Instance->object().IsActive(); }

    static receive_GUI_popup& load(const std::string& message, int bars, int gold_index, int coins, int coin_shop_index,
                                   int exp_amount, bool is_close_outside);

    void set_data(const std::string& message, int gold_bars, int index_gold, int coins, int index_coin_shop,
                  int experience, bool closes_outside);
    void set_preview(int index_gold, int index_coin_shop);

private:
    void OnCreate() override { Instance = this; }
    float LaunchIcons() override;
};

}  // namespace zentrail
