#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/scene/object.h"
#include "services/ads/ad_sdks.h"

namespace zentrail {

/// Marks where the scene that carries it shows a banner.
class AdmobBanner : public Component {
public:
    enum class BannerType { Small, Smart };
    enum class BannerPosition { Bottom, BottomLeft, BottomRight, Center, Top, TopLeft, TopRight };

    static inline Static<Event<bool>> OnBannerStateChanged;

    BannerType adSize = BannerType::Smart;
    BannerPosition adPosition = BannerPosition::Top;

    /// The placement outlives scene loads, and only one of its object's name exists.
    bool dontDestroyOnLoad = false;
    bool ios = true;
    bool android = true;

    /// The switch with which a screen takes all banners away while it shows.
    static bool BannersEnabled() { return bannersEnabled_; }
    static void SetBannersEnabled(bool enabled);

    static AdmobSdk::Position ConvertPosition(BannerPosition position);
    static std::optional<AdmobSdk::BannerSize> GetAdSize(BannerType type);

    BannerPosition Position() const { return adPosition; }
    void SetPosition(BannerPosition position);
    bool IsPersistent() const { return dontDestroyOnLoad; }

    void Initialize(const std::string& id);
    void DestroyBanner();

private:
    static inline Static<bool> bannersEnabled_{true};
    static inline Static<std::set<std::string>> singletonBanners_;

    static Sequence RetryLater(Ref<AdmobBanner> placement);

    void OnStart() override;
    void OnDisable() override;

    void RequestBanner();
    void OnLoaded();
    void OnFailed(const std::string& message);
    void ChangeBannerState(bool state);

    std::unique_ptr<AdmobSdk::Banner> banner_;
    std::string bannerID_;
};

}  // namespace zentrail
