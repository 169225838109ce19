#pragma once

#include <cstdint>

/// Pseudo-random numbers that are the same for a seed on every machine.
class Random {
public:
    explicit Random(std::int64_t seed = 0) { Seed(seed); }

    /// The generator that the game's components share. Effects that are only seen or heard keep their own.
    static Random& Shared();

    void Seed(std::int64_t seed) { state = static_cast<std::uint64_t>(seed); }

    /// From `min` up to but not including `end`; `min` when there is no such number.
    int Int(int min, int end);
    /// From `min` to `max`, both included.
    float Float(float min = 0, float max = 1);

private:
    std::uint32_t Next();

    std::uint64_t state = 0;
};
