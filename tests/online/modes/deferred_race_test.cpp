/*
 * Races the player against the ghosts of stored runs and checks the countdown, placing, prizes,
 * records, difficulty and upload. Two tests call the ranking and category rules directly. The
 * others share a fixture that uploads three rivals and installs the mode, then either start the
 * race through the loader or fill ChampionshipLoader's static runs and enter the race themselves.
 * The second way lets a test supply runs that the server might not hand out. Results are read from
 * the board, the log and the server's stored run.
 */
#include "engine/storage/data_folder.h"
#include "online/ghosts/ghost.h"
#include "online/ghosts/ghost_manager.h"
#include "online/modes/championship_loader.h"
#include "online/modes/deferred_opponent.h"
#include "online/modes/deferred_race_manager.h"
#include "online/screens/championship_game_over.h"
#include "race/car/sprite_renderer_customizer.h"
#include "race/scenery/name_tag.h"
#include "services/analytics/analytics.h"
#include "standins/server/database.h"
#include "support/online_race_test.h"

namespace zentrail {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using namespace std::literals;

// Answers the ranking's questions with fixed values. The one-letter name lets a whole finishing
// order be compared as one string.
struct Racer final : Player {
    Racer(char initial, float run_seconds, bool has_finished)
        : name(1, initial), seconds(run_seconds), finished(has_finished) {}

    std::string DisplayName() const override { return name; }
    Vec3 Position() const override { return {}; }
    bool IsLocalPlayer() const override { return false; }
    bool ReachedFinishLine() const override { return finished; }
    float RecordingTime() const override { return seconds; }
    void ShowName(const std::string&) override {}

    std::string name;
    float seconds;
    bool finished;
};

TEST(DeferredRaceRules, FinishersRankByTimeAheadOfThoseWhoLastedLongest) {
    struct Case {
        std::vector<Racer> racers;
        std::string order;
    };
    // In the second case b wins with the longest time, 90 s, because it alone finished; c follows
    // with 30 s survived against 5 s for a. The third case shows that equal times keep the order
    // in which the racers were passed.
    for (auto [racers, order] : {Case{{{'a', 50, true}, {'b', 40, true}, {'c', 45, true}}, "bca"},
                                 Case{{{'a', 5, false}, {'b', 90, true}, {'c', 30, false}}, "bca"},
                                 Case{{{'a', 40, true}, {'b', 40, true}, {'c', 9, false}, {'d', 9, false}}, "abcd"}}) {
        std::vector<Player*> field;
        for (Racer& racer : racers) field.push_back(&racer);
        std::string places;
        for (const Player* racer : DeferredRaceManager::InPlaceOrder(field)) places += racer->DisplayName();
        EXPECT_EQ(places, order);
    }
}

TEST(DeferredRaceRules, TheFirstSectionsAskForEasierOpponents) {
    std::vector<std::string> categories;
    // The seven races run from (0, 0) to (2, 0). The first two are easy, (0, 2) to (1, 1) are
    // normal, and from (1, 2) on the category is random.
    for (int race = 0; race < 7; ++race)
        categories.push_back(DeferredRaceManager::OpponentCategory(race / 3, race % 3));
    EXPECT_THAT(categories, ElementsAre("easy", "easy", "normal", "normal", "normal", "random", "random"));
}

class DeferredRaceTest : public OnlineRaceTest {
protected:
    static constexpr auto kKey = "Level0-1";
    const float start = Track(0).profile.SectionStart(1);
    const float finish = Track(0).profile.SectionEnd(1);

    void SetUp() override {
        OnlineRaceTest::SetUp();
        UploadAs("Ann", kKey, EvenRun(start, finish, 18));
        UploadAs("Bob", kKey, EvenRun(start, finish, 21));
        // Cy stops after 50 units and 3 s without finishing, so he ranks below every finisher and
        // below a player who crashes later than that.
        UploadAs("Cy", kKey, EvenRun(start, start + 50, 3, false));
        Install<DeferredRaceDescriptor>(1);
    }

    static ChampionshipGameOver& board() { return *Scenes::Find<ChampionshipGameOver>(); }
};

TEST_F(DeferredRaceTest, EveryoneWaitsForTheCountdown) {
    GameManager::StartGame();
    pilot.WaitUntil([] { return Ghost::ghosts->size() == 3; }, "the opponents");
    const float ghost_x = Ghost::ghosts->front()->Body().Position().x;
    const float car_x = car().Position().x;
    EXPECT_NEAR(car_x, start, 10);
    // The throttle is pressed during the countdown, where it must neither move the car nor burn
    // fuel. It is not pressed again after GO, yet the fuel then falls.
    car().Acceleration();
    pilot.Wait(3.3);
    EXPECT_FALSE(GameManager::RaceStarted());
    EXPECT_EQ(race().totalFuel, GameManager::kFullTank);
    EXPECT_NEAR(car().Position().x, car_x, 0.1);
    // Compared exactly, since a waiting ghost must not move at all, while the car is allowed 0.1
    // for settling.
    EXPECT_EQ(Ghost::ghosts->front()->Body().Position().x, ghost_x);
    EXPECT_EQ(*Analytics::lastEventName, "race_start_Level0-1");

    pilot.Expect("GO!");
    pilot.Wait(2);
    EXPECT_FALSE(sight::Shows("GO!"));
    EXPECT_LT(race().totalFuel, GameManager::kFullTank);
    EXPECT_GT(Ghost::ghosts->front()->Body().Position().x, ghost_x + 10);
}

TEST_F(DeferredRaceTest, ADrivenRunIsPlacedPaidAndUploaded) {
    StartRace();
    const RaceResult result = DriveRace(pilot, Driver());
    ASSERT_EQ(result.end, "finish");
    // Third place pays 300 and 30, and a new record adds 500 and 10. With no earlier run of the
    // player's stored, this one is a record.
    EXPECT_EQ(WaitForBoard(), (Prize{300 + 500, 30 + 10}));
    EXPECT_THAT(Standings(), ElementsAre("1. Ann = 00:18:00", "2. Bob = 00:21:00",
                                         "3. Pilot = " + GameModeManager::FormatTime(result.seconds), "4. Cy = DNF"));
    EXPECT_EQ(LitStars(), 1);
    EXPECT_EQ(pilot.log.Count("opponent finished"), 2);

    const auto stored = StoredRun(kKey);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->data.finished);
    EXPECT_FLOAT_EQ(stored->data.runtime, result.seconds);
}

TEST_F(DeferredRaceTest, OnlyARunThatBeatsTheStoredOneIsARecord) {
    struct Case {
        float seconds;
        Prize prize;
        int stars;
        bool is_record;
        float stored;
        std::string difficulty;
    };
    // The rounds build on each other, so their order matters. Against 18 s and 21 s, the times 24
    // and 26 come third, 19.5 second and 16.5 first. The run of 26 s is slower than the stored 24
    // s, so it loses the record bonus and leaves the stored run alone. Second and first place each
    // raise the difficulty one step.
    for (const Case& run :
         {Case{24, {800, 40}, 1, true, 24, "easy"}, Case{26, {300, 30}, 1, false, 24, "easy"},
          Case{19.5f, {900, 50}, 2, true, 19.5f, "normal"}, Case{16.5f, {1000, 60}, 3, true, 16.5f, "hard"}}) {
        SCOPED_TRACE(run.seconds);
        MoneyHandler::SetExperience(0);
        StartRace();
        CarryTo(finish, run.seconds);
        EXPECT_EQ(WaitForBoard(), run.prize);
        EXPECT_EQ(LitStars(), run.stars);
        EXPECT_EQ(board().newRecordGO->IsActive(), run.is_record);
        EXPECT_NEAR(StoredRun(kKey).value().data.runtime, run.stored, 0.1);
        GameModeManager::Load();
        EXPECT_EQ((*GameModeManager::Difficulty)->GetDifficulty(kKey), run.difficulty);
        LeaveBoard();
    }
}

TEST_F(DeferredRaceTest, ACrashEarnsNothingWhateverItsPlace) {
    StartRace();
    pilot.Wait(3);
    FlipCar();
    // The player lasted longer than Cy's 3 s and so comes third, a place that pays 300 and 30 to a
    // finisher. The crashed run is uploaded all the same, marked as not finished.
    EXPECT_EQ(WaitForBoard(), Prize());
    EXPECT_EQ(Standings().at(2), "3. Pilot = DNF");
    EXPECT_EQ(LitStars(), 0);
    EXPECT_FALSE(board().newRecordGO->IsActive());
    EXPECT_FALSE(StoredRun(kKey).value().data.finished);
}

TEST_F(DeferredRaceTest, RunsFromOutsideAreSiftedAndDressedApart) {
    const auto run_of = [&](std::string name, int car = 0) {
        return API::ChampionshipObject{.data = EvenRun(start, finish, 5, true, car),
                                       .user = {.data = {std::move(name)}}};
    };
    std::vector runs{run_of("No car"), run_of("No time"), run_of("No ghost"), run_of("A very\nlong name indeed"),
                     run_of("Liar"),   run_of("Third"),   run_of("Fourth")};
    // Three runs are spoiled in one way each: a car number out of range, an endless time and an
    // unreadable ghost. The liar claims car 5 while his ghost was recorded with car 0, and the
    // ghost's own car is the one used.
    runs[0].data.car = 99;
    runs[1].data.runtime = std::numeric_limits<float>::infinity();
    runs[2].data.data = "AAAA";
    runs[4].data.car = 5;
    ChampionshipLoader::Opponents = runs;
    // This run's ghost cannot be read, but its time of 5 s still counts as the player's best.
    // Arriving at 6 s is therefore no record, and fourth place pays just 250 and 25.
    ChampionshipLoader::PlayerBestRun = runs[2];
    EnterRace(pilot, {});
    WaitForGo();

    std::vector<std::string> names;
    std::set<int> paints{car().Customizer().GetPaint()};
    for (const DeferredOpponent* opponent : Scenes::FindAll<DeferredOpponent>()) {
        names.push_back(opponent->DisplayName());
        paints.insert(opponent->object().Get<Ghost>().Customizer().GetPaint());
    }
    // The line break becomes a space and the name is cut to 14 characters. Three readable runs
    // fill the field, so the fourth is not used.
    EXPECT_THAT(names, ElementsAre("A very long na", "Liar", "Third"));
    EXPECT_EQ(paints.size(), 4u);
    EXPECT_EQ(pilot.log.Count("Car 0 ghost changed"), 3);

    ArriveAt(finish, 6);
    EXPECT_EQ(WaitForBoard(), (Prize{250, 25}));
    EXPECT_EQ(board().bestTimeText->text, "00:05:00");
    EXPECT_EQ(pilot.log.Count("Left out the run of No "), 3);
    EXPECT_EQ(pilot.log.TakeErrors("GhostManager"), 1);
}

TEST_F(DeferredRaceTest, ANameThatAnOlderServerKeptIsShownCleanedAndLoggedOnOneLine) {
    pilot.Quit();  // the game's own server holds its database alone while it runs
    {
        server::Database database(pilot.DataPath() / "server.db", "");
        // The name holds a direction override, a zero character, a line break and five accents on
        // one letter. On screen the override vanishes, the next two become spaces and four accents
        // stay.
        database.Execute("UPDATE users SET data = ? WHERE username = 'Cy'",
                         R"({"name":"\u202ECy\u0000\nx\u0301\u0301\u0301\u0301\u0301","cars":[]})");
        database.Execute("UPDATE users SET data = ? WHERE username = 'Ann'", R"({"name":"Ann\\ སྒྲོལ་མ","cars":[]})");
    }
    pilot.Restart();
    LogIn();
    Install<DeferredRaceDescriptor>(1);
    StartRace();
    const std::string shown = "Cy  x\u0301\u0301\u0301\u0301";
    std::vector<std::string> tags;
    for (const NameTag* tag : Scenes::FindAll<NameTag>()) tags.push_back(tag->nameText->text);
    EXPECT_THAT(tags, testing::Contains(shown));

    ArriveAt(finish, 5);
    WaitForBoard();
    EXPECT_THAT(Standings(), ElementsAre(StartsWith("1. Pilot"), StartsWith("2. Ann"), StartsWith("3. Bob"),
                                         "4. " + shown + " = DNF"));
    EXPECT_EQ(pilot.log.Count("Opponent: \\u202ECy\\u0000\\nx\u0301\u0301\u0301\u0301\\u0301"), 1);
    EXPECT_EQ(pilot.log.Count("Opponent: Ann\\ སྒྲོལ་མ"), 1);
    // The sv suffix keeps the length of the zero character; as a plain C string it would be empty.
    for (const std::string_view raw : {"\n"sv, "\0"sv, "\u202E"sv}) EXPECT_EQ(pilot.log.Count(raw), 0);
}

TEST_F(DeferredRaceTest, EachRunThatCannotBeReadIsLeftOutWithALineAndTheRestRace) {
    const auto good = EvenRun(start, finish, 5);
    const GhostData record = GhostManager::FromBinary(good.Bytes()).value();
    // Packs the record again after spoiling it, so the wrapping is sound and only the content can
    // be the reason for refusal.
    const auto spoiled = [&](const std::function<void(GhostData&)>& spoil) {
        GhostData copy = record;
        spoil(copy);
        return PackGhost(GhostPayload(copy));
    };
    auto changed = good.Bytes();
    changed[changed.size() / 2] ^= 0x20;
    const std::pair<std::string, std::string> unreadable[] = {
        {"Changed", changed},
        {"Newer", spoiled([](GhostData& run) { run.version = 3; })},
        {"Older", spoiled([](GhostData& run) { run.version = 1; })},
        {"Empty", spoiled([](GhostData& run) { run.frames.clear(); })},
        {"Endless", spoiled([](GhostData& run) { run.frames[3].states[0].position.y = INFINITY; })},
        {"Narrow", spoiled([](GhostData& run) { run.frames[3].states.pop_back(); })},
        {"Text", ""},
    };
    GhostData nine = record;
    nine.frames.resize(9, GhostFrame(0));
    ByteWriter front;
    nine.Serialize(front);
    ByteWriter in_frame_ten;
    // The first four bytes of the packed run are replaced by a smaller length, which ends 30 bytes
    // into the tenth frame. Unlike the runs above, this one still races, with its nine whole
    // frames, so its last time is that of frames[8].
    in_frame_ten.Int(static_cast<int>(front.Bytes().size()) + 30);
    const auto cut = in_frame_ten.Bytes() + good.Bytes().substr(4);
    std::vector<API::ChampionshipObject> runs;
    for (const auto& [name, bytes] : unreadable) {
        runs.push_back({.data = good, .user = {.data = {name}}});
        runs.back().data.SetBytes(bytes);
    }
    // Overwrites the last entry of the table, so "Text" has to stay at its end.
    runs.back().data.data = "not Base64";
    runs.push_back({.data = good, .user = {.data = {"Cut"}}});
    runs.back().data.SetBytes(cut);
    for (const char* name : {"Ann", "Bob"}) runs.push_back({.data = good, .user = {.data = {name}}});
    ChampionshipLoader::Opponents = runs;
    EnterRace(pilot, {});
    WaitForGo();

    std::vector<std::string> names;
    for (const DeferredOpponent* opponent : Scenes::FindAll<DeferredOpponent>())
        names.push_back(opponent->DisplayName());
    EXPECT_THAT(names, ElementsAre("Cut", "Ann", "Bob"));
    for (const auto& [name, bytes] : unreadable) EXPECT_EQ(pilot.log.Count("Left out the run of " + name + ":"), 1);
    EXPECT_EQ(pilot.log.Count("Left out the run of Cut"), 0);
    EXPECT_EQ(pilot.log.TakeErrors("Ghost record cut short"), 1);
    const Ghost& short_ghost = Scenes::FindAll<DeferredOpponent>().front()->object().Get<Ghost>();
    EXPECT_FLOAT_EQ(short_ghost.LastFrameTime(), record.frames[8].timestamp / 1000);
    EXPECT_EQ(Ghost::ghosts->size(), 3u);
    pilot.Wait(2);
    for (const Ghost* ghost : *Ghost::ghosts) EXPECT_GT(ghost->Body().Position().x, start + 10);
}

TEST_F(DeferredRaceTest, WithoutTheServerTheRaceIsDrivenAloneAndStillPays) {
    pilot.platform.fake_network = [](const HttpRequest&) { return HttpResponse{.error = "unplugged"}; };
    StartRace();
    ArriveAt(finish, 1);
    // First place pays 500 and 50, and with no earlier run known the record bonus of 500 and 10
    // comes on top.
    EXPECT_EQ(WaitForBoard(), (Prize{1000, 60}));
    EXPECT_THAT(Standings(), ElementsAre(StartsWith("1. Pilot")));
    pilot.Wait(0.1);
    EXPECT_GE(pilot.log.TakeErrors("unplugged"), 3);
}

TEST_F(DeferredRaceTest, WithoutAnAccountThePlayerIsToldAndCanTryAgain) {
    const auto user = std::exchange(*UserManager::User, std::nullopt);
    GameManager::StartGame();
    EXPECT_TRUE(ChampionshipLoader::Instance->loadingScreen->IsActive());
    pilot.Expect("could not be started");
    pilot.Tap("OK");
    EXPECT_EQ(Scenes::ActiveName(), "Home");

    // The account taken away above has to be back before the second try, which also shows that a
    // failed start does not block the loader.
    UserManager::User = user;
    StartRace();
}

TEST_F(DeferredRaceTest, AFifthPlaceLowersTheDifficultyAndIsReported) {
    // Static, because the game is handed its address and the object must outlive this function's
    // body.
    static DeferredRaceDescriptor crowded;
    crowded.opponentCount = 4;
    GameManager::ChangeRaceMode(&crowded, crowded.CreateManager(1));
    (*GameModeManager::Difficulty)->IncreaseDifficulty(kKey);
    // Four rivals finish after 1 s, so arriving at 2 s gives fifth place. The difficulty was
    // raised beforehand so that its fall to easy can be seen.
    ChampionshipLoader::Opponents = std::vector(4, API::ChampionshipObject{.data = EvenRun(start, finish, 1)});
    EnterRace(pilot, {});
    WaitForGo();
    ArriveAt(finish, 2);
    WaitForBoard();
    EXPECT_EQ((*GameModeManager::Difficulty)->GetDifficulty(kKey), "easy");
    EXPECT_THAT(DataFolder::Read("analytics-1.jsonl"),
                testing::ContainsRegex(R"(race_end_Level0-1.*"place":"5","runtime":"00:02:0.","finished":"FIN")"));
}

TEST_F(DeferredRaceTest, TheLoaderAsksOnceAndGivesUpIfTheModeIsLeftMeanwhile) {
    GameManager::StartGame();
    GameManager::StartGame();
    // Takes the mode away while the loader is still waiting for its answer. The second StartGame
    // call must not have sent another request, hence one "Opponents: " line.
    GameManager::ChangeRaceMode(nullptr, nullptr);
    pilot.Expect("could not be started");
    EXPECT_EQ(pilot.log.Count("Opponents: "), 1);
    EXPECT_EQ(Scenes::ActiveName(), "Home");
}

}  // namespace
}  // namespace zentrail
