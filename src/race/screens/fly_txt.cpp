/*
 * Writes the flight height with one decimal each frame, and shows it only while the car flies
 * higher than 8.
 */
#include "race/screens/fly_txt.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "race/car/car_controller.h"
#include "race/car/ground_trigger_v1.h"

namespace zentrail {
namespace {

constexpr float kLeastHeight = 8;

}  // namespace

void fly_txt::OnFrame() {
    const float height = CarController::fly_distance;
    Show(ground_trigger_v1::Instance && ground_trigger_v1::Instance->Flying() && height > kLeastHeight);
    object().Get<Text>().text = fmt::format("{:.1f}m", height);
}

void fly_txt::Show(bool shown) {
    // Disables just the text component; the object itself stays active, as this component lives on
    // it.
    object().Get<Text>().SetEnabled(shown);
    object().Child(0).SetActive(shown);
}

}  // namespace zentrail
