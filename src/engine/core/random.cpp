/*
 * Draws integers and floats from one 64-bit state that each draw moves on, so the order of calls
 * decides who gets which number.
 */
#include "engine/core/random.h"

#include "engine/core/service.h"

Random& Random::Shared() {
    return Service<Random>();
}

int Random::Int(int min, int end) {
    if (end <= min) return min;
    // Taken in 64 bits because `end - min` can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    // Scales 32 random bits to 0..span-1: half the range, 0x80000000, with a span of 6 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Random::Float(float min, float max) {
    // A float holds 24 bits exactly, so both 0 and 1 can come up.
    constexpr std::uint32_t kSteps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

// A counter, scrambled well enough that neighbouring seeds give unrelated sequences.
std::uint32_t Random::Next() {
    state += 0x9e3779b97f4a7c15;
    std::uint64_t bits = state;
    for (int round = 0; round < 2; ++round) bits = (bits ^ (bits >> 32)) * 0xd6e8feb86659fd93;
    return static_cast<std::uint32_t>(bits >> 32);
}
