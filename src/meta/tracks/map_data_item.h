#pragma once

#include <string>

#include "engine/scene/object.h"

namespace zentrail {

class MapButton;
class map_data;

/// One track of the list, with its price and its button.
struct map_data_item {
    /// The track's number, which is also its place in the list.
    int level_index = 0;
    std::string name;

    /// The price before `minLevelToPlay` is reached; at 0 or less the track cannot be had early.
    int barPrice = 10;

    /// At 0 the track is open to everyone.
    int coinPrice = 0;
    int minLevelToPlay = 2;
    Ref<MapButton> button;

    bool IsUnlocked() const;

    /// The track is open and the player has not yet acknowledged that.
    bool ShouldShowUnlockMessage() const;

    /// The track is locked and can be bought for coins.
    bool IsReadyToUnlock() const;

    /// The id under which Adventure keeps the track's best run.
    std::string RecordingNameForLevel() const;

    /// Fills the button.
    void set_data(const map_data& md);

private:
    /// A new picture of the car that drove the best run, or null.
    Object* MakeLastCar(const map_data& md) const;

    /// Records change only in races, so one look, which has to decompress the run, lasts as long as the list.
    bool has_looked_for_record_ = false;
};

}  // namespace zentrail
