#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/graphics/sprite.h"

namespace zentrail {

/// The asset that says which car each paint belongs to and which wheels suit it. Opponents are dressed from it.
class CustomizationSetup {
public:
    /// The skin of one paint.
    class Data {
    public:
        Data() = default;
        Data(Sprite paint, std::vector<Sprite> wheels, int carID)
            : car_id_(carID), paint_(paint), wheels_(std::move(wheels)) {}

        int CarID() const { return car_id_; }
        void SetCarID(int id) { car_id_ = id; }
        const Sprite& Paint() const { return paint_; }
        const std::vector<Sprite>& Wheels() const { return wheels_; }

        /// No sprite, with a logged error, if no wheel suits the paint.
        Sprite GetRandomWheel() const;
        std::vector<Sprite> GetWheels() const { return wheels_; }
        void AddWheel(const Sprite& wheel);
        void RemoveWheel(const Sprite& wheel);

    private:
        int car_id_ = 0;
        Sprite paint_;
        std::vector<Sprite> wheels_;
    };

    std::vector<Sprite> allWheels;
    Sprite defaultWheel;
    std::vector<Data> skins;

    /// The game's own, from the resources.
    static CustomizationSetup& Load();

    const std::vector<Sprite>& AllWheels() const { return allWheels; }

    /// For a paint without a skin, these log an error and give `defaultWheel`, nothing or -1.
    Sprite GetWheel(const Sprite& paint);
    std::optional<std::vector<Sprite>> GetSelectedWheels(const Sprite& paint);
    int GetID(const Sprite& paint);
    void AddWheel(const Sprite& paint, const Sprite& wheel);
    void RemoveWheel(const Sprite& paint, const Sprite& wheel);

    std::vector<Sprite> GetUnselectedWheels(const std::vector<Sprite>& selected) const;
    std::vector<Sprite> GetPaintsForID(int id) const;

    /// Keeping changes is up to the tool that holds the asset.
    void Save() const {}

private:
    Data* SkinOf(const Sprite& paint);
};

}  // namespace zentrail
