#include <gtest/gtest.h>

#include "Quillmarsh/utils/UtilsText.h"

TEST(UtilsSubstring, Clips) { EXPECT_EQ(Utils::substring("abcdef", 2, 3), "cde"); }
