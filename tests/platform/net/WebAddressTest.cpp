/*
 * Checks through one table that an address passes only with the https scheme in either case, a
 * host, and no white space or text before the scheme.
 */
#include <gtest/gtest.h>

#include "platform/net/WebAddress.h"

namespace platform {
namespace {

TEST(WebAddressTest, OnlyPlainHttpsAddressesAreAccepted) {
  const struct {
    const char* address;
    bool plain;
  } cases[] = {
      {"https://example.test/eula.php", true},
      {"HTTPS://example.test/", true},
      {"https://example.test/?a=1&b='x';$(id)", true},  // no shell ever reads it
      {"http://example.test/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"--help https://example.test/", false},
      {"https://example.test/a b", false},
      {"https://example.test/\nhttps://other.test/", false},
      {"https://example.test/\t", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isPlainHttpsAddress(c.address), c.plain) << c.address;
}

}  // namespace
}  // namespace platform
