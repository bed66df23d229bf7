/*
 * Draws the house ads from the game's own cars and tracks, and sets up the mediation that shows
 * them. The interstitial and the video share one poster, which comes back with an empty foot for
 * each to fill, while the banner has a layout of its own. The AdCard on an ad's root ties the
 * parts together: the poster adds it with its cross, and the later steps fetch it from there. Car
 * and track are drawn at random whenever a template is built.
 */
#include "content/ads/house_cards.h"

#include "content/content.h"
#include "content/data/car_catalog.h"
#include "content/data/track_catalog.h"
#include "content/garage/car_picture.h"
#include "content/home/home_frame.h"
#include "content/home/track_pictures.h"
#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "foundation/effects/reveal_effects.h"
#include "foundation/prefab_paths.h"
#include "foundation/settings.h"
#include "services/ads/ad_card.h"
#include "services/ads/ad_manager.h"

namespace zentrail {
namespace {

constexpr Vec2 kPosterSize{1500, 900};

/// Any but the first, which every player has.
int SomeCar() { return Random().Int(1, static_cast<int>(Cars().size()) - 1); }
// Starts at 1 too, so the track with index 0 is never advertised.
int SomeTrack() { return Random().Int(1, kTrackCount - 1); }

void AdMark(kit::Parent parent, Vec2 corner, Vec2 offset) {
    auto mark = kit::Well(parent, {52, 32}, theme::kNight).At(corner, offset);
    kit::Label(mark, "AD", 20).Tinted(theme::kFaintText);
}

/// A car in front of a landscape, with a foot that is left to the caller.
struct Poster {
    kit::Widget<Image> foot;
    kit::Widget<Customizer> car;
    kit::Widget<Image> road;
};

Poster BuildPoster(Object& root) {
    const int car = SomeCar();
    const TrackSpec& track = Track(SomeTrack());
    kit::Edit(root).Fill().With<Canvas>(sorting::kAd);
    auto card = kit::Panel(root, kPosterSize).With<effect_popup_show>(false);

    // The bottom margin of 150 leaves room for the foot, which is 150 - kRimInset high and starts
    // kRimInset above the card's edge, so the two meet without a gap. The clip cuts off rays and
    // road that reach beyond the scene.
    auto scene = kit::Group(card, "Scene").Fill({kRimInset, kRimInset, kRimInset, 150}).With<Clip>();
    kit::Icon(scene, Sprite::Load(track.Preview()), {}).Fill()->fit = Image::Fit::Cover;
    kit::Rays(scene, 1300, Color::White().WithAlpha(0.3f)).At(kit::kCenter, {0, -110});
    const Sprite tarmac = Sprite::Load("art/championship/road.svg");
    // The road runs one tile's width past the right edge, so the video can roll it by up to one
    // tile without baring the end of the scene.
    auto road = kit::Icon(scene, tarmac, {})
                    .Span({kit::kBottomLeft, kit::kBottomRight}, {0, -tarmac.Size().y, -tarmac.Size().x, 0});
    road->fit = Image::Fit::Tile;
    auto picture = CarPicture(scene, car, {760, 420}).At(kit::kBottom, {0, 44});
    kit::Label(scene, ToUpper(Cars()[car].display_name, "en"), 128).At(kit::kTop, {0, -24}).Tinted(theme::kGold);
    kit::Label(scene, "Take it for a spin on " + track.name + "!", 56).At(kit::kTop, {0, -176});

    auto foot = kit::Block(card, theme::kPanel).AlongBottom(150 - kRimInset, kRimInset, kRimInset);
    PictureRim(card);
    AdMark(card, kit::kTopLeft, {28, -28});
    // BuildPoster has to set the cross before WayOn runs, because WayOn dereferences it.
    root.Add<AdCard>().close = kit::CloseButton(card);
    return {foot, picture, road};
}

/// A second way out of the ad, which is easier to find than its cross.
kit::Widget<Button> WayOn(const Poster& poster, const AdCard& card, std::string caption) {
    // A click is passed on to the cross, so both buttons leave the ad by the same path and
    // whatever listens to the cross hears of either.
    return kit::PushButton(poster.foot, std::move(caption), theme::kGo)
        .Width(400)
        .At(kit::kRight, {-24, 0})
        .OnClick(*card.close, &Button::Click)
        .OnKey(Key::Enter);
}

/// Swaps a video's bar for a button once it is full.
class VideoEnding : public Component {
public:
    Ref<Object> button;

private:
    // The bar counts as full from a size of 1: at 0.99 the bar shows and the button is hidden, at
    // 1 they swap. The component sits on the ad's root, not on the bar, so hiding the bar does not
    // stop it.
    void OnLateFrame() override {
        const ScrollBar& bar = *object().Get<AdCard>().progress;
        button->SetActive(bar.Size() >= 1);
        bar.object().SetActive(bar.Size() < 1);
    }
};

void Interstitial(Object& root) {
    const Poster poster = BuildPoster(root);
    WayOn(poster, root.Get<AdCard>(), "CONTINUE");
    auto slogan = kit::Row(poster.foot).At(kit::kLeft, {32, 0});
    kit::Icon(slogan, "garage", 88);
    kit::Label(slogan, "Waiting for you in the garage", 52);
}

void Video(Object& root) {
    const Poster poster = BuildPoster(root);
    // The video is the same poster set in motion: the car sways, the road rolls by and the wheels
    // spin.
    poster.car.With<kit::Bob>(Vec2{60, 0}, 2.5f);
    // The second value is the width of one tile, after which the pattern of the road repeats and a
    // jump back cannot be seen.
    poster.road.With<kit::Roll>(900.0f, poster.road->sprite.Size().x);
    for (const Ref<Image>& wheel : poster.car->wheels) wheel->object().Add<kit::Spin>(600.0f);

    auto& card = root.Get<AdCard>();
    kit::Icon(poster.foot, "coin", 88).At(kit::kLeft, {32, 0});
    card.status = kit::Label(poster.foot, "", 52).At(kit::kLeft, {140, 0});
    card.progress = kit::ProgressBar(poster.foot, {840, 44}).At(kit::kRight, {-40, 0});
    // VideoEnding finds the bar through the card, so card.progress must be set before its first
    // frame.
    root.Add<VideoEnding>().button = WayOn(poster, card, "COLLECT");
}

void Banner(Object& root) {
    const int car = SomeCar();
    // Unlike the posters, a banner keeps to a fixed size rather than filling the screen, and it
    // gets neither an AdCard nor a cross.
    kit::Edit(root).Size(HomeFrame::kBannerSize.x, HomeFrame::kBannerSize.y).With<Canvas>(sorting::kBanner);
    auto card = kit::Panel(root).Fill({20, 12, 20, 4});
    CarPicture(card, car, {140, 70}).At(kit::kLeft, {20, 0});
    kit::Label(card, ToUpper(Cars()[car].display_name, "en"), 34)
        .Width(270)
        .At(kit::kLeft, {176, 16})
        .Tinted(theme::kGold);
    kit::Label(card, "Now in the garage", 24).At(kit::kLeft, {176, -18});
    AdMark(card, kit::kTopRight, {-14, -12});
}

}  // namespace

void RegisterHouseCards() {
    RegisterPrefab(prefabs::kAdInterstitial, Interstitial);
    RegisterPrefab(prefabs::kAdVideo, Video);
    RegisterPrefab(prefabs::kAdBanner, Banner);
}

void AdService(Object& root) {
    const Settings& settings = Settings::Current();
    root.Add<Canvas>(sorting::kAdShroud);
    auto& ads = root.Add<AdManager>();
    ads.shroud = kit::Backdrop(root).Named("Shroud");
    // The address is read when this object is built, so it must be in the settings by then; the
    // constructor of Game stores it before it loads a scene.
    ads.serverURL = settings.server_url;
    ads.version = settings.mediation.version;
    ads.androidKey = settings.mediation.key;
    ads.androidSecret = settings.mediation.secret;
    ads.admob.androidAppID = settings.mediation.admob_app_id;
}

}  // namespace zentrail
