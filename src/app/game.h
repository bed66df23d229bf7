#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace zentrail {

namespace server {
class Server;
}

struct GameOptions {
    std::filesystem::path data_folder;

    /// Without one, the game runs a server of its own.
    std::string server_url;

    /// Opens the authoring screen for paints and wheels instead of the game.
    bool authoring = false;
};

/// One run of Zentrail: the engine with the content and the stand-ins plugged in. The first frame loads the first
/// scene.
class Game {
public:
    Game(Platform& platform, const GameOptions& options);
    ~Game();

    Engine& engine() { return engine_; }

private:
    std::string StartServer(Platform& platform);

    // Declared first, so that it outlives the engine and its last requests.
    std::unique_ptr<server::Server> server_;
    Engine engine_;
};

}  // namespace zentrail
