#pragma once

#include <string_view>

namespace zentrail {

/// The product's name and version, as the build was told them.
struct AppInfo {
    static std::string_view Name();
    static std::string_view Version();

    /// True in the builds that developers work with.
    static bool IsDebugBuild();
};

}  // namespace zentrail
