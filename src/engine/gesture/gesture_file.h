#pragma once

#include <string_view>

#include "engine/gesture/gesture.h"

/// Reads a gesture template:
///
///     <Gesture Name = "long_stick~2">
///         <Stroke>
///             <Point X = "0.5" Y = "-12" />
///
/// This one is named "long stick". Only the order of the elements counts, not their nesting. Throws if the
/// text is not well-formed, or lacks a name or a number.
Gesture ParseGesture(std::string_view xml);
