#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/scene/object.h"
#include "meta/store/iap_manager.h"

namespace zentrail {

class PurchaseFinishedPanel;
class ScrollView;
class ShopSideButton;
class Text;

/// The store: a list of four sections that scrolls itself to the one asked for, sells coin packs and plays videos.
class StoreMenu : public Component {
public:
    /// The texts of one coin pack.
    struct IngameItem {
        Ref<Text> rewardText, priceText;
    };

    struct VideoItem {
        Ref<Text> rewardText;
    };

    static constexpr int kSectionCount = 4;

    /// Empty until the store has been opened in this scene.
    static inline Ref<StoreMenu> Instance;

    /// The section to scroll to when the store next opens, and whether to hold still for a moment first.
    static inline Static<int> AutoScrollTarget;
    static inline Static<bool> AutoScrollWait;

    /// Bought, and not yet paid or shown.
    static inline Static<std::deque<IAPManager::SKUDescriptor>> pendingPurchases;

    Ref<Object> scrollFieldGO;
    Ref<ScrollView> scrollField;

    /// Positions run from 1 at the top of the list to 0 at its end; the speed is in those a second.
    float scrollSpeed = 2;
    std::array<float, kSectionCount> scrollPositions{};
    std::array<Ref<ShopSideButton>, kSectionCount> sideButtons;

    IngameItem item0, item1, item2;
    Ref<Object> waitMessage, noInternetMessage, notEnoughGoldGO;
    Ref<PurchaseFinishedPanel> finishPanel;
    bool isAutoScrolling = false;

    static bool IsShowing() { return Instance && Instance->object().IsActiveInHierarchy(); }
    static void AddPendingPurchase(const IAPManager::SKUDescriptor& row) { pendingPurchases->push_back(row); }
    static void SetupVideoButton(const VideoItem& item);
    static void LogAnalytics(const std::string& event);

    void RefreshBundles() const;
    void PurchaseSKU(const std::string& id) const;

    /// Also serves while the store is closed.
    void WatchVideo();
    void EarnVideoReward(int coins) const;

    void Scroll(int section) { Scroll(scrollPositions.at(section)); }
    void Scroll(float position);
    void ScrollImmediate(int section) const { ScrollImmediate(scrollPositions.at(section)); }
    void ScrollImmediate(float position) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowNotices() const;
    void ServeNextPurchase() const;
    int SectionInView() const;
    Sequence AutoScroll(float position);
    void StopAutoScroll();
};

}  // namespace zentrail
