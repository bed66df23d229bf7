/*
 * Reads settings.json into one shared Settings object on first use, and opens links. Callers of
 * Current get a reference to that object, so a change that one of them makes is seen by the
 * others.
 */
#include "foundation/settings.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/platform/platform.h"
#include "engine/storage/json.h"

namespace zentrail {
namespace {

Static<std::optional<Settings>> current;

// The file does not supply server_url, which starts empty here and has to be filled in before a
// server address is built from it.
Settings Read(const Json& file) {
    const Json links = file["links"];
    const Json mediation = file["mediation"];
    return {.links = {.policy = links["policy"].String(),
                      .store_android = links["store_android"].String(),
                      .store_amazon = links["store_amazon"].String(),
                      .store_ios = links["store_ios"].String(),
                      .share = links["share"].String(),
                      .developer = links["developer"].String(),
                      .social_page_id = links["social_page_id"].String(),
                      .social_app = links["social_app"].String(),
                      .social_web = links["social_web"].String()},
            .mediation = {.version = mediation["version"].String(),
                          .key = mediation["key"].String(),
                          .secret = mediation["secret"].String(),
                          .admob_app_id = mediation["admob_app_id"].String()},
            .cheats = file["cheats"].Bool()};
}

}  // namespace

Settings& Settings::Current() {
    // Nothing is stored if the loading throws, so the next call tries again.
    if (!current->has_value()) current = Read(Json::LoadAsset("settings.json"));
    return current->value();
}

void OpenLink(const std::string& url) {
    if (url.empty()) {
        Log::Info("This link is not set in settings.json");
    } else {
        Platform::Current().OpenUrl(url);
    }
}

}  // namespace zentrail
