#pragma once

/// How a tween's progress follows its time. All but `Linear` start fast and slow down.
enum class Ease {
    Linear,
    OutQuad,
    OutSine,
    OutBack,    ///< Overshoots by a tenth and comes back.
    OutBounce,  ///< Drops onto the end and bounces three times.
    OutElastic  ///< Swings about the end like a spring.
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The progress at `time`, which is clamped to 0..1: exactly 0 at the start and exactly 1 at the end.
float Evaluate(Ease ease, float time);
