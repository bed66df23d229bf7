/*
 * Declares the mediator that keeps an id and an owned ad object per ad kind, and supplies the
 * request, check and show steps that the base class drives.
 */
#pragma once

#include "services/ads/mediator.h"

namespace zentrail {

/// The adapter of the network that hands out one object for each ad.
class AdmobMediator : public Mediator {
public:
    static constexpr auto provider = "admob";

    AdmobMediator() : Mediator("Admob") {}

    void Initialize(const std::string& appID, const std::string& interstitialID, const std::string& rewardedID,
                    bool interstitialEnabled, bool rewardedEnabled);

    std::string_view Provider() const override { return provider; }

private:
    struct Unit {
        std::string id;
        // Null until the first request that gets past the id check, so IsLoaded tests it before
        // use.
        std::unique_ptr<AdmobSdk::Ad> ad;
    };

    void Request(AdKind kind) override;
    bool IsLoaded(AdKind kind) const override;
    void Show(AdKind kind) override;

    std::unique_ptr<AdmobSdk::Ad> CreateAd(AdKind kind, const std::string& unit_id);

    Unit interstitial_;
    Unit rewarded_;
};

}  // namespace zentrail
