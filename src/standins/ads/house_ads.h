#pragma once

#include <functional>
#include <string>

#include "engine/core/static.h"
#include "engine/scene/object.h"
#include "services/ads/ad_sdks.h"

namespace zentrail {

/// The one ad network that there is here. It shows cards about the game's own cars and tracks, and speaks to nobody.
class HouseAds : public Component {
public:
    static constexpr float kVideoSeconds = 5;
    static constexpr int kVideoReward = 1500;

    /// While set, every load fails.
    static inline Static<bool> out_of_stock;

    /// Made when it is first needed.
    static HouseAds& Get();

    /// Answers in the next frame, if `asker` is still there then.
    void Load(const Tracked& asker, std::function<void(bool succeeded)> answer);

    /// Covers the screen until the player closes the ad; `watched` tells whether a video ran to its end.
    void Show(AdKind kind, const Tracked& asker, std::function<void(bool watched)> closed);

    Object& ShowBanner();

private:
    static inline Ref<HouseAds> instance_;

    static Sequence Answer(Ref<const Tracked> asker, std::function<void(bool)> answer);
    Sequence Play(AdKind kind, Ref<const Tracked> asker, std::function<void(bool)> closed);
};

/// Room for one full-screen ad of the house network, with what happens to it as events.
class HouseSlot : public AdmobSdk::Ad, public Tracked {
public:
    explicit HouseSlot(AdKind kind) : kind_(kind) {}

    void Load() override;
    bool IsLoaded() const override { return is_loaded_; }
    void Show() override;

private:
    AdKind kind_;
    bool is_loaded_ = false;
};

/// A banner of the house network.
class HouseBanner : public AdmobSdk::Banner, public Tracked {
public:
    HouseBanner(AdmobSdk::BannerSize size, AdmobSdk::Position position) : size_(size), position_(position) {}
    ~HouseBanner() override;

    void Load() override;
    void Show() override;
    void SetPosition(AdmobSdk::Position position) override;

private:
    AdmobSdk::BannerSize size_;
    AdmobSdk::Position position_;
    Ref<Object> view_;
};

}  // namespace zentrail
