#pragma once

#include <string>

#include "foundation/settings.h"

namespace zentrail {

/// The links to the game's store pages and to its maker's, from the settings file.
struct constants {
    static const std::string& URL_STORE_ANDROID() { return Settings::Current().links.store_android; }
    static const std::string& URL_STORE_AMAZON() { return Settings::Current().links.store_amazon; }
    static const std::string& URL_STORE_FULL() { return Settings::Current().links.share; }
    static const std::string& URL_STORE_IOS() { return Settings::Current().links.store_ios; }
    static const std::string& URL_DEVELOPER_ANDROID() { return Settings::Current().links.developer; }
};

}  // namespace zentrail
