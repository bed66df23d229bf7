/*
 * Fills the price and special columns of the car and wheel tables in bulk. MarkSpecialPaints has
 * to run before SetDefaultPaintPrices, because a paint's price depends on its isSpecial flag.
 */
#include "engine/core/strings.h"
#include "meta/customization/customization_manager.h"

namespace zentrail {
namespace {

constexpr int kPlainPaintCount = 4;
constexpr int kWheelPrice = 40000;

int DefaultPrice(const CarData::PaintAndColor& paint) {
    if (!paint.isSpecial) return 100000;
    return Contains(paint.paint.Name(), "skin_01") ? 400000 : 800000;
}

}  // namespace

void CustomizationManager::SetDefaultPaintPrices() {
    for (CarData& car : cars)
        for (CarData::PaintAndColor& paint : car.bodies) paint.coinPrice = DefaultPrice(paint);
}

void CustomizationManager::SetDefaultWheelPrices() {
    for (WheelData& wheel : wheels) wheel.coinPrice = kWheelPrice;
}

void CustomizationManager::MarkSpecialPaints() {
    // The index restarts for each car: its paints 0 to 3 become plain, and those from 4 onwards
    // special.
    for (CarData& car : cars)
        for (int index = 0; CarData::PaintAndColor & paint : car.bodies) paint.isSpecial = index++ >= kPlainPaintCount;
}

}  // namespace zentrail
