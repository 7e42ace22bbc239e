#include <gtest/gtest.h>

#include <cstddef>
#include <limits>

#include "engines/corvane/TranspositionTable.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer reports a request beyond what it can serve as an error of its own; the table's
// refusal of such a size is what is tested here, so the request fails the ordinary way.
extern "C" const char* __asan_default_options() {
  return "allocator_may_return_null=1";
}
#endif

namespace corvane {
namespace {

TEST(TranspositionTableTest, ASizeThatCannotBeHadKeepsTheCurrentTable) {
  ASSERT_TRUE(TranspositionTable::resize(2));
  const auto before = TranspositionTable::current();
  before->store(42, Move(12, 28), 17, 5, 3, BoundExact);
  for (const std::size_t megabytes :
       {std::size_t(1) << 40, std::numeric_limits<std::size_t>::max() / (1024 * 1024) + 1,
        std::numeric_limits<std::size_t>::max()}) {
    EXPECT_FALSE(TranspositionTable::resize(megabytes)) << megabytes;
    EXPECT_EQ(TranspositionTable::current(), before) << megabytes;
  }
  TTHit hit{};
  ASSERT_TRUE(before->probe(42, hit));
  EXPECT_EQ(hit.move, Move(12, 28));
  EXPECT_TRUE(TranspositionTable::resize(TranspositionTable::DefaultMegabytes));
}

TEST(TranspositionTableTest, ASearchKeepsTheTableItTookWhileANewOneServesTheNextSearches) {
  const auto taken = TranspositionTable::current();
  taken->store(7, Move(1, 2), 0, 0, 1, BoundLower);
  ASSERT_TRUE(TranspositionTable::resize(1));
  TTHit hit{};
  EXPECT_TRUE(taken->probe(7, hit)) << "the old table lives on with whoever holds it";
  EXPECT_FALSE(TranspositionTable::current()->probe(7, hit));
  EXPECT_TRUE(TranspositionTable::resize(TranspositionTable::DefaultMegabytes));
}

}  // namespace
}  // namespace corvane
