/*
 * Leads the game through its screens and takes a picture at each stop. RunTour makes a new Tourist
 * for each chosen chapter, hands it to the chapter's function and then finishes it. Within a
 * chapter the steps build on each other: balances and preferences are stored before the screens
 * that show them are opened, and each tap needs the screen that the one before it has led to.
 * Longer waits end on conditions, such as a text that shows or a control that can be reached.
 */
#include "pilot/tour.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/data/car_catalog.h"
#include "content/data/track_catalog.h"
#include "content/kit/theme.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "foundation/game_controller.h"
#include "foundation/keys.h"
#include "foundation/popups/loading_gui_v1.h"
#include "localization/string_localized.h"
#include "meta/settings/social_share_gui.h"
#include "meta/wallet/money_handler.h"
#include "online/account/user_manager.h"
#include "online/modes/championship_loader.h"
#include "pilot/profiles.h"
#include "pilot/race.h"
#include "pilot/sight.h"
#include "pilot/tourist.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"
#include "race/screens/play_gui.h"
#include "services/ads/ad_manager.h"

namespace zentrail {
namespace {

// The lambda holds only a view, so the text must live until the wait is over, as a literal does.
auto Showing(std::string_view text) {
    return [text] { return sight::Shows(text); };
}

// Stricter than `Showing`, since the label must match exactly and be uncovered, but an object's
// name will do as well.
auto Reachable(std::string_view label) {
    return [label] { return sight::TapPoint(label).has_value(); };
}

// Alone among the chapters this one does not call `Arrive`, which would make the player one who is
// past the introductions.
void FirstLaunch(Tourist& tour) {
    tour.Snap("policy");
    tour.Visit("ACCEPT", "name");
    tour.Type(tour.Name());
    tour.Snap("name typed");
    tour.Tap("OK");
    tour.Expect("YOUR GOAL");
    tour.Snap("tutorial start");
    // A lesson all but stops the game's time, so the drive ends once the scale falls below 0.1.
    tour.DriveUntil([] { return Time::Scale() < 0.1f; }, "a lesson", Driver(DriveStyle::Gas));
    tour.Snap("tutorial lesson", 0.3);
    tour.DriveUntil(Reachable("OPEN"), "the chest");
    tour.Follow({"OPEN", "OK"});
    tour.Visit("GARAGE", "welcome gift");
    tour.Visit("TAKE", "gift reward");
    tour.Visit("OK", "experience");
    tour.Visit("HOME", "championship hint");
    tour.Visit("OK", "map");
    tour.Follow({"Track0"});
    tour.Visit("Track0", "upgrade hint");
    tour.Visit("OK", "garage");
}

void Map(Tourist& tour) {
    Prefs::SetInt(keys::LevelStars(0), 2);
    Prefs::SetInt(keys::BestDistance(0), 1234);
    // Track 1 is affordable with 480 coins to spare and its level is met, so that it can be bought
    // below. A crowded tour puts its own balance in place of this one.
    tour.Arrive(Track(1).coin_price + 480, 3, Track(1).min_level);
    tour.Snap("tracks");
    tour.Visit("Track4", "track out of reach");
    tour.Follow({"close"});
    tour.Visit("Track1", "track for sale");
    // The button to buy is labelled with the bare price, so the catalog's number finds it.
    tour.Visit(std::to_string(Track(1).coin_price), "track bought");
    tour.Visit("LEVEL", "experience");
    // Adds just what the level still lacks. With the skipped day and the restart, the level bonus
    // and the daily gift are then waiting at the same time.
    MoneyHandler::AddExperience(MoneyHandler::NextLevelExperienceLeft());
    tour.SkipHours(24);
    tour.Restart();
    GoHome(tour);
    tour.Follow({"Track0", "PLAY", "pause", "EXIT"});
    tour.Snap("level bonus and daily gift waiting");
    tour.Follow({"LEVEL"});
    tour.Snap("level bonus", 5);
}

void Garage(Tourist& tour) {
    // One part at level 4 and one at 19 let the garage show an upgrade early on and one far along.
    Prefs::SetInt(keys::EngineLevel(0), 4);
    Prefs::SetInt(keys::WheelLevel(0), 19);
    tour.Arrive(Cars()[1].coin_price + 12480, 3, Cars()[1].level_required);
    tour.Visit("GARAGE", "upgrades");
    tour.Visit("PAINT", "paints");
    // The paint is tapped by its place among its siblings. `Child(4)` and `paints[4]` must stand
    // for the same paint, because the price of the latter is the label tapped next.
    tour.TapAt(Scenes::FindByName("Paint(Clone)")->Parent()->Child(4).Position().xy());
    tour.Snap("paint chosen");
    tour.Visit(std::to_string(Cars()[0].paints[4].coin_price), "paint question");
    // The paint is not bought, so the balance stays whole for the car further down.
    tour.Follow({"CANCEL"});
    tour.Visit("WHEELS", "wheels");
    tour.Follow({"close"});
    tour.Visit(Cars()[1].display_name, "locked car");
    tour.Visit("UNLOCK", "car for sale");
    tour.Visit(std::to_string(Cars()[1].coin_price), "car bought");
    tour.Follow({Cars()[2].display_name, Cars()[3].display_name});
    tour.Visit("UNLOCK", "car out of reach");
}

void Store(Tourist& tour) {
    // The 50 bars are meant to pay for Coin_0 but to fall short of Coin_2 afterwards, which shows
    // both outcomes in one visit.
    tour.Arrive(12480, 50, 2);
    tour.Visit("SHOP", "top");
    tour.Visit("FREE", "free coins");
    tour.Visit("PACKS", "packs");
    tour.Visit("Coin_0", "pack bought");
    tour.Follow({"OK"});
    tour.Visit("Coin_2", "not enough gold");
    tour.Follow({"OK", "MAP"});
    tour.SkipHours(24);
    tour.Restart();
    GoHome(tour);
    tour.Follow({"SHOP"});
    tour.Visit("DAILY", "daily reward");
    tour.Visit("COLLECT", "daily reward collected");
}

void Ads(Tourist& tour) {
    tour.Arrive(12480, 3, 2);
    tour.Snap("banner", 3);
    tour.Follow({"SHOP", "FREE"});
    tour.Wait(1);
    // `Tap` and not `Follow`, which ends by closing any ad and would take away the video before
    // its picture.
    tour.Tap("WATCH");
    tour.Snap("video", 2);
    tour.Snap("video watched", 10);
    tour.Tap("COLLECT");
    tour.Snap("video reward");
    tour.Follow({"OK"});
    // An interstitial is not allowed at every moment, hence the long limit. Once it is due, the
    // tap on GARAGE brings it up, again with `Tap` so that it stays for the picture.
    tour.WaitUntil([] { return AdManager::Instance->CanShowInterstitial(); }, "an interstitial to be due", 600);
    tour.Tap("GARAGE");
    tour.Snap("interstitial", 3);
}

void Settings(Tourist& tour) {
    tour.Arrive(12480, 3, 2);
    tour.Visit("gear", "settings");
    tour.Visit("EASY", "difficulty");
    tour.Follow({"HARD", "Music switch"});
    tour.Visit("RATE", "rate");
    tour.Follow({"NO"});
    tour.Visit("CHANNEL", "channel");
    tour.Follow({"NO"});
    tour.Visit("HELP", "help");
    tour.Visit("TUTORIAL", "controls on the ground");
    tour.Visit("NEXT", "controls gas in the air");
    tour.Visit("NEXT", "controls brake in the air");
    // Starting anew leaves the pages about the controls, and the settings are then opened again
    // for the last picture.
    tour.Restart();
    GoHome(tour);
    tour.Follow({"gear"});
    tour.Visit("CHANGE", "change name");
}

/// No control leads to these, or they are gone before they could be seen.
void Extras(Tourist& tour) {
    tour.Arrive(12480, 3, 2);
    tour.Follow({"GARAGE"});
    for (const bool is_track : {true, false}) {
        social_share_GUI::load(is_track, false);
        tour.Snap(is_track ? "share track" : "share car");
        tour.Follow({"close"});
    }
    game_controller::show_ask_popup("Fill up the nitro?", MoneyHandler::no2CoinPrice, theme::Art("backdrop"), [] {});
    tour.Snap("question");
    tour.Follow({"NO"});
    // Nothing in this chapter closes the loading screens again, so they come last.
    ChampionshipLoader::Instance->loadingScreen->SetActive(true);
    tour.Snap("preparing the race");
    loading_GUI_v1::load("", false);
    tour.Snap("loading");
}

void Adventure(Tourist& tour) {
    tour.Arrive(12480, 3, 2);
    tour.Follow({"Track0", "PLAY"});
    tour.Snap("start", 0.3);
    // The pedal stays down after this, so the nitro is used and pictured at speed.
    tour.DriveTo(120);
    tour.Press(Key::Space);
    tour.Snap("nitro", 0.45);
    tour.Visit("pause", "pause");
    tour.Follow({"RESUME"});
    tour.DriveUntil(Showing("FULL TANK!"), "a can");
    // The message may be gone soon, so the picture is taken without a pause.
    tour.Snap("refuelled", 0);
    tour.DriveUntil(Reachable("OPEN"), "the chest");
    tour.Snap("won");
    tour.Visit("OPEN", "chest");
    tour.Visit("OK", "chest opened");

    tour.Follow({"GARAGE", "NEXT", "PLAY"});
    tour.DriveTo(60);
    // From here nobody drives while the tank goes on draining. The warning comes first and the
    // result with its chest later, so the two waits must keep this order.
    tour.LetGo();
    tour.WaitUntil(Showing("LOW FUEL"), "the tank to run low", 120);
    tour.Snap("low fuel", 0);
    tour.WaitUntil(Reachable("OPEN"), "the tank to run dry", 120);
    tour.Snap("out of fuel");
    tour.Visit("OPEN", "wooden chest");

    EnterRace(tour, {.track = 3, .level = 19});
    for (const bool is_long : {false, true}) {
        tour.Wait(4);
        // Called directly, so that neither cheer depends on how the car happens to jump: first the
        // short one, then the long one.
        play_GUI::Instance->show_wing_effect(is_long);
        tour.Snap(is_long ? "cheer" : "air time", 0);
    }
    tour.DriveUntil(Reachable("OPEN"), "a crash", Driver(DriveStyle::Gas));
    tour.Snap("crashed");

    // The last drive left the pedal as it was at the crash; it is released before the next race
    // loads.
    tour.LetGo();
    // `stars` keeps its default of two, so this race runs to its end, where the third star is won.
    EnterRace(tour, {.level = 10});
    tour.DriveUntil(Reachable("OPEN"), "the third star");
    tour.Snap("three stars");
}

/// From the garage to the first page of the result.
void RaceOnline(Tourist& tour, const std::string& mode, float midway, std::string_view way_on) {
    // Two of the modes explain their rules only on the career ladder.
    GameManager::IsCareer = true;
    tour.Visit("PLAY", mode + " rules");
    tour.Visit("OK", mode + " countdown");
    // Until the race starts the driver does nothing. In the tick in which it starts he steers once
    // before the condition is checked, and the pedal stays like that for the picture just after
    // GO.
    tour.DriveUntil(GameManager::RaceStarted, "the start");
    tour.Snap(mode + " just after GO", 0.2);
    tour.DriveTo(midway);
    tour.Snap(mode + " under way", 0);
    // `way_on` is the label that leads away from the result, so being able to reach it means that
    // the result is up.
    tour.DriveUntil(Reachable(way_on), "the result");
    tour.Snap(mode + " result", 2);
}

void ArriveAtHub(Tourist& tour) {
    Prefs::SetInt(keys::EngineLevel(0), 4);
    tour.Arrive(12480, 3, 2);
    // Without these marks the modes explain their rules again, and `RaceOnline` counts on that
    // when it taps OK.
    for (const char* key : {keys::kRaceTutorialShown, keys::kTimeTrialTutorialShown, keys::kLmsTutorialShown}) {
        Prefs::Delete(key);
    }
    tour.Follow({"CHAMPIONSHIP"});
}

void Career(Tourist& tour) {
    ArriveAtHub(tour);
    tour.Snap("hub");
    tour.Visit("CAREER", "ladder");
    // The locked card is on the next page of the ladder; the chevrons lead there and back to the
    // card that is raced.
    tour.Follow({"chevron_right"});
    tour.Visit("Card2", "locked card");
    tour.Follow({"OK", "chevron_left"});
    tour.Visit("Card1", "garage");
    RaceOnline(tour, "race", 60, "NEXT");
    tour.Follow({"NEXT"});
    tour.Snap("race reward", 2);
    tour.Visit("GARAGE", "after the race");
}

void TimeTrial(Tourist& tour) {
    ArriveAtHub(tour);
    tour.Visit("TIME TRIAL", "sections");
    tour.Visit("Section1-0", "locked section");
    tour.Follow({"OK"});
    tour.Visit("Section0-0", "garage");
    tour.Follow({"PLAY"});
    // This first try is lost by not driving at all. The second one, in `RaceOnline`, is driven.
    tour.WaitUntil(Showing("TARGET TIME"), "the time to run out", 120);
    tour.Snap("out of time", 2);
    tour.Follow({"GARAGE", "NEXT"});
    RaceOnline(tour, "trial", 200, "GARAGE");
}

void LastManStanding(Tourist& tour) {
    ArriveAtHub(tour);
    tour.Visit("LAST MAN STANDING", "tracks");
    tour.Visit("Track0", "garage");
    // The picture under way is taken 20 m past the first checkpoint.
    RaceOnline(tour, "race", Track(0).checkpoints[0] + 20, "NEXT");
    tour.Follow({"NEXT"});
    tour.Snap("race reward", 2);
}

void Failures(Tourist& tour) {
    ArriveAtHub(tour);
    tour.Follow({"CAREER", "Card1"});
    // Two kinds of failure follow each other. First every request fails although the platform
    // still counts as online; later the platform itself is offline.
    tour.platform.fake_network = [](const HttpRequest&) { return HttpResponse{.error = "No route to the server"}; };
    UserManager::User->reset();
    tour.Visit("PLAY", "no race");
    tour.Restart();
    GoHome(tour);
    tour.Visit("CHAMPIONSHIP", "connecting");
    tour.platform.online = false;
    // The game's own server can be reached even offline.
    tour.UseServer("http://server.invalid");
    GoHome(tour);
    tour.Visit("CHAMPIONSHIP", "offline");
    tour.Follow({"SHOP"});
    tour.Visit("FREE", "store offline");
    // The errors provoked above are expected. Quitting first lets those from the shutdown be taken
    // out of the log as well, before RunTour calls `Finish`.
    tour.Quit();
    tour.log.TakeErrors("");
}

void Tracks(Tourist& tour) {
    OwnEverything();
    tour.Arrive(12480, 3, 12);
    for (int track = 0; track < kTrackCount; ++track) {
        // Track and car share one index, which shows a different car on each track and needs at
        // least as many cars as tracks.
        EnterRace(tour, {.track = track, .car = track, .level = 12});
        tour.DriveTo(260);
        tour.Snap(Track(track).name, 0);
        tour.LetGo();
    }
}

void Showroom(Tourist& tour) {
    OwnEverything();
    tour.Arrive(12480, 3, 12);
    tour.Follow({"GARAGE"});
    // The name is both the label to tap and the subject in the picture's file name.
    for (const CarSpec& car : Cars()) tour.Visit(car.display_name, car.display_name);
}

void Languages(Tourist& tour) {
    tour.Arrive(12480, 3, 2);
    for (const language_obj& language : string_localized::LIST_LANGUAGE_OBJ) {
        string_localized::LANGUAGE_SELECT(language);
        // With no stars yet the race does not have to run to its end, which keeps the drive for
        // each language short.
        EnterRace(tour, {.level = 10, .stars = 0});
        // Where no label reads OPEN in the chosen language, `TapPoint` looks for an object of that
        // name.
        tour.DriveUntil(Reachable("OPEN"), "the chest");
        tour.Snap(language.language_id);
    }
}

struct Chapter {
    const char* name;
    void (*visit)(Tourist&);
};

// The tour follows this order. A name also serves as the start of the picture names and as the
// data subfolder, so no two may be equal.
constexpr Chapter kChapters[] = {
    {"first-launch", FirstLaunch},
    {"map", Map},
    {"garage", Garage},
    {"store", Store},
    {"ads", Ads},
    {"settings", Settings},
    {"extras", Extras},
    {"adventure", Adventure},
    {"career", Career},
    {"time-trial", TimeTrial},
    {"last-man-standing", LastManStanding},
    {"failures", Failures},
    {"tracks", Tracks},
    {"cars", Showroom},
    {"languages", Languages},
};

}  // namespace

std::vector<std::string> TourChapters() {
    std::vector<std::string> names;
    for (const Chapter& chapter : kChapters) names.emplace_back(chapter.name);
    return names;
}

void RunTour(const PilotOptions& game, const TourOptions& options) {
    std::filesystem::create_directories(options.folder);
    for (const Chapter& chapter : kChapters) {
        // The choice only filters the table: the order in which chapters were asked for has no
        // effect, and a name that is not in the table selects nothing.
        if (!options.chapters.empty() && std::ranges::count(options.chapters, chapter.name) == 0) continue;
        PilotOptions own = game;
        // A subfolder for each chapter keeps the progress saved in one from showing up in the
        // next. An empty path stays empty.
        if (!own.data_folder.empty()) own.data_folder /= chapter.name;
        Tourist tourist(own, options, chapter.name);
        chapter.visit(tourist);
        tourist.Finish();
    }
}

}  // namespace zentrail
