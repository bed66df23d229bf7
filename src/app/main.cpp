/*
 * Turns the command line into game and window options, builds the platform, the game and the
 * window, and runs the window's loop. The option callbacks check their values during parsing and
 * throw on bad input. Such errors pass through Main to the handler around main, which prints one
 * line and reports failure.
 */
#include <cctype>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/app_info.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/message_box.h"
#include "engine/platform/window.h"
#include "engine/storage/data_folder.h"

namespace zentrail {
namespace {

constexpr int kSmallestSide = 180;
constexpr int kLargestSide = 8192;

// An XDG_DATA_HOME that is unset, empty or relative is passed over in favour of HOME. With HOME at
// /home/player the folder is /home/player/.local/share/zentrail.
std::filesystem::path DefaultDataFolder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home != nullptr && *data_home == '/') return std::filesystem::path(data_home) / "zentrail";
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') throw Error("HOME is not set: name a data folder with --data");
    return std::filesystem::path(home) / ".local/share/zentrail";
}

void SetSize(Display::Options& window, const std::string& size) {
    const std::vector<std::string> sides = Split(size, 'x');
    const auto side = [&](int index) {
        // A wrong number of sides or a side that is no number counts as 0, which the range check
        // below then refuses. So "1280", "1280x720x60" and "1280xabc" all end in the same message.
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels >= kSmallestSide && pixels <= kLargestSide) return pixels;
        throw Error("--size {}: expected WxH, each from {} to {}, as in 1280x720", size, kSmallestSide, kLargestSide);
    };
    window.width = side(0);
    window.height = side(1);
}

void SetServer(GameOptions& game, const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw Error("--server {}: expected an address that starts with http:// or https://", url);
    }
    game.server_url = url;
}

/// Says why the game ends, in the one line that a terminal shows.
void Complain(const std::exception& error) { std::cerr << "zentrail: " << error.what() << std::endl; }

/// An error's one line, as a sentence of its own.
std::string Sentence(std::string line) {
    // std::toupper is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char first.
    if (!line.empty()) line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
    return line + '.';
}

void Play(GameOptions options, const Display::Options& window_options) {
    if (options.data_folder.empty()) options.data_folder = DefaultDataFolder();
    // Locals go in reverse order, so the window is destroyed before the game, and the game before
    // the platform that it refers to.
    DesktopPlatform platform(options.data_folder);
    Game game(platform, options);
    Window window(window_options, Sprite::Load("art/ui/app_icon.svg"));
    Audio::ConnectSoundCard();
    window.Run(game.engine());
}

int Main(int argc, char** argv) {
    using Value = const std::string&;
    GameOptions game;
    Display::Options window{.title = std::string(AppInfo::Name())};

    CLI::App app("A side-view physics car game.", "zentrail");
    app.add_option("--data", game.data_folder, "Where progress is kept (default: $XDG_DATA_HOME/zentrail)")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--server", [&](Value url) { SetServer(game, url); }, "Game server (default: one of its own)")
        ->type_name("URL");
    app.add_option_function<std::string>(
           "--size", [&](Value size) { SetSize(window, size); }, "Window size (default: 1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen; F11 switches while playing");
    // Without this branch the flag does not exist, and a release build rejects --author as an
    // unknown argument.
    if (AppInfo::IsDebugBuild()) {
        app.add_flag("--author", game.authoring, "Edit which wheels suit each paint, and the prices, in assets/cars");
    }
    app.set_version_flag("--version", fmt::format("{} {}", AppInfo::Name(), AppInfo::Version()));
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Requests for help or the version arrive here as exceptions: exit prints the text and
        // returns 0. Real parse errors are of other types and travel on to main.
        return app.exit(answered);
    }
    try {
        Play(game, window);
    } catch (const DataFolder::InUse& in_use) {
        // A player in a terminal reads it at once; one who started the game from the desktop's menu has only the box.
        Complain(in_use);
        ShowErrorBox(fmt::format("{} cannot start", AppInfo::Name()), Sentence(in_use.what()));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zentrail

int main(int argc, char** argv) try { return zentrail::Main(argc, argv); } catch (const std::exception& error) {
    zentrail::Complain(error);
    return EXIT_FAILURE;
}
