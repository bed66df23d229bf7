#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/error.h"

namespace zentrail {

/// An asset is missing or malformed. Playing on cannot mend that, so it ends the game even from within a callback.
class AssetError : public Error {
public:
    using Error::Error;
};

/// The read-only files that ship with the game, named by paths such as "art/ui/coin.svg".
class Assets {
public:
    /// "share/zentrail" beside the running program's "bin", in the build tree as after installing.
    static const std::filesystem::path& ShareFolder();

    static std::filesystem::path Path(std::string_view asset);
    static bool Exists(std::string_view asset);

    /// The whole file; throws an error that names a missing one.
    static std::string Read(std::string_view asset);
};

}  // namespace zentrail
