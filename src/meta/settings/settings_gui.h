#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "foundation/popups/popup_core.h"
#include "meta/settings/social_mark_v2.h"

namespace zentrail {

class Dropdown;
class Image;
class Text;
class btn_switch;

/// The settings popup: three switches, the championship's difficulty, the player's name and the maker's offers.
class settings_GUI : public popup_core {
public:
    static inline Ref<settings_GUI> Instance;
    static inline const social_mark_v2 rate_sm{"rate & reviews", "rate", 0};

    Ref<Dropdown> difficultyDropdown;
    Ref<Image> soundImage, musicImage, notifImage;
    Sprite soundOn, soundOff, musicOn, musicOff, notifOn, notifOff;
    Ref<btn_switch> sound_switch, music_switch, notif_switch;
    Ref<Text> nameText;

    /// Hidden while a popup that the settings opened stands in front of them, so that one close button and one
    /// title ribbon show.
    Ref<Object> close_btn, ribbon;

    static void load();
    static void show_ask_popup(const social_mark_v2& sm, const std::string& title, const std::string& question,
                               const std::string& reward, kirv_event accept);

    void show_full();
    void init();

    /// Shows the stored switches, and stores "on" for music and sound where nothing is stored yet.
    void LoadMusicAndSound();

    void ToggleMusic();
    void ToggleSound();
    void ToggleNotifications();
    static void ChangeChampionshipDifficulty(int difficulty);
    void ChangeName();

    /// These three name a reward and pay none.
    static void rate();
    static void more_game();
    static void youtube();

    static void help();

private:
    /// The popup that the settings opened last.
    Ref<popup_core> in_front;

    void OnCreate() override;
    void OnLateFrame() override;
    static void PutInFront(popup_core& popup);

    void ShowMusic(bool is_on);
    void ShowSound(bool is_on);
    void ShowNotifications(bool is_on);
};

}  // namespace zentrail
