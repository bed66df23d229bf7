/*
 * Shows ads built from the game's own prefabs, with the load, reward and close events of a
 * network's ads. One object that survives scene changes is made on first use, runs the waiting and
 * playing as coroutines and is the parent of the views. Slots and banners pass themselves along as
 * the asker, and an answer is dropped if its asker is gone by then.
 */
#include "standins/ads/house_ads.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/text.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/prefab_paths.h"
#include "services/ads/ad_card.h"

namespace zentrail {
namespace {

constexpr auto kNoFill = "NoFill";

Object& Copy(const char* prefab, Object& parent) {
    return resources_controller_v1::load_prefab_CLONE(prefab, &parent, true);
}

void ShowProgress(const AdCard& card, float played) {
    card.progress->SetSize(played / HouseAds::kVideoSeconds);
    // Rounded up, so 4.2 seconds left show as 5, and the text announces the reward only when
    // nothing is left.
    const float left = std::ceil(HouseAds::kVideoSeconds - played);
    card.status->text = left > 0 ? fmt::format("Reward in {} s", left) : "Reward earned!";
}

}  // namespace

HouseAds& HouseAds::Get() {
    if (!instance_) {
        Object& object = Scenes::Spawn("HouseAds");
        object.KeepAcrossScenes();
        object.Add<Canvas>().Fit();
        instance_ = object.Add<HouseAds>();
    }
    return *instance_;
}

void HouseAds::Load(const Tracked& asker, std::function<void(bool)> answer) { Run(Answer(asker, std::move(answer))); }

Sequence HouseAds::Answer(Ref<const Tracked> asker, std::function<void(bool)> answer) {
    // The wait keeps the answer from arriving inside the call to Load, so a handler that loads
    // again at once does not nest calls.
    co_await NextFrame();
    if (asker) answer(!out_of_stock);
}

void HouseAds::Show(AdKind kind, const Tracked& asker, std::function<void(bool)> closed) {
    Run(Play(kind, asker, std::move(closed)));
}

Sequence HouseAds::Play(AdKind kind, Ref<const Tracked> asker, std::function<void(bool)> closed) {
    const bool is_video = kind == AdKind::Rewarded;
    const auto& card = Copy(is_video ? prefabs::kAdVideo : prefabs::kAdInterstitial, object()).Get<AdCard>();
    // Lives in the coroutine's frame, so the button's listener can set it while the loop is
    // suspended between frames.
    bool is_dismissed = false;
    card.close->AddListener(*this, [&is_dismissed] { is_dismissed = true; });

    float played = 0;
    while (!is_dismissed) {
        if (is_video) ShowProgress(card, played);
        co_await NextFrame();
        // One frame adds at most kLongestFrame, so a long stall does not count as watching. The
        // outer limit stops the count at exactly kVideoSeconds, which the final test relies on.
        played = std::min(played + std::min(Time::RealDelta(), Time::kLongestFrame), kVideoSeconds);
    }
    card.object().Destroy();
    // True only for a video that ran to its end; an interstitial or a video closed early gives
    // false. The card is already gone when the asker hears of it.
    if (asker) closed(is_video && played >= kVideoSeconds);
}

Object& HouseAds::ShowBanner() { return Copy(prefabs::kAdBanner, object()); }

void HouseSlot::Load() {
    HouseAds::Get().Load(*this, [this](bool succeeded) {
        is_loaded_ = succeeded;
        succeeded ? loaded() : failed(kNoFill);
    });
}

void HouseSlot::Show() {
    // Cleared as the showing starts, so each successful load allows one showing and the slot must
    // be loaded again.
    is_loaded_ = false;
    HouseAds::Get().Show(kind_, *this, [this](bool watched) {
        // Raised before `closed`, so the reward is reported before a mediator reacts to the
        // closing and requests the next ad.
        if (watched) earned(HouseAds::kVideoReward);
        closed();
    });
}

HouseBanner::~HouseBanner() {
    // The view belongs to the lasting HouseAds object, so it would stay on screen after its banner
    // if it were not destroyed here.
    if (view_) view_->Destroy();
}

void HouseBanner::Load() {
    HouseAds::Get().Load(*this, [this](bool succeeded) { succeeded ? loaded() : failed(kNoFill); });
}

void HouseBanner::Show() {
    if (!view_) view_ = HouseAds::Get().ShowBanner();
    // Applies a position that was chosen before the view existed; until then SetPosition only
    // stores it.
    SetPosition(position_);
}

void HouseBanner::SetPosition(AdmobSdk::Position position) {
    // The numeric value of the position picks the entry, so the entries must keep the order of
    // that enum.
    constexpr Vec2 kAnchors[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}};
    position_ = position;
    if (!view_) return;
    Layout& layout = view_->layout;
    layout.anchor_min = layout.anchor_max = layout.pivot = kAnchors[position];
    // Anchors at 0 and 1 stretch the banner over the parent's width, and a width of 0 adds nothing
    // to that. For the entry {0, 1} the x range becomes 0 to 1 while y stays 1.
    if (size_ == AdmobSdk::BannerSize::Smart) {
        layout.anchor_min.x = layout.size.x = 0;
        layout.anchor_max.x = 1;
    }
}

}  // namespace zentrail
