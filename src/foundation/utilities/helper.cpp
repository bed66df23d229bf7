/*
 * Collects small functions for random draws, sprite corners, colours, object lookup and text. The
 * last number drawn by random_not_duplicate is shared by all its callers. The corner functions
 * work in pairs: get_corner_* finds a corner from an object's position, and position_from_corner_*
 * finds the position that puts that corner at a given point. Both kinds need a SpriteRenderer on
 * the object.
 */
#include "foundation/utilities/helper.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/codec.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shadow.h"

namespace zentrail {
namespace {

/// From the middle of the object's sprite to the corner that lies in the direction (±1, ±1).
Vec3 ToCorner(const Object& object, Vec2 direction) {
    // A sprite 4 wide and 2 high gives (-2, 1) in x and y for the direction (-1, 1).
    return object.Get<SpriteRenderer>().Bounds().Size() / 2 * direction;
}

}  // namespace

// The range starts one below min, and a draw there is raised to min: for random(0, 3), -1 becomes
// 0.
int helper::random(int min, int max) { return std::max(Random().Int(min - 1, max), min); }

// Draws until the number differs from the last one returned. The test min < max spares a range of
// one number, which could otherwise repeat forever.
int helper::random_not_duplicate(int min, int max) {
    int drawn = random(min, max);
    while (min < max && drawn == last_random) drawn = random(min, max);
    return last_random = drawn;
}

Vec3 helper::screen_to_world_point_perspective(const Object& target_UI) {
    return Ref<Camera>(Camera::Main())->ScreenToWorld(set_vector3_z(target_UI.Position(), 10));
}

Vec3 helper::position_from_corner_top_left(const Object& object, Vec3 corner_position) {
    // With a sprite 4 wide and 2 high and the corner at (10, 10), the position is (12, 9).
    return corner_position - ToCorner(object, {-1, 1});
}

Vec3 helper::position_from_corner_top_right(const Object& object, Vec3 corner_position) {
    return corner_position - ToCorner(object, {1, 1});
}

Vec3 helper::position_from_corner_bottom_left(const Object& object, Vec3 corner_position) {
    return corner_position - ToCorner(object, {-1, -1});
}

Vec3 helper::position_from_corner_bottom_right(const Object& object, Vec3 corner_position) {
    return corner_position - ToCorner(object, {1, -1});
}

Vec3 helper::get_corner_top_left(const Object& object) { return object.Position() + ToCorner(object, {-1, 1}); }
Vec3 helper::get_corner_top_right(const Object& object) { return object.Position() + ToCorner(object, {1, 1}); }
Vec3 helper::get_corner_bottom_left(const Object& object) { return object.Position() + ToCorner(object, {-1, -1}); }
Vec3 helper::get_corner_bottom_right(const Object& object) { return object.Position() + ToCorner(object, {1, -1}); }

Color helper::color_from_hex(std::string_view hex_color) { return Color::Parse(hex_color).value_or(Color::White()); }

void helper::reset_full_alpha(const Object& object) {
    if (auto* graphic = object.Find<Graphic>()) graphic->color.a = 1;
    for (Shadow* effect : object.FindAll<Shadow>()) effect->color.a = 1;
}

Object* helper::get_child(const Object& parent, std::string_view child_name) { return parent.FindChild(child_name); }

Object* helper::get_child_contains(const Object& parent, std::string_view child_name) {
    for (Object* child : parent.Children()) {
        if (Contains(child->name, child_name)) return child;
    }
    return nullptr;
}

Object& helper::GUI_top(Object& object) {
    Object& copy = CopyLook(object, *Ref<Object>(object.Parent()));
    copy.SetActive(true);
    copy.name = object.name;
    // Destroyed last, since the copy takes its look, parent and name from it. Callers must go on
    // with the returned object.
    object.Destroy();
    return copy;
}

Object& helper::GUI() { return Ref<Canvas>(Scenes::Find<Canvas>())->object(); }

bool helper::is_amazon() {
    const DeviceFacts& device = Platform::Current().Device();
    const std::string model = ToUpper(device.model, "en");
    return ToUpper(device.maker, "en") == "AMAZON" && (Contains(model, "AFT") || Contains(model, "KF"));
}

void helper::LOG_EDITOR(std::string_view log) {
    if (is_editor()) Log::Write(LogLevel::Info, log);
}

std::string helper::encode64(std::string_view inputText) { return Base64Encode(inputText); }
std::string helper::decode64(std::string_view encodedText) { return Base64Decode(encodedText); }

// Halves go to the even digit under the default rounding mode: 0.25 gives 0.2 and 0.75 gives 0.8.
float helper::round_1_decimal(float f) { return std::nearbyint(f * 10) / 10; }

std::string helper::format_thousand_space(double num) {
    const double whole = std::round(num);
    // The sign is left out here and added apart, so that it does not count as a digit in the
    // grouping.
    const std::string digits = fmt::format("{:.0f}", std::abs(whole));
    std::string spaced = whole < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in where a multiple of three digits is left: in 1234567 before the 2 and
        // the 5, which gives "1 234 567".
        if (i > 0 && (digits.size() - i) % 3 == 0) spaced += ' ';
        spaced += digits[i];
    }
    return spaced;
}

std::string helper::Capitalize(std::string_view str) {
    std::vector<std::string> words = Split(str, ' ');
    for (std::string& word : words) {
        // A word already in capitals stays as it is, so "NEW car" becomes "NEW Car".
        if (word != ToUpper(word)) word = ToTitle(word);
    }
    return fmt::format("{}", fmt::join(words, " "));
}

}  // namespace zentrail
