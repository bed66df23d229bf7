#pragma once

#include <string>

#include "engine/storage/prefs.h"
#include "foundation/keys.h"

namespace zentrail {

/// An invitation to do something outside the game, with a stored mark of whether the player has followed it.
struct social_mark_v2 {
    std::string name;
    std::string action;
    float bonus_usd = 0;

    std::string TAG_NAME_FIELD() const { return keys::SocialMark(name); }
    bool is_reward() const { return Prefs::GetInt(TAG_NAME_FIELD()) == 1; }
    void set_is_reward(bool is_done) const { Prefs::SetInt(TAG_NAME_FIELD(), is_done ? 1 : 0); }
    bool is_non_incentive() const { return bonus_usd == 0; }
};

}  // namespace zentrail
