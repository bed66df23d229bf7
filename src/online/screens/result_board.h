#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"
#include "race/modes/game_mode.h"

namespace zentrail {

class Image;
class MapList;
class OnlineModeManager;
class Player;
class Text;

/// Coins and experience that a race has earned.
struct Prize {
    int coins = 0;
    int experience = 0;

    /// That row of the reward table; nothing if there is no such row.
    static Prize Named(const std::string& row);

    Prize operator+(const Prize& other) const { return {coins + other.coins, experience + other.experience}; }
    bool operator==(const Prize&) const = default;
};

/// An online mode's panel in the race result. Each time that it is enabled it fills itself, pays the prize and reports
/// a career race.
class ResultBoard : public Component {
public:
    Ref<MapList> mapList;
    Ref<Text> mapNameText;
    Ref<Image> mapPreview;

    Sprite goldStar, silverStar;
    std::vector<Ref<Image>> starImages;

    /// Shown for three stars.
    Ref<Object> celebration;

    /// What was picked up on the track, and what this board pays.
    Ref<Text> collectedCoinText, collectedExpText;
    Ref<Text> rewardCoinText, rewardExpText;

    virtual void GarageButton();

protected:
    explicit ResultBoard(GameMode mode) : mode_(mode) {}

    /// The time, or "DNF".
    static std::string TimeOf(const Player& racer);
    static std::string TrackName(int section);

    /// The reward row `kind` + `place`, if the car finished.
    static Prize PlacePrize(const std::string& kind, int place);

private:
    /// Shows what is the mode's own, and returns what the race has earned.
    virtual Prize Fill(const OnlineModeManager& mode) = 0;

    void OnEnable() override;

    void ShowTrack() const;
    void Pay(const Prize& prize) const;

    GameMode mode_;
};

/// A result board of two pages, the first of which lists the racers.
class StandingsBoard : public ResultBoard {
public:
    /// The place and the scale of a car's picture within its holder.
    static constexpr Vec2 carOffset{0, -40};
    static constexpr float carSize = 0.4f;

    Ref<Object> panel1, panel2;

    /// By place, from the top. Each band holds the two texts of its row.
    std::vector<Ref<Image>> bands;
    std::vector<Ref<Text>> placeTexts, timeTexts;
    Color normalTextColor, playerTextColor, playerBandColor;

    /// Holds the picture of the car that has just raced.
    Ref<Object> currentCar;

    void NextButton() { ShowPage(panel2); }

protected:
    /// A racer, and the time or the points to list beside the name.
    struct Standing {
        const Player* racer;
        std::string result;
    };

    using ResultBoard::ResultBoard;

    /// Also turns to the first page.
    void ShowStandings(const std::vector<Standing>& standings);

    static void ShowCar(Object& holder, int car, int paint, int wheel);
    static void ShowOwnCar(Object& holder);

private:
    void ShowPage(const Ref<Object>& page);
};

}  // namespace zentrail
