#pragma once

#include <vector>

#include "engine/core/color.h"

/// Values at rising times, joined by straight lines and held level beyond the ends.
template <class T>
struct Keyframes {
    struct Key {
        float time = 0;
        T value{};
    };
    std::vector<Key> keys;

    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& previous = *(next - 1);
        if (next == keys.end()) return previous.value;
        return Lerp(previous.value, next->value, InverseLerp(previous.time, next->time, time));
    }
};

using Gradient = Keyframes<Color>;
