#include <gtest/gtest.h>

#include <version>

// Guards the toolchain contract every other test relies on: C++20 and a working test runner.
TEST(Build, CompilesAsCpp20) {
  EXPECT_GE(__cplusplus, 202002L);
}
