#pragma once

#include "engine/scene/object.h"

namespace zentrail {

class Image;
class Text;
struct map_data_item;

/// The popup that sells a track: for coins from its level on, and before that for gold bars.
class LevelUnlockPanel : public Component {
public:
    /// The offer below the track's level, and the one from that level on.
    Ref<Object> lockedPanel, unlockedPanel;
    Ref<Text> message, buyCoinButtonText, buyBarButtonText;
    Ref<Object> barButton, okButton;

    /// The part that pops in.
    Ref<Object> card;

    /// Repeat the name and the picture on the track's button.
    Ref<Text> title;
    Ref<Image> preview;

    /// The track on offer, which belongs to the list.
    const map_data_item* map = nullptr;

    void ShowUnlocked(const map_data_item& track);
    void ShowLocked(const map_data_item& track);

    void Buy();
    void BuyBar();
    void Close() { object().SetActive(false); }

private:
    void Present(const map_data_item& track, bool is_level_reached);
};

}  // namespace zentrail
