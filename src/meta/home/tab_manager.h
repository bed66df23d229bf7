#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace zentrail {

/// The home screen's tab bar. Each tab is a button with two looks, its children "bg" and "bg_active".
class tab_manager : public Component {
public:
    static inline Ref<tab_manager> Instance;

    Ref<Object> item_map, item_championship, item_garage, item_rank, item_level, item_shop;

    /// The highlighted tab, if any.
    Ref<Object> current_tab;

    void set_tab_active(const Ref<Object>& tab_item);
    void clear_tab_active() { set_tab_active(nullptr); }

    bool is_same_tab(const Ref<Object>& tab_check) const { return current_tab == tab_check; }
    static bool is_map_active() { return Instance->is_same_tab(Instance->item_map); }
    static bool is_championship_active() { return Instance->is_same_tab(Instance->item_championship); }
    static bool is_garage_active() { return Instance->is_same_tab(Instance->item_garage); }
    static bool is_level_active() { return Instance->is_same_tab(Instance->item_level); }

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;

    /// A click on the tab runs `open`, unless the tab is already highlighted.
    void Bind(const Ref<Object>& tab, std::function<void()> open);
};

}  // namespace zentrail
