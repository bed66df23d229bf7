/*
 * Turns a text script into calls on a running game. Each line is cut at its first space into a
 * command name and one argument, the name is looked up in a table, and its handler takes the
 * argument apart by itself. Bad input throws from wherever it is noticed, and the loop over the
 * lines adds the line number, so the handlers need not know where they stand.
 */
#include "pilot/script.h"

#include <istream>
#include <map>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "pilot/pilot.h"
#include "pilot/race.h"
#include "pilot/sight.h"

namespace zentrail {
namespace {

using Argument = std::string_view;
using Command = void (*)(Pilot&, Argument);

template <class Value>
Value Named(const std::map<std::string_view, Value>& choices, std::string_view name, std::string_view kind) {
    const auto found = choices.find(name);
    if (found == choices.end()) throw Error("unknown {} \"{}\"", kind, name);
    return found->second;
}

float Number(Argument text) {
    const std::optional<double> number = ParseDouble(text);
    if (!number) throw Error("\"{}\" is not a number", text);
    return static_cast<float>(*number);
}

void Drag(Pilot& pilot, Argument corners) {
    const std::vector<std::string> words = Split(corners, ' ');
    if (words.size() != 4) throw Error("drag takes X1 Y1 X2 Y2");
    pilot.Drag({Number(words[0]), Number(words[1])}, {Number(words[2]), Number(words[3])});
}

void PressKey(Pilot& pilot, Argument name) {
    static const std::map<std::string_view, Key> kKeys{
        {"left", Key::Left},           {"right", Key::Right},   {"a", Key::A},         {"d", Key::D},
        {"space", Key::Space},         {"escape", Key::Escape}, {"enter", Key::Enter}, {"return", Key::Enter},
        {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"home", Key::Home},   {"end", Key::End}};
    pilot.Press(Named(kKeys, ToLower(name, "en"), "key"));
}

void Drive(Pilot& pilot, Argument style) {
    const Driver driver(style.empty() ? DriveStyle::Careful : ParseDriveStyle(style));
    fmt::print("{}\n", DriveRace(pilot, driver).ToJson());
}

/// "TRACK CAR [LEVEL [STARS]]" skips the menus.
void Race(Pilot& pilot, Argument numbers) {
    std::vector<int> values;
    for (const std::string& word : Split(numbers, ' ')) values.push_back(RoundToInt(Number(word)));
    // Fills up with zeros and drops what follows the fourth number. "3 1" therefore gives track 3,
    // car 1, level 0 and no stars, not the two stars that a RaceSetup has by default.
    values.resize(4);
    EnterRace(pilot, {values[0], values[1], values[2], values[3]});
}

void PrintTexts(Pilot& /*pilot*/, Argument /*none*/) {
    // A text of several lines is joined with spaces, so that one line of output is one text.
    for (const std::string& text : sight::VisibleTexts()) fmt::print("{}\n", ReplaceAll(text, "\n", " "));
}

void SetFocus(Pilot& pilot, Argument state) {
    // The type is spelled out because it cannot be deduced from a braced list.
    pilot.SetFocus(Named<bool>({{"on", true}, {"off", false}}, state, "focus state"));
}

/// "Coins=500" stores an int, "MusicVolume=0.0" a float, and anything else a string.
void SetPreference(Pilot& /*pilot*/, Argument assignment) {
    // Only the first '=' divides, so the value may hold more: "A=b=c" stores "b=c" under "A".
    const auto equals = assignment.find('=');
    if (equals == Argument::npos) throw Error("pref takes KEY=VALUE");
    const Argument key = assignment.substr(0, equals);
    const Argument value = assignment.substr(equals + 1);
    // Whole numbers are tried first. The second test also asks for a dot, so a value that parses
    // as a number but has none and is no int stays a string.
    if (const std::optional<int> whole = ParseInt(value)) {
        Prefs::SetInt(key, *whole);
    } else if (ParseDouble(value) && Contains(value, ".")) {
        Prefs::SetFloat(key, Number(value));
    } else {
        Prefs::SetString(key, value);
    }
}

void RunLine(Pilot& pilot, std::string_view line) {
    static const std::map<std::string_view, Command> kCommands{
        {"wait", [](Pilot& p, Argument seconds) { p.Wait(Number(seconds)); }},
        {"tap", [](Pilot& p, Argument label) { p.Tap(label); }},
        {"drag", Drag},
        {"type", [](Pilot& p, Argument text) { p.Type(text); }},
        {"key", PressKey},
        {"expect", [](Pilot& p, Argument text) { p.Expect(text); }},
        {"texts", PrintTexts},
        {"drive", Drive},
        {"shot", [](Pilot& p, Argument file) { p.Shoot(file); }},
        {"focus", SetFocus},
        {"skip", [](Pilot& p, Argument hours) { p.SkipHours(Number(hours)); }},
        {"restart", [](Pilot& p, Argument) { p.Restart(); }},
        {"race", Race},
        {"pref", SetPreference},
    };
    // Without a space `find` gives npos, the name is the whole line and the argument is empty.
    const std::string_view name = line.substr(0, line.find(' '));
    Named(kCommands, name, "command")(pilot, Trim(line.substr(name.size())));
}

}  // namespace

void RunScript(Pilot& pilot, std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // Skipped lines still count, so that the number in an error matches the line in the
        // script.
        if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
        try {
            RunLine(pilot, Trim(line));
        } catch (const std::exception& error) {
            throw Error("line {}: {}", number, error.what());
        }
    }
}

}  // namespace zentrail
