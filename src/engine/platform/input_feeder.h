#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/platform/input.h"

struct SDL_Window;
union SDL_Event;

namespace zentrail {

/// Passes a window's mouse, touch, key and game controller events on to `Input`.
class InputFeeder {
public:
    explicit InputFeeder(SDL_Window& window);

    void Feed(const SDL_Event& event);

private:
    void FeedMouse(PointerInput::Phase phase, int x, int y) const;
    void FeedFinger(PointerInput::Phase phase, const SDL_Event& event);

    SDL_Window& window_;

    /// The pointer ids of the fingers that are down, by device and finger.
    std::map<std::pair<std::int64_t, std::int64_t>, int> finger_ids_;
};

}  // namespace zentrail
