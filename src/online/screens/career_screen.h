#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/object.h"
#include "race/modes/game_mode.h"

namespace zentrail {

class GameModeDescriptor;
class GameModeManager;
class ScrollView;
class Text;

/// The career ladder: a strip of cards that comes to rest on one of them, and the best result of each.
class CareerScreen : public Component {
public:
    /// The best result on one card.
    struct CareerLevel {
        static constexpr std::string_view kClassName = "CareerScreen+CareerLevel";
        static void Members(auto& self, auto&& member) {
            member("careerIndex", self.careerIndex);
            member("stars", self.stars);
            member("finished", self.finished);
            member("time", self.time);
            member("car", self.car);
            member("paint", self.paint);
            member("wheel", self.wheel);
        }
        bool operator==(const CareerLevel&) const = default;

        int careerIndex = 0;
        int stars = 0;
        bool finished = false;
        float time = 0;
        int car = 0;
        int paint = 0;
        int wheel = 0;
    };

    /// What "Career.dat" holds.
    struct CareerData {
        static constexpr std::string_view kClassName = "CareerScreen+CareerData";
        static void Members(auto& self, auto&& member) { member("levels", self.levels); }

        std::vector<CareerLevel> levels;
    };

    static constexpr int itemCount = 40;
    static constexpr int kStarsToUnlock = 2;

    /// From card to card, in the strip's units; the speed below which it stops coasting, in units a second.
    static constexpr float itemDistance = 650;
    static constexpr float inertiaThreshold = 700;

    /// Distances from the middle of the strip, and the scales of a card.
    static constexpr float itemResizeMaxDistance = 400;
    static constexpr float itemResizeIgnoreDistance = 700;
    static constexpr float topLayerThreshold = 325;
    static constexpr float middleLayerThreshold = 650;
    static constexpr float itemSizeMin = 0.8f;
    static constexpr float itemSizeMax = 1.2f;

    /// The strip that was shown last.
    static inline Ref<CareerScreen> Instance;
    static inline Static<std::optional<CareerData>> Data;

    Ref<ScrollView> scroll;

    /// Its origin is the first card's middle, so its x is 0 or less.
    Ref<Object> scrollContent;
    Ref<Object> ScrollBottomLayer, ScrollMiddleLayer, ScrollTopLayer;
    Ref<Object> lockedMessageObject;
    Ref<Text> lockedMessageText;

    /// The mode that was chosen last.
    const GameModeDescriptor* descriptor = nullptr;
    std::shared_ptr<GameModeManager> manager;

    static void LoadCareerData();
    static void SaveCareerData();

    /// The entry of that card, or one without stars that did not finish.
    static CareerLevel ResultOf(int careerIndex);
    static bool IsUnlocked(int careerIndex);

    /// Keeps the result if it is the card's first or its best.
    static void OnCareerLevelFinished(int careerIndex, int stars, bool finished, float time, int car, int paint,
                                      int wheel);

    /// Becomes the instance and scrolls to where the player left off.
    void Show();

    /// Installs the card's race and opens the garage, from which it starts.
    void SelectLevel(int careerIndex, int level, int section, bool unlocked, GameMode mode);

    /// Glides that many cards up the ladder, or down it.
    void Step(int cards) const;
    static void OnScrollPositionChange(Vec2 position);

private:
    void OnEnable() override { Show(); }
    void OnFrame() override;

    void CreateManager(GameMode mode, int section);

    bool is_gliding_ = false;
};

}  // namespace zentrail
