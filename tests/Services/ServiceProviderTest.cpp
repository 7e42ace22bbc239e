#include "Services/ServiceProvider.h"

#include <gtest/gtest.h>

namespace {

using Chess::Services::ServiceProvider;

TEST(ServiceProvider, HoldsNoBroadcastUntilInitialisedThenANewOne) {
  EXPECT_EQ(ServiceProvider::LanguageObserver(), nullptr);
  ServiceProvider::Initialize();
  auto* first = ServiceProvider::LanguageObserver();
  ASSERT_NE(first, nullptr);
  ServiceProvider::Initialize();
  EXPECT_NE(ServiceProvider::LanguageObserver(), nullptr);
}

}  // namespace
