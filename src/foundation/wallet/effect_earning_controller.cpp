/*
 * Keeps flying icons and floating texts under one container and hands out idle ones, cloning a
 * prefab when none is free. An object counts as free while it is inactive, so switching it off is
 * all it takes to give it back. `OnCreate` sets `Instance` and `OnStart` makes the container;
 * before that, a request for icons gives an empty list and one for a text gives null.
 */
#include "foundation/wallet/effect_earning_controller.h"

#include <fmt/core.h>

#include "foundation/popups/resources_controller_v1.h"
#include "foundation/prefab_paths.h"
#include "foundation/utilities/helper.h"
#include "foundation/wallet/effect_coins_text.h"

namespace zentrail {

void effect_earning_controller::OnCreate() {
    // Only an empty `Instance` is filled, so a second controller does not displace the first.
    if (!Instance) Instance = this;
    Scenes::OnLoaded->Add(*this, &effect_earning_controller::DropAll);
}

void effect_earning_controller::OnStart() {
    effect_earning_container = resources_controller_v1::load_prefab_CLONE(prefabs::kEarningContainer, &object(), true);
}

void effect_earning_controller::init_or_refresh() {
    const auto& controller = helper::GUI().GetOrAdd<effect_earning_controller>();
    if (controller.effect_earning_container) controller.effect_earning_container->BringToFront();
}

void effect_earning_controller::CacheItems(effect_earning::TYPE type, int amount, std::string_view prefabPath) {
    while (effect_earning_container && std::ssize(effectCache_[type]) < amount) AddIcon(type, prefabPath);
}

std::vector<Object*> effect_earning_controller::GetItems(effect_earning::TYPE type, int amount,
                                                         std::string_view prefabPath) {
    const std::vector<Ref<Object>>& pool = effectCache_[type];
    std::vector<Object*> taken;
    // `i` may run past the pool, as `AddIcon` appends to the very vector that `pool` refers to.
    // Asking for 3 from a pool of 2 with the first in flight skips that one, takes the second and
    // makes two more.
    for (std::size_t i = 0; effect_earning_container && std::ssize(taken) < amount; ++i) {
        Object& icon = i < pool.size() ? *pool[i] : AddIcon(type, prefabPath);
        if (icon.IsActive()) continue;
        icon.SetActive(true);
        taken.push_back(&icon);
    }
    return taken;
}

Object& effect_earning_controller::AddIcon(effect_earning::TYPE type, std::string_view prefabPath) {
    Object& object = resources_controller_v1::load_prefab_CLONE(prefabPath, effect_earning_container.Get(), true);
    auto& icon = object.Get<effect_earning>();
    icon.type = type;
    object.name = icon.ToString();
    // A new icon must be inactive, or `GetItems` would take it for one in flight and skip it.
    object.SetActive(false);
    effectCache_[type].emplace_back(object);
    return object;
}

Object* effect_earning_controller::get_effect_text() {
    if (!effect_earning_container) return nullptr;
    const std::vector<Object*>& children = effect_earning_container->Children();
    // Icons lie in the same container, so being inactive is not enough; the child must also carry
    // the text component.
    const auto unused = std::ranges::find_if(children, [](const Object* child) {
        return !child->IsActive() && child->Find<effect_coins_text>() != nullptr;
    });
    Object& object = unused != children.end() ? **unused
                                              : resources_controller_v1::load_prefab_CLONE(
                                                    prefabs::kEarningText, effect_earning_container.Get(), true);
    auto& text = object.Get<effect_coins_text>();
    ++text.count_use;
    object.name = text.ToString();
    return &object;
}

void effect_earning_controller::update_container_statistics() {
    effect_earning_container->name = fmt::format("effect_container({})", effect_earning_container->ChildCount());
}

void effect_earning_controller::DropAll() {
    if (!effect_earning_container) return;
    // Icons caught in flight are switched off without landing, so their shares are never credited.
    for (Object* child : effect_earning_container->Children()) child->SetActive(false);
}

}  // namespace zentrail
