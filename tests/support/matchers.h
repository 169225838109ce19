/*
 * Compares glm vectors by the distance between them, not axis by axis, and prints them readably in
 * failures.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/math.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace glm {

// Being in namespace glm lets argument-dependent lookup find this for vector arguments.
template <int N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return Distance(arg, expected) <= tolerance;
}

/// `EXPECT_THAT(object.Position(), IsNear(Vec3(1, 2, 3)));`
template <int N>
auto IsNear(const glm::vec<N, float>& expected, float tolerance = 1e-3f) {
    return IsWithin(tolerance, expected);
}
