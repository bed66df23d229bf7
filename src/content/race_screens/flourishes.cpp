/*
 * Moves the small effects of the race screens. Two of them look at game_over_GUI's instance, one
 * to fade and one to choose a chest; two scale their object with the same tween; and the confetti
 * steps its own pieces frame by frame.
 */
#include "content/race_screens/flourishes.h"

#include "content/kit/kit.h"
#include "engine/core/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas_group.h"
#include "race/screens/game_over_gui.h"

namespace zentrail {
namespace {

constexpr Color kPaperColors[] = {theme::kGold,        theme::kGo.face, theme::kPlain.face,
                                  theme::kDanger.face, theme::kText,    Color::Hex(0xF27AC8)};

/// How quickly the air brings a piece to its falling speed, per second.
constexpr float kAirDrag = 2.2f;

/// How far above and below the rectangle a piece is out of sight.
constexpr float kBeyondEdge = 0.04f;

}  // namespace

void GiveWayToResult::OnCreate() { group_ = object().Add<CanvasGroup>(); }

// Alpha moves by 4 a second in real time, so a full fade takes a quarter of a second, and it turns
// back from where it stands if the result comes or goes midway.
void GiveWayToResult::OnFrame() {
    group_->alpha = MoveTowards(group_->alpha, game_over_GUI::Instance ? 0 : 1, 4 * Time::RealDelta());
}

void OpenedChest::OnEnable() {
    const bool is_win = game_over_GUI::Instance && game_over_GUI::Instance->is_win;
    object().Get<Image>().sprite = theme::Art(is_win ? "race/chest_gold_open" : "race/chest_wood_open");
}

// shown_ starts empty, so a blank label stays still; writing the same text again does not pop it
// either.
void PopOnChange::OnLateFrame() {
    const std::string& text = object().Get<Text>().text;
    if (text == shown_) return;
    shown_ = text;
    object().SetScale(0.4f);
    Tween::ScaleTo(object(), 1, 0.35f, Ease::OutBack);
}

Sequence StampAfter::Stamp() {
    co_await Seconds(delay_);
    object().SetScale(2);
    Tween::ScaleTo(object(), 1, 0.35f, Ease::OutBack);
}

void Confetti::OnCreate() {
    for (int index = 0; index < count_; ++index) pieces_.push_back(MakePiece(index));
}

// Even pieces start at the left corner and odd ones at the right, both flying inward: index 0 has
// side -1, so x is 0.5 - 0.5 = 0 and its sideways speed is positive. Halving the index gives both
// pieces of a pair one colour.
Confetti::Piece Confetti::MakePiece(int index) {
    auto paper = kit::Icon(object(), Sprite(), {random_.Float(14, 22), random_.Float(24, 36)}).At(kit::kBottomLeft);
    paper.Tinted(kPaperColors[index / 2 % std::size(kPaperColors)]).Turned(random_.Float(0, 360));
    const float side = index % 2 == 0 ? -1 : 1;
    return {.paper = paper,
            .place = {0.5f + side / 2, 0},
            .velocity = {-side * random_.Float(0.05f, 1.2f), random_.Float(1, 3)},
            .falling_speed = random_.Float(0.1f, 0.22f),
            .spin = side * random_.Float(90, 260)};
}

void Confetti::OnFrame() {
    for (Piece& piece : pieces_) Move(piece, Time::Delta());
}

void Confetti::Move(Piece& piece, float seconds) {
    Object& paper = *piece.paper;
    paper.Rotate(piece.spin * seconds);
    const float turn = Radians(paper.LocalRotation());
    // The height runs through 1, 0 and -1 as the piece turns from 0 to 45 to 90 degrees, which
    // looks like paper flipping over.
    paper.SetLocalScale({1, std::cos(2 * turn)});

    piece.velocity = Lerp(piece.velocity, Vec2{0.03f * std::sin(turn), -piece.falling_speed}, kAirDrag * seconds);
    piece.place += piece.velocity * seconds;
    if (piece.place.y < -kBeyondEdge) piece.place = {random_.Float(0, 1), 1 + kBeyondEdge};
    paper.SetLocalPosition(piece.place * object().Size());
}

}  // namespace zentrail
