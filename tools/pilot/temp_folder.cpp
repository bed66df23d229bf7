/*
 * Ties a unique folder among the system's temporary files to the lifetime of an object.
 */
#include "pilot/temp_folder.h"

#include <cstdlib>

#include "engine/core/error.h"

namespace zentrail {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zentrail-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw Error("cannot make the folder {}", pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace zentrail
