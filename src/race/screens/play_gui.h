#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"

namespace zentrail {

class AudioSource;
class Button;
class CarController;
class gauge;
class Image;
class Text;

/// The race display. It shows what the race manager and the modes tell it, and hands the pedals and nitro to the car.
class play_GUI : public Component {
public:
    /// The time to beat and the stars that it is worth.
    struct TimeTrial {
        Ref<Object> mainPanel;
        Ref<Text> targetTimeText;
        Sprite goldStar, silverStar;
        std::vector<Ref<Image>> starImages;

        void Show() { mainPanel->SetActive(true); }
        void Hide() { mainPanel->SetActive(false); }
        void SetTargetTime(int stars, std::string_view formattedTime);
    };

    /// A flag for each checkpoint, with the place in which the player reached it.
    struct LastManStanding {
        Ref<Object> mainPanel;
        Color flagDefaultColor, flagReachedColor, gold, silver, bronze, red;

        /// All three go by the flag's number, from 0.
        std::vector<Ref<Image>> flags;
        std::vector<Ref<Text>> flagPositions;
        std::vector<Ref<Object>> fades;

        void Show(int flagCount);
        void Hide() { mainPanel->SetActive(false); }
        void ActivateFlags(int flagCount);

        /// `position` counts from 1.
        void ReachFlag(int flagIndex, int position);
    };

    static inline Ref<play_GUI> Instance;

    Ref<Object> icon_coin, icon_exp;
    Ref<Text> distance_txt, coin_txt, exp_txt;
    Ref<gauge> gauge_speed, gauge_fuel;

    /// Where the icons of a fuel can fly to, and where those of an air-time bonus come from.
    Ref<Object> fuel_icon, earning_effect_port;

    /// The timer and the countdown of the online modes.
    Ref<Text> timeText, startTimeText;
    Ref<AudioSource> beep0;

    /// The pedals and the nitro button.
    Ref<Object> buttons;
    Ref<Button> NO2_btn;
    Ref<Text> NO2_amount_txt;

    /// The air-time banner.
    Ref<Object> wing_container, wing_level_1, wing_level_2;
    Ref<Text> cheer_txt;

    /// The fuel banner, and the warning that stands in for it.
    Ref<Object> fuel_container, low_txt, full_txt, ray_img, fuel_img;
    Ref<Object> lowFuelFlash;

    TimeTrial timeTrial;
    LastManStanding lastManStanding;

    /// The card that explains an online race the first time.
    Ref<Object> tutorialGO;
    Ref<Text> tutorialTitle, tutorialDescription;

    /// The previous draw of a cheer, 1..5.
    int last_random = 0;

    static play_GUI& load();
    void init();

    /// Also true while there is no display.
    static bool IsShowingTutorial() { return !Instance || Instance->tutorialGO->IsActive(); }
    static Object& Canvas_play() { return *Instance->object().Parent(); }

    /// An empty text hides the timer, or the countdown.
    void ShowTime(std::string_view time);
    void ShowStartTime(std::string_view count);
    void PlayBeep0();
    void SetButtonState(bool active) { buttons->SetActive(active); }

    static void Gas();
    static void Brake();
    static void ReleaseGas();
    static void ReleaseBrake();
    static void pause();

    /// Tells a car that has just arrived of the pedals that were already held down when it came.
    static void HandHeldPedalsTo(CarController& car);

    void show_wing_effect(bool is_level_2);
    void effect_fuel_work(bool is_low);

private:
    void OnCreate() override;
    void OnFrame() override;

    void ChooseTutorial();
    Sequence CloseLoadingPopup();

    void SetUpNitro();
    void FireNitro();
    void HintAtNoNitro();

    void ClearBanners();
    void DrawCheer();
};

}  // namespace zentrail
