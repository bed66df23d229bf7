#include "engine/core/random.h"

#include "engine/core/static.h"

namespace zentrail {
namespace {

Static<RandomStream> shared_stream;

}  // namespace

RandomStream& Random() { return shared_stream; }

int RandomStream::Int(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Float(float min, float max) {
    constexpr int kBits = 24;
    return min + (max - min) * static_cast<float>(Next() >> (64 - kBits)) / (1 << kBits);
}

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

}  // namespace zentrail
