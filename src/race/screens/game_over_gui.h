#pragma once

#include <string>

#include "engine/scene/object.h"

namespace zentrail {

class Button;
class stars_3;
class Text;

/// The result of a race: the Adventure's, with its reward chest, or a panel that an online mode's board fills.
class game_over_GUI : public Component {
public:
    /// What the chest adds for a new best distance.
    static constexpr int kRecordCoins = 2000;
    static constexpr int kRecordExperience = 50;

    static inline Ref<game_over_GUI> Instance;

    Ref<Object> adventureGO, championshipGO, timeTrialGO, lastManStandingGO;

    /// The counters that take over from the race display's.
    Ref<Object> coin_icon, exp_icon;
    Ref<Text> soft_txt, exp_txt;

    /// Decorations by outcome.
    Ref<Object> WIN_GROUP, FAILED_GROUP, effect_2_stars, effect_3_stars;
    Ref<Text> message_win_txt, message_failed_txt;

    Ref<Text> distance_txt, record_txt;
    Ref<stars_3> stars_3_;

    /// `chest_img` is the one of the two pictures that is in use; each carries a button.
    Ref<Object> chest_group, chest_img_win, chest_img_failed, chest_img;
    Ref<Button> open_chest_btn;

    /// The ways on, shown once the chest is open.
    Ref<Object> button_container;
    Ref<Button> home_btn, replay_btn, garage_button;
    Ref<Text> replay_btn_txt;

    Ref<Object> shareScreenshot, BgWin, BgFailed, SearchBox;

    bool is_win = false;
    int stars = 0;

    /// The race's outcome in a line, for sharing; the app controller joins it, and it is not shown.
    std::string share_text;

    /// What the counters must end on.
    int guiCoins = 0;
    int guiExp = 0;

    /// Once the chest popup has begun to close, the icons get `timeLeft` real seconds to land.
    bool chestClosed = false;
    float timeLeft = 1.3f;

    static void load(bool is_win, const std::string& message, int stars);
    static void LoadTimeTrial();
    static void LoadChampionship();
    static void LoadLastManStanding();

    void OpenTimeTrial() { ShowOnly(timeTrialGO); }
    void OpenChampionship() { ShowOnly(championshipGO); }
    void OpenLastManStanding() { ShowOnly(lastManStandingGO); }

    void show_chest_with_effect() { Run(BringChest()); }

    /// Credits the reward and presents it.
    void open_chest();
    void OnChestClosed();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnLateFrame() override;

    void ShowOnly(const Ref<Object>& panel);
    void ShowOutcome(const std::string& message);
    void SetUpLeaveButtons();
    void SetUpChest();
    Sequence BringChest();
    void HoldWallet();
};

}  // namespace zentrail
