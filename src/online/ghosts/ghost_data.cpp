#include "online/ghosts/ghost_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace zentrail {
namespace {

constexpr std::size_t kEmptyFrameSize = 8;
constexpr std::size_t kStateSize = 16;

float ReadFinite(ByteReader& stream) {
    const float number = stream.Float();
    if (!std::isfinite(number)) throw Error("a number is not finite");
    return number;
}

std::size_t ReadCount(ByteReader& stream, std::size_t least_item_size) {
    const auto count = static_cast<std::size_t>(std::max(stream.Int(), 0));
    if (count > stream.Rest().size() / least_item_size) throw Error("a count exceeds the data");
    return count;
}

GhostFrame ReadFrame(ByteReader& stream) {
    GhostFrame frame(ReadFinite(stream));
    frame.states.resize(ReadCount(stream, kStateSize));
    for (auto& [position, rotation] : frame.states) {
        for (float* number : {&position.x, &position.y, &position.z, &rotation}) *number = ReadFinite(stream);
    }
    return frame;
}

void WriteFrame(ByteWriter& stream, const GhostFrame& frame) {
    stream.Float(frame.timestamp);
    stream.Int(static_cast<int>(frame.states.size()));
    for (const auto& [position, rotation] : frame.states) {
        for (const float number : {position.x, position.y, position.z, rotation}) stream.Float(number);
    }
}

}  // namespace

GhostFrame::State::State(Vec3 world_position, float degrees) : position(world_position), rotation(WrapAngle(degrees)) {}

GhostData::GhostData(std::string player_name, int level_number, int car_index, int paint_index, int wheel_index,
                     float seconds, std::vector<GhostFrame> recorded_frames)
    : player(std::move(player_name)),
      level(level_number),
      car(car_index),
      paint(paint_index),
      wheel(wheel_index),
      duration(seconds),
      frames(std::move(recorded_frames)),
      version(currentGlobalVersion) {}

void GhostData::Serialize(ByteWriter& stream) const {
    stream.Int(version);
    stream.Text(player);
    for (const int number : {level, car, paint, wheel}) stream.Int(number);
    stream.Float(duration);
    stream.Int(static_cast<int>(frames.size()));
    for (const auto& frame : frames) WriteFrame(stream, frame);
}

void GhostData::Deserialize(ByteReader& stream) {
    try {
        Read(stream);
    } catch (const Error& error) {
        Log::Error("Ghost record cut short: {}", error.what());
    }
}

void GhostData::Read(ByteReader& stream) {
    version = stream.Int();
    if (version > currentGlobalVersion) return;
    player = stream.Text();
    for (int* number : {&level, &car, &paint, &wheel}) *number = stream.Int();
    duration = ReadFinite(stream);
    for (auto left = ReadCount(stream, kEmptyFrameSize); left > 0; --left) frames.push_back(ReadFrame(stream));
}

}  // namespace zentrail
