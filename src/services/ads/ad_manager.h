#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "services/ads/ad_settings.h"
#include "services/ads/mediator.h"

namespace zentrail {

class AdmobBanner;

/// The persistent ad mediation: it fetches its configuration, keeps one adapter for each network named there, paces the
/// interstitials, holds the game still under an ad, and pays out what the videos earn.
class AdManager : public Component, public AdSettings {
public:
    static constexpr TimeSpan minUpdateInterval = TimeSpan::FromMinutes(45);
    static constexpr float retryInterval = 5;

    static inline Ref<AdManager> Instance;

    /// Covers the screen while an ad shows.
    Ref<Object> shroud;

    /// With the coins earned in one frame.
    Event<int> OnRewardEarnedEvent;
    Event<> OnAdsEnabled, OnAdsDisabled, OnAdsReady;

    static bool AdsEnabled() { return Instance && Instance->adsEnabled; }
    static void SetAdsEnabled(bool enabled);
    static bool AdsReady() { return AdsEnabled() && Instance->MediationData() != nullptr; }
    static std::string CreateURL(std::string_view part1, std::string_view part2);

    bool CanShowInterstitial() const { return adsEnabled && IsInterstitialTimeUp() && !interstitials_.empty(); }
    bool CanShowRewarded() const { return adsEnabled && !rewardedAds_.empty(); }

    /// Each does nothing unless such an ad can be shown.
    void ShowInterstitial();
    void ShowRewarded();

    bool IsShowingAd() const { return isShowingAd_; }
    bool IsShowingShroud() const { return shroud && shroud->IsActive(); }
    bool IsInterstitialTimeUp() const { return interstitialTimeLeft_ <= 0; }
    float InterstitialTimeLeft() const { return interstitialTimeLeft_; }
    void ResetInterstitialTime();

    /// Null until a first configuration has arrived.
    const zentrail::MediationData* MediationData() const { return mediationData_ ? &*mediationData_ : nullptr; }
    int MediationAppVersion() const { return mediationData_ ? mediationData_->app_version : 0; }
    bool IsFetching() const { return static_cast<bool>(mediationInfoRoutine_); }
    void GetMediationInfo();
    void OnMediationInfoRecieved(long responseCode, const std::string& response);
    void ClearMediationInfo();

    /// For the adapters, whose reports are only noted here and acted on in the frame step.
    bool IsValidMediator(const Mediator& mediator) const;
    void OnInterstitialLoaded(Mediator& mediator) { NoteLoaded(interstitials_, mediator); }
    void OnRewardedLoaded(Mediator& mediator) { NoteLoaded(rewardedAds_, mediator); }
    void EarnReward(Mediator& mediator, int amount);
    void OnAdShowing(Mediator& mediator);
    void OnAdClosing(Mediator& mediator);
    void QueueRoutine(Sequence routine) { queuedRoutines_.push_back(std::move(routine)); }

    void RegisterBanner(AdmobBanner& banner);
    void UnregisterBanner(AdmobBanner& banner);
    bool BannerExists() const { return !banners_.empty(); }

private:
    struct Reward {
        std::shared_ptr<Mediator> mediator;
        int amount = 0;
    };

    /// The adapters that have an ad of one kind loaded and not yet shown.
    using Loaded = std::vector<Mediator*>;

    void OnCreate() override;
    void OnFocus(bool has_focus) override;
    void OnFrame() override;

    Sequence GetMediationInfoRoutine(std::string url);
    void ApplyConfiguration(const zentrail::MediationData& data);
    void CreateMediators(const zentrail::MediationData& data);
    void DiscardMediators();
    void NoteLoaded(Loaded& loaded, Mediator& mediator);
    void ShowFirstLoaded(AdKind kind, Loaded& loaded, const std::vector<std::string>& waterfall);
    void Unpause();
    void PayRewards();
    void OnSceneLoaded();

    Ref<Routine> mediationInfoRoutine_;
    std::optional<zentrail::MediationData> mediationData_;
    DateTime lastMediationUpdate_ = DateTime::From({.year = 2000});

    std::vector<std::shared_ptr<Mediator>> mediators_;
    Loaded interstitials_;
    Loaded rewardedAds_;
    float interstitialTimeLeft_ = 0;

    /// Keeps the adapter of the ad on screen alive through a new configuration, so that its close and reward arrive.
    std::shared_ptr<Mediator> on_screen_;
    bool isShowingAd_ = false;
    bool handleUnpause_ = false;

    std::vector<Sequence> queuedRoutines_;
    std::vector<Reward> rewards_;
    std::vector<Ref<AdmobBanner>> banners_;
};

}  // namespace zentrail
