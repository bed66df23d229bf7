/*
 * Hands out the name, version and debug flag that build-time macros set.
 */
#include "engine/platform/app_info.h"

namespace zentrail {

std::string_view AppInfo::Name() { return APP_NAME; }
std::string_view AppInfo::Version() { return APP_VERSION; }
bool AppInfo::IsDebugBuild() { return APP_DEBUG_BUILD; }

}  // namespace zentrail
