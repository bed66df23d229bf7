#pragma once

#include "foundation/popups/popup_core.h"

namespace zentrail {

/// The gift that greets a new player, once.
class first_bonus_GUI : public popup_core {
public:
    static inline Ref<first_bonus_GUI> Instance;

    static void load();
    static bool IsActive() { return Instance && Instance->object().IsActive(); }

    static bool hasRewardedFirstBonus();
    static void set_hasRewardedFirstBonus(bool is_taken);

    void get_bonus();

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace zentrail
