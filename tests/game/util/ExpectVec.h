#pragma once
// Vectors compared axis by axis within a tolerance.
#include "engine/core/Math.h"

#include <gtest/gtest.h>

inline void ExpectNear(const engine::Vec3& got, const engine::Vec3& want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}
