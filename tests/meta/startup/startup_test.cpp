/*
 * Follows a player from the first launch through the policy and the name screen to Home, and
 * checks what the name field accepts, drops and stores. A scene hands over to the next step still
 * open, so the tests wait until the scene has settled before they read its name. The field's rules
 * are checked through the stored preference, which shows exactly what was kept.
 */
#include "engine/scene/scenes.h"
#include "foundation/scene_names.h"
#include "online/account/user_name.h"
#include "support/game_test.h"
#include "support/name_cases.h"

namespace zentrail {
namespace {

class StartupTest : public GameTest {
protected:
    // Without this mark Home would leave for the tutorial level, and the tests could not settle
    // there.
    StartupTest() { Prefs::SetInt(keys::kTutorialShown, 1); }

    std::string SettledScene() {
        // One launch can pass through several scenes, so the name is read only after they have had
        // time to hand over.
        pilot.Wait(0.6);
        return Scenes::ActiveName();
    }

    void OpenNameScreen() {
        Prefs::SetInt(keys::kPolicyAccepted, 1);
        pilot.Expect("YOUR NAME");
    }
};

TEST_F(StartupTest, EachLaunchResumesAtTheFirstStepNotTaken) {
    EXPECT_EQ(SettledScene(), "Policy");
    pilot.Restart();
    pilot.Tap("ACCEPT");
    EXPECT_EQ(SettledScene(), "Name");

    pilot.Restart();
    EXPECT_EQ(SettledScene(), "Name");
    // Until a name is confirmed this stands in for one and is not kept as the player's name.
    EXPECT_EQ(*UserName::Name, "You");
    pilot.Press(Key::Enter);
    EXPECT_EQ(SettledScene(), "Home");
    const std::string name = *UserName::Name;
    // Enter on an empty field makes up a name: a capitalised word and six digits, the first of
    // them not zero.
    EXPECT_THAT(name, testing::MatchesRegex("[A-Z][a-z]+[1-9][0-9]{5}"));

    pilot.Restart();
    EXPECT_EQ(SettledScene(), "Home");
    EXPECT_EQ(*UserName::Name, name);
}

TEST_F(StartupTest, AKeptNameSkipsTheNameButNotThePolicy) {
    Prefs::SetString(keys::kUserName, "Ann");
    EXPECT_EQ(SettledScene(), "Policy");
    pilot.Tap("ACCEPT");
    EXPECT_EQ(SettledScene(), "Home");

    // Loading the scene of a finished step must lead straight on to Home and leave the stored name
    // alone.
    for (const char* done : {scene_names::kPolicy, scene_names::kName}) {
        Scenes::Load(done);
        EXPECT_EQ(SettledScene(), "Home") << done;
    }
    EXPECT_EQ(Prefs::GetString(keys::kUserName), "Ann");
}

TEST_F(StartupTest, NamesAreCountedAndCutInCharacters) {
    OpenNameScreen();
    // Two characters, but six bytes in UTF-8: counting bytes would let this name through the lower
    // limit of 3.
    pilot.Type("小明");
    pilot.Expect("3 to 14 characters");
    pilot.Press(Key::Enter);
    EXPECT_EQ(SettledScene(), "Name");
    // A first name is required, so the screen offers no way out without one.
    EXPECT_FALSE(sight::TapPoint("close"));

    // Two characters are already in the field, so twelve more reach the limit of 14 and the rest
    // is cut.
    pilot.Type("éééééééééééé and more");
    // Typing at the front of a full field must be refused; it may not push out the last character.
    pilot.Press(Key::Home);
    pilot.Type("X");
    pilot.Tap("OK");
    EXPECT_EQ(Prefs::GetString(keys::kUserName), "小明éééééééééééé");
}

TEST_F(StartupTest, TheNameFieldTakesInNothingThatTheServerRefuses) {
    using namespace std::string_literals;
    OpenNameScreen();
    // The s suffix keeps the text going past the zero character. The direction mark and the zero
    // vanish, and the two line breaks together leave one space.
    pilot.Type("\u202EAnn\0\n\u2028"s);
    pilot.Type("e\u0301\u0301");
    // Seven accents have now been offered to the same letter, and four are kept.
    for (int i = 0; i < 5; ++i) pilot.Type("\u0301");
    pilot.Type("\u200Fo\u0302\u0302");
    // Two steps left pass the two circumflexes and Backspace removes the o before them. They would
    // then fall to the e, which already carries four marks, so they go too.
    for (const Key key : {Key::Left, Key::Left, Key::Backspace}) pilot.Press(key);
    pilot.Tap("OK");
    EXPECT_EQ(Prefs::GetString(keys::kUserName), "Ann e\u0301\u0301\u0301\u0301");

    // As an older version may have kept it.
    Prefs::SetString(keys::kUserName, "\u202EAnn\u2066Bob");
    // The field filters the stored name as well as typed text, so both direction marks are gone
    // when the panel opens.
    UserName::OpenNamePanel();
    pilot.Expect("AnnBob");
}

TEST_F(StartupTest, KeepsANameAsTypedKeyByKeyAndRefusesOneThatShowsNothing) {
    GoHome(pilot);
    for (const auto& typed : name_cases::kTypedNames) {
        SCOPED_TRACE(typed.Whole());
        UserName::OpenNamePanel();
        pilot.Expect("YOUR NAME");
        // The keys are sent one at a time because a name may be built up through unfinished
        // stages, each of which the field has to let stand.
        for (const std::string& key : typed.keys) pilot.Type(key);
        pilot.Tap("OK");
        EXPECT_EQ(SettledScene(), "Home");
        EXPECT_EQ(Prefs::GetString(keys::kUserName), typed.Whole());
    }
    for (const std::string& blank : name_cases::kBlankNames) {
        SCOPED_TRACE(blank);
        UserName::OpenNamePanel();
        pilot.Expect("YOUR NAME");
        pilot.Type(blank);
        pilot.Expect("3 to 14 characters");
        EXPECT_FALSE(sight::TapPoint("OK"));
        // Closing is possible here, unlike at the first launch, because a name has already been
        // stored.
        pilot.Tap("close");
        EXPECT_EQ(SettledScene(), "Home");
    }
}

TEST_F(StartupTest, TheCaretStaysAfterWhatTheFieldKeptOfAKeyPress) {
    OpenNameScreen();
    pilot.Type("Ann");
    pilot.Press(Key::Left);
    // The caret is before the last n. The direction mark is dropped, and one accent of the five
    // below as well; a caret moved by the length typed would put the y after the n.
    pilot.Type("\u202Ex");
    for (int i = 0; i < 5; ++i) pilot.Type("\u0301");
    pilot.Type("y");
    pilot.Tap("OK");
    EXPECT_EQ(Prefs::GetString(keys::kUserName), "Anx\u0301\u0301\u0301\u0301yn");
}

TEST_F(StartupTest, ARenameCountsOnlyWhenConfirmed) {
    GoHome(pilot);
    // The second round expects the old name again on opening, so the text abandoned in the first
    // round was not kept.
    for (const auto& [button, expected] : {std::pair{"close", "Pilot"}, {"OK", "Robin"}}) {
        UserName::OpenNamePanel();
        pilot.Expect("Pilot");
        pilot.Type("Robin");
        pilot.Tap(button);
        EXPECT_EQ(SettledScene(), "Home");
        EXPECT_EQ(*UserName::Name, expected);
        EXPECT_FALSE(UserName::waitingForUserInput);
    }
}

}  // namespace
}  // namespace zentrail
