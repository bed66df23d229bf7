/*
 * Builds the home scene in code and registers it together with the templates of its popups.
 * HomeScene puts the managers on one root object, has Background and Panels fill in their fields,
 * and then passes everything on in a HomeFrame to the builders of the bars and the panels'
 * contents. Those builders find their place through the manager, so Panels has to run before them;
 * TrackList, for one, adds straight to `mapPanel`.
 */
#include "content/home/home_scene.h"

#include "content/championship/hub.h"
#include "content/championship/race_loader.h"
#include "content/content.h"
#include "content/garage/garage_screen.h"
#include "content/home/home_frame.h"
#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "content/settings/settings_popups.h"
#include "content/store/store_screen.h"
#include "content/tutorial/tutorial_screens.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shadow.h"
#include "foundation/prefab_paths.h"
#include "foundation/scene_names.h"
#include "meta/cheats/dev_screen_log.h"
#include "meta/home/home_gui.h"
#include "meta/home/home_manager.h"
#include "meta/widgets/badge_sign.h"
#include "online/account/user_manager.h"
#include "race/modes/adventure_loader.h"
#include "services/ads/admob_banner.h"

namespace zentrail {
namespace {

// Both pictures stay with the helper, while a single Image shows one of them, at first the dusk
// view. A change of background is thus a change of that Image's sprite.
void Background(ui_helper& helper) {
    helper.bg_normal = Sprite::Load("art/home/dusk.svg");
    helper.bg_garage = Sprite::Load("art/home/workshop.svg");
    helper.background = kit::Group(helper, "Background").Add<Image>(helper.bg_normal, Image::Fit::Cover);
}

// Siblings are drawn in the order they are added, so moving one of these lines changes which panel
// lies on top. The margins take 112 + 128 = 240 off the height, which leaves 840 of 1080.
void Panels(HomeManager& manager) {
    auto area = kit::Group(manager, "Panels").Fill({0, HomeFrame::kTopBarHeight, 0, HomeFrame::kTabBarHeight});
    manager.mapPanel = kit::Group(area, "Map").Hidden();
    manager.championshipPanel = kit::Group(area, "Championship").Hidden();
    manager.vehiclePanel = kit::Group(area, "Garage").Hidden();
    manager.upgradeCarPanel = kit::Group(area, "Upgrades").Hidden();
    manager.IAPPanel = kit::Group(area, "Store").Hidden();
    manager.rank_panel = kit::Group(area, "Rank").Hidden();
}

void HomeScene() {
    Object& root = Scenes::Spawn("Home");
    root.Add<Canvas>(sorting::kScreen);
    root.Add<GUI_manager>();
    auto& manager = root.Add<HomeManager>();

    // The start tab has to open before `home_GUI` starts: that would make the experience popup and put it away
    // again, which costs it its animation and its way on to the garage.
    auto& helper = root.Add<ui_helper>();
    auto& gui = root.Add<home_GUI>();

    root.Add<AdventureLoader>();
    root.AddChild("Banner").Add<AdmobBanner>().adSize = AdmobBanner::BannerType::Small;

    Background(helper);
    Panels(manager);
    // The frame holds nothing but references, so it may end with this function while the objects
    // live on in the scene.
    const HomeFrame home{manager, gui, kit::Group(root, "Overlay").With<Canvas>(sorting::kScreenDialogs)};
    TopBar(home);
    // Builders that ask for `home.tabs()` have to come after this one.
    TabBar(home);
    TrackList(home);
    Garage(home);
    Store(home);
    MenuHints(home);
    Scenes::Spawn("UserManager").Add<UserManager>();
    ChampionshipHub(home);
    RaceLoader(home);
}

// Turns the given object itself into the sign, 52 wide and pushed 12 past its parent's top right
// corner, so that it sticks out.
void Badge(Object& root) {
    kit::Icon(kit::Edit(root).Size(52, 52).At(kit::kTopRight, {12, 12}).With<badge_sign_UI>(), "badge").Fill();
}

void DeveloperText(Object& root) {
    kit::Edit(root).AlongTop(48, 200).With<Text>().With<Outline>(theme::kInk).With<dev_screen_log>();
}

}  // namespace

// Hands over the builder functions themselves, so nothing is built here. Each template gets a root
// object and dresses it.
void RegisterHome() {
    Scenes::Register(3, scene_names::kHome, HomeScene);
    RegisterPrefab(prefabs::kLevel, LevelPopup);
    RegisterPrefab(prefabs::kHelp, HelpPopup);
    RegisterPrefab(prefabs::kTutorial, ControlsTutorial);
    RegisterPrefab(prefabs::kFirstBonus, GiftPopup);
    RegisterPrefab(prefabs::kSettings, SettingsPopup);
    RegisterPrefab(prefabs::kShare, SharePopup);
    RegisterPrefab(prefabs::kBadge, Badge);
    RegisterPrefab(prefabs::kDevText, DeveloperText);
}

}  // namespace zentrail
