/*
 * Builds the bars along the top and bottom of the home screen and hands their widgets to the
 * components that run them. Balances and icons go to the shop_GUI on the top bar, the level text
 * to the home GUI, the back button to ui_helper, and the six tabs to the tab_manager on the bottom
 * bar. The tabs and the back button get no click handler here. TabBar has to run before
 * HomeFrame::tabs() is used, since it creates the component that tabs() looks up.
 */
#include "content/home/home_frame.h"
#include "content/home/home_scene.h"
#include "content/kit/kit.h"
#include "foundation/wallet/shop_gui.h"
#include "meta/home/home_gui.h"
#include "meta/home/home_manager.h"
#include "meta/home/level_up_gui.h"
#include "meta/home/tab_manager.h"
#include "meta/widgets/badge_sign.h"

namespace zentrail {
namespace {

constexpr float kBarButtonHeight = 92;
constexpr float kBarMargin = 20;
constexpr float kEdge = 5;
constexpr Color kCapsule = Color::Hex(0x2A3550);

// The component sits on the manager's object and not on the button, which starts hidden. A click
// has two handlers: one for the notice itself and one that opens the level panel.
void LevelUpNotice(kit::Parent row, HomeManager& manager) {
    auto& notice = manager.object().Add<LevelUpGUI>();
    auto button = kit::PushButton(row, "", theme::kGo, "coin").Named("LevelUpNotice").Size(216, 88).Hidden();
    button.OnClick(notice, &LevelUpGUI::GoToLevelUpScreen).OnClick(manager, &HomeManager::OpenLevelPanel);
    notice.messagePanel = button;
    notice.barText = button.Caption();
}

void Balances(kit::Parent row, shop_GUI& wallet) {
    auto coins = kit::Pill(row, "coin").Named("Coins").Tinted(kCapsule).Width(296);
    wallet.coin_txt = coins.Caption();
    wallet.icon_coin = coins.Picture();

    auto bars = kit::Pill(row, "gold").Named("Bars").Tinted(kCapsule).Width(200);
    wallet.gold_txt = bars.Caption();
    wallet.icon_gold = bars.Picture();
}

// Stacks the quiet and the active background, then puts the face on top; adding the face first
// would hide it behind them. The width of 0 is only a start, as the row in TabBar shares out its
// length.
kit::Widget<> Tab(kit::Parent bar, const std::string& caption, std::string_view icon) {
    auto tab = kit::Edit(bar->AddChild(caption)).Size(0, 104);
    for (const auto& [name, tone] : {std::pair{"bg", theme::kQuiet}, {"bg_active", theme::kBuy}}) {
        kit::Group(tab, name).With<Image>(theme::ButtonSprite(tone));
    }
    auto face = kit::Row(tab, 10).At(kit::kCenter, {0, 3});
    kit::Icon(face, icon, 56);
    auto label = kit::Label(face, caption, 31);
    // The label is as wide as its own text plus one unit to spare, so icon and caption are centred
    // together as a pair.
    label.Width(label->PreferredSize().x + 1);
    tab.With<kit::Gleam>().Pressable();
    return tab;
}

}  // namespace

// Searches the manager's children on each call, so keep the result when it is needed repeatedly.
tab_manager& HomeFrame::tabs() const { return *Ref<tab_manager>(manager.object().FindInChildren<tab_manager>()); }

void TopBar(const HomeFrame& home) {
    auto bar = kit::Block(home.manager, theme::kNight).Named("TopBar").AlongTop(HomeFrame::kTopBarHeight);
    // An offset of minus its own thickness puts this strip just outside the bar, as a shadow on
    // what lies below.
    kit::Block(bar, Color::Black().WithAlpha(0.35f)).AlongBottom(kEdge, -kEdge);
    auto& wallet = bar.Add<shop_GUI>();

    auto left = kit::Row(bar, 14).At(kit::kLeft, {kBarMargin, 0});
    // Needs a ui_helper on the manager's object already. The button starts hidden, and Escape acts
    // as a press on it.
    home.manager.object().Get<ui_helper>().back_btn =
        kit::IconButton(left, "back").Size(116, kBarButtonHeight).OnKey(Key::Escape).Hidden();
    wallet.icon_exp = kit::Icon(left, "xp", 68);
    home.gui.level_txt = kit::Label(left, "", 38).Width(210).Aligned(Align::Left);
    LevelUpNotice(left, home.manager);

    auto right = kit::Row(bar, 22).At(kit::kRight, {-kBarMargin, 0});
    Balances(right, wallet);
    kit::IconButton(right, "gear")
        .Size(100, kBarButtonHeight)
        .OnClick(home.manager, &HomeManager::SettingPanel)
        .With<badge_sign>(badge_sign::TYPE::SETTINGS);
}

void TabBar(const HomeFrame& home) {
    auto bar = kit::Block(home.manager, theme::kNight).Named("TabBar").AlongBottom(HomeFrame::kTabBarHeight);
    kit::Block(bar, Color::Black().WithAlpha(0.35f)).AlongTop(kEdge, -kEdge);
    auto row = kit::Row(bar, 12).Fill({kBarMargin, 0, kBarMargin, 0});
    // Makes the tabs divide the bar's width among them; with their own width of 0 they would
    // otherwise have no room.
    row->shares_length = true;

    auto& tabs = bar.Add<tab_manager>();
    tabs.item_map = Tab(row, "MAP", "map").With<badge_sign>(badge_sign::TYPE::MAP);
    tabs.item_championship = Tab(row, "CHAMPIONSHIP", "trophy");
    tabs.item_garage = Tab(row, "GARAGE", "garage").With<badge_sign>(badge_sign::TYPE::GARAGE);
    tabs.item_rank = Tab(row, "RANK", "flag");
    tabs.item_level = Tab(row, "LEVEL", "level");
    tabs.item_shop = Tab(row, "SHOP", "shop");
}

}  // namespace zentrail
