/*
 * Builds the timer, the time trial panel, the checkpoint row, the countdown and the tutorial card,
 * and stores their widgets in play_GUI's fields. The card is the one that is not hidden here, and
 * its button puts it away. The timer and the checkpoint row take the same place under the
 * distance, and the time trial panel sits 84 lower.
 */
#include "content/race_screens/flourishes.h"
#include "content/race_screens/hud_parts.h"
#include "engine/audio/audio_source.h"
#include "race/screens/play_gui.h"

namespace zentrail {
namespace {

constexpr int kCheckpoints = 4;

void Timer(play_GUI& hud) {
    auto time = kit::Label(hud, "", 48).Size(256, 68).At(kit::kTop, kBelowDistance).Hidden();
    AddBacking(time, "clock");
    hud.timeText = time;
}

void TimeTrialPanel(play_GUI& hud) {
    play_GUI::TimeTrial& trial = hud.timeTrial;
    auto panel = kit::Pill(hud, "flag").Named("TimeTrial").Width(440).Hidden();
    trial.mainPanel = panel.At(kit::kTop, kBelowDistance - Vec2{0, 84});
    trial.targetTimeText = panel.Caption().Tinted(theme::kGold);
    trial.goldStar = theme::Art("star_gold");
    trial.silverStar = theme::Art("star_silver");
    auto stars = kit::Row(panel, 0).At(kit::kLeft, {76, 0});
    for (int i = 0; i < 3; ++i) trial.starImages.push_back(kit::Icon(stars, "star_gold", 50));
}

void LastManStandingPanel(play_GUI& hud) {
    play_GUI::LastManStanding& race = hud.lastManStanding;
    race.flagDefaultColor = theme::kMuted.gloss;
    race.flagReachedColor = theme::kPlain.face;
    race.gold = theme::kGold;
    race.silver = theme::kText;
    race.bronze = Color::Hex(0xE89A55);
    race.red = theme::kBadText;

    auto panel = kit::Row(hud, 20).Named("Checkpoints").At(kit::kTop, kBelowDistance).Hidden();
    panel.With<Image>(theme::RoundedSprite(28)).Tinted(theme::kNight.WithAlpha(0.75f))->padding = {24, 12};
    race.mainPanel = panel;
    for (int i = 0; i < kCheckpoints; ++i) {
        // The three lists grow together, so one index gives the flag, tick and position text of
        // one checkpoint. Tick and text are children of the flag and move with it.
        auto flag = kit::Icon(panel, "race/pennant", 96);
        race.flags.push_back(flag);
        race.fades.push_back(kit::Icon(flag, "check", 40).At(kit::kBottomRight, {4, -4}));
        race.flagPositions.push_back(kit::Label(flag, "", 42).At(kit::kCenter, {5, 13}));
    }
}

void Countdown(play_GUI& hud) {
    hud.startTimeText = kit::Label(hud, "", 300).At({0.5f, 0.58f}).Tinted(theme::kGold).With<PopOnChange>().Hidden();
    // The beep's source is on the HUD's object and not on the label, so hiding the label does not
    // silence it.
    hud.beep0 = hud.object().Add<AudioSource>();
    hud.beep0->clip = {"beep0"};
}

void TutorialCard(play_GUI& hud) {
    auto card = kit::Group(hud, "Tutorial");
    auto dialog = kit::Dialog(card, "RACE", {1100, 700});
    hud.tutorialGO = card;
    hud.tutorialTitle = dialog.title;
    kit::StarRow(dialog, 2, 120);
    hud.tutorialDescription = kit::Paragraph(dialog, "", {960, 240}, 48);
    // The button, Enter and Escape switch the card off without destroying it, so it can be shown
    // again with a new title and text.
    kit::PushButton(dialog, "OK", theme::kGo)
        .OnClick([card] { card->SetActive(false); })
        .OnKey(Key::Enter)
        .OnKey(Key::Escape);
}

}  // namespace

void AddOnlineDisplays(play_GUI& hud) {
    Timer(hud);
    TimeTrialPanel(hud);
    LastManStandingPanel(hud);
    Countdown(hud);
    TutorialCard(hud);
}

}  // namespace zentrail
