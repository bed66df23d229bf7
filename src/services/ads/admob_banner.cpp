/*
 * Manages one banner placement. `OnStart` registers it with the manager, which calls `Initialize`
 * with a unit id once a configuration is there, and that requests the ad. A loaded ad is shown, a
 * failed one is requested again after a wait. Turning banners or ads off destroys the ad but keeps
 * the placement registered.
 */
#include "services/ads/admob_banner.h"

#include "services/ads/ad_manager.h"

namespace zentrail {

void AdmobBanner::SetBannersEnabled(bool enabled) {
    // Listeners are called only on a real change, with the new value already stored.
    if (std::exchange(*bannersEnabled_, enabled) != enabled) (*OnBannerStateChanged)(enabled);
}

AdmobSdk::Position AdmobBanner::ConvertPosition(BannerPosition position) {
    using enum AdmobSdk::Position;
    // Indexed by the enumerator's number, so the entries must keep the order of `BannerPosition`.
    // Number 0 gives `Bottom`, 4 gives `Top`, and anything past the end also gives `Top`.
    constexpr AdmobSdk::Position kByPosition[] = {Bottom, BottomLeft, BottomRight, Center, Top, TopLeft, TopRight};
    const auto index = static_cast<std::size_t>(position);
    return index < std::size(kByPosition) ? kByPosition[index] : Top;
}

std::optional<AdmobSdk::BannerSize> AdmobBanner::GetAdSize(BannerType type) {
    if (type == BannerType::Smart) return AdmobSdk::BannerSize::Smart;
    if (type == BannerType::Small) return AdmobSdk::BannerSize::Standard;
    // `RequestBanner` unwraps the result with `value()`, which throws on this, so a placement must
    // be `Smart` or `Small`.
    return std::nullopt;
}

void AdmobBanner::OnStart() {
    // Persistent placements are told apart by object name. A newcomer with a known name, such as
    // the same one in a reloaded scene, removes itself before it subscribes to anything.
    if (singletonBanners_->contains(object().name)) {
        object().Destroy();
        return;
    }
    if (dontDestroyOnLoad) {
        singletonBanners_->insert(object().name);
        object().KeepAcrossScenes();
    }
    OnBannerStateChanged->Add(*this, &AdmobBanner::ChangeBannerState);
    AdManager::Instance->OnAdsDisabled.Add(*this, &AdmobBanner::DestroyBanner);
    // Comes last because registration may initialize the banner and request its ad immediately.
    AdManager::Instance->RegisterBanner(*this);
}

void AdmobBanner::OnDisable() {
    DestroyBanner();
    OnBannerStateChanged->Remove(*this);
    // The manager may already be gone when this placement is disabled.
    if (AdManager::Instance) AdManager::Instance->UnregisterBanner(*this);
}

void AdmobBanner::SetPosition(BannerPosition position) {
    // The position is remembered even with no ad present, and the next request uses it.
    if (std::exchange(adPosition, position) != position && banner_) banner_->SetPosition(ConvertPosition(position));
}

void AdmobBanner::Initialize(const std::string& id) {
    bannerID_ = id;
    LogAds("Admob banner initialized!");
    RequestBanner();
}

void AdmobBanner::RequestBanner() {
    if (!android || !BannersEnabled()) return;
    if (IsDoomed()) return LogAdFault("Trying to load admob banner but its object is missing!");
    if (!IsActiveAndEnabled()) return LogAdFault("Trying to load admob banner but its object is disabled!");
    if (bannerID_.empty()) return LogAdFault("Trying to load admob banner but the id is not set!");

    LogAdDetail("Requesting Admob banner...");
    // The old ad goes first; otherwise it would live until the assignment below, and two would
    // exist for a moment.
    DestroyBanner();
    banner_ =
        AdSdks::Installed().admob->CreateBanner(bannerID_, GetAdSize(adSize).value(), ConvertPosition(adPosition));
    // Subscribed before `Load`, so that no result can be missed.
    banner_->loaded.Add(*this, &AdmobBanner::OnLoaded);
    banner_->failed.Add(*this, &AdmobBanner::OnFailed);
    banner_->Load();
}

void AdmobBanner::DestroyBanner() {
    if (!banner_) return;
    banner_.reset();
    LogAdDetail("Banner destroyed");
}

void AdmobBanner::OnLoaded() {
    // Banners may have been switched off while the ad was loading.
    if (!BannersEnabled()) return DestroyBanner();
    LogAdDetail("Showing Admob banner...");
    banner_->Show();
}

void AdmobBanner::OnFailed(const std::string& message) {
    LogAdFault("Admob banner failed to load: {}", message);
    // The manager starts the routine in its next frame step, so the wait belongs to the manager
    // and not to this placement.
    if (BannersEnabled()) AdManager::Instance->QueueRoutine(RetryLater(this));
}

Sequence AdmobBanner::RetryLater(Ref<AdmobBanner> placement) {
    co_await RealSeconds(AdManager::retryInterval);
    // The placement may have been destroyed during the five seconds, so the routine holds a `Ref`
    // and tests it. `RequestBanner` then repeats its own checks.
    if (placement) placement->RequestBanner();
}

void AdmobBanner::ChangeBannerState(bool state) {
    // Switching banners on has no effect while ads as a whole are off, and an ad that already
    // exists is not requested again.
    if (!state || !AdManager::AdsEnabled()) {
        DestroyBanner();
    } else if (!banner_) {
        RequestBanner();
    }
}

}  // namespace zentrail
