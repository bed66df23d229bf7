#pragma once

#include "engine/core/static.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"

namespace zentrail {

class Button;
class Image;

/// The home screen's start tab, back button and background, and sound hooks for its buttons.
class ui_helper : public Component {
public:
    /// Where the back button returns.
    enum class PLACE { NONE, MAP, GARAGE, RANK, SHOP, DAILY_GIFT, CHAMPIONSHIP };
    enum class Tab { Map, Garage, XPLevel, Shop, None };

    static inline Ref<ui_helper> Instance;

    /// What the next home screen opens with; each one sets it back to the map.
    static inline Static<Tab> defaultTab{Tab::Map};

    Ref<Button> back_btn;
    Ref<Image> background;
    Sprite bg_normal, bg_garage;

    /// `NONE` hides the button.
    void show_back_btn(PLACE refer);
    void change_background(bool is_garage);

    static void more_game();
    static void sound_swipe();
    static void sound_click();
    static void sound_car_start();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
};

}  // namespace zentrail
