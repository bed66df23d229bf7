/*
 * Finds asset files in a folder placed relative to the running program and reads them whole.
 */
#include "engine/storage/assets.h"

#include <fstream>
#include <sstream>

namespace zentrail {

const std::filesystem::path& Assets::ShareFolder() {
    // Two levels up from the program file: /opt/bin/game gives /opt/share/zentrail, whatever the
    // working directory.
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/zentrail";
    return folder;
}

std::filesystem::path Assets::Path(std::string_view asset) { return ShareFolder() / "assets" / asset; }

bool Assets::Exists(std::string_view asset) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(Path(asset), ignored);
}

std::string Assets::Read(std::string_view asset) {
    const std::ifstream file(Path(asset), std::ios::binary);
    if (!file) throw AssetError("missing asset {}", Path(asset).string());
    std::ostringstream content;
    // An empty file sets the fail bit of `content` here, yet still yields an empty string.
    content << file.rdbuf();
    return std::move(content).str();
}

}  // namespace zentrail
