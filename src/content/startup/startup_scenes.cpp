/*
 * Builds the three scenes that come before home and registers them by number and name. The router
 * scene spawns the services and then a GameCenterLogin with bare panels. The policy and name
 * scenes share a look: TitleScreen lays out the landscape and the logo, and TitleCard adds a card
 * on the right. Each scene function ends by wiring its controls to one component, Policy or
 * UserName, which takes over from there.
 */
#include "content/startup/startup_scenes.h"

#include "content/kit/kit.h"
#include "content/kit/motion.h"
#include "content/kit/sorting.h"
#include "content/popups/rolling_landscape.h"
#include "content/services.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "foundation/scene_names.h"
#include "foundation/settings.h"
#include "meta/cheats/cheat_controller.h"
#include "meta/startup/game_center_login.h"
#include "meta/startup/policy.h"
#include "online/account/user_name.h"

namespace zentrail {
namespace {

/// From the middle of the screen: the logo and the buggy are on the left, the card is on the right.
constexpr float kLogoX = -530;
constexpr float kCardX = 420;
// The card reaches from 420 - 470 = -50 to 890. The logo, 800 wide around -530, ends at about
// -130, so some 80 stay free between them.
constexpr float kCardWidth = 940;

void Logo(Object& root) {
    auto logo = kit::Group(root, "Logo").At({0.5f, 0.8f}, {kLogoX, 0}).Turned(4).With<kit::Bob>(Vec2{0, 6}, 3.0f);
    kit::Icon(logo, Sprite::Load("art/home/logo.svg"), {800, 280});
}

// Returns the scene's root, to which the caller adds its own component. The landscape comes before
// the logo so that the logo lies in front of it.
Object& TitleScreen(std::string name) {
    Object& root = Scenes::Spawn(std::move(name));
    root.Add<Canvas>(sorting::kScreen);
    RollingLandscape(root, kLogoX);
    Logo(root);
    return root;
}

kit::DialogBody TitleCard(kit::Parent panel, std::string title, float height) {
    auto dialog = kit::Dialog(panel, std::move(title), {kCardWidth, height});
    // A dialog normally covers what is around it. Here that part is hidden, so the landscape and
    // the logo stay in view beside the card.
    dialog.outside.Hidden();
    dialog.card.At(kit::kCenter, {kCardX, -20});
    return dialog;
}

void RouterScene() {
    // The services come before the router's own component, so they exist by the time it is added.
    SpawnServices();
    // Both conditions must hold: the setting alone does not bring the cheats into a build that is
    // not a debug build.
    if (Settings::Current().cheats && Platform::Current().Device().is_debug_build) {
        Scenes::Spawn("Cheats").Add<CheatController>();
    }

    // The router leaves within its first frame, which is never drawn, so its panels need no pictures.
    auto& router = Scenes::Spawn("Router").Add<GameCenterLogin>();
    router.mainPanel = router.object().AddChild("Main");
    // Of the three panels the main one alone starts active.
    router.noGameCenterPanel = kit::Group(router, "NoGameCenter").Hidden();
    router.waitPanel = kit::Group(router, "Wait").Hidden();
}

// The text has a fixed box of 730 × 168, so the rows keep the same height whatever their length,
// and a longer text must still fit into it.
void Disclosure(kit::Parent card, std::string_view icon, std::string text) {
    auto row = kit::Row(card, 28);
    kit::Icon(row, icon, 84);
    kit::Paragraph(row, std::move(text), {730, 168}, 32).Aligned(Align::Left);
}

void PolicyScene() {
    // The panel is a child of the component's object, so it can be hidden while landscape and logo
    // remain.
    auto& policy = TitleScreen("Policy").Add<Policy>();
    policy.url = Settings::Current().links.policy;
    policy.panel = kit::Group(policy, "Panel");

    auto card = TitleCard(policy.panel, "YOUR PRIVACY", 860);
    card->spacing.y = 16;
    Disclosure(card, "home",
               "Your progress, your settings, your best runs and a log of how you use the game are "
               "stored on this computer.");
    Disclosure(card, "trophy",
               "The game server receives your player name, an account made from this device's id, "
               "your cars and your championship runs. Other players see your name and those runs.");
    Disclosure(card, "video", "The game shows ads, and asks a server which ones. It never takes real money.");

    auto buttons = kit::Row(card);
    // Without an address in the settings there is no button for it, and ACCEPT stands alone in the
    // row.
    if (!policy.url.empty()) kit::PushButton(buttons, "FULL POLICY").Width(400).OnClick(policy, &Policy::OpenURL);
    kit::PushButton(buttons, "ACCEPT", theme::kGo).Width(400).OnClick(policy, &Policy::Close).OnKey(Key::Enter);
}

void NameScene() {
    auto& screen = TitleScreen("Name").Add<UserName>();
    screen.panel = kit::Group(screen, "Panel");

    auto card = TitleCard(screen.panel, "YOUR NAME", 540);
    card->spacing.y = 32;
    kit::Paragraph(card, "This is what your rivals will see above your car.", {840, 56}, 36);
    screen.inputField = kit::TextField(card, 780);
    // The check is tied to changes of the field, while the name is finalised by OK or Enter.
    screen.inputField->on_change.Add(screen, &UserName::ValidateName);

    // The rule and the OK button share one group of fixed size, so the card doesn't change its
    // layout when one gives way to the other.
    auto verdict = kit::Group(card, "Verdict").At(kit::kCenter).Size(840, theme::kButtonHeight);
    // The sentence is made from UserName's own limits, so it follows when they change.
    const auto rule =
        fmt::format("A name takes {} to {} characters.", UserName::minCharacters, UserName::maxCharacters);
    screen.errorMessage = kit::Label(verdict, rule).Tinted(theme::kBadText);
    screen.button =
        kit::PushButton(verdict, "OK", theme::kGo).OnClick(screen, &UserName::FinalizeName).OnKey(Key::Enter);
    // The variable is the dialog's body, and its card member is the frame around it. The button
    // belongs on the frame, outside the stack.
    screen.closeButton = kit::CloseButton(card.card).OnClick(screen, &UserName::CloseNamePanel);
}

}  // namespace

// Each scene gets its own number, with the router at 0. The functions are only stored here;
// nothing is built yet.
void RegisterStartup() {
    Scenes::Register(0, scene_names::kRouter, RouterScene);
    Scenes::Register(1, scene_names::kPolicy, PolicyScene);
    Scenes::Register(2, scene_names::kName, NameScene);
}

}  // namespace zentrail
