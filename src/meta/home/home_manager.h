#pragma once

#include <string_view>

#include "engine/core/static.h"
#include "engine/scene/object.h"
#include "meta/home/ui_helper.h"

namespace zentrail {

/// The hub of the home screen: every change of panel goes through it, and it does the screen's start-up duties.
class HomeManager : public Component {
public:
    /// The store's sections: that of the daily reward, and the two that a player is sent to who is short of money.
    static constexpr int kDailySection = 1;
    static constexpr int kOffersSection = 2;
    static constexpr int kCoinPacksSection = 3;

    static inline Ref<HomeManager> Instance;
    static inline Ref<HomeManager>& _homeManager = Instance;

    /// Set before the home scene is loaded, to ask for one interstitial ad on its first frame.
    static inline Static<bool> ShowInterstitial;

    Ref<Object> mapPanel, championshipPanel, vehiclePanel, upgradeCarPanel, IAPPanel, rank_panel;

    /// Hides the six panels and the experience popup; the highlighted tab stays.
    void CloseAll();

    void OpenMapPanel();
    void OpenChampionshipPanel();
    void OpenVehiclePanel();
    void OpenUpgradeVehiclePanel();
    void OpenLevelPanel();
    void OpenRank_panel();

    /// Opens the store, with the back button leading to `place_refer`.
    void OpenIAP(std::string_view analytics_refer, ui_helper::PLACE place_refer, bool is_gold = false);

    /// The same, and has the store scroll to one of its sections.
    void OpenStoreAt(int section, std::string_view analytics_refer, ui_helper::PLACE place_refer);
    void CloseIAP() { IAPPanel->SetActive(false); }
    void PlayReward() { CloseIAP(); }
    void SettingPanel();

    /// Takes or adds coins without looking at the balance.
    static void ChangeCoin(int value);
    static void AddCoin(int value);
    static void sound_click();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Closes everything and shows the panel under its tab.
    void SwitchTo(Object& panel, const Ref<Object>& tab, ui_helper::PLACE back_to);

    /// Doubles the upgrade levels of a save from the time when there were ten, once.
    void Update128() const;
};

}  // namespace zentrail
