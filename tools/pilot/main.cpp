#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/error.h"
#include "pilot/pilot.h"
#include "pilot/script.h"

namespace zentrail {
namespace {

/// Adds a mode with the options that all share; `run` gets a pilot that was set up by them.
CLI::App& AddMode(CLI::App& app, const char* name, const char* purpose, std::function<void(Pilot&)> run) {
    const auto options = std::make_shared<PilotOptions>(PilotOptions{.echo_log = true});
    CLI::App& mode = *app.add_subcommand(name, purpose);
    mode.add_option("--data", options->data_folder, "Data folder (default: a fresh temporary one)");
    mode.add_option("--server", options->server_url, "Game server (default: one of its own)");
    mode.add_option("--seed", options->seed, "Seed of all random draws");
    mode.add_option_function<std::pair<int, int>>(
            "--size", [options](const auto& size) { std::tie(options->width, options->height) = size; },
            "Screen size, as in 1280x720")
        ->delimiter('x');
    mode.callback([options, run = std::move(run)] {
        Pilot pilot(*options);
        run(pilot);
        pilot.Quit();
        const std::vector<std::string> errors = pilot.log.UnexpectedErrors();
        if (!errors.empty()) throw Error("the game logged {} error(s), first: {}", errors.size(), errors.front());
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

}  // namespace
}  // namespace zentrail

int main(int argc, char** argv) try {
    CLI::App app("Plays Zentrail with no display, to test it, look at it and measure it.", "pilot");
    app.require_subcommand(1);
    zentrail::AddScriptMode(app);
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pilot: " << error.what() << '\n';
    return 1;
}
