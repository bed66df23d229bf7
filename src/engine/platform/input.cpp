/*
 * Keeps what happened apart from what is still held. The Feed functions write events into
 * `next_frame` and update `devices` at once; BeginFrame then moves the gathered events into
 * `this_frame`, where the per-frame queries read them. An event therefore shows up there only
 * after the next BeginFrame, while held keys, the stick and the pointer position change as soon as
 * they are fed.
 */
#include "engine/platform/input.h"

#include <bitset>
#include <set>
#include <vector>

#include "engine/core/static.h"

namespace zentrail {
namespace {

using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

/// What happened between two frames.
struct Happenings {
    KeySet went_down;
    KeySet typed;
    std::vector<PointerInput> pointers;
    bool touch_began = false;
    Vec2 wheel;
    std::string text;
};

struct Devices {
    KeySet held_keys;
    std::set<int> held_pointers;
    Vec2 pointer_position;
    float stick = 0;
};

Static<Happenings> this_frame;
Static<Happenings> next_frame;
Static<Devices> devices;

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

}  // namespace

bool Input::KeyHeld(Key key) { return devices->held_keys[Bit(key)]; }
// A key pressed and let go between two frames still counts here, though KeyHeld is already false.
bool Input::KeyDown(Key key) { return this_frame->went_down[Bit(key)]; }
bool Input::KeyTyped(Key key) { return this_frame->typed[Bit(key)]; }
std::span<const PointerInput> Input::Pointers() { return this_frame->pointers; }
Vec2 Input::PointerPosition() { return devices->pointer_position; }
bool Input::TouchBegan() { return this_frame->touch_began; }
bool Input::AnyHeld() { return devices->held_keys.any() || !devices->held_pointers.empty(); }
Vec2 Input::Wheel() { return this_frame->wheel; }
const std::string& Input::TypedText() { return this_frame->text; }
float Input::Axis(std::string_view name) { return name == "Horizontal" ? devices->stick : 0; }

void Input::FeedKey(Key key, bool down) {
    // Only the change from up to down counts, so a repeat sets `typed` alone. The old state is
    // needed, so this comes before `held_keys` is updated.
    if (down && !KeyHeld(key)) next_frame->went_down.set(Bit(key));
    if (down) next_frame->typed.set(Bit(key));
    devices->held_keys[Bit(key)] = down;
}

void Input::FeedPointer(const PointerInput& pointer) {
    if (pointer.phase == PointerInput::Phase::Down) {
        // Asked before the insert below: a second finger finds the set occupied and does not count
        // as a first touch.
        next_frame->touch_began |= devices->held_pointers.empty();
        devices->held_pointers.insert(pointer.id);
    } else if (pointer.phase != PointerInput::Phase::Move) {
        devices->held_pointers.erase(pointer.id);
    }
    devices->pointer_position = pointer.position;
    next_frame->pointers.push_back(pointer);
}

void Input::FeedWheel(Vec2 notches) { next_frame->wheel += notches; }
void Input::FeedText(std::string_view text) { next_frame->text += text; }
void Input::FeedStick(float horizontal) { devices->stick = std::clamp(horizontal, -1.0f, 1.0f); }

// The exchange leaves an empty buffer behind, so no event is seen in two frames.
void Input::BeginFrame() { this_frame = std::exchange(*next_frame, {}); }

void Input::ReleaseAll() {
    // Each Cancel erases its own id from the set, which is what ends the loop.
    while (!devices->held_pointers.empty()) {
        FeedPointer({PointerInput::Phase::Cancel, devices->pointer_position, *devices->held_pointers.begin()});
    }
    devices->held_keys.reset();
    devices->stick = 0;
}

}  // namespace zentrail
