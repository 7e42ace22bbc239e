#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Geometry.h"

// Both components of a vector within a tolerance, named in the failure.
inline void expectNear(platform::ui::Vec2 actual, platform::ui::Vec2 expected, double tolerance,
                       const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what << ", x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what << ", y";
}
