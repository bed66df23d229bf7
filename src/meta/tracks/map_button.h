#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace zentrail {

class Image;
class Text;

/// A track's card in the list. It begins with its locked look.
class MapButton : public Component {
public:
    Ref<Text> mapNameText;
    Ref<Image> thumbnailFrame;
    Ref<Object> unlockedObject, lockedObject;

    /// Of equal length.
    std::vector<Ref<Object>> activeStars, inactiveStars;
    Ref<Text> bestDistanceText;

    /// Holds the car of the best run.
    Ref<Object> carParent;

    /// Asks for the tap that acknowledges a free track.
    Ref<Object> unlock_notice;

    /// The lock moves aside while the level requirement shows.
    Ref<Object> lockTransform, xpPriceObject;
    Vec2 lockDefaultPosition, lockOffsetPosition;
    Ref<Text> xpPriceText, coinPriceText;

    /// The number of the track that it was last filled with.
    int index = 0;

    Image& ThumbnailFrame() const { return *thumbnailFrame; }

    /// A `lastCar` takes the place of the one before it; without one, that stays.
    void InitUnlocked(const std::string& mapName, int track, int stars, int bestDistance, Object* lastCar);
    void InitLocked(const std::string& mapName, int track, int levelReq, int coinPrice);
    void OnClick() const;
};

}  // namespace zentrail
