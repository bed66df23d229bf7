#pragma once

#include <functional>
#include <string_view>

namespace zentrail {

class Object;

/// Makes every scene, template and settings asset known to the engine. Nothing is built until it is asked for.
void RegisterContent();

/// Registers a template under one of the paths of foundation/prefab_paths.h.
void RegisterPrefab(std::string_view path, std::function<void(Object&)> build);

}  // namespace zentrail
