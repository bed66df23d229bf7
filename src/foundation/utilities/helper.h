#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/static.h"
#include "engine/scene/object.h"

namespace zentrail {

/// The static toolbox of the screens: draws, look-ups, geometry, formats and platform flags.
class helper {
public:
    enum Corner { CORNER_TOP_LEFT = 1, CORNER_TOP_RIGHT, CORNER_BOTTOM_LEFT, CORNER_BOTTOM_RIGHT };
    enum Shift { SHIFT_LEFT = 1, SHIFT_RIGHT, SHIFT_TOP, SHIFT_BOTTOM };

    static inline Static<int> last_random;
    static constexpr int amount_pixed_border = 0;

    /// A draw from `min` to `max` in which `min` comes twice as often as each other value.
    static int random(int min, int max);

    /// The same, but never what the last such draw of any caller gave, unless the range holds nothing else.
    static int random_not_duplicate(int min, int max);

    static Vec3 set_vector3_x(Vec3 v, float value) { return {value, v.y, v.z}; }
    static Vec3 set_vector3_y(Vec3 v, float value) { return {v.x, value, v.z}; }
    static Vec3 set_vector3_z(Vec3 v, float value) { return {v.x, v.y, value}; }

    static Vec3 shift_position_left(Vec3 position, float distance) { return position - Vec3(distance, 0); }
    static Vec3 shift_position_right(Vec3 position, float distance) { return position + Vec3(distance, 0); }
    static Vec3 shift_position_top(Vec3 position, float distance) { return position + Vec3(0, distance); }
    static Vec3 shift_position_bottom(Vec3 position, float distance) { return position - Vec3(0, distance); }

    static Vec3 screen_to_world_point_perspective(const Object& target_UI);

    /// Where the object's middle must be for that corner of its sprite to lie on `corner_position`.
    static Vec3 position_from_corner_top_left(const Object& object, Vec3 corner_position);
    static Vec3 position_from_corner_top_right(const Object& object, Vec3 corner_position);
    static Vec3 position_from_corner_bottom_left(const Object& object, Vec3 corner_position);
    static Vec3 position_from_corner_bottom_right(const Object& object, Vec3 corner_position);

    static Vec3 get_corner_top_left(const Object& object);
    static Vec3 get_corner_top_right(const Object& object);
    static Vec3 get_corner_bottom_left(const Object& object);
    static Vec3 get_corner_bottom_right(const Object& object);

    /// White for a text that is no colour.
    static Color color_from_hex(std::string_view hex_color);
    static Color clone_color(Color source) { return source; }

    /// Makes the object's graphic and its shadow and outline opaque.
    static void reset_full_alpha(const Object& object);

    static Object* get_child(const Object& parent, std::string_view child_name);
    static Object* get_child_contains(const Object& parent, std::string_view child_name);

    /// Replaces the object with an active copy in front of its siblings.
    static Object& GUI_top(Object& object);

    /// The object of the first active canvas, which is the root of the interface once that exists.
    static Object& GUI();

    static constexpr bool is_ios() { return false; }
    static constexpr bool is_android() { return false; }
    static constexpr bool is_editor() { return false; }
    static bool is_amazon();
    static void LOG_EDITOR(std::string_view log);

    static std::string encode64(std::string_view inputText);
    static std::string decode64(std::string_view encodedText);

    static float round_1_decimal(float f);

    /// As in "1 234 567".
    static std::string format_thousand_space(double num);
    static std::string format_short_money(int num) { return std::to_string(num); }

    /// Title case that leaves words in capitals as they are.
    static std::string Capitalize(std::string_view str);
};

}  // namespace zentrail
