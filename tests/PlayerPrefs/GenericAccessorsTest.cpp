/*
 * Tests the general accessors that the named settings are built on: property lists, integer lists,
 * booleans and dates, each read from text that may be missing or damaged. It then covers the piece
 * style event, whose subscribers may change the subscriptions while being called, and the batching
 * of several writes into one commit of the shared store.
 */
#include <gtest/gtest.h>

#include "platform/io/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/store/PreferenceStore.h"
#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using testsupport::local;

class GenericAccessorsTest : public testsupport::PlayerDataTest {};

TEST_F(GenericAccessorsTest, PropertyListsThroughTheStore) {
  P::setString("list", "a;1\n\nb;2");
  EXPECT_EQ(P::getPropValuesInt("list", '\n', ';'), (P::IntMap{{"a", 1}, {"b", 2}}));
  // Setting one property rewrites the whole list, which also drops the blank line planted above.
  P::setPropValueInt("list", "c", 3, '\n', ';');
  EXPECT_EQ(P::getString("list"), "a;1\nb;2\nc;3");
  P::setPropValueInt("list", "a", 9, '\n', ';');
  EXPECT_EQ(P::getString("list"), "a;9\nb;2\nc;3");
  // The text form can tell a missing property from an empty one, while the integer form turns
  // missing into 0.
  EXPECT_EQ(P::getPropValue("list", "zz", '\n', ';'), std::nullopt);
  EXPECT_EQ(P::getPropValueInt("list", "zz", '\n', ';'), 0);
  EXPECT_TRUE(P::hasPropValue("list", "b", '\n', ';'));
  // An empty list is stored as an empty string and not removed, so the key exists and the fallback
  // x is not used.
  P::setPropValues("empty", {}, '\n', ';');
  EXPECT_TRUE(P::hasKey("empty"));
  EXPECT_EQ(P::getString("empty", "x"), "");
}

TEST_F(GenericAccessorsTest, IntegerListsReadEveryPieceTolerantly) {
  // A missing list reads as empty text, which is one empty piece, and that piece reads as 0.
  // Callers do not get an empty vector.
  EXPECT_EQ(P::getListValuesInt("absent", ','), std::vector<int>{0});
  P::setString("list", "3,,5");
  EXPECT_EQ(P::getListValuesInt("list", ','), (std::vector<int>{3, 0, 5}));
  // The new item is appended to the raw text, so the empty piece stays empty and is not rewritten
  // as 0.
  P::addListValueInt("list", -2, ',');
  EXPECT_EQ(P::getString("list"), "3,,5,-2");
}

TEST_F(GenericAccessorsTest, BooleansAreTrueOnlyForOne) {
  for (const auto& [stored, expected] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
    P::setInt("MainMenu_sounds", stored);
    EXPECT_EQ(P::getSounds(), expected) << stored;
  }
}

TEST_F(GenericAccessorsTest, DatesSurviveZoneChangesAndDamage) {
  const QmDateTime fallback = local(2000, 1, 1);
  EXPECT_EQ(P::getDate("RateUsSession", fallback), fallback);
  P::setString("RateUsSession", "");
  EXPECT_EQ(P::getDate("RateUsSession", fallback), fallback);

  const QmDateTime written = local(2024, 3, 31, 3, 15).addTicks(42);  // just after the spring change
  P::setDate("RateUsSession", written);
  const int64_t instant = written.toUtcTicks();
  zone.set(testsupport::kNewYork);
  EXPECT_EQ(P::getDate("RateUsSession", fallback).toUtcTicks(), instant);
  // 03:15 in Paris is already summer time, so it is 01:15 UTC and 21:15 of the evening before in
  // New York. The 42 ticks survive as well.
  EXPECT_EQ(P::getDate("RateUsSession", fallback), local(2024, 3, 30, 21, 15).addTicks(42));
  zone.set(testsupport::kParis);

  platform::ScopedLogCapture log;
  // One text has a letter at its end, one is negative and one does not fit in 64 bits.
  for (const char* damaged : {"13x", "-5", "99999999999999999999"}) {
    P::setString("RateUsSession", damaged);
    EXPECT_EQ(P::getDate("RateUsSession", fallback), fallback) << damaged;
    P::setString("DailyStreakExpireDate", damaged);
    // This getter takes no fallback from the caller and supplies its own date.
    EXPECT_EQ(P::getDailyStreakExpireDate(), local(2024, 3, 28)) << damaged;
  }
  EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "RateUsSession"));
  EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "DailyStreakExpireDate"));
}

TEST_F(GenericAccessorsTest, PieceStyleEventReachesSubscribersInOrderAndTheyMayUnsubscribe) {
  std::vector<std::string> calls;
  // The callback below captures these two by reference, so they are declared before it and live as
  // long as the calls.
  platform::Subscription second;
  platform::Subscription late;
  platform::Subscription first =
      P::subscribeOnSet2DPieces([&](bool is2D) { calls.push_back(std::string("a") + (is2D ? "2" : "3")); });
  second = P::subscribeOnSet2DPieces([&](bool) {
    calls.push_back("b");
    // The subscriber removes itself and adds another during the call. The newcomer is not called
    // in this round, which gives a3 and b, but takes part in the next, which gives a2 and late.
    second.reset();
    late = P::subscribeOnSet2DPieces([&](bool) { calls.push_back("late"); });
  });
  P::set2DPieces(false);
  EXPECT_FALSE(P::is2DPieces());
  EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b"}));
  calls.clear();
  // Choosing a piece set raises the same event as set2DPieces, with the style passed alongside the
  // id.
  P::setSelectedPiecesItemId("", true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "late"}));
  EXPECT_EQ(P::getSelectedPiecesItemId(true), "default");
  first.reset();
  late.reset();
  calls.clear();
  P::set2DPieces(true);
  EXPECT_TRUE(calls.empty());
}

TEST_F(GenericAccessorsTest, UpdatesOfSeveralKeysLandInTheFramesOneTransaction) {
  double seconds = 0;
  platform::Runtime runtime(platform::Runtime::Options{[&] { return seconds; }, false});
  platform::PreferenceStore& store = platform::PreferenceStore::shared();
  store.commitWith(runtime);
  // Taken before the work is posted, so the difference counts just the commits of the single frame
  // below.
  const uint64_t before = store.commitsSoFar();
  // The writes run inside the frame, where several changed keys must end up in one commit and not
  // one each.
  runtime.dispatcher().post([] {
    // A purchase, a won game with its streaks and a weekly count with its day stamp.
    P::addMarketCurrency(-30);
    P::addMarketItem("board_3");
    P::addGamesWon(1);
    P::setWeeklyPuzzleNumDone(4);
  });
  runtime.runFrame();
  EXPECT_EQ(store.commitsSoFar(), before + 1);
  EXPECT_TRUE(P::hasMarketItem("board_3"));
  runtime.quit();
  runtime.run();
}

}  // namespace
