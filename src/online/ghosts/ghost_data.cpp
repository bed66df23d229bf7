/*
 * Writes and reads the binary form of a ghost record: a header, then the frames, each with its own
 * count of states. Serialize and Read must keep the same field order, as must WriteFrame and
 * ReadFrame, because the stream carries no field names. Read is the strict core; ReadUpToTheEnd
 * wraps it to tolerate data that ends early, and Deserialize wraps that to tolerate the remaining
 * errors too.
 */
#include "online/ghosts/ghost_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace zentrail {
namespace {

// The least a frame takes up: its timestamp and its count of states.
constexpr std::size_t kEmptyFrameSize = 8;
// Three coordinates and a rotation, four bytes each.
constexpr std::size_t kStateSize = 16;

float ReadFinite(ByteReader& stream) {
    const float number = stream.Float();
    if (!std::isfinite(number)) throw Error("a number is not finite");
    return number;
}

/// A count read as it stands; the items it promises are read one at a time, so that data that ends early stops them.
std::size_t ReadCount(ByteReader& stream) { return static_cast<std::size_t>(std::max(stream.Int(), 0)); }

/// Room for `count` items, but never for more than the rest of the stream could hold.
template <class Item>
void Reserve(std::vector<Item>& items, std::size_t count, const ByteReader& stream, std::size_t least_item_size) {
    // The count comes from the data and may be absurd. With 80 bytes left, a claim of two billion
    // frames reserves room for 10.
    items.reserve(std::min(count, stream.Rest().size() / least_item_size));
}

GhostFrame ReadFrame(ByteReader& stream) {
    GhostFrame frame(ReadFinite(stream));
    const std::size_t count = ReadCount(stream);
    Reserve(frame.states, count, stream, kStateSize);
    for (std::size_t i = 0; i < count; ++i) {
        auto& [position, rotation] = frame.states.emplace_back();
        // The fields are filled directly, past the constructor that wraps the angle, so a rotation
        // stays as the data has it.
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

void LogCut(const Error& error) { Log::Error("Ghost record cut short: {}", error.what()); }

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
        ReadUpToTheEnd(stream);
    } catch (const Error& error) {
        // Early ends have been logged further in, so what arrives here is another kind of error.
        // The fields read before it remain.
        LogCut(error);
    }
}

void GhostData::Read(ByteReader& stream) {
    version = stream.Int();
    // Older versions are read in the same layout; telling them apart by `version` is left to the
    // caller.
    if (version > currentGlobalVersion) return;
    player = stream.Text();
    for (int* number : {&level, &car, &paint, &wheel}) *number = stream.Int();
    duration = ReadFinite(stream);
    const std::size_t count = ReadCount(stream);
    Reserve(frames, count, stream, kEmptyFrameSize);
    // A frame is added only once it has been read whole, so a cut in the middle of one drops that
    // frame and keeps those before it. Frames are appended, so the record should start out empty.
    for (std::size_t i = 0; i < count; ++i) frames.push_back(ReadFrame(stream));
}

void GhostData::ReadUpToTheEnd(ByteReader& stream) {
    try {
        Read(stream);
    } catch (const DataEndsEarly& error) {
        LogCut(error);
    }
}

}  // namespace zentrail
