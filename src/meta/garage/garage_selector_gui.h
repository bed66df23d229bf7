#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "foundation/keys.h"

namespace zentrail {

class badge_sign;
class GarageCar;
class PriceTag;

/// The cars of the garage in the order of the strip, with their prices and locks.
class garage_selector_GUI : public Component {
public:
    struct Item {
        Ref<Object> lockMask;
        int coinPrice = 0;
        int barPrice = 0;

        /// Below this player level the car is sold only for gold bars.
        int levelRequired = 0;
        Ref<PriceTag> priceTag;
        Ref<GarageCar> garageCar;

        /// Its own position in the list.
        int index_temp = 0;

        bool is_lock() const;
        bool ShowCoinPrice() const;
        int LevelRequired() const { return levelRequired; }
        bool is_available_for_unlock() const { return true; }
        void UpdatePriceTag() const;
    };

    static constexpr auto prefix = keys::kCarPrefix;

    /// The names of the two pictures beside a lock mask, of which one is shown.
    static constexpr auto kOwnedLook = "car";
    static constexpr auto kLockedLook = "car (1)";

    std::vector<Item> _item;

    /// Null until a garage has been shown in this scene.
    static garage_selector_GUI* Instance();

    /// The home screen's list, shown or not.
    static garage_selector_GUI& OfHome();

    static bool is_available_for_unlock_all();
    static bool is_available_for_unlock(int index);
    static void destroy_badge_sign(badge_sign& badge);

    int CarCount() const { return static_cast<int>(_item.size()); }

    /// Shows each car as owned or locked.
    void LoadItemInfor();
    void UpdateTags(int amount) const;

private:
    void OnCreate() override { instance_ = this; }
    void OnEnable() override;
    void OnDisable() override;

    static inline Ref<garage_selector_GUI> instance_;
};

}  // namespace zentrail
