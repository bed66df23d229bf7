/*
 * Decides frame by frame whether online play can be offered, and shows the panels, an error or the
 * wait sign. RunGate walks its conditions in order and stops at the first that fails. The Await
 * methods start the missing step and leave its outcome for a later frame to find. SwitchPanel
 * works apart from this and picks a panel even while a message is up.
 */
#include "online/screens/championship_screen.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "foundation/keys.h"
#include "online/account/user_manager.h"
#include "online/api/api.h"
#include "race/game_manager.h"
#include "services/ads/ad_manager.h"

namespace zentrail {
namespace {

constexpr std::string_view kVersionAsset = "AppVersion.txt";
constexpr double kSecondsBetweenAttempts = 2;

}  // namespace

// Each frame spent running pushes the due time on, so the pause counts from the end. A request
// last seen running at 13.0 is due again at 15.0; the first is due at once, as due_at_ starts at
// 0.
bool ChampionshipScreen::Retry::IsDue(bool is_running) {
    if (!is_running && Time::RealNow() < due_at_) return false;
    due_at_ = Time::RealNow() + kSecondsBetweenAttempts;
    return !is_running;
}

void ChampionshipScreen::ParseAppVersion() {
    if (!Assets::Exists(kVersionAsset)) return Log::Error("App version asset not found!");
    const std::string text = Assets::Read(kVersionAsset);
    const std::optional<int> version = ParseInt(Trim(text));
    // Unreadable text counts as version 0, whereas a missing asset leaves AppVersion as it was.
    AppVersion = version.value_or(0);
    if (!version) return Log::Error("Could not parse app version: {}", text);
    Log::Info("Current app version: {}", *version);
}

void ChampionshipScreen::SwitchPanel(Ref<Object> panel) {
    for (const Ref<Object>& other : {mainPanel, careerPanel, lastManStandingPanel, timeTrialPanel}) {
        other->SetActive(other == panel);
    }
    activePanel = panel;
}

void ChampionshipScreen::Back() {
    GameManager::IsCareer = false;
    GameManager::ChangeRaceMode(nullptr, nullptr);
    SwitchPanel(mainPanel);
}

void ChampionshipScreen::OnEnable() {
    Instance = this;
    ParseAppVersion();
    RunGate();
    Prefs::SetInt(keys::kChampPointerShown, 1);
    ShowPanelOfMode();
}

void ChampionshipScreen::ShowPanelOfMode() {
    // The career is asked about first, since it outranks whatever mode is active. A mode that
    // matches none of the tests below leaves the panels untouched.
    if (GameManager::IsCareer) return SwitchPanel(careerPanel);
    const GameMode mode = GameManager::ActiveGameMode();
    if (mode == GameMode::LastManStanding) SwitchPanel(lastManStandingPanel);
    if (mode == GameMode::TimeTrial) SwitchPanel(timeTrialPanel);
    if (mode == GameMode::None) SwitchPanel(mainPanel);
}

void ChampionshipScreen::RunGate() {
    // The outer test is for an unset function, which would throw if called.
    if (*ServerHasFailed && (*ServerHasFailed)()) return ShowError(serverFailedMessage);
    if (API::Instance && !API::Instance->IsReachable()) return ShowError(noInternetMessage);
    if (!API::IsInitialized) return AwaitCredentials();
    // The least version is compared after the configuration has arrived; until then the player
    // waits and is not told to update.
    if (!AdManager::Instance->MediationData()) return AwaitConfiguration();
    if (AppVersion < AdManager::Instance->MediationAppVersion()) return ShowError(wrongAppVersionMessage);
    if (!UserManager::IsLoggedIn() || UserManager::LoginInProgress) return AwaitLogin();
    if (!API::Instance) return Log::Error("API Instance is null!");
    ShowOnly(panelParent);
}

void ChampionshipScreen::ShowOnly(const Ref<Object>& part) const {
    for (const Ref<Object>& other : {panelParent, errorMessage, waitMessage}) other->SetActive(other == part);
}

void ChampionshipScreen::ShowError(std::string_view message) const {
    errorMessageText->text = message;
    ShowOnly(errorMessage);
}

void ChampionshipScreen::AwaitCredentials() const {
    if (API::Instance) API::Instance->Start();
    ShowOnly(waitMessage);
}

void ChampionshipScreen::AwaitConfiguration() {
    AdManager& ads = *AdManager::Instance;
    if (configuration_retry_.IsDue(ads.IsFetching())) ads.GetMediationInfo();
    ShowOnly(waitMessage);
}

void ChampionshipScreen::AwaitLogin() {
    // A missing UserManager is tested first, so it does not use up an attempt.
    if (UserManager::Instance && login_retry_.IsDue(UserManager::LoginInProgress)) UserManager::Instance->Login();
    ShowOnly(waitMessage);
}

}  // namespace zentrail
