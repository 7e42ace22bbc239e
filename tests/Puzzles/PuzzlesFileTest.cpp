/*
 * Checks the puzzle catalogue from the text of one chunk up to the progress kept in the player's
 * preferences. The PuzzleChunk tests call the parser, the goal line and the index arithmetic
 * directly, while the PuzzlesFileTest cases run PuzzlesFile over 35 generated chunk files. The
 * visible count splits an absolute index into a difficulty and a place in it, and the place picks
 * the chunk and the line. Chunk files, remote values and stored progress are shared state: a test
 * changes them first, then calls SetUpProcessor() where the catalogue must take them up afresh.
 */
#include <gtest/gtest.h>

#include "Puzzles/PuzzlesFile.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "platform/io/Log.h"
#include "support/DamagedCopies.h"
#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using K = ParameterKey;
using Chess::Puzzles::Cache;
using Chess::Puzzles::Puzzle;
using Chess::Puzzles::PuzzleProcessor;

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// The smallest legal position, kings on a1 and c1, since the parser refuses a position that no
// game can reach.
constexpr const char* kKings = "8/8/8/8/8/8/8/K1k5 w - - 0 1";

// A chunk of puzzles named <d>-<c>-<k>, one a line after the header.
std::string chunk(int d, int c, int count) {
  std::string text = "id,fen,moves,rating,type\n";
  for (int k = 0; k < count; ++k) {
    const std::string id = std::to_string(d) + "-" + std::to_string(c) + "-" + std::to_string(k);
    text += id + "," + kKings + ",e2e4 e7e5," + std::to_string(1000 + k) + ",1\n";
  }
  return text;
}

// Fills five difficulties of seven chunks of 1000 puzzles. With 7000 visible, index 7000 * d +
// 1000 * c + k should therefore answer the id d-c-k, so an id alone proves which file and line
// were read.
class PuzzlesFileTest : public testsupport::PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    for (int d = 0; d < 5; ++d) {
      for (int c = 0; c < 7; ++c)
        writeResource("ppp/ppp_d" + std::to_string(d) + "_" + std::to_string(c), chunk(d, c, 1000));
    }
    PuzzlesFile::Instance().SetUpProcessor();
  }
  PuzzlesFile& catalogue = PuzzlesFile::Instance();  // after the base has chosen the data folder
};

TEST(PuzzleChunk, ParsingSkipsTheHeaderAndEmptyLines) {
  EXPECT_TRUE(PuzzleProcessor::loadPuzzles("id,fen,moves,rating,type").empty());
  // Lines split at the line feed only, so the carriage return stays on the last field: B1 comes
  // back as B1\r. Puzzle B has two blanks between its moves, which yields an empty move, blanks
  // around its rating, which are dropped, and a sixth field, which is ignored.
  const auto puzzles = PuzzleProcessor::loadPuzzles("header\r\nA," + std::string(kStart) +
                                                    ",e2e4 e7e5 g1f3,1500,B1\r\n\r\nB," + kKings +
                                                    ",d2d4  d7d5, -12 ,bm,extra\n");
  ASSERT_EQ(puzzles.size(), 2u);
  EXPECT_EQ(puzzles[0]->id, "A");
  EXPECT_EQ(puzzles[0]->engineMoves, (std::vector<std::string>{"e2e4", "e7e5", "g1f3"}));
  EXPECT_EQ(puzzles[0]->completionType, "B1\r");
  EXPECT_EQ(puzzles[1]->index, 1) << "an empty line takes no index";
  EXPECT_EQ(puzzles[1]->engineMoves, (std::vector<std::string>{"d2d4", "", "d7d5"}));
  EXPECT_EQ(puzzles[1]->rating, -12);
  // In turn: no type field, a letter inside the rating, an empty rating, and a rating too large
  // for a 32-bit int. The errors of std::stoi derive from std::logic_error, so letting one escape
  // would not satisfy the expected std::runtime_error.
  for (const std::string tail : {",e2e4,1500", ",e2e4,15x0,1", ",e2e4,,1", ",e2e4,99999999999,1"}) {
    const std::string bad = "h\nA," + std::string(kKings) + tail;
    EXPECT_THROW(PuzzleProcessor::loadPuzzles(bad), std::runtime_error) << bad;
  }
  // The engine answers a puzzle's moves: a position no game can reach fails the chunk like a broken line.
  for (const std::string fen : {"fen", "4k3/8/8/8/8/8/8/P3K3 w - - 0 1", "4k3/8/8/3s4/8/8/8/4K3 w - - 0 1",
                                "4k3/8/8/8/8/Q7/QQQQQQQQ/3QK3 b - - 0 1"}) {
    EXPECT_THROW(PuzzleProcessor::loadPuzzles("h\nA," + fen + ",e2e4,1500,1"), std::runtime_error) << fen;
  }
}

TEST(PuzzleChunk, GoalLineFollowsTheCompletionType) {
  // With no texts to read, each goal shows its key, so the cases do not depend on any language
  // file.
  LanguageDictionary::setResourceReader([](const std::string&) { return std::nullopt; });
  struct Case {
    const char* type;
    int moves;
    const char* goal;  // missing keys read as the key between question marks
  };
  // The number in the goal is half the move count, rounded down: five moves give 2 and seven give
  // 3. Type 1 with four moves still reads as mate in one, so there the type decides and not the
  // length.
  const Case cases[] = {
      {"B1\r", 2, "?check_mate_1_move?"}, {"1", 4, "?check_mate_1_move?"},
      {"bm", 5, "?check_mate_2_moves?"},  {"M", 7, "?check_mate_3_moves?"},
      {"best", 6, "?puzzle_overview_3?"}, {"best", 3, "?puzzle_overview_1?"},
      {"", 2, "?puzzle_overview_1?"},     {"x", 8, "?puzzle_overview_4?"},
  };
  for (const Case& c : cases) {
    Puzzle puzzle;
    puzzle.completionType = c.type;
    puzzle.engineMoves.assign(static_cast<size_t>(c.moves), "e2e4");
    EXPECT_EQ(puzzle.getCompletionTypeString(), c.goal) << c.type << " " << c.moves;
  }
}

TEST(PuzzleChunk, IndexArithmeticOfTheVisibleCount) {
  struct Case {
    int visible, index;
    int difficulty, chunkIndex;
  };
  // Dividing by the visible count gives the difficulty, and the remainder divided by 1000 gives
  // the chunk. For 7000 visible, 34999 is difficulty 4 with remainder 6999, so chunk 6. A visible
  // count above 7000 wraps within the stored puzzles: 15500 - 8000 = 7500, and 7500 - 7000 = 500
  // lies in chunk 0.
  const Case cases[] = {
      {8000, 15500, 1, 0},  // relative 7500 reads chunk 0 again
      {6500, 6500, 1, 0},  {7000, 6999, 0, 6}, {7000, 34999, 4, 6}, {30, 31, 1, 0},
  };
  for (const Case& c : cases) {
    const Cache cache(5, 1000, c.visible, 1, 7000, 7);
    EXPECT_EQ(cache.getDifficultyCacheFromAbsIndex(c.index), std::make_pair(c.difficulty, c.chunkIndex))
        << c.visible << " " << c.index;
  }
  // 2 * 6500 + 3 * 1000: difficulties are spaced by the visible count, chunks by their full size.
  EXPECT_EQ(Cache(5, 1000, 6500, 1, 7000, 7).getCacheIndexOffset(2, 3), 16000);
  EXPECT_EQ(Cache(5, 1000, 0, 1, 7000, 7).getDifficultyCacheFromAbsIndex(3), std::make_pair(3, 0))
      << "a visible count of 0 counts as 1 instead of dividing by zero";
}

TEST_F(PuzzlesFileTest, VisibleCountFallsBackWhenUnusable) {
  struct Case {
    const char* value;
    int visible;
  };
  // 9000 is refused because a difficulty holds only 7000 puzzles; zero, negative and non-numeric
  // values fall back in the same way.
  const Case cases[] = {{nullptr, 7000}, {"30", 30},    {"0", 7000},
                        {"-5", 7000},    {"abc", 7000}, {"9000", 7000}};
  for (const Case& c : cases) {
    setRemote(c.value ? RemoteConfig{{K::PUZZLES_TOTAL_VISIBLE, c.value}} : RemoteConfig{});
    EXPECT_EQ(PuzzlesFile::TOTAL_VISIBLE_PUZZLES(), c.visible) << (c.value ? c.value : "none");
    EXPECT_EQ(catalogue.getNumPuzzles(), 5 * c.visible);
  }
}

TEST_F(PuzzlesFileTest, PuzzlesAreFoundAcrossDifficultiesAndChunks) {
  setRemote({{K::PUZZLES_TOTAL_VISIBLE, "6500"}});
  // The processor made in SetUp() still holds the count of that moment, so it has to be made again
  // before the indices below are split by 6500.
  catalogue.SetUpProcessor();
  struct Case {
    int index;
    const char* id;
  };
  for (const Case& c : {Case{0, "0-0-0"}, Case{6499, "0-6-499"}, Case{6500, "1-0-0"}, Case{12999, "1-6-499"},
                        Case{32499, "4-6-499"}}) {
    EXPECT_EQ(catalogue.getPuzzle(c.index)->id, c.id) << c.index;
    EXPECT_EQ(catalogue.getPuzzle(c.index)->index, c.index);
  }
  EXPECT_EQ(PuzzlesFile::getDifficultyIndex(-1), -1);
  EXPECT_EQ(PuzzlesFile::getDifficultyIndex(5 * 6500), -1);
  EXPECT_EQ(PuzzlesFile::getDifficultyStartIndex(3), 19500);
  EXPECT_THROW(catalogue.getPuzzle(5 * 6500), std::out_of_range);
  EXPECT_THROW(catalogue.getPuzzle(-1), std::out_of_range);

  // Without a new SetUpProcessor() the total follows the remote value at once, 5 * 30 = 150, while
  // the cache policy does not.
  setRemote({{K::PUZZLES_TOTAL_VISIBLE, "30"}});
  EXPECT_EQ(PuzzlesFile::Cache().TOTAL_VISIBLE_PUZZLES, 6500)
      << "the policy keeps the count it was made with";
  EXPECT_EQ(catalogue.getNumPuzzles(), 150);
}

TEST_F(PuzzlesFileTest, ShortAndMissingChunksFailCleanlyAndKeepTheLoadedOne) {
  // Chunks are read on demand, so files replaced after SetUp() still count as long as no puzzle of
  // theirs was asked for.
  writeResource("ppp/ppp_d2_0", chunk(2, 0, 10));
  std::filesystem::remove(resourceFolder() / "ppp/ppp_d3_0");
  EXPECT_EQ(catalogue.getPuzzle(14005)->id, "2-0-5");
  // Two kinds of failure are kept apart: an index past the ten lines of a short chunk is
  // std::out_of_range, and an unreadable chunk file, here that of difficulty 3 at 3 * 7000, is
  // std::runtime_error.
  EXPECT_THROW(catalogue.getPuzzle(14010), std::out_of_range);
  EXPECT_THROW(catalogue.getPuzzle(21000), std::runtime_error);
  std::filesystem::remove(resourceFolder() / "ppp/ppp_d2_0");
  EXPECT_EQ(catalogue.getPuzzle(14009)->id, "2-0-9") << "the loaded chunk stayed in place";
}

// A damaged chunk answers each puzzle it still holds whole, or fails with an error; the sound chunk then
// answers every puzzle.
TEST_F(PuzzlesFileTest, DamagedCopiesOfAChunkAnswerWhatTheyHoldOrFailAndTheSoundOneAnswersAfter) {
  const std::string sound = chunk(0, 0, 1000);
  for (const testsupport::DamagedCopy& copy : testsupport::damagedCopies(sound)) {
    writeResource("ppp/ppp_d0_0", copy.bytes);
    // Drops the chunk loaded for the previous copy, which would otherwise go on answering.
    catalogue.SetUpProcessor();
    for (const int index : {0, 400, 999}) {
      try {
        const Chess::Puzzles::PuzzleRef puzzle = catalogue.getPuzzle(index);
        EXPECT_EQ(puzzle->index, index) << copy.name;
        EXPECT_EQ(puzzle->fen, "8/8/8/8/8/8/8/K1k5 w - - 0 1") << copy.name << " " << index;
      } catch (const std::out_of_range&) {  // past the data of a cut chunk
      } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("puzzle line"), std::string::npos)
            << copy.name << ": " << error.what();
      }
    }
  }
  writeResource("ppp/ppp_d0_0", sound);
  catalogue.SetUpProcessor();
  EXPECT_EQ(catalogue.getPuzzle(0)->id, "0-0-0");
  EXPECT_EQ(catalogue.getPuzzle(999)->id, "0-0-999");
}

TEST_F(PuzzlesFileTest, PolicyChoiceByVersionAndOldProgress) {
  struct Case {
    const char* version;
    bool oldList;
    bool solvedSet;
  };
  // The solved set is chosen when an old list exists or the version is below 1.1.65. The written
  // form counts: 1.2 falls on the old side and 1.2.00 on the new one.
  const Case cases[] = {{"1.1.64", false, true},
                        {"1.1.65", false, false},
                        {"1.1.65", true, true},
                        {"1.2", false, true},
                        {"1.2.00", false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(PuzzlesFile::chooseSolvedSetPolicy(c.version, c.oldList), c.solvedSet)
        << c.version << c.oldList;
  }
  EXPECT_FALSE(catalogue.usesSolvedSetPolicy());
  P::addSolvedPuzzle(3);
  catalogue.SetUpProcessor();
  EXPECT_TRUE(catalogue.usesSolvedSetPolicy());
  // Clearing the progress switches the policy back without another SetUpProcessor().
  P::resetPuzzles();
  EXPECT_FALSE(catalogue.usesSolvedSetPolicy());
}

TEST_F(PuzzlesFileTest, HighestSolvedPolicyRecordsInOrder) {
  // Only the highest place is stored per difficulty, so solving 5 counts places 0 to 5 as six
  // solved, and solving 3 later must not lower it.
  catalogue.addSolvedPuzzle(5);
  EXPECT_EQ(P::GetLastSolvedPuzzleNewSystem(0), 5);
  EXPECT_EQ(catalogue.getPuzzlesSolvedDifficultyCount(0), 6);
  EXPECT_GE(P::getCurrentPuzzleMaxUnlocked(0), 6);
  catalogue.addSolvedPuzzle(3);
  EXPECT_EQ(P::GetLastSolvedPuzzleNewSystem(0), 5);
  // Place 40 of difficulty 1 adds 41 to the total, and puzzle 7012 then loads as solved though it
  // was never recorded itself.
  catalogue.addSolvedPuzzle(7000 + 40);
  EXPECT_EQ(P::GetLastSolvedPuzzleNewSystem(1), 40);
  EXPECT_EQ(catalogue.getNumPuzzleSolved(), 6 + 41);
  catalogue.SetUpProcessor();
  EXPECT_TRUE(catalogue.getPuzzle(7000 + 12)->solved) << "marked from the store at load";
  EXPECT_FALSE(catalogue.getPuzzle(7000 + 41)->solved);
}

TEST_F(PuzzlesFileTest, SolvedSetPolicyRecordsEachPuzzleOnce) {
  // The old list has to be in place before SetUpProcessor(), which picks the policy from it.
  P::setString("solvedPuzzlesId2", "");
  catalogue.SetUpProcessor();
  ASSERT_TRUE(catalogue.usesSolvedSetPolicy());
  catalogue.addSolvedPuzzle(5);
  catalogue.addSolvedPuzzle(5);
  EXPECT_EQ(P::getString("solvedPuzzlesId3_0"), "5");
  EXPECT_EQ(catalogue.getPuzzlesSolvedDifficultyCount(0), 1);
  EXPECT_GE(P::getCurrentPuzzleMaxUnlocked(0), 6);
  // Unlike under the highest-solved policy, solving 5 says nothing about the puzzles before it.
  EXPECT_FALSE(catalogue.getPuzzle(4)->solved);
  catalogue.addSolvedPuzzle(4 * 7000 + 999);
  EXPECT_EQ(catalogue.getNumPuzzleSolved(), 2);
  catalogue.SetUpProcessor();
  EXPECT_TRUE(catalogue.getPuzzle(4 * 7000 + 999)->solved);
  EXPECT_FALSE(catalogue.getPuzzle(4 * 7000 + 998)->solved);
}

TEST_F(PuzzlesFileTest, OldProgressMigratesOnceIntoDifficultyLists) {
  // Each old absolute index goes to the list of its difficulty as a place in it: 7000 becomes 0 in
  // list 1. The highest place plus one is unlocked, so 6999 unlocks 7000.
  P::setString("solvedPuzzlesId2", "0,6999,7000,35,35");
  platform::ScopedLogCapture log;
  PuzzlesFile::MigrateOldSolvedPuzzles();
  EXPECT_EQ(P::getString("solvedPuzzlesId3_0"), "0,6999,35,35");
  EXPECT_EQ(P::getString("solvedPuzzlesId3_1"), "0");
  EXPECT_GE(P::getCurrentPuzzleMaxUnlocked(0), 7000);
  EXPECT_GE(P::getCurrentPuzzleMaxUnlocked(1), 1);
  EXPECT_TRUE(log.contains(platform::LogLevel::Info, "Migrated 5 solved puzzles to the new system."));
  // The old list survives the migration and keeps the solved set policy chosen afterwards.
  EXPECT_TRUE(P::HasSolvedPuzzlesOldSystem());
  catalogue.SetUpProcessor();
  EXPECT_TRUE(catalogue.usesSolvedSetPolicy());
  EXPECT_EQ(catalogue.getNumPuzzleSolved(), 5) << "a duplicate counts twice";

  P::setString("solvedPuzzlesId2", "14001");
  PuzzlesFile::MigrateOldSolvedPuzzles();
  EXPECT_FALSE(P::HasSolvedPuzzlesNewSystem(2)) << "a band list exists already: no second migration";
}

TEST_F(PuzzlesFileTest, DamagedOldIndicesOutsideTheBandsAreNotMigrated) {
  // 35000 is 5 * 7000, one past the last puzzle; taken as it stands it would create a list for a
  // sixth difficulty.
  P::setString("solvedPuzzlesId2", "-4,35000,x,12");
  PuzzlesFile::MigrateOldSolvedPuzzles();
  EXPECT_EQ(P::getString("solvedPuzzlesId3_0"), "0,12") << "x reads as 0, -4 has no difficulty";
  for (int d = 1; d < 5; ++d) EXPECT_FALSE(P::HasSolvedPuzzlesNewSystem(d));
  EXPECT_FALSE(P::hasKey("solvedPuzzlesId3_5"));
}

}  // namespace
