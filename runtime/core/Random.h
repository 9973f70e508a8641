#pragma once
#include <cstdint>

namespace rt {

/// The one seeded random source of a world (xoshiro128**): the same seed gives the same game.
class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);

    /// An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    float value();

private:
    uint32_t next();
    uint32_t s_[4] = {};
};

}  // namespace rt
