#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/object.h"

namespace zentrail {

class Text;

/// One day's tile. Days count from 0 here, and from 1 on the screen.
class RewardScreenItem : public Component {
public:
    Ref<Object> collectedPanel, notCollectedPanel, barsItem, coinsItem, openButton;
    Ref<Text> dayText, barsText, coinsText, timeText;

    void SetCollected(int day) const;
    void SetCollectable(int day) const;

    /// The next reward shows its countdown.
    void SetWaiting(int day, bool isNextReward) const;
    void SetEmpty() const;

private:
    void ShowDay(int day, bool is_collected) const;
};

/// Keeps the store's strip of daily rewards, and the signs that lead to it, in step with the reward clock.
class RewardScreen : public Component {
public:
    static constexpr TimeSpan zeroTime{};

    static inline Ref<RewardScreen> Instance;

    /// While this is visible the entry button is not.
    Ref<Object> screen;
    Ref<Object> rewardScreenButton, marker;

    /// From left to right; a reward that is ready is always the second.
    Ref<RewardScreenItem> item0, item1, item2, item3;

    /// Opens the store, and scrolls it to the strip if asked to.
    void Open(bool scroll = false) const;
    void CollectCurrent() const;

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;

    void RefreshTiles(bool is_ready) const;
};

/// Counts its object's text down to the next local midnight.
class tomorrow_wait : public Component {
private:
    void OnFrame() override;
};

}  // namespace zentrail
