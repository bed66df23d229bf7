#pragma once

#include <string>
#include <vector>

#include "foundation/keys.h"
#include "online/screens/track_choice_screen.h"

namespace zentrail {

class Image;
class LastManStandingDescriptor;
class LastManStandingManager;

/// A track's card in the Last Man Standing list, with the stars and the time of the best result.
class LastManStandingButton : public Component {
public:
    Ref<Text> mapNameText, runTimeText;
    Ref<Image> thumbnailFrame;
    Ref<Object> unlockedObject, lockedObject;

    /// Of equal length.
    std::vector<Ref<Object>> activeStars, inactiveStars;
    int levelIndex = 0;

    Image& ThumbnailFrame() const { return *thumbnailFrame; }

    /// Place and time are 0 for a track that has never been finished.
    void InitUnlocked(const std::string& mapName, int level, int finishPlace, float time);
    void InitLocked(const std::string& mapName, int level) { Init(mapName, level, false); }
    void OnClick() const;

private:
    void Init(const std::string& mapName, int level, bool is_unlocked);
};

/// Last Man Standing's list of tracks.
class LastManStandingScreen : public TrackChoiceScreen {
public:
    static inline Ref<LastManStandingScreen> Instance;

    /// By track number.
    std::vector<Ref<LastManStandingButton>> levels;

    /// One pair serves every track that is chosen here.
    const LastManStandingDescriptor* descriptor = nullptr;
    std::shared_ptr<LastManStandingManager> manager;

    LastManStandingScreen() : TrackChoiceScreen(keys::kLastManStandingScroll) {}

    void SelectLevel(int level) const;

private:
    void OnEnable() override;

    void Fill(LastManStandingButton& button, int level) const;
};

}  // namespace zentrail
