/*
 * Holds the registered scenes, owns the root objects and swaps one scene for another. Load only
 * notes a request; RunPendingLoad then destroys what is not kept, builds the new scene with its
 * roots asleep, and wakes them together. Spawn and Instantiate also add roots outside a load, and
 * consult the building flag to decide whether a new one wakes now or waits for the rest.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/scene/scheduler.h"

namespace zentrail {
namespace {

struct Scene {
    std::string name;
    std::function<void()> build;
};

Static<std::map<int, Scene>> scenes;
Static<std::optional<int>> requested_scene;
Static<std::string> active_name;
Static<int> load_count;
Static<bool> building_scene;
Static<std::vector<std::unique_ptr<Object>>> roots;

// An inactive or doomed object hides everything below it. The order is depth first: with A above B
// and C, and B above D, it tests A, B, D, C.
Object* FindBelow(Object& object, const std::function<bool(const Object&)>& fits) {
    if (!object.IsActiveInHierarchy() || object.IsDoomed()) return nullptr;
    if (fits(object)) return &object;
    for (Object* child : object.Children()) {
        if (Object* found = FindBelow(*child, fits)) return found;
    }
    return nullptr;
}

}  // namespace

void Scenes::Register(int build_index, std::string name, std::function<void()> build) {
    (*scenes)[build_index] = {std::move(name), std::move(build)};
}

void Scenes::Load(std::string_view name) {
    const auto found = std::ranges::find_if(*scenes, [&](const auto& entry) { return entry.second.name == name; });
    if (found == scenes->end()) throw Error("there is no scene named \"{}\"", name);
    Load(found->first);
}

void Scenes::Load(int build_index) {
    if (!Exists(build_index)) throw Error("there is no scene with build index {}", build_index);
    requested_scene = build_index;
}

bool Scenes::Exists(int build_index) { return scenes->contains(build_index); }
bool Scenes::IsLoadPending() { return requested_scene->has_value(); }
const std::string& Scenes::ActiveName() { return active_name; }
int Scenes::LoadCount() { return load_count; }

Object& Scenes::Spawn(std::string name) {
    Object& root = *roots->emplace_back(std::make_unique<Object>(std::move(name)));
    root.asleep_ = building_scene;
    root.Refresh();
    return root;
}

Object& Scenes::Instantiate(const Prefab& prefab, Object* parent) {
    const std::string name = prefab.name + "(Clone)";
    Object& copy = parent != nullptr ? parent->AddChild(name) : Spawn(name);
    // Asleep while the template builds it, so that no component is created on a half-built copy.
    copy.asleep_ = true;
    copy.Refresh();
    prefab.build(copy);
    // A root made during a scene build stays asleep for RunPendingLoad to wake. A copy with a
    // parent is woken even then, since that function clears the flag on roots only.
    if (parent != nullptr || !building_scene) Wake(copy);
    return copy;
}

Object& Scenes::Instantiate(const Prefab& prefab, Vec3 position, float rotation) {
    // Placed inside the build step, so that the components find the final position when they are
    // created; it overrides what the template set.
    return Instantiate({prefab.name, [&](Object& copy) {
                            prefab.build(copy);
                            copy.SetLocalPosition(position);
                            copy.SetLocalRotation(rotation);
                        }});
}

void Scenes::Wake(Object& object) {
    object.asleep_ = false;
    object.Refresh();
}

std::vector<Object*> Scenes::Roots() {
    std::vector<Object*> all;
    for (const auto& root : *roots) all.push_back(root.get());
    return all;
}

// `fits` must not add or release roots, which would invalidate the iterators of this walk.
Object* Scenes::FindObject(const std::function<bool(const Object&)>& fits) {
    for (const auto& root : *roots) {
        if (Object* found = FindBelow(*root, fits)) return found;
    }
    return nullptr;
}

Object* Scenes::FindByName(std::string_view name) {
    return FindObject([name](const Object& object) { return object.name == name; });
}

Object* Scenes::FindByTag(std::string_view tag) {
    return FindObject([tag](const Object& object) { return object.tag == tag; });
}

void Scenes::RunPendingLoad() {
    if (!IsLoadPending()) return;
    for (Object* root : Roots()) {
        if (!root->kept_) root->Destroy();
        // An object bound to the scene goes even when it sits below a kept root.
        root->ForEachInTree([](Object& object) {
            if (object.bound_to_scene_) object.Destroy();
        });
    }
    Scheduler::RunDestruction();

    // The request is cleared before the build, so that a Load called from the build or from a new
    // component survives for the next run.
    const Scene& scene = scenes->at(std::exchange(*requested_scene, {}).value());
    active_name = scene.name;
    ++*load_count;
    Time::MarkSceneLoad();
    building_scene = true;
    scene.build();
    building_scene = false;

    // All are marked active before the first is created, so that any component can find any other.
    std::vector<Object*> fresh = Roots();
    std::erase_if(fresh, [](Object* root) { return !std::exchange(root->asleep_, false); });
    for (Object* root : fresh) root->MarkLive();
    for (Object* root : fresh) root->SyncComponents();
    (*OnLoaded)();
}

void Scenes::DestroyAll() {
    // The scene goes before the kept services, which its components may still call as they are disabled.
    for (const bool kept_too : {false, true}) {
        for (Object* root : Roots()) {
            if (kept_too || !root->kept_) root->Destroy();
        }
        Scheduler::RunDestruction();
    }
}

// Hands ownership to the caller, and the object dies with the result if that is dropped. `root`
// must be in the list.
std::unique_ptr<Object> Scenes::ReleaseRoot(Object& root) {
    const auto slot = std::ranges::find(*roots, &root, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> released = std::move(*slot);
    roots->erase(slot);
    return released;
}

}  // namespace zentrail
