#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/graphics/sprite.h"
#include "foundation/popups/popup_core.h"

namespace zentrail {

class fb;

/// The persistent app controller: the server clock, the way from a race's end to its result, the air-time bonus, the
/// nitro charges and the outbound links.
class game_controller : public Component {
public:
    /// Seconds of game time between two fetches of the clock, and from a change of focus to the next one.
    static constexpr float timeUpdateInterval = 20;
    static constexpr float focusTimeUpdateInterval = 1;

    /// Seconds after an air-time bonus in which the same level does not pay again.
    static constexpr float WING_TIME_DURATION = 2;
    static constexpr int NO2_MAX_AMOUNT = 10;

    static inline Ref<game_controller> Instance;

    /// The last answer of the server's clock, and the device's clock until the first; always in local time.
    static inline Static<DateTime> ServerTime;

    /// An answer has come since the start and since the last change of focus.
    static inline Static<bool> TimeInitialized;
    static inline Static<Event<DateTime>> OnTimeUpdated;

    static inline Static<int> count_interstitial;

    static Ref<game_controller> instance() { return Instance; }
    zentrail::fb& fb() const;

    /// Both open the result of the active mode.
    static void game_over_success(float total_run, int stars);
    static void game_over_failed(const std::string& reason_failed, float total_run, int stars);

    /// Cheers a long jump and pays its bonus.
    void effect_wing_work(bool is_level_2);
    bool is_wing_work_level_1() const;
    bool is_wing_work_level_2() const;

    static int NO2_amount();
    static void set_NO2_amount(int charges);
    static bool NO2_is_MAX() { return NO2_amount() >= NO2_MAX_AMOUNT; }
    static bool NO2_is_need_buy() { return NO2_amount() < 3; }

    /// Closes every panel of the home screen.
    static void close_all_GUI();

    static void more_game();
    static void rate();
    static void youtube() {}
    static void like() {}

    static void show_ask_popup(const std::string& message, int price, Sprite bg, kirv_event ae);
    static void show_parental_gates_popup(const std::string& /*message*/, const kirv_event& passed) { passed(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool has_focus) override;

    static Sequence FetchTime();

    float timeUpdateTimeLeft = focusTimeUpdateInterval;
    double last_time_wing_level_1 = 0;
    double last_time_wing_level_2 = 0;
};

}  // namespace zentrail
