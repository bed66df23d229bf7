#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"

namespace zentrail {

/// One flying currency icon: it drifts from where a reward came from, flies to its counter, and moves it on landing.
class effect_earning : public Component {
public:
    enum class TYPE { NONE, COIN, GOLD, EXP, FUEL };

    TYPE type = TYPE::NONE;

    /// What this icon credits when it lands.
    int effectValue = 0;
    int count_use = 0;
    bool is_working = false;
    Ref<Object> finish_point;
    Vec3 start_point;

    /// Seconds of drifting, and before that of waiting for the icon's wave.
    float time_wait = 0.5f;
    float time_start_wave = 0;

    /// A burst from an object of the interface, or of the world. Each returns the delay of its last wave in seconds.
    static float spawn_GUI(TYPE type, const Ref<Object>& start_point_GUI, const Ref<Object>& finish_point,
                           int amount_value);
    static float spawn_sprite(TYPE type, const Ref<Object>& start_point_sprite, const Ref<Object>& finish_point,
                              int amount_value);
    static float spawn(TYPE type, Vec3 start, const Ref<Object>& finish_point, int amount_value,
                       const Ref<Object>& anchor_sprite_for_text);

    /// How many icons stand for an amount, or for that of a named reward.
    static int GetCoinsForEffect(int amount);
    static int GetBarsForEffect(int amount);
    static int GetExpForEffect(int amount);
    static int GetCoinsForEffect(const char* reward_name);
    static int GetBarsForEffect(const char* reward_name);
    static int GetExpForEffect(const char* reward_name);

    /// The strength of the first push.
    static float speedstart();

    bool is_data_setup_complete() const { return static_cast<bool>(finish_point); }

    /// As in "COIN(0)".
    std::string ToString() const;

private:
    void OnFrame() override;
    void OnDisable() override;

    Sequence Fly();
    void add_random_force();
    void enablemove();
    void disable_effect();
    void Credit() const;

    /// In pixels a second; none while the icon is not drifting.
    std::optional<Vec2> drift_;
    bool is_homing_ = false;
};

}  // namespace zentrail
