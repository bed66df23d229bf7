#pragma once

#include <string>

namespace zentrail {

/// What differs from one release or installation to the next, from assets/settings.json.
struct Settings {
    /// Outbound links; an empty one is not set.
    struct Links {
        std::string policy;
        std::string store_android;
        std::string store_amazon;
        std::string store_ios;
        std::string share;
        std::string developer;

        /// The social page's id, and the two addresses to which it is appended.
        std::string social_page_id;
        std::string social_app;
        std::string social_web;
    };

    struct Mediation {
        std::string version;
        std::string key;
        std::string secret;
        std::string admob_app_id;
    };

    /// The base address of the game and mediation servers, without a trailing slash; chosen at start-up.
    std::string server_url;
    Links links;
    Mediation mediation;

    /// Places the developer cheats, in a debug build.
    bool cheats = false;

    /// Read from the file when first asked for.
    static Settings& Current();
};

/// Opens a link from the settings in the browser; one that is not set only logs a line.
void OpenLink(const std::string& url);

}  // namespace zentrail
