#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/error.h"
#include "pilot/bench.h"
#include "pilot/career_survey.h"
#include "pilot/flood.h"
#include "pilot/flood_accounts.h"
#include "pilot/flood_idle.h"
#include "pilot/flood_room.h"
#include "pilot/house_field.h"
#include "pilot/monkey.h"
#include "pilot/motion_survey.h"
#include "pilot/pilot.h"
#include "pilot/profiles.h"
#include "pilot/race.h"
#include "pilot/script.h"
#include "pilot/tour.h"

namespace zentrail {
namespace {

std::shared_ptr<PilotOptions> AddGameOptions(CLI::App& mode) {
    const auto options = std::make_shared<PilotOptions>(PilotOptions{.echo_log = true});
    mode.add_option("--data", options->data_folder, "Data folder (default: a fresh temporary one)");
    mode.add_option("--server", options->server_url, "Game server (default: one of its own)");
    mode.add_option("--seed", options->seed, "Seed of all random draws");
    mode.add_option_function<std::pair<int, int>>(
            "--size", [options](const auto& size) { std::tie(options->width, options->height) = size; },
            "Screen size, as in 1280x720")
        ->delimiter('x');
    return options;
}

/// Adds a mode with the options that all share; `run` gets a pilot that was set up by them.
CLI::App& AddMode(CLI::App& app, const char* name, const char* purpose, std::function<void(Pilot&)> run) {
    CLI::App& mode = *app.add_subcommand(name, purpose);
    mode.callback([options = AddGameOptions(mode), run = std::move(run)] {
        Pilot pilot(*options);
        run(pilot);
        pilot.Finish();
    });
    return mode;
}

void AddScriptMode(CLI::App& app) {
    static std::string file;
    AddMode(app, "script", "Carry out a script of taps, keys and expectations",
            [](Pilot& pilot) {
                std::ifstream stream(file);
                if (file != "-" && !stream) throw Error("cannot read {}", file);
                RunScript(pilot, file == "-" ? std::cin : stream);
            })
        .add_option("FILE", file, "The script, or - for standard input")
        ->required();
}

void AddDriveMode(CLI::App& app) {
    static RaceSetup setup;
    static std::string style = "careful";
    static float skill = 1;
    CLI::App& mode = AddMode(app, "drive", "Drive one Adventure to the third star", [](Pilot& pilot) {
        const Driver driver(ParseDriveStyle(style), skill);
        EnterRace(pilot, setup);
        fmt::print("{}\n", DriveRace(pilot, driver).ToJson());
    });
    mode.add_option("--track", setup.track, "Track number; 1000 is the tutorial");
    mode.add_option("--car", setup.car, "Car index");
    mode.add_option("--level", setup.level, "Level of all four upgrades")->check(CLI::Range(0, 19));
    mode.add_option("--style", style, "gas or careful");
    mode.add_option("--skill", skill, "How much a careful driver dares")->check(CLI::Range(0.0, 1.0));
}

void AddTourMode(CLI::App& app) {
    static TourOptions tour;
    CLI::App& mode = *app.add_subcommand("tour", "Take a picture of every screen, popup, track and car");
    mode.callback([game = AddGameOptions(mode)] { RunTour(*game, tour); });
    mode.add_option("DIR", tour.folder, "Where to put the pictures")->required();
    mode.add_option("--only", tour.chapters, "Just these chapters")
        ->delimiter(',')
        ->check(CLI::IsMember(TourChapters()));
    mode.add_flag("--crowded", tour.is_crowded, "With the widest name and a seven-digit balance");
}

void AddMonkeyMode(CLI::App& app) {
    static std::int64_t frames = 100'000;
    static bool rich = false;
    static std::vector<std::string> allowed_errors;
    CLI::App& mode = AddMode(app, "monkey", "Play at random, and print the screens reached", [](Pilot& pilot) {
        if (rich) {
            SkipIntroductions();
            OwnEverything();
        }
        fmt::print("{}\n", fmt::join(RunMonkey(pilot, frames, allowed_errors), "\n"));
    });
    mode.add_option("--frames", frames, "How long to play")->check(CLI::PositiveNumber);
    mode.add_flag("--rich", rich, "Begin with every car and track, and money to spare");
    mode.add_option("--allow", allowed_errors, "Play on after an error line that contains this text");
}

void AddBenchMode(CLI::App& app) {
    static int track = 2;
    AddMode(app, "bench", "Measure the start, scene loads, race frames and memory", [](Pilot& pilot) {
        fmt::print("{}\n", Bench(pilot, track).ToJson());
    }).add_option("--track", track, "The track to race on (default: the heaviest to draw)");
}

void AddHouseRunsMode(CLI::App& app) {
    static std::filesystem::path file;
    app.add_subcommand("house-runs", "Drive the opponents that a new server starts with")
        ->callback([] { MakeHouseRuns(file); })
        ->add_option("FILE", file, "Where to write them")
        ->required();
}

void AddCareerMode(CLI::App& app) {
    static int tries = 5;
    app.add_subcommand("career", "Play every career card and print the stars that three kinds of player earn")
        ->callback([] { SurveyCareer(tries); })
        ->add_option("--tries", tries, "Races of each player on each card")
        ->check(CLI::Range(1, 20));
}

void AddMotionModes(CLI::App& app) {
    static int frames_a_second = 60;
    app.add_subcommand("motion", "Drive every car over every course and print how it moved against the server's limits")
        ->callback([] { SurveyMotion(frames_a_second); })
        ->add_option("--fps", frames_a_second, "Frames a second")
        ->check(CLI::Range(10, 240));
    app.add_subcommand("tanks", "Drive every track as slowly as its fuel cans allow and print how long the race lasts")
        ->callback(SurveyTanks);
}

/// Adds a mode that floods the game server on `setup.port` of this machine by `run` and prints what it measured.
template <class Setup, class Figures>
CLI::App& AddFloodMode(CLI::App& app, const char* name, const char* purpose, Setup& setup,
                       Figures (*run)(const Setup&)) {
    CLI::App& mode = *app.add_subcommand(name, purpose);
    mode.callback([&setup, run] { fmt::print("{}\n", run(setup).ToJson()); });
    mode.add_option("--port", setup.port, "The server's port on 127.0.0.1")->required();
    return mode;
}

void AddFloodModes(CLI::App& app) {
    static FloodSetup uploads;
    CLI::App& flood = AddFloodMode(
        app, "flood",
        "Flood a game server on this machine with whole uploads that are never read, and print what it held", uploads,
        RunFlood);
    flood.add_option("--pid", uploads.pid, "The server's process")->required();
    flood.add_option("--clients", uploads.clients, "Connections at once")->check(CLI::Range(1, 64));
    flood.add_option("--seconds", uploads.seconds, "How long")->check(CLI::Range(1, 120));

    static AccountFloodSetup accounts;
    CLI::App& accounts_mode = AddFloodMode(
        app, "flood-accounts",
        "Make new accounts from 127.0.0.2 while a returning player logs in from 127.0.0.3, and print the answers",
        accounts, RunAccountFlood);
    accounts_mode.add_option("--clients", accounts.clients, "Threads of the flood")->check(CLI::Range(1, 64));
    accounts_mode.add_option("--seconds", accounts.seconds, "How long")->check(CLI::Range(1, 120));

    static RoomFloodSetup room;
    AddFloodMode(app, "flood-room",
                 "Fill a game server on this machine with the runs of one address, and see another's player", room,
                 RunRoomFlood)
        .add_option("--accounts", room.accounts, "Accounts of the flooding address")
        ->check(CLI::Range(1, 64));

    static IdleFloodSetup idle;
    CLI::App& idle_mode =
        AddFloodMode(app, "flood-idle",
                     "Hold many idle connections to a game server on this machine while another client uploads slowly",
                     idle, RunIdleFlood);
    idle_mode.add_option("--pid", idle.pid, "The server's process")->required();
    idle_mode.add_option("--threads", idle.threads, "Threads of the flooding client")->check(CLI::Range(1, 64));
    idle_mode.add_option("--held", idle.held, "Idle connections that each thread holds")->check(CLI::Range(1, 1000));
    idle_mode.add_option("--uploads", idle.uploads, "Uploads of the other client")->check(CLI::Range(1, 100));
}

}  // namespace
}  // namespace zentrail

int main(int argc, char** argv) try {
    CLI::App app("Plays Zentrail with no display, to test it, look at it and measure it.", "pilot");
    app.require_subcommand(1);
    zentrail::AddScriptMode(app);
    zentrail::AddDriveMode(app);
    zentrail::AddTourMode(app);
    zentrail::AddMonkeyMode(app);
    zentrail::AddBenchMode(app);
    zentrail::AddHouseRunsMode(app);
    zentrail::AddCareerMode(app);
    zentrail::AddFloodModes(app);
    zentrail::AddMotionModes(app);
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pilot: " << error.what() << '\n';
    return 1;
}
