#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/error.h"
#include "engine/scene/scenes.h"

namespace zentrail {

/// Templates and settings assets by path. Each is made when it is first asked for, and kept for the run.
class Resources {
public:
    /// Registers `make`, which returns a `std::shared_ptr` to `T` or to a class derived from it.
    template <class T, class Make>
    static void Register(std::string path, Make make) {
        Register(std::move(path), typeid(T), [make]() -> std::shared_ptr<void> { return std::shared_ptr<T>(make()); });
    }

    /// The template takes its name from the last part of the path.
    static void RegisterPrefab(const std::string& path, std::function<void(Object&)> build);

    /// Null when nothing of that kind is registered under the path.
    template <class T>
    static T* Find(std::string_view path) {
        return static_cast<T*>(Find(path, typeid(T)));
    }

    template <class T>
    static T& Get(std::string_view path) {
        T* found = Find<T>(path);
        if (found == nullptr) throw Error("missing resource \"{}\"", path);
        return *found;
    }

private:
    static void Register(std::string path, std::type_index kind, std::function<std::shared_ptr<void>()> make);
    static void* Find(std::string_view path, std::type_index kind);
};

}  // namespace zentrail
