/*
 * Builds the settings popup and the share popup, and gives their controls to the components that
 * run them. The settings popup has two columns of lines over a row of offers; Line makes the
 * common shape, and SwitchLine, Switches and Choices put a control on its right. Clicks go to
 * settings_GUI or social_share_GUI, which also hold references to the images, texts and buttons
 * that they may change later.
 */
#include "content/settings/settings_popups.h"

#include "content/kit/kit.h"
#include "meta/settings/settings_gui.h"
#include "meta/settings/share_screenshot.h"
#include "meta/settings/social_share_gui.h"
#include "meta/widgets/badge_sign.h"
#include "meta/widgets/version_labels.h"

namespace zentrail {
namespace {

// Both columns hold three lines and two gaps, 3 × 124 + 2 × 18 = 408, so they end level. A line
// added to one of them breaks this.
constexpr float kLineHeight = 124;
constexpr float kLineGap = 18;
constexpr float kSwitchesWidth = 640;
constexpr float kChoicesWidth = 820;

/// A line of the popup, with an icon and a caption, and room on its right for a control of that width.
kit::Widget<Image> Line(kit::Parent column, std::string_view icon, std::string caption, float width,
                        float control_width) {
    auto line = kit::Well(column, {width, kLineHeight});
    kit::Icon(line, icon, 80).At(kit::kLeft, {20, 0});
    // The icon ends at 100, and the caption starts 20 after it. On the right, 36 more than the
    // control is kept free: a choice of 260 set in by 18 leaves 18 between caption and control.
    kit::Label(line, std::move(caption), 40).Fill({120, 0, control_width + 36, 0}).Aligned(Align::Left);
    return line;
}

// Returns the line's picture and its switch together, for std::tie to store in two fields at once.
// The template lets the toggle be whatever kind of handler OnClick accepts.
template <class Toggle>
std::pair<Ref<Image>, Ref<btn_switch>> SwitchLine(kit::Parent column, const std::string& caption, settings_GUI& popup,
                                                  Toggle toggle) {
    // The three lines start with the same gear. The popup gets a picture for on and one for off
    // for each of them in Switches.
    auto line = Line(column, "gear", caption, kSwitchesWidth, 184);
    return {line.Picture(),
            kit::Switch(line).Named(caption + " switch").At(kit::kRight, {-20, 0}).OnClick(popup, toggle)};
}

void Switches(kit::Parent column, settings_GUI& popup) {
    std::tie(popup.musicImage, popup.music_switch) = SwitchLine(column, "Music", popup, &settings_GUI::ToggleMusic);
    std::tie(popup.soundImage, popup.sound_switch) = SwitchLine(column, "Sound", popup, &settings_GUI::ToggleSound);
    std::tie(popup.notifImage, popup.notif_switch) =
        SwitchLine(column, "Notifications", popup, &settings_GUI::ToggleNotifications);
    popup.musicOn = theme::Art("music_on");
    popup.musicOff = theme::Art("music_off");
    popup.soundOn = theme::Art("sound_on");
    popup.soundOff = theme::Art("sound_off");
    popup.notifOn = theme::Art("bell_on");
    popup.notifOff = theme::Art("bell_off");
}

// The name line is made without a caption, and its empty text becomes nameText for the popup to
// fill.
void Choices(kit::Parent column, settings_GUI& popup) {
    constexpr Vec2 kControl{260, 92};
    constexpr Vec2 kInset{-18, 0};
    auto name = Line(column, "person", "", kChoicesWidth, kControl.x);
    popup.nameText = name.Caption();
    kit::PushButton(name, "CHANGE")
        .Size(kControl.x, kControl.y)
        .At(kit::kRight, kInset)
        .OnClick(popup, &settings_GUI::ChangeName);

    auto difficulty = Line(column, "trophy", "Rivals' difficulty", kChoicesWidth, kControl.x);
    popup.difficultyDropdown =
        kit::DropdownField(difficulty, {"EASY", "NORMAL", "HARD", "INSANE"}, kControl.x).At(kit::kRight, kInset);
    // This handler is a static function, as are help, rate, more_game and youtube, so they are
    // passed without the popup. ChangeName is a member and needs it.
    popup.difficultyDropdown->on_change.Add(settings_GUI::ChangeChampionshipDifficulty);

    auto help = Line(column, "help", "How to play", kChoicesWidth, kControl.x);
    kit::PushButton(help, "HELP").Size(kControl.x, kControl.y).At(kit::kRight, kInset).OnClick(settings_GUI::help);
}

void Offers(kit::Parent dialog) {
    auto row = kit::Row(dialog, kLineGap).Wide(theme::kButtonHeight);
    // The three buttons divide the row's width between them, so none is given a width here.
    row->shares_length = true;
    kit::PushButton(row, "RATE", theme::kBuy, "heart")
        .OnClick(settings_GUI::rate)
        .With<badge_sign>(badge_sign::TYPE::RATE);
    kit::PushButton(row, "MORE GAMES", theme::kBuy, "plus").OnClick(settings_GUI::more_game);
    kit::PushButton(row, "CHANNEL", theme::kBuy, "video").OnClick(settings_GUI::youtube);
}

}  // namespace

void SettingsPopup(Object& root) {
    root.DestroyWithScene();
    auto& popup = root.Add<settings_GUI>();
    // The width is 640 + 18 + 820 + 88 = 1566: both columns, the gap between them and 88 for the
    // edges. It follows when a column's width changes.
    auto dialog = kit::Dialog(popup, "SETTINGS", {kSwitchesWidth + kLineGap + kChoicesWidth + 88, 744});
    dialog->spacing.y = 32;
    auto columns = kit::Row(dialog, kLineGap);
    Switches(kit::Column(columns, kLineGap), popup);
    Choices(kit::Column(columns, kLineGap), popup);
    Offers(dialog);
    // The version and the close button go on the card itself, so they take no room in the dialog's
    // stack.
    kit::Label(dialog.card, "", 26).At(kit::kBottom, {0, 22}).Tinted(theme::kFaintText).With<version_txt_obj>();
    popup.close_btn = kit::CloseButton(dialog.card).OnClick(popup, &settings_GUI::close);
    // The title is the text inside the ribbon, so its parent is the ribbon. This holds only while
    // the kit nests the title directly in it.
    popup.ribbon = *dialog.title.object().Parent();
}

void SharePopup(Object& root) {
    constexpr Vec2 kStage{960, 560};
    root.DestroyWithScene();
    auto& popup = root.Add<social_share_GUI>();
    // The screenshot helper sits on the same object as the popup, so both last equally long.
    popup.shareScreenShot = root.Add<ShareScreenshot>();
    auto dialog = kit::Dialog(popup, "", {1060, 960});
    popup.message_txt = kit::Label(dialog, "", 54).Size(880, 140).Tinted(theme::kGold);

    // At half size the content of 1760 × 1010 takes 880 × 505. That leaves 40 at either side of
    // the stage and 27.5 above and below.
    auto stage = kit::Showcase(dialog, kStage);

    // A track's picture fills this and is then shown at half its size.
    popup.content_container = kit::Group(stage, "Content").At(kit::kCenter).Size(1760, 1010);
    popup.share_btn = kit::PushButton(dialog, "SHARE", theme::kGo, "share");
    popup.close_btn = kit::CloseButton(dialog.card).OnClick(popup, &social_share_GUI::close);
}

}  // namespace zentrail
