/*
 * Hands out object templates, sprites and sounds by path, and counts how often each listed entry
 * was handed out. The static methods reach the lists through Instance, so the controller must
 * exist before they use them. Entries are found by their full key, which loading and forgetting
 * build in the same way.
 */
#include "foundation/popups/resources_controller_v1.h"

#include <algorithm>

#include "engine/scene/resources.h"
#include "engine/storage/assets.h"
#include "foundation/prefab_paths.h"

namespace zentrail {
namespace {

std::string SpriteKey(std::string_view path) { return "kirv/sprite/" + std::string(path); }
std::string SoundKey(std::string_view path) { return "kirv/sound/" + std::string(path); }

template <class Item>
Item& FindOrAppend(std::vector<Item>& list, const std::string& key) {
    // The reference points into the vector, so a later append to the same list may leave it
    // dangling.
    const auto found = std::ranges::find(list, key, &Item::name);
    return found != list.end() ? *found : list.emplace_back(Item{.name = key});
}

template <class Item>
void Forget(std::vector<Item>& list, const std::string& key) {
    std::erase_if(list, [&](const Item& item) { return item.name == key; });
}

}  // namespace

void resources_controller_v1::resource_item_prefab::count() {
    ++count_use;
    go->name = ToString();
}

std::string resources_controller_v1::resource_item_prefab::ToString() const {
    return fmt::format("[{}]{}", count_use, name_short());
}

void resources_controller_v1::OnCreate() {
    Instance = this;
    list_prefabs.clear();
}

const Prefab& resources_controller_v1::load_prefab(std::string_view path) {
    return Resources::Get<Prefab>(prefabs::FullPath(path));
}

Object& resources_controller_v1::load_prefab_CLONE(std::string_view path, Object* parent, bool is_clone_new) {
    const std::string key = prefabs::FullPath(path);
    // A copy asked for as new bypasses the list: it is neither looked up there nor counted.
    Ref<Object> copy = is_clone_new ? nullptr : FindOrAppend(Instance->list_prefabs, key).go;
    const bool is_reused = copy && !copy->IsDoomed();
    if (!is_reused) copy = Scenes::Instantiate(load_prefab(path), parent);
    if (!is_clone_new) {
        // Looked up again, because the new copy's components may have loaded templates of their own.
        resource_item_prefab& item = FindOrAppend(Instance->list_prefabs, key);
        // Replacing the whole entry resets its count to 0, so count() below names the copy
        // "[1]receive_GUI", and the next request that reuses it makes that "[2]receive_GUI".
        if (!is_reused) item = {key, copy};
        item.count();
    }
    copy->SetActive(true);
    return *copy;
}

Sprite resources_controller_v1::load_sprite(std::string_view path) {
    const std::string file = "art/" + SpriteKey(path) + ".svg";
    // Checked before FindOrAppend, so that a path without a file leaves no entry behind.
    if (!Assets::Exists(file)) return {};
    resource_item_sprite& item = FindOrAppend(Instance->list_sprites, SpriteKey(path));
    if (!item.sprite) item.sprite = Sprite::Load(file);
    item.count();
    return item.sprite;
}

AudioClip resources_controller_v1::load_sound(std::string_view path) {
    const AudioClip clip{SoundKey(path)};
    if (!clip.Exists()) return {};
    resource_item_sound& item = FindOrAppend(Instance->list_sound, clip.name);
    item.sound = clip;
    item.count();
    return item.sound;
}

// The count goes with the entry, so the next load starts again at 1.
void resources_controller_v1::unload_sprite(std::string_view path) { Forget(Instance->list_sprites, SpriteKey(path)); }
void resources_controller_v1::unload_sound(std::string_view path) { Forget(Instance->list_sound, SoundKey(path)); }

}  // namespace zentrail
