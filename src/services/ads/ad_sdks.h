#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/static.h"

// What the mediation needs of the three ad networks. All their callbacks come on the main thread, and never from
// within the call that caused them.
namespace zentrail {

enum class AdKind { Interstitial, Rewarded };

class AdmobSdk {
public:
    enum class BannerSize { Standard, Smart };
    enum Position { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

    /// An interstitial or a rewarded video.
    struct Ad {
        Event<> loaded, closed;
        Event<std::string> failed;
        Event<double> earned;

        virtual ~Ad() = default;
        virtual void Load() = 0;
        virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
    };

    /// Leaves the screen when it is destroyed.
    struct Banner {
        Event<> loaded;
        Event<std::string> failed;

        virtual ~Banner() = default;
        virtual void Load() = 0;
        virtual void Show() = 0;
        virtual void SetPosition(Position position) = 0;
    };

    virtual ~AdmobSdk() = default;
    virtual void Start(const std::string& app_id) = 0;
    virtual std::unique_ptr<Ad> CreateAd(AdKind kind, const std::string& unit_id) = 0;
    virtual std::unique_ptr<Banner> CreateBanner(const std::string& unit_id, BannerSize size, Position position) = 0;
};

/// Reports through event texts to the `AppLovinEvents` on the object that it was told the name of.
class AppLovinSdk {
public:
    virtual ~AppLovinSdk() = default;
    virtual void Start(const std::string& sdk_key) = 0;
    virtual void SetListener(const std::string& object_name) = 0;
    virtual void Load(AdKind kind) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    virtual void Show(AdKind kind) = 0;
};

/// Reports through events that serve the whole app.
class ChartboostSdk {
public:
    static constexpr auto kDefaultLocation = "Default";

    Event<> interstitial_cached, interstitial_closed, video_cached, video_closed, video_dismissed;

    /// With the name of the kind of error.
    Event<std::string> interstitial_failed, video_failed;
    Event<int> video_completed;

    virtual ~ChartboostSdk() = default;

    /// Does nothing when the network is already running.
    virtual void Start() = 0;
    virtual void Cache(AdKind kind, const std::string& location) = 0;
    virtual bool IsCached(AdKind kind, const std::string& location) const = 0;
    virtual void Show(AdKind kind, const std::string& location) = 0;
};

/// The networks of this run, which the app installs before the first scene.
struct AdSdks {
    std::unique_ptr<AdmobSdk> admob;
    std::unique_ptr<AppLovinSdk> applovin;
    std::unique_ptr<ChartboostSdk> chartboost;

    static AdSdks& Installed() {
        static Static<AdSdks> installed;
        return installed;
    }
};

}  // namespace zentrail
