#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "foundation/wallet/effect_earning.h"

namespace zentrail {

/// The pools of flying icons and floating texts, under one container in front of the interface.
class effect_earning_controller : public Component {
public:
    static inline Ref<effect_earning_controller> Instance;

    /// Made at the start step; until then nothing can be taken from the pools.
    Ref<Object> effect_earning_container;

    /// Makes sure that the interface has a controller, and brings its container to the front.
    static void init_or_refresh();

    /// Fills the pool of a type up to `amount` icons.
    void CacheItems(effect_earning::TYPE type, int amount, std::string_view prefabPath);

    /// Activates that many free icons, and makes new ones where the pool runs out.
    std::vector<Object*> GetItems(effect_earning::TYPE type, int amount, std::string_view prefabPath);
    Object* get_effect_text();

    void update_container_statistics();

private:
    void OnCreate() override;
    void OnStart() override;

    Object& AddIcon(effect_earning::TYPE type, std::string_view prefabPath);

    /// What is in flight belongs to the scene that sent it, and must not move the next one's display.
    void DropAll();

    std::map<effect_earning::TYPE, std::vector<Ref<Object>>> effectCache_;
};

}  // namespace zentrail
