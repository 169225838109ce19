#pragma once

#include <span>
#include <string>

#include "engine/gesture/gesture.h"

/// The template that a gesture resembles most. No match has no name and a score of 0.
struct GestureMatch {
    std::string name;
    float score = 0;  ///< 1 for identical clouds, down to 0.
};

/// The $P recognizer: it compares gestures as clouds, so the order and direction of strokes do not count.
namespace PointCloudRecognizer {

/// The first template wins a tie; one without a name gives no match.
GestureMatch Classify(const Gesture& candidate, std::span<const Gesture> templates);

}  // namespace PointCloudRecognizer
