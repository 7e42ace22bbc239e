#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ChessGame/opponent/OpponentFixture.h"

namespace {

using testsupport::OpponentTest;
using testsupport::Search;
using Lines = std::vector<std::string>;

constexpr const char* kPawnEnding = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
// The one line of a nine-byte book: 1. e4 e5.
const std::vector<std::uint8_t> kBook{0x00, 0x00, 0x01, 0xA4, 0x09, 0x01, 0x63, 0x08, 0x00};

std::shared_ptr<const ChessBook> oneLineBook() {
  auto book = std::make_shared<ChessBook>();
  EXPECT_TRUE(book->loadFromBinary(kBook));
  return book;
}

TEST_F(OpponentTest, EachPathOfTheComputersMove) {
  struct Case {
    const char* name;
    int level;
    const char* fen;
    std::vector<Search> searches;
    Lines markers;                    // in this order among the markers written
    std::optional<std::string> move;  // none: any legal move
    Lines goes;
    int uploads;
  };
  const Case cases[] = {
      {"book", 5, tarnlock::Fen::StartPosition, {}, {"@book-move"}, "e2e4", {}, 0},
      {"random share of level 1", 1, kPawnEnding, {}, {"@move-sc-random"}, std::nullopt, {}, 0},
      {"the only legal move", 5, "7k/8/8/8/8/8/r7/K1r5 w - - 0 1", {}, {"@move-forced"}, "a1a2", {}, 0},
      {"engine", 5, kPawnEnding, {{"e2e4"}}, {}, "e2e4", {"go movetime 100"}, 0},
      {"three 0000 then the backup move",
       5,
       kPawnEnding,
       {{"0000"}, {"0000"}, {"0000"}},
       {"@CGO.sablecrestAgain1", "@CGO.sablecrestAgain2", "@move-backup-random"},
       std::nullopt,
       {"go movetime 100", "go movetime 200", "go movetime 300"},
       2},
      {"junk and an illegal move count as 0000",
       5,
       kPawnEnding,
       {{"z9z9"}, {"e7e5"}, {"e2e3"}},
       {"@move-junk=z9z9", "@move-junk=e7e5"},
       "e2e3",
       {"go movetime 100", "go movetime 200", "go movetime 300"},
       2},
      {"soft stop", 5, kPawnEnding, {{std::nullopt, "e1d2"}}, {"@move-softstop0"}, "e1d2", {"go movetime 100"}, 0},
      {"hard stop then the backup move",
       5,
       kPawnEnding,
       {{std::nullopt}},
       {"@move-softstop0", "@move-hardstop0", "@move-backup-random"},
       std::nullopt,
       {"go movetime 100"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    first.reset(c.searches);
    newHost();
    start(c.level, c.fen, oneLineBook());
    const std::int64_t asked = QmTimer::now();
    turn();
    ASSERT_EQ(host.played.size(), 1u);
    if (c.move) {
      EXPECT_EQ(host.played[0], *c.move);
    } else {
      EXPECT_TRUE(host.legalNow(host.played[0], c.fen)) << host.played[0];
    }
    // Never earlier than the side's minimum time after the request.
    EXPECT_GE(host.playedAt[0] - asked, kThink);
    auto at = host.markers.begin();
    for (const std::string& marker : c.markers) {
      at = std::find(at, host.markers.end(), marker);
      EXPECT_NE(at, host.markers.end()) << marker;
    }
    EXPECT_EQ(first.writtenWith("go"), c.goes);
    EXPECT_EQ(host.uploads, c.uploads);
    EXPECT_FALSE(opponent->isThinking());
  }
}

}  // namespace
