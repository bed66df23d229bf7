/*
 * Translates SDL events into calls on Input. Keys go through a fixed table, while the mouse and
 * fingers both become pointers in screen coordinates with y counted from the bottom. The mouse
 * keeps id 0 and each finger holds an id of its own from its press to its lift. Events of other
 * kinds are ignored.
 */
#include "engine/platform/input_feeder.h"

#include <SDL.h>

#include "engine/platform/screen.h"

namespace zentrail {
namespace {

using Phase = PointerInput::Phase;

constexpr float kStickDeadZone = 0.2f;

/// By place on the keyboard, so that the driving keys lie under the same fingers in every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_D, Key::D},           {SDL_SCANCODE_SPACE, Key::Space},    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_HOME, Key::Home},      {SDL_SCANCODE_END, Key::End}};

// Keys outside the table are dropped. SDL's repeats of a held key arrive as presses too, which is
// how Input::KeyTyped comes to see them.
void FeedKey(const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : kKeys) {
        if (scancode == event.keysym.scancode) Input::FeedKey(key, event.state == SDL_PRESSED);
    }
}

void FeedStick(const SDL_ControllerAxisEvent& event) {
    if (event.axis != SDL_CONTROLLER_AXIS_LEFTX) return;
    const float tilt = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    // Stretches what lies beyond the dead zone, so that the value does not jump at its edge: a
    // tilt of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The sign is taken off first and put back by
    // copysign.
    Input::FeedStick(std::copysign(InverseLerp(kStickDeadZone, 1, std::abs(tilt)), tilt));
}

}  // namespace

InputFeeder::InputFeeder(SDL_Window& window) : window_(window) {
    // A finger is a pointer of its own, and must not click a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window into focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // If this fails there simply are no controllers.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputFeeder::Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return FeedKey(event.key);
        case SDL_TEXTINPUT:
            return Input::FeedText(event.text.text);
        case SDL_MOUSEMOTION:
            return FeedMouse(Phase::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return FeedMouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x,
                             event.button.y);
        case SDL_MOUSEWHEEL:
            return Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
            return FeedFinger(Phase::Down, event);
        case SDL_FINGERMOTION:
            return FeedFinger(Phase::Move, event);
        case SDL_FINGERUP:
            return FeedFinger(Phase::Up, event);
        case SDL_CONTROLLERAXISMOTION:
            return FeedStick(event.caxis);
        case SDL_CONTROLLERDEVICEADDED:
            SDL_GameControllerOpen(event.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // On removal `which` is an instance id, whereas on arrival it is a device index, hence
            // the lookup.
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            // Without this the last tilt would stay in force, as a removed controller reports no
            // more movement.
            return Input::FeedStick(0);
        default:
            return;
    }
}

void InputFeeder::FeedMouse(Phase phase, int x, int y) const {
    // The window is measured in points, of which a dense screen has fewer than pixels.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(&window_, &width, &height);
    // The half aims at the middle of a point, and y is flipped because SDL counts from the top: in
    // a window 100 points high, y = 0 lands at 0.995 of the screen's height.
    Input::FeedPointer({phase, Vec2{(x + 0.5f) / width, 1 - (y + 0.5f) / height} * Screen::Size()});
}

void InputFeeder::FeedFinger(Phase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const std::pair finger{touch.touchId, touch.fingerId};
    if (phase == Phase::Down) {
        // Starts at 1 because 0 is the mouse, and takes the lowest free number: with 1 and 3 in
        // use, a new finger gets 2.
        int id = 1;
        while (std::ranges::any_of(finger_ids_, [&](const auto& entry) { return entry.second == id; })) ++id;
        finger_ids_.emplace(finger, id);
    }
    const auto found = finger_ids_.find(finger);
    // A finger whose press was not seen here has no id, so its moves and lift are dropped.
    if (found == finger_ids_.end()) return;
    Input::FeedPointer({phase, Vec2{touch.x, 1 - touch.y} * Screen::Size(), found->second});
    // Comes after the feed, which still reads the id through `found`; from here on the number can
    // be given out again.
    if (phase == Phase::Up) finger_ids_.erase(found);
}

}  // namespace zentrail
