/*
 * Runs the steps common to the online result panels and holds the drawing helpers of the boards
 * that list racers. OnEnable shows track and stars, lets the mode's Fill draw the rest and return
 * a Prize, then pays it. In a career race it finally passes the stars, the time and the car's
 * looks to the career. Prizes are looked up by row name, and an unknown name pays nothing.
 */
#include "online/screens/result_board.h"

#include "engine/ui/text.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/prefab_paths.h"
#include "foundation/wallet/shop_gui.h"
#include "meta/customization/customization.h"
#include "meta/customization/customizer.h"
#include "meta/garage/vehicle_selector.h"
#include "meta/home/home_manager.h"
#include "meta/tracks/level.h"
#include "meta/wallet/money_handler.h"
#include "meta/widgets/star_row.h"
#include "online/modes/online_mode_manager.h"
#include "online/screens/career_screen.h"
#include "online/screens/result_display.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"
#include "race/screens/racing_controller.h"

namespace zentrail {

Prize Prize::Named(const std::string& row) {
    const MoneyHandler::Effect* effect = MoneyHandler::GetEffect(row);
    return effect != nullptr ? Prize{effect->coinAmount, effect->experience} : Prize();
}

void ResultBoard::OnEnable() {
    // A board whose mode is not the active one switches itself off before it pays anything.
    if (GameManager::ActiveGameMode() != mode_) return object().SetActive(false);

    // The reference cast throws if the active manager is not an online one.
    const auto& mode = dynamic_cast<const OnlineModeManager&>(**GameManager::ActiveManager);
    const int stars = mode.EarnedStars();
    ShowTrack();
    ShowStars(stars, starImages, goldStar, silverStar);
    celebration->SetActive(stars == OnlineModeManager::kMostStars);
    // Fill has to come first, as it returns the amount that Pay books and displays.
    Pay(Fill(mode));
    if (!GameManager::IsCareer) return;
    CareerScreen::OnCareerLevelFinished(
        GameModeManager::CareerIndex, stars, CarController::Instance->ReachedFinishLine(), mode.RecordingTime(),
        Customization::SelectedCar, Customization::SelectedPaint, Customization::SelectedWheel);
}

void ResultBoard::ShowTrack() const {
    const MapList::Map& track = mapList->GetMap(GameManager::SelectedLevel());
    mapNameText->text = track.Name();
    mapPreview->sprite = track.Sprite();
}

void ResultBoard::Pay(const Prize& prize) const {
    MoneyHandler::AddMoney(0, prize.coins, prize.experience);
    collectedCoinText->text = std::to_string(shop_GUI::Instance->guiCoins);
    collectedExpText->text = std::to_string(shop_GUI::Instance->guiExp);
    rewardCoinText->text = std::to_string(prize.coins);
    rewardExpText->text = std::to_string(prize.experience);
}

void ResultBoard::GarageButton() {
    HomeManager::ShowInterstitial = true;
    racing_controller::Garage();
}

std::string ResultBoard::TimeOf(const Player& racer) {
    return TimeOrDnf(racer.RecordingTime(), racer.ReachedFinishLine());
}

std::string ResultBoard::TrackName(int section) { return fmt::format("Track {}", section + 1); }

// For kind LMSPlace and place 2 the row is LMSPlace2. The test concerns the player's own car, so a
// place held without finishing earns nothing.
Prize ResultBoard::PlacePrize(const std::string& kind, int place) {
    return CarController::Instance->ReachedFinishLine() ? Prize::Named(kind + std::to_string(place)) : Prize();
}

void StandingsBoard::ShowPage(const Ref<Object>& page) {
    panel1->SetActive(page == panel1);
    panel2->SetActive(page == panel2);
}

void StandingsBoard::ShowStandings(const std::vector<Standing>& standings) {
    ShowPage(panel1);
    // The bands set the count: with six bands and four standings the last two are hidden, while
    // standings beyond the last band are not listed.
    for (std::size_t row = 0; row < bands.size(); ++row) {
        bands[row]->object().SetActive(row < standings.size());
        if (row >= standings.size()) continue;

        const auto& [racer, result] = standings[row];
        placeTexts[row]->text = fmt::format("{}. {}", row + 1, racer->DisplayName());
        timeTexts[row]->text = result;
        placeTexts[row]->color = timeTexts[row]->color = racer->IsLocalPlayer() ? playerTextColor : normalTextColor;
        if (racer->IsLocalPlayer()) bands[row]->color = playerBandColor;
    }
}

void StandingsBoard::ShowCar(Object& holder, int car, int paint, int wheel) {
    Object& picture = Scenes::Instantiate(resources_controller_v1::load_prefab(prefabs::CarThumbnail(car)), &holder);
    // The offset is added to the position that the prefab brings along, not put in its place.
    picture.SetLocalPosition(picture.LocalPosition().xy() + carOffset);
    picture.SetScale(carSize);
    picture.Get<Customizer>().Initialize(car, paint, wheel);
}

void StandingsBoard::ShowOwnCar(Object& holder) {
    const int car = vehicle_selector::SelectedCarIngame;
    // A negative car number draws nothing and leaves the holder as it is.
    if (car >= 0) ShowCar(holder, car, Customization::SelectedPaint, Customization::SelectedWheel);
}

}  // namespace zentrail
