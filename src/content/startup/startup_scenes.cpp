#include "content/startup/startup_scenes.h"

#include "content/kit/kit.h"
#include "content/kit/motion.h"
#include "content/kit/sorting.h"
#include "content/services.h"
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

/// A scene's canvas, with the title picture on it.
Object& TitleScreen(std::string name) {
    Object& root = Scenes::Spawn(std::move(name));
    root.Add<Canvas>(sorting::kScreen);
    kit::Backdrop(root);
    return root;
}

/// A card below the logo, over a title picture that it does not dim.
kit::DialogBody TitleCard(kit::Parent panel, std::string title, Vec2 size) {
    auto dialog = kit::Dialog(panel, std::move(title), size);
    dialog.outside.Hidden();
    return dialog;
}

void RouterScene() {
    SpawnServices();
    if (Settings::Current().cheats) Scenes::Spawn("Cheats").Add<CheatController>();

    // The router leaves within its first frame, which is never drawn, so its panels need no pictures.
    auto& router = Scenes::Spawn("Router").Add<GameCenterLogin>();
    router.mainPanel = router.object().AddChild("Main");
    router.noGameCenterPanel = kit::Group(router, "NoGameCenter").Hidden();
    router.waitPanel = kit::Group(router, "Wait").Hidden();
}

void Disclosure(kit::Parent card, std::string_view icon, std::string text) {
    auto row = kit::Row(card, 28);
    kit::Icon(row, icon, 84);
    kit::Paragraph(row, std::move(text), {1040, 124}, 31).Aligned(Align::Left);
}

void PolicyScene() {
    auto& policy = TitleScreen("Policy").Add<Policy>();
    policy.url = Settings::Current().links.policy;
    policy.panel = kit::Group(policy, "Panel");

    auto card = TitleCard(policy.panel, "YOUR PRIVACY", {1280, 700});
    card->spacing.y = 16;
    Disclosure(card, "home",
               "Your progress, your settings, your best runs and a log of how you use the game are "
               "stored on this computer.");
    Disclosure(card, "trophy",
               "The game server receives your player name, an account made from this device's id, "
               "your cars and your championship runs. Other players see your name and those runs.");
    Disclosure(card, "video", "The game shows ads, and asks a server which ones. It never takes real money.");

    auto buttons = kit::Row(card);
    if (!policy.url.empty()) kit::PushButton(buttons, "FULL POLICY").OnClick(policy, &Policy::OpenURL);
    kit::PushButton(buttons, "ACCEPT", theme::kGo, "check").OnClick(policy, &Policy::Close).OnKey(Key::Enter);
}

void NameScene() {
    auto& screen = TitleScreen("Name").Add<UserName>();
    screen.panel = kit::Group(screen, "Panel");

    auto card = TitleCard(screen.panel, "YOUR NAME", {1040, 540});
    card->spacing.y = 32;
    kit::Paragraph(card, "This is what your rivals will see above your car.", {920, 56}, 36);
    screen.inputField = kit::TextField(card, 820);
    screen.inputField->on_change.Add(screen, &UserName::ValidateName);

    auto verdict = kit::Group(card, "Verdict").At(kit::kCenter).Size(920, theme::kButtonHeight);
    const auto rule =
        fmt::format("A name takes {} to {} characters.", UserName::minCharacters, UserName::maxCharacters);
    screen.errorMessage = kit::Label(verdict, rule).Tinted(theme::kBadText);
    screen.button =
        kit::PushButton(verdict, "OK", theme::kGo).OnClick(screen, &UserName::FinalizeName).OnKey(Key::Enter);
    screen.closeButton = kit::CloseButton(card.card).OnClick(screen, &UserName::CloseNamePanel);
}

}  // namespace

void RegisterStartup() {
    Scenes::Register(0, scene_names::kRouter, RouterScene);
    Scenes::Register(1, scene_names::kPolicy, PolicyScene);
    Scenes::Register(2, scene_names::kName, NameScene);
}

}  // namespace zentrail
