/*
 * Maps each path to a factory and the object it made, both stripped of their type; the stored type
 * index is what makes the cast back in the header valid.
 */
#include "engine/scene/resources.h"

#include <map>

namespace zentrail {
namespace {

struct Resource {
    std::type_index kind;
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> made;
};

Static<std::map<std::string, Resource, std::less<>>> resources;

}  // namespace

void Resources::RegisterPrefab(const std::string& path, std::function<void(Object&)> build) {
    // Without a slash, `rfind` gives npos, and adding 1 wraps to 0: "ui/Button" is named "Button",
    // and "Button" keeps its whole name.
    const Prefab prefab{path.substr(path.rfind('/') + 1), std::move(build)};
    Register<Prefab>(path, [prefab] { return std::make_shared<Prefab>(prefab); });
}

void Resources::Register(std::string path, std::type_index kind, std::function<std::shared_ptr<void>()> make) {
    // Registering a path again drops the object made for it, so pointers from earlier lookups must
    // not be used after that.
    resources->insert_or_assign(std::move(path), Resource{kind, std::move(make), nullptr});
}

void* Resources::Find(std::string_view path, std::type_index kind) {
    const auto found = resources->find(path);
    if (found == resources->end() || found->second.kind != kind) return nullptr;
    Resource& resource = found->second;
    if (!resource.made) resource.made = resource.make();
    return resource.made.get();
}

}  // namespace zentrail
