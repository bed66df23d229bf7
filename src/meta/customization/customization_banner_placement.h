#pragma once

#include "services/ads/admob_banner.h"

namespace zentrail {

/// Moves the banner while its own object, the paint shop, is shown.
class CustomizationBannerPlacement : public Component {
public:
    /// May be unset.
    Ref<AdmobBanner> banner;
    AdmobBanner::BannerPosition activePosition = AdmobBanner::BannerPosition::Top;
    AdmobBanner::BannerPosition defaultPosition = AdmobBanner::BannerPosition::Top;

private:
    void OnEnable() override {
        if (!banner) return;
        defaultPosition = banner->Position();
        banner->SetPosition(activePosition);
    }

    void OnDisable() override {
        if (banner) banner->SetPosition(defaultPosition);
    }
};

}  // namespace zentrail
