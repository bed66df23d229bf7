#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace zentrail {

class GameModeDescriptor;
class GameModeManager;
class map_data;
class ScrollView;
class Text;

/// Selects the track and opens the garage, from which the back button leads to the championship.
void TakeToGarage(int level);

/// A list in which an online mode offers the tracks that the Adventure has unlocked.
class TrackChoiceScreen : public Component {
public:
    Ref<ScrollView> scroll;
    Ref<map_data> mapData;
    Ref<Object> lockedMessageObject;
    Ref<Text> lockedMessageText;

    void OnScrollPositionChange(Vec2 position) const;

protected:
    /// `scroll_key` is the preference that keeps the list's position.
    explicit TrackChoiceScreen(const char* scroll_key) : scroll_key_(scroll_key) {}

    void RestoreScrollPosition() const;

    /// Installs the mode, outside the career, and takes the track to the garage; or says that it is locked.
    bool Choose(int level, const GameModeDescriptor* mode, std::shared_ptr<GameModeManager> rules) const;

private:
    const char* scroll_key_;
};

}  // namespace zentrail
