#pragma once

#include <memory>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/scenes.h"
#include "meta/tracks/map_data_item.h"

namespace zentrail {

class AdventureDescriptor;
class AdventureManager;
class LevelUnlockPanel;
class badge_sign;

/// The list of Adventure tracks: a tap acknowledges a track, chooses it for a race, or offers it for sale.
class map_data : public Component {
public:
    static constexpr auto prefix = "Level";

    static inline Ref<map_data> Instance;

    /// Made once, and used for every race that is chosen from the list.
    static inline Static<const AdventureDescriptor*> descriptor;
    static inline Static<std::shared_ptr<AdventureManager>> manager;
    static inline Static<bool> hasUnlockedAllByCheat;

    std::vector<map_data_item> list_data;
    Ref<LevelUnlockPanel> levelUnlockPanel;

    /// By in-game car index; each carries a `Customizer`.
    std::vector<Prefab> car_thumbnails;

    /// The place of the home screen's first open track, or -1.
    static int first_available_for_unlock();
    static bool is_available_for_unlock() { return first_available_for_unlock() != -1; }

    /// The tutorial always is, and any other track once the home screen's list has it unlocked.
    static bool IsOpenToAdventure(int track);

    /// Fills every button.
    void LoadItemInfor();
    void ChooseItem(int index);

    /// Both open the store instead when the balance falls short.
    static void BuyMap(const map_data_item& map);
    static void BuyMapWithBars(const map_data_item& map);

    /// False for a track that does not exist.
    bool IsMapUnlocked(int index) const;

    /// Takes a new track to the garage and offers to share the news.
    void unlock_map_success(int index);
    void UnlockAllMaps();
    static void destroy_badge_sign(badge_sign& badge);

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Acknowledge(map_data_item& map) const;
    void OfferForSale(const map_data_item& map) const;
};

}  // namespace zentrail
