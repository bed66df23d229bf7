#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/scene/object.h"

namespace zentrail {

/// An object template: a function that builds and binds one object and all below it.
struct Prefab {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// The tree of live objects, and the scenes that fill it.
class Scenes {
public:
    /// Raised after each scene has been built and its components created.
    static inline Static<Event<>> OnLoaded;

    /// `build` makes the scene's root objects with `Spawn`; none of them wakes until it returns.
    static void Register(int build_index, std::string name, std::function<void()> build);

    /// Asks for a scene change at the end of the frame; of several requests the last one counts.
    static void Load(std::string_view name);
    static void Load(int build_index);

    static bool Exists(int build_index);
    static bool IsLoadPending();

    /// Empty before the first scene.
    static const std::string& ActiveName();

    /// How many scenes have been loaded so far.
    static int LoadCount();

    /// A new root object.
    static Object& Spawn(std::string name);

    /// A copy of the template, named after it plus "(Clone)". It is built whole before any component is created.
    static Object& Instantiate(const Prefab& prefab, Object* parent = nullptr);
    static Object& Instantiate(const Prefab& prefab, Vec3 position, float rotation = 0);

    static std::vector<Object*> Roots();

    /// The first active object that fits, in tree order, or null. These walk the whole tree: keep what they find.
    static Object* FindObject(const std::function<bool(const Object&)>& fits);
    static Object* FindByName(std::string_view name);
    static Object* FindByTag(std::string_view tag);

    template <class T>
    static T* Find() {
        const Object* found = FindObject([](const Object& object) { return object.Find<T>() != nullptr; });
        return found != nullptr ? found->Find<T>() : nullptr;
    }

    /// The components of that kind on all active objects, in tree order.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        FindObject([&](const Object& object) {
            object.Collect(all);
            return false;
        });
        return all;
    }

private:
    friend class Engine;
    friend class Object;

    static void RunPendingLoad();
    static void DestroyAll();
    static void Wake(Object& object);
    static std::unique_ptr<Object> ReleaseRoot(Object& root);
};

}  // namespace zentrail
