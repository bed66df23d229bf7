#pragma once

namespace zentrail {

/// The track number of the tutorial.
inline constexpr int kTutorialLevel = 1000;

/// Which scene a track is.
struct SceneUtils {
    /// The scenes that come before the first track.
    static constexpr int nonLevelCount = 4;
    static constexpr int kTutorialBuildIndex = 12;

    static constexpr int GetBuildIndexForNumber(int levelNum) {
        return levelNum == kTutorialLevel ? kTutorialBuildIndex : levelNum + nonLevelCount;
    }
};

}  // namespace zentrail
