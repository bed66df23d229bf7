/*
 * Looks up the skin that belongs to a paint sprite, then reads or edits its car id and wheels.
 * Calls that start from a paint go through SkinOf, and each turns a null result into its own
 * fallback or does nothing. Edits change the setup object in memory.
 */
#include "meta/customization/customization_setup.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/tables.h"
#include "engine/scene/resources.h"
#include "foundation/prefab_paths.h"

namespace zentrail {

Sprite CustomizationSetup::Data::GetRandomWheel() const {
    if (!wheels_.empty()) return Random().Pick(wheels_);
    Log::Error("Paint ({}) has no wheels allocated!", paint_.Name());
    return {};
}

// A wheel already listed is not added again, as GetRandomWheel would then have two entries of it
// to pick from.
void CustomizationSetup::Data::AddWheel(const Sprite& wheel) {
    if (std::ranges::find(wheels_, wheel) == wheels_.end()) wheels_.push_back(wheel);
}

// An absent wheel is ignored; the check is needed because erasing the end iterator is undefined.
void CustomizationSetup::Data::RemoveWheel(const Sprite& wheel) {
    if (const auto found = std::ranges::find(wheels_, wheel); found != wheels_.end()) wheels_.erase(found);
}

CustomizationSetup& CustomizationSetup::Load() {
    return Resources::Get<CustomizationSetup>(prefabs::kCustomizationSetup);
}

Sprite CustomizationSetup::GetWheel(const Sprite& paint) {
    const Data* skin = SkinOf(paint);
    const Sprite wheel = skin != nullptr ? skin->GetRandomWheel() : Sprite();
    // The sprite is empty both when the paint has no skin and when its skin has no wheels, so one
    // test covers the two cases.
    return wheel ? wheel : defaultWheel;
}

std::optional<std::vector<Sprite>> CustomizationSetup::GetSelectedWheels(const Sprite& paint) {
    const Data* skin = SkinOf(paint);
    // Keeps "no skin" apart from a skin whose wheel list is empty, which comes back as an empty
    // vector.
    if (skin == nullptr) return std::nullopt;
    return skin->GetWheels();
}

int CustomizationSetup::GetID(const Sprite& paint) {
    const Data* skin = SkinOf(paint);
    return skin != nullptr ? skin->CarID() : -1;
}

void CustomizationSetup::AddWheel(const Sprite& paint, const Sprite& wheel) {
    if (Data* skin = SkinOf(paint)) skin->AddWheel(wheel);
}

void CustomizationSetup::RemoveWheel(const Sprite& paint, const Sprite& wheel) {
    if (Data* skin = SkinOf(paint)) skin->RemoveWheel(wheel);
}

std::vector<Sprite> CustomizationSetup::GetUnselectedWheels(const std::vector<Sprite>& selected) const {
    std::vector<Sprite> others = allWheels;
    for (const Sprite& wheel : selected) std::erase(others, wheel);
    return others;
}

std::vector<Sprite> CustomizationSetup::GetPaintsForID(int id) const {
    std::vector<Sprite> paints;
    for (const Data& skin : skins)
        if (skin.CarID() == id) paints.push_back(skin.Paint());
    return paints;
}

// The pointer leads into the skins vector, so use it at once: adding or removing skins can
// invalidate it.
CustomizationSetup::Data* CustomizationSetup::SkinOf(const Sprite& paint) {
    if (Data* skin = FindRow(skins, &Data::Paint, paint)) return skin;
    Log::Error("Paint ({}) was not found in the array of skins!", paint.Name());
    return nullptr;
}

}  // namespace zentrail
