#pragma once

#include <cstdint>

namespace zentrail {

/// A small stream of pseudo-random numbers that is the same on every machine for one seed.
class RandomStream {
public:
    RandomStream() = default;
    explicit RandomStream(std::uint64_t seed) : state_(seed) {}

    /// Uniform from `min` to `max`, both included.
    int Int(int min, int max);
    float Float(float min, float max);

    /// A uniformly drawn element of a container that is not empty.
    template <class Container>
    auto& Pick(Container& items) {
        return items[Int(0, static_cast<int>(items.size()) - 1)];
    }

private:
    std::uint64_t Next();

    std::uint64_t state_ = 0;
};

/// The stream that the game's rules draw from, seeded by the platform. Mere decoration keeps a stream of its own.
RandomStream& Random();

}  // namespace zentrail
