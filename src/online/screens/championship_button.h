#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "meta/tracks/level.h"
#include "race/modes/game_mode.h"

namespace zentrail {

class Image;
class Text;

/// One card of the career ladder. It grows as it nears the middle of the strip, and can be chosen only there.
class ChampionshipButton : public Component {
public:
    /// The card nearest to the middle.
    static inline Ref<ChampionshipButton> Selected;

    int careerIndex = 0;
    Level level;

    /// The section of the track.
    int trackIndex = 0;
    GameMode gameMode = GameMode::DeferredRace;

    Ref<Object> unlockedGO, lockedGO;
    Ref<Text> nameText, timeText, trackText, gameModeText;
    Ref<Image> previewImage;
    std::vector<Ref<Object>> activeStars, inactiveStars;
    Ref<Object> myTransform;
    bool isUnlocked = false;

    static std::string_view TitleOf(GameMode mode);

    /// From the middle of the strip, in the strip's units.
    float Distance() const;
    void OnClick();

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowResult() const;

    bool is_near_ = false;
};

}  // namespace zentrail
