#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "foundation/keys.h"
#include "meta/tracks/level.h"
#include "online/screens/track_choice_screen.h"

namespace zentrail {

class Image;
class TimeTrialDescriptor;
class TimeTrialManager;

/// One section of a track in the Time Trial list, with the player's best time and stars.
class TimeTrialButton : public Component {
public:
    Ref<Object> unlockedGO, lockedGO;
    Ref<Text> timeText, trackText;
    Sprite goldStar, silverStar;
    Ref<Object> starsParent;
    std::vector<Ref<Image>> starImages;
    int levelIndex = 0;
    int trackIndex = 0;

    void InitUnlocked(int level, int track, TimeSpan bestTime, bool finished, int stars);
    void InitLocked(int level, int track);
    void OnClick() const;

private:
    void Init(int level, int track, bool is_unlocked);
};

/// The Time Trial's list of tracks, each with its three sections.
class TimeTrialScreen : public TrackChoiceScreen {
public:
    /// A track's row.
    struct LevelGroup {
        Level level;
        Ref<Text> levelNameText;
        Ref<TimeTrialButton> track0, track1, track2;
    };

    static inline Ref<TimeTrialScreen> Instance;

    /// By track number.
    std::vector<LevelGroup> levels;

    /// One pair serves every section that is chosen here.
    const TimeTrialDescriptor* descriptor = nullptr;
    std::shared_ptr<TimeTrialManager> manager;

    TimeTrialScreen() : TrackChoiceScreen(keys::kTimeTrialScroll) {}

    void SelectLevel(int level, int track) const;

private:
    void OnEnable() override;

    void Fill(TimeTrialButton& button, int level, int section) const;
};

}  // namespace zentrail
