/*
 * Puts three differently shaped ad interfaces over the same house ads. The first hands each caller
 * a slot or banner of its own, so loads and events pass directly between the two. The other two
 * own a slot for each kind, pass loads and shows down to it, and in their constructors subscribe
 * to its events, which they turn into text messages for a named scene object or into callbacks.
 * Unit ids, keys and locations play no part.
 */
#include "standins/ads/house_sdks.h"

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "services/ads/app_lovin_mediator.h"
#include "standins/ads/house_ads.h"

namespace zentrail {
namespace {

/// One slot of each kind, for a network that keeps its ads to itself.
struct Slots {
    HouseSlot interstitial{AdKind::Interstitial};
    HouseSlot video{AdKind::Rewarded};

    // Any kind but Rewarded falls to the interstitial slot.
    HouseSlot& operator[](AdKind kind) { return kind == AdKind::Rewarded ? video : interstitial; }
    bool IsLoaded(AdKind kind) const { return (kind == AdKind::Rewarded ? video : interstitial).IsLoaded(); }
};

class HouseAdmob : public AdmobSdk {
    void Start(const std::string& /*app_id*/) override {}

    std::unique_ptr<Ad> CreateAd(AdKind kind, const std::string& /*unit_id*/) override {
        return std::make_unique<HouseSlot>(kind);
    }

    std::unique_ptr<Banner> CreateBanner(const std::string& /*unit_id*/, BannerSize size, Position position) override {
        return std::make_unique<HouseBanner>(size, position);
    }
};

class HouseAppLovin : public AppLovinSdk {
public:
    // The handlers capture `this`, so the object must stay where it was made.
    HouseAppLovin() {
        slots_.interstitial.loaded.Add([this] { Tell("LOADEDINTER"); });
        slots_.interstitial.failed.Add([this](const std::string&) { Tell("LOADINTERFAILED"); });
        slots_.interstitial.closed.Add([this] { Tell("HIDDENINTER"); });
        slots_.video.loaded.Add([this] { Tell("LOADEDREWARDED"); });
        slots_.video.failed.Add([this](const std::string&) { Tell("LOADREWARDEDFAILED"); });
        // A reward of 1500 goes out as "REWARDAPPROVEDINFO|1500.0|Coins".
        slots_.video.earned.Add([this](double coins) { Tell(fmt::format("REWARDAPPROVEDINFO|{:.1f}|Coins", coins)); });
        slots_.video.closed.Add([this] { Tell("HIDDENREWARDED"); });
    }

private:
    void Start(const std::string& /*sdk_key*/) override {}
    void SetListener(const std::string& object_name) override { listener_name_ = object_name; }
    void Load(AdKind kind) override { slots_[kind].Load(); }
    bool IsLoaded(AdKind kind) const override { return slots_.IsLoaded(kind); }
    void Show(AdKind kind) override { slots_[kind].Show(); }

    // Looks the listener up anew for each message, so it may appear or vanish in between; a
    // message that finds nobody is dropped.
    void Tell(std::string_view text) const {
        const Object* listener = Scenes::FindByName(listener_name_);
        if (listener != nullptr) listener->Get<AppLovinEvents>().onAppLovinEventReceived(text);
    }

    Slots slots_;
    std::string listener_name_;
};

class HouseChartboost : public ChartboostSdk {
public:
    HouseChartboost() {
        // Passed by reference, so that what is assigned to these callbacks after construction is
        // still called; a copy would keep their present state.
        slots_.interstitial.loaded.Add(std::cref(interstitial_cached));
        slots_.interstitial.failed.Add(std::cref(interstitial_failed));
        slots_.interstitial.closed.Add(std::cref(interstitial_closed));
        slots_.video.loaded.Add(std::cref(video_cached));
        slots_.video.failed.Add(std::cref(video_failed));
        slots_.video.earned.Add([this](double coins) {
            was_watched_ = true;
            video_completed(static_cast<int>(coins));
        });
        // Relies on `earned` coming before `closed`. Reading the flag also clears it, so a video
        // broken off after a watched one still counts as dismissed.
        slots_.video.closed.Add([this] { std::exchange(was_watched_, false) ? video_closed() : video_dismissed(); });
    }

private:
    void Start() override {}
    void Cache(AdKind kind, const std::string& /*location*/) override { slots_[kind].Load(); }
    bool IsCached(AdKind kind, const std::string& /*location*/) const override { return slots_.IsLoaded(kind); }
    void Show(AdKind kind, const std::string& /*location*/) override { slots_[kind].Show(); }

    Slots slots_;
    bool was_watched_ = false;
};

}  // namespace

AdSdks HouseSdks() {
    return {std::make_unique<HouseAdmob>(), std::make_unique<HouseAppLovin>(), std::make_unique<HouseChartboost>()};
}

}  // namespace zentrail
