#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/scenes.h"
#include "race/modes/game_mode_descriptor.h"
#include "race/modes/game_mode_manager.h"

namespace zentrail {

class coin_item;
class fuel_item;
class gauge;
class Text;

/// Runs the race of a level scene: set-up, fuel, pickups and the ways in which it ends. Its static side carries the
/// chosen mode and track from the menus into that scene.
class GameManager : public Component {
public:
    static constexpr float kFullTank = 100;

    /// A new pickup is placed once the car is this near the last one, at this height, from which it drops.
    static constexpr float SPAWN_DISTANCE_VS_CAR = 50;
    static constexpr float HIGH_OF_SPAWN = 60;

    /// Metres from can to can, and the gaps that the start of a coin formation keeps before and after a can.
    static constexpr float fuelDistanceX = 400;
    static constexpr float COIN_DISTANCE_X_MINIMUM = 21.2f;
    static constexpr float fuelDistanceForNotDuplicateVsCoin = 5;

    static inline Ref<GameManager> Instance;
    static inline Static<const GameModeDescriptor*> ActiveDescriptor;
    static inline Static<std::shared_ptr<GameModeManager>> ActiveManager;

    /// The race was started from the career ladder.
    static inline Static<bool> IsCareer;

    /// Keeps the camera from following the car.
    static inline Static<bool> IsMoveCarCenter;

    /// Installs a mode until the next call; two nulls install none.
    static void ChangeRaceMode(const GameModeDescriptor* descriptor, std::shared_ptr<GameModeManager> manager);

    /// Installs the Adventure, outside the career.
    static void InstallAdventure();

    /// Installs the Adventure if no mode is installed.
    static void EnsureMode();

    /// Begins a race of the installed mode, or else an Adventure, on the selected track.
    static void StartGame();

    /// The track that `StartGame` would load.
    static int NextLevel();
    static GameMode ActiveGameMode();

    /// Both are false while no mode is installed.
    static bool RaceStarted();
    static bool RaceEnded();

    static int SelectedLevel();
    static void SetSelectedLevel(int level);

    /// As in "Level3", which is also the name of that track's scene.
    static std::string LevelName(int level);
    static std::string SelectedLevelName();

    /// The Adventure stars of a track, 0..3.
    static int GetLevelStars(int level);
    static void SetLevelStars(int level, int stars);

    static bool is_fist_time_win();
    static void set_is_fist_time_win(bool has_won);
    static int count_play_finish();
    static void set_count_play_finish(int count);

    /// Where a coin formation that was drawn for `x` starts, so that it keeps clear of the fuel cans.
    static float ClearOfFuelCans(float x);
    static int get_random_COIN_DISTANCE_X();

    Ref<Text> DistanceTXT;
    Ref<gauge> gauge_fuel;
    Ref<gauge> gauge_speed;

    /// The car's body, once the car has reported itself.
    Ref<Object> player;

    /// Every `fuelTime` seconds the tank loses `fuelVal`.
    float totalFuel = kFullTank;
    float fuelTime = 0.22f;
    float fuelVal = 0.35f;

    /// A refill takes this many seconds and increments.
    float time_duration = 0.2f;
    int step = 30;

    /// Seconds between two low-fuel warnings.
    float time_warning_low_fuel_beat = 5;

    /// The car's average since the scene's start.
    float metre_per_second = 0;

    float TargetDistance() const { return mode_->TargetDistance(); }
    Vec3 StartPosition() const { return mode_->StartPosition(); }
    bool FinishConditionsMet(const Player& racer) const { return mode_->FinishConditionsMet(racer); }

    /// The Adventure's star markers that the car has reached, in any mode.
    int StarsByDistance() const;
    bool IsNewRecord() const;

    float FuelTime() const { return fuelTime; }

    /// What a can puts into the tank.
    float fuel_need() const { return kFullTank - totalFuel + 10; }

    /// One tick of fuel; an empty tank is reported to the car.
    void UpdateFuelGauge();
    void AddFuel(float value);

    /// Pickups that are not in use; new ones are made when there are too few.
    fuel_item& get_unuse_fuel();
    std::vector<coin_item*> get_list_unuse_coin(int amount);

    void OnCarCreated(GhostRecorder& recorder);

    /// The player's finish ends the race; an opponent's is only logged.
    void OnFinishLineReached(const Player& racer);
    void OnCarCrashed(CarController& car);
    void OnCarFuelEmpty(CarController& car);
    void OnTimeUp(CarController& car);
    void OnCarStoppedAfterFinish(CarController& car);
    void OnCarStoppedAfterCrash(CarController& car);
    void OnCarStoppedAfterFuelEmpty(CarController& car);
    void EndGame();
    void AfterCarStopped();

    Sequence moveCenterCameraForScreenshot(bool isWin);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    static void InitStartPoint();
    void SetUpHud();
    void ShowDistance();
    void ShowSpeed();
    void WarnOfLowFuel();
    Sequence Refill(float value);

    void PlacePickups();
    bool IsPickupDue(float last_x) const;

    static inline Static<double> last_time_full;

    /// The mode that this scene was set up for, which a result screen may replace before the scene is gone.
    std::shared_ptr<GameModeManager> mode_;

    Prefab coin;
    Prefab fuel;
    float last_pos_X_spawn_coin = 0;
    float last_pos_X_spawn_fuel = 0;
    double time_start = 0;
    double time_low_fuel_mark = 0;
    int stars_at_finish_ = 0;
};

}  // namespace zentrail
