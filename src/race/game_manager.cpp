/*
 * Sets a level scene up around the installed mode and then turns what happens to the car into the
 * end of the race. OnCreate resets the mode and builds the HUD, OnStart lays out the track and
 * runs the mode's own sequence, and OnFrame refreshes the readouts and pickups. An ending mostly
 * comes in two steps: an event such as a crash calls EndGame, and once the car has come to rest a
 * second event reports the result and calls AfterCarStopped. Until OnCarCreated sets the player,
 * the frame work that needs a car does nothing.
 */
#include "race/game_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "foundation/game_controller.h"
#include "foundation/keys.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"
#include "foundation/prefab_paths.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/utilities/game_data.h"
#include "foundation/utilities/helper.h"
#include "foundation/wallet/effect_earning_controller.h"
#include "foundation/wallet/shop_gui.h"
#include "meta/cheats/cheat_controller.h"
#include "meta/cheats/dev_screen_log.h"
#include "online/ghosts/ghost.h"
#include "race/car/car_controller.h"
#include "race/modes/track_markers.h"
#include "race/scenery/smooth_follow_2d.h"
#include "race/screens/game_over_gui.h"
#include "race/screens/game_play_controller.h"
#include "race/screens/gauge.h"
#include "race/screens/goals.h"
#include "race/screens/pause_gui.h"
#include "race/screens/play_gui.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

constexpr float kLowFuel = 40;
constexpr double kSecondsBetweenFullTanks = 5;

// The refresh has to come first, because the reference to Instance is taken right after it.
void CacheFlyingIcons() {
    using TYPE = effect_earning::TYPE;
    effect_earning_controller::init_or_refresh();
    effect_earning_controller& icons = *effect_earning_controller::Instance;
    icons.CacheItems(TYPE::COIN, 15, prefabs::kCoinIcon);
    icons.CacheItems(TYPE::EXP, 5, prefabs::kExpIcon);
    icons.CacheItems(TYPE::FUEL, 3, prefabs::kFuelIcon);
}

void Hide(const Ref<Component>& screen) {
    if (screen) screen->object().SetActive(false);
}

void DestroyResultScreen() {
    if (game_over_GUI::Instance) game_over_GUI::Instance->object().Destroy();
}

}  // namespace

void GameManager::OnCreate() {
    // StartGame makes sure through EnsureMode that a mode is installed; without one the next line
    // would call through a null pointer.
    mode_ = *ActiveManager;
    mode_->BaseReset();
    Instance = this;
    SetUpHud();
    Prefs::SetInt(keys::ShownGrats(Scenes::ActiveName()), 1);
    CacheFlyingIcons();
    Analytics::Log(Scenes::ActiveName() + "_start");
    mode_->OnLevelInitialized();
}

// InitFinishFlag must run before the mode's Start, because the Adventure shows the star that it
// picks there.
void GameManager::OnStart() {
    IsMoveCarCenter = false;
    InitStartPoint();
    mode_->InitFinishFlag();
    // Both templates are needed before PlacePickups, which makes new items from them when the pool
    // has too few idle ones.
    coin = resources_controller_v1::load_prefab(prefabs::kCoin);
    fuel = resources_controller_v1::load_prefab(prefabs::kFuel);
    PlacePickups();

    time_start = Time::Now();
    Time::SetTargetFrameRate(60);
    SoundManager::Instance->mainMusic->Stop();
    SoundManager::Instance->play_level_music();
    // This sequence runs on beside the frames; for the Adventure it marks the race as started and
    // then burns the fuel until the end.
    Run(mode_->Start());
}

void GameManager::OnFrame() {
    ShowDistance();
    WarnOfLowFuel();
    ShowSpeed();
    PlacePickups();
    mode_->BaseUpdate();
}

// Hide and the tests here pass over a screen that does not exist, so the scene can close at any
// stage of a race.
void GameManager::OnDisable() {
    Hide(play_GUI::Instance);
    if (pause_GUI::Instance) pause_GUI::Instance->close();
    Hide(dev_screen_log::Instance);
    DestroyResultScreen();
    Hide(goal_remaining_obj::Instance);
    if (auto* wallet = share_GUI::Instance->object().Find<shop_GUI>()) wallet->Destroy();
}

void GameManager::InitStartPoint() { resources_controller_v1::load_prefab_CLONE(prefabs::kStartPoint, nullptr, true); }

// The gauges and the distance text are taken from the HUD here, so this has to precede the first
// frame, which writes to them without a null test.
void GameManager::SetUpHud() {
    play_GUI& hud = play_GUI::load();
    DistanceTXT = hud.distance_txt;
    gauge_speed = hud.gauge_speed;
    gauge_fuel = hud.gauge_fuel;
    gauge_fuel->set_needle(totalFuel / kFullTank);
    mode_->OnInitPlay();
    dev_screen_log::load();
    DestroyResultScreen();
    hud.init();
}

// The speed shown in the editor is that of the previous frame, because OnFrame calls ShowSpeed
// later.
void GameManager::ShowDistance() {
    if (!RaceStarted()) {
        if (ActiveGameMode() == GameMode::DeferredRace) play_GUI::Instance->ShowTime("");
        return;
    }
    DistanceTXT->text = fmt::format("{}m", FloorToInt(player->Position().x));
    if (helper::is_editor()) DistanceTXT->text += fmt::format("\n{:.1f}m/s", metre_per_second);
}

void GameManager::ShowSpeed() {
    if (!player) return;
    const auto seconds = static_cast<float>(Time::Now() - time_start);
    // An average and not the current speed: a car at x = 120 after 10 seconds gives 12 m/s, even
    // if it stands still. The test above avoids a division by zero in the first frame.
    if (seconds > 0) metre_per_second = player->Position().x / seconds;
    gauge_speed->set_needle(CarController::Instance->RPM_percent());
}

// The mark is renewed with each warning, so while the tank stays under 40 the effect repeats after
// more than time_warning_low_fuel_beat seconds.
void GameManager::WarnOfLowFuel() {
    if (RaceEnded() || totalFuel >= kLowFuel || Time::Now() - time_low_fuel_mark <= time_warning_low_fuel_beat) return;
    time_low_fuel_mark = Time::Now();
    play_GUI::Instance->effect_fuel_work(true);
}

// The mode's DrainFuel calls this once per fuelTime. With the default values a full tank lasts 286
// ticks (100 / 0.35, rounded up), which is about 63 seconds at 0.22 seconds each. The
// infinite-fuel cheat skips just the loss; the needle is still moved and an empty tank still
// reported.
void GameManager::UpdateFuelGauge() {
    if (!CheatController::InfiniteFuel) totalFuel -= fuelVal;
    gauge_fuel->set_needle(totalFuel / kFullTank);
    if (totalFuel <= 0) CarController::Instance->FuelEmpty();
}

void GameManager::AddFuel(float value) { Run(Refill(value)); }

// Adds the value in equal shares, so that the tank fills gradually. A tank at 40 asks fuel_need
// for 70, ten more than fits, which makes up for fuel burnt meanwhile. Each of the 30 shares is
// then about 2.33, the 26th passes 100, and the rest are clipped. The needle follows at the next
// UpdateFuelGauge.
Sequence GameManager::Refill(float value) {
    for (int i = 0; i < step; ++i) {
        co_await Seconds(time_duration / step);
        totalFuel += value / step;
        if (totalFuel <= kFullTank) continue;

        totalFuel = kFullTank;
        // Several shares of one refill can hit the limit, and this keeps them from restarting the
        // effect each time. The time is static, so it also carries over to the next scene.
        if (Time::Now() - last_time_full <= kSecondsBetweenFullTanks) continue;
        last_time_full = Time::Now();
        play_GUI::Instance->effect_fuel_work(false);
    }
}

// Counts markers in order and stops at the first one not reached: a car past markers 0 and 1 but
// short of 2 has two stars. The bound is tested first, so no marker beyond the last star is looked
// up.
int GameManager::StarsByDistance() const {
    int stars = 0;
    while (stars < game_data::kStarCount && player->Position().x >= AdventureTrackEnd::GetByID(stars).Position().x)
        ++stars;
    return stars;
}

bool GameManager::IsNewRecord() const {
    const int best = Prefs::GetInt(keys::BestDistance(SelectedLevel()));
    const float current = player->Position().x;
    Log::Info("best: {}", best);
    Log::Info("current: {}", current);
    // Equalling the best is not a record.
    return current > static_cast<float>(best);
}

void GameManager::OnCarCreated(GhostRecorder& recorder) {
    player = CarController::Instance->object();
    mode_->OnCarCreated(recorder);
}

void GameManager::OnFinishLineReached(const Player& racer) {
    if (!racer.IsLocalPlayer()) return Log::Info("GameManager: opponent finished: {}", racer.DisplayName());
    Log::Info("GameManager: player finished");
    // Taken at the line, because the car rolls on and the result is reported when it has stopped.
    stars_at_finish_ = StarsByDistance();
    if (SmoothFollow2D::Instance) SmoothFollow2D::Instance->Freeze = true;
    EndGame();
}

void GameManager::OnCarCrashed(CarController& /*car*/) {
    Log::Info("GameManager: player crashed");
    SoundManager::Instance->play_crash_music();
    EndGame();
}

void GameManager::OnCarFuelEmpty(CarController& /*car*/) {
    Log::Info("GameManager: player fuel empty");
    EndGame();
}

// Reports the failure at once, whereas a crash or an empty tank waits for the car to stop.
void GameManager::OnTimeUp(CarController& car) {
    Log::Info("GameManager: player time up");
    game_controller::game_over_failed("time up", car.Position().x, StarsByDistance());
    EndGame();
}

void GameManager::OnCarStoppedAfterFinish(CarController& car) {
    Log::Info("GameManager: player stopped (win)");
    // The car may have rolled back behind the marker that it passed.
    const int stars = std::max(stars_at_finish_, StarsByDistance());
    game_controller::game_over_success(car.Position().x, stars);
    if (ActiveGameMode() == GameMode::Adventure) {
        // The larger number is kept, so a weaker run cannot take stars away: two stars now against
        // a stored three leave three.
        SetLevelStars(SelectedLevel(), std::max(stars, GetLevelStars(SelectedLevel())));
    }
    if (!is_fist_time_win()) set_is_fist_time_win(true);
    AfterCarStopped();
}

void GameManager::OnCarStoppedAfterCrash(CarController& car) {
    Log::Info("GameManager: player stopped (crashed)");
    game_controller::game_over_failed("driver down", car.Position().x, StarsByDistance());
    AfterCarStopped();
}

void GameManager::OnCarStoppedAfterFuelEmpty(CarController& car) {
    Log::Info("GameManager: player stopped (fuel empty)");
    game_controller::game_over_failed("out of fuel", car.Position().x, StarsByDistance());
    AfterCarStopped();
}

void GameManager::EndGame() {
    Log::Info("GameManager: end game");
    mode_->OnGameEnded();
}

// The mode goes first because the Adventure compares the run with the stored best, which the save
// below may change.
void GameManager::AfterCarStopped() {
    Log::Info("GameManager: after car stopped");
    mode_->AfterCarStopped();
    game_play_controller::save_best_distance();
    Ghost::StopAll();
}

// The flag is set before the wait, so the camera is already released from following when it is
// moved. The move changes x alone and leaves the camera's height and depth as they were.
Sequence GameManager::moveCenterCameraForScreenshot(bool isWin) {
    IsMoveCarCenter = true;
    const Ref<CarController> car = CarController::Instance;
    co_await Seconds(isWin ? 3 : 1.5);
    Object& camera = Scenes::Find<Camera>()->object();
    camera.SetPosition({car->Position().x, camera.Position().y, camera.Position().z});
}

}  // namespace zentrail
