/*
 * Checks how the shared sprite store turns names into sprites: it picks a registered maker by
 * prefix, passes it the rest of the name, and remembers the result. Recording makers log each
 * request, so the tests can tell a remembered answer from a new one. The store outlives each test,
 * so the tests use prefixes of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprites.h"

namespace platform::render {
namespace {

using Names = std::vector<std::string>;
using Asked = std::shared_ptr<Names>;

// A maker that draws a one-pixel sprite and keeps the rests it was asked for (shared, since the store
// keeps its makers after the test).
SpriteStore::Maker recording(const Asked& asked, bool makes = true) {
  // The list is captured as a shared pointer by value, which keeps it alive for as long as the
  // store holds the maker.
  return [asked, makes](const std::string& rest) -> std::shared_ptr<Sprite> {
    asked->push_back(rest);
    return makes ? Sprite::of("", Bitmap::create(1, 1)) : nullptr;
  };
}

TEST(SpriteStoreTest, RegisteredMakersMakeTheirNamesOnceAndTheLongestPrefixWins) {
  SpriteStore& store = SpriteStore::shared();
  const auto shortAsked = std::make_shared<Names>(), longAsked = std::make_shared<Names>(),
             emptyAsked = std::make_shared<Names>();
  store.registerMaker("maker-test/", recording(shortAsked));
  // "maker-test/long/b" begins with both prefixes. The longer one must win and receive "b", and
  // the shorter maker must never be asked for "long/b".
  store.registerMaker("maker-test/long/", recording(longAsked));
  store.registerMaker("maker-test-none/", recording(emptyAsked, false));

  const SpritePtr plain = store.get("maker-test/a");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->name, "maker-test/a") << "the store names the sprite by the whole name";
  EXPECT_EQ(store.get("maker-test/a"), plain) << "made once, then kept";
  ASSERT_NE(store.get("maker-test/long/b"), nullptr);
  EXPECT_EQ(*shortAsked, (Names{"a"}));
  EXPECT_EQ(*longAsked, (Names{"b"}));

  EXPECT_EQ(store.get("maker-test-none/c"), nullptr);
  EXPECT_EQ(store.get("maker-test-none/c"), nullptr);
  EXPECT_EQ(*emptyAsked, (Names{"c"})) << "a name that gives nothing is asked for once";

  // A later maker for the prefix makes the names asked for after it.
  const auto laterAsked = std::make_shared<Names>();
  // Registering again does not discard sprites already made: "a" is still the old one, and only
  // "d" reaches the new maker.
  store.registerMaker("maker-test/", recording(laterAsked));
  EXPECT_EQ(store.get("maker-test/a"), plain);
  ASSERT_NE(store.get("maker-test/d"), nullptr);
  EXPECT_EQ(*laterAsked, (Names{"d"}));
  EXPECT_EQ(shortAsked->size(), 1u);
}

TEST(SpriteStoreTest, SpritesNothingElseHoldsAreLetGoAndMadeAgainWhenAsked) {
  SpriteStore& store = SpriteStore::shared();
  const auto asked = std::make_shared<Names>(), none = std::make_shared<Names>();
  store.registerMaker("release-test/", recording(asked));
  store.registerMaker("release-none/", recording(none, false));
  SpritePtr held = store.get("release-test/held");
  // The result is dropped at once, which leaves the store as its only holder, while held keeps the
  // other sprite in use.
  store.get("release-test/dropped");
  store.get("release-none/x");
  store.releaseUnused();
  EXPECT_EQ(store.get("release-test/held"), held);
  store.get("release-test/dropped");
  store.get("release-none/x");
  // The second "dropped" is the request after releaseUnused(); "held" appears once because its
  // sprite survived.
  EXPECT_EQ(*asked, (Names{"held", "dropped", "dropped"})) << "only the sprite nobody held is made again";
  EXPECT_EQ(*none, Names{"x"}) << "a name without a sprite stays known";
}

TEST(SpriteStoreTest, TheStoresOwnMakersDrawPanelsAndDiscs) {
  SpriteStore& store = SpriteStore::shared();
  // The number in a panel's name is its border, and the width is 2 * 24 + 2 = 50. For a circle the
  // number is the width itself.
  const SpritePtr panel = store.get("panel/24");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name, "panel/24");
  EXPECT_FLOAT_EQ(panel->width(), 50);
  EXPECT_FLOAT_EQ(panel->borderLeft, 24);
  EXPECT_FLOAT_EQ(panel->borderTop, 24);
  const SpritePtr disc = store.get("circle/48");
  ASSERT_NE(disc, nullptr);
  EXPECT_FLOAT_EQ(disc->width(), 48);
  EXPECT_FALSE(disc->hasBorder());
  EXPECT_EQ(store.get("no-maker-and-no-picture"), nullptr);
}

}  // namespace
}  // namespace platform::render
