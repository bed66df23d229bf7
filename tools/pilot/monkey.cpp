/*
 * Plays the game at random through a Pilot and watches for trouble. A loop picks a move, lets a
 * short random time pass, checks the state and notes which screens are up, until the frame budget
 * is spent; the noted names are the result. Moves and pauses draw from one random stream seeded by
 * the pilot's platform, so adding or reordering a draw changes the rest of the run. A failed check
 * throws out of the loop with the frame number and the visible texts, and the names gathered so
 * far are lost.
 */
#include "pilot/monkey.h"

#include <map>

#include <fmt/ranges.h>

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "foundation/game_controller.h"
#include "foundation/popups/popup_core.h"
#include "meta/home/home_manager.h"
#include "meta/wallet/money_handler.h"
#include "online/screens/result_board.h"
#include "pilot/driver.h"
#include "pilot/pilot.h"
#include "pilot/sight.h"
#include "race/game_manager.h"

namespace zentrail {
namespace {

/// The longest that the game may go without offering a button: a race's end, its result, and the chest's delay.
constexpr double kLongestWait = 20;

/// What the account says when a login overtakes an update, as it does under quick changes of focus or scene.
constexpr const char* kHarmlessErrors[] = {"UpdateUser failed: Login is in progress!",
                                           "Can't change user id because user is null"};

std::vector<Button*> ReachableButtons() {
    std::vector<Button*> buttons = Scenes::FindAll<Button>();
    std::erase_if(buttons, [](const Button* button) { return !button->IsEnabled() || !IsReachable(button->object()); });
    return buttons;
}

// A race whose time scale is 0 does not count, so a driver gives way to moves that can press
// buttons.
bool IsRacing() { return GameManager::Instance && !GameManager::RaceEnded() && Time::Scale() > 0; }

std::array<int, 4> Balances() {
    return {MoneyHandler::Coins(), MoneyHandler::Bars(), MoneyHandler::Experience(), game_controller::NO2_amount()};
}

class Monkey {
public:
    Monkey(Pilot& pilot, std::vector<std::string> allowed_errors)
        : pilot_(pilot), random_(pilot.platform.seed), allowed_errors_(std::move(allowed_errors)) {
        std::ranges::copy(kHarmlessErrors, std::back_inserter(allowed_errors_));
    }

    std::set<std::string> Run(std::int64_t frames) {
        // The budget is tested between moves, so the last move may overrun it; a drive alone can
        // take 3000 frames.
        for (const std::int64_t end = pilot_.FramesRun() + frames; pilot_.FramesRun() < end;) {
            (this->*PickMove())();
            pilot_.Wait(random_.Float(0, 0.4f));
            Check();
            NoteScreens();
        }
        return screens_;
    }

private:
    using Move = void (Monkey::*)();

    // During a race about three picks in four drive. The rest fall through to the table, so
    // buttons, focus and restarts are tried in mid-race too.
    Move PickMove() {
        if (IsRacing() && random_.Int(0, 3) > 0) return &Monkey::Drive;
        constexpr std::pair<Move, int> kOdds[] = {
            {&Monkey::TapButton, 130}, {&Monkey::TapAnywhere, 14}, {&Monkey::Drag, 16},       {&Monkey::TurnWheel, 6},
            {&Monkey::PressKey, 14},   {&Monkey::Type, 4},         {&Monkey::SwitchFocus, 4}, {&Monkey::Idle, 7},
            {&Monkey::Resize, 2},      {&Monkey::GoAway, 2},       {&Monkey::Restart, 1}};
        // The odds add up to 200, to match draws from 0 to 199. The loop takes entries off the
        // draw until it falls below zero: 135 leaves 5 after TapButton's 130, then -9 after the
        // next 14, which picks TapAnywhere. A changed weight needs a changed range.
        for (int draw = random_.Int(0, 199); const auto& [move, odds] : kOdds) {
            if ((draw -= odds) < 0) return move;
        }
        return &Monkey::Idle;
    }

    Vec2 Anywhere() { return Screen::Size() * Vec2{random_.Float(0, 1), random_.Float(0, 1)}; }

    /// Takes the least tried of a few buttons, or it would seldom get past the ways back that every screen has.
    void TapButton() {
        const std::vector<Button*> buttons = ReachableButtons();
        if (buttons.empty()) return;
        // Counts go by path rather than by pointer, so they outlast the button itself when a scene
        // is loaded again. A path not seen before starts at 0.
        const auto taps = [this](const Button* button) -> int& { return taps_[button->object().Path()]; };
        // The three picks may coincide, and a tie goes to the first of them. With 5, 0 and 2
        // earlier taps the second is taken.
        const Button* button =
            std::ranges::min({random_.Pick(buttons), random_.Pick(buttons), random_.Pick(buttons)}, {}, taps);
        ++taps(button);
        pilot_.TapAt(button->object().WorldRect().Center());
    }

    void TapAnywhere() { pilot_.TapAt(Anywhere()); }
    void PressKey() { pilot_.Press(static_cast<Key>(random_.Int(0, static_cast<int>(Key::Count) - 1))); }
    void Idle() { pilot_.Wait(random_.Float(1, 6)); }
    void Resize() { pilot_.Resize(random_.Int(960, 2560), random_.Int(540, 1200)); }

    void Drag() {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        pilot_.Drag(from, to, random_.Float(0.05f, 0.6f));
    }

    void TurnWheel() {
        // The pointer moves first so that the wheel turns at that point. No frame runs here; the
        // input is left for the next frame that a wait or another move runs.
        Input::FeedPointer({PointerInput::Phase::Move, Anywhere()});
        Input::FeedWheel({0, random_.Float(-4, 4)});
    }

    void Type() {
        // Covers characters of one to four bytes in UTF-8, markup, format and escape characters,
        // and a lone space.
        constexpr std::array kWords{"a", "Zoë", "日本語", "<color=#FF0000>", "%s{}\"\\", " ", "🚗"};
        pilot_.Type(random_.Pick(kWords));
    }

    void SwitchFocus() {
        pilot_.SetFocus(false);
        pilot_.Wait(random_.Float(0, 0.5f));
        pilot_.SetFocus(true);
    }

    void GoAway() {
        pilot_.SetFocus(false);
        // Only the calendar leaps between the two changes of focus, whereas SwitchFocus may let
        // frames run meanwhile.
        pilot_.SkipHours(random_.Float(0, 20));
        pilot_.SetFocus(true);
    }

    void Restart() {
        pilot_.Restart();
        // Pilot::Restart runs no frame, and the wait in Run may round down to none, so the new
        // game gets some time here before Check looks at it.
        pilot_.Wait(0.1);
    }

    void Drive() {
        Driver driver(random_.Int(0, 3) == 0 ? DriveStyle::Gas : DriveStyle::Careful);
        // Stops early when the race ends or its time stops, since steering would then have nothing
        // to act on.
        for (int frames = random_.Int(60, 3000); frames > 0 && IsRacing(); --frames) {
            driver.Steer();
            pilot_.Frame();
        }
        driver.LetGo();
    }

    void Check() {
        // Allowed lines must be taken out of the log before the unexpected ones are asked for, or
        // they would fail the run.
        for (const std::string& line : allowed_errors_) pilot_.log.TakeErrors(line);
        if (const auto errors = pilot_.log.UnexpectedErrors(); !errors.empty()) Fail(errors.front());
        // The floor is 0, or the first balance if that was already negative: a start of 100 may
        // fall to 0, and a start of -5 may stay at -5 but not reach -6.
        const auto is_sound = [](int now, int first) { return now >= std::min(first, 0); };
        if (!std::ranges::equal(Balances(), first_balances_, is_sound)) Fail("a balance is negative");
        // Returns at once, without a frame, if a button can be reached already.
        pilot_.WaitUntil([] { return !ReachableButtons().empty(); }, "a way on", kLongestWait);
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw Error("frame {}: {}; on screen: {}", pilot_.FramesRun(), problem, sight::VisibleTexts());
    }

    void NoteScreens() {
        screens_.insert(Scenes::ActiveName());
        if (GameManager::Instance) screens_.insert(ToString(GameManager::ActiveGameMode()));
        for (const popup_core* popup : Scenes::FindAll<popup_core>()) {
            const std::string& name = popup->object().name;
            // Drops a prefix that ends in a bracket: "[2]Shop" becomes "Shop". Without a bracket,
            // find returns npos, and npos + 1 wraps to 0, which keeps the whole name.
            screens_.insert(name.substr(name.find(']') + 1));
        }
        if (const auto* board = Scenes::Find<ResultBoard>()) screens_.insert(board->object().name + " board");
        if (!HomeManager::Instance) return;
        for (const Object* panel : HomeManager::Instance->mapPanel->Parent()->Children()) {
            if (panel->IsActive()) screens_.insert(panel->name);
        }
    }

    Pilot& pilot_;
    RandomStream random_;
    std::vector<std::string> allowed_errors_;
    // Read when the Monkey is built, before its first move, so Check compares with what the player
    // started with.
    std::array<int, 4> first_balances_ = Balances();
    std::map<std::string, int> taps_;
    std::set<std::string> screens_;
};

}  // namespace

std::set<std::string> RunMonkey(Pilot& pilot, std::int64_t frames, std::vector<std::string> allowed_errors) {
    return Monkey(pilot, std::move(allowed_errors)).Run(frames);
}

}  // namespace zentrail
