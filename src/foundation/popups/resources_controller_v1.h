#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scenes.h"

namespace zentrail {

/// Loads object templates by path and keeps one reusable copy of each.
class resources_controller_v1 : public Component {
public:
    /// A cached copy, whose name tells how often it was handed out.
    struct resource_item_prefab {
        std::string name;
        Ref<Object> go;
        int count_use = 0;

        void count();
        std::string name_short() const { return name.substr(name.rfind('/') + 1); }

        /// As in "[2]receive_GUI".
        std::string ToString() const;
    };

    struct resource_item_sprite {
        std::string name;
        Sprite sprite;
        int count_use = 0;

        void count() { ++count_use; }
    };

    struct resource_item_sound {
        std::string name;
        AudioClip sound;
        int count_use = 0;

        void count() { ++count_use; }
    };

    static inline Ref<resources_controller_v1> Instance;

    std::vector<resource_item_prefab> list_prefabs;
    std::vector<resource_item_sprite> list_sprites;
    std::vector<resource_item_sound> list_sound;

    /// An active copy of the template: a fresh one, or the cached one, which stays under the parent that it has.
    static Object& load_prefab_CLONE(std::string_view path, Object* parent, bool is_clone_new);
    static const Prefab& load_prefab(std::string_view path);

    /// The component of that kind on the template's cached copy.
    template <class T>
    static T& Cached(std::string_view path, Object& parent) {
        return load_prefab_CLONE(path, &parent, false).Get<T>();
    }

    /// Both give an empty handle for a path that names nothing.
    static Sprite load_sprite(std::string_view path);
    static AudioClip load_sound(std::string_view path);
    static void unload_sprite(std::string_view path);
    static void unload_sound(std::string_view path);

private:
    void OnCreate() override;
};

}  // namespace zentrail
