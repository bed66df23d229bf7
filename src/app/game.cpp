#include "app/game.h"

#include "content/content.h"
#include "content/garage/authoring_scene.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "foundation/scene_names.h"
#include "foundation/settings.h"
#include "online/screens/championship_screen.h"
#include "standins/ads/house_sdks.h"
#include "standins/analytics/file_event_logger.h"
#include "standins/server/house_runs.h"
#include "standins/server/server.h"

namespace zentrail {

Game::Game(Platform& platform, const GameOptions& options) : engine_(platform, options.data_folder) {
    std::string server_url = options.server_url.empty() ? StartServer(platform) : options.server_url;
    while (server_url.ends_with('/')) server_url.pop_back();
    Settings::Current().server_url = server_url;

    Analytics::Install(std::make_unique<FileEventLogger>("analytics-1.jsonl"),
                       std::make_unique<FileEventLogger>("analytics-2.jsonl"));
    AdSdks::Installed() = HouseSdks();
    RegisterContent();
    if (options.authoring) RegisterAuthoring(Assets::Path("cars"));
    Scenes::Load(options.authoring ? scene_names::kCustomization : scene_names::kRouter);
}

Game::~Game() = default;

std::string Game::StartServer(Platform& platform) {
    // The clock refers to the platform, which must therefore outlive the server.
    server_ = std::make_unique<server::Server>(server::Options{.data_folder = DataFolder::Path(),
                                                               .house_runs = server::ShippedHouseRuns(),
                                                               .seed = platform.RandomSeed(),
                                                               .clock = [&platform] { return platform.UtcNow(); }});
    // The hook holds a plain pointer, valid only as long as this Game keeps its server.
    ChampionshipScreen::ServerHasFailed = [server = server_.get()] { return server->HasFailed(); };
    return server_->Url();
}

}  // namespace zentrail
