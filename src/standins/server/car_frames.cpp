/*
 * Reads the cars' files once, at the first lookup, and answers later lookups by index from that
 * list.
 */
#include "standins/server/car_frames.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"

namespace zentrail::server {
namespace {

// The point of a box farthest from the origin is one of its corners, but not always `min` or
// `max`: from (-3, -1) to (1, 4) it is (-3, 4), at 5.
float ReachOf(const Rect& box) {
    float reach = 0;
    for (const Vec2 corner : {box.min, box.max, Vec2{box.min.x, box.max.y}, Vec2{box.max.x, box.min.y}}) {
        reach = std::max(reach, corner.Length());
    }
    return reach;
}

/// Read apart from the game's catalogue of cars, which also loads their pictures.
std::vector<CarFrame> CarFrames() {
    std::vector<CarFrame> frames;
    // Files are numbered from 0 without gaps; the first missing number ends the list.
    for (int car = 0; Assets::Exists(fmt::format("cars/{}.json", car)); ++car) {
        const Json file = Json::LoadAsset(fmt::format("cars/{}.json", car));
        CarFrame frame{.mass = file["mass"].Positive(), .center_of_mass = file["center_of_mass"].Point()};
        frame.reach = ReachOf(ReadBox(file["roof_trigger"]));
        for (const Json& box : file["colliders"].Items()) frame.reach = std::max(frame.reach, ReachOf(ReadBox(box)));
        frame.wheels = {ReadAxle(file["back_wheel"]), ReadAxle(file["front_wheel"])};
        frame.paints = static_cast<int>(file["paints"].Items().size());
        frames.push_back(frame);
    }
    return frames;
}

}  // namespace

// With a body of 20 and wheels of 5 each, a push of 30 acts as 60 on a mass of 30, so it adds 2 *
// kStep.
float CarFrame::Kick(float push) const { return push * mass / 10 * Time::kStep / TotalMass(); }

const CarFrame* CarFrameOf(int car) {
    static const std::vector<CarFrame> frames = CarFrames();
    return car >= 0 && car < std::ssize(frames) ? &frames[car] : nullptr;
}

}  // namespace zentrail::server
