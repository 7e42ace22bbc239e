// FEN text: the strict validator, the field readers and the writer.

#include <gtest/gtest.h>

#include <string>

#include "CaseNames.h"
#include "chessapi/Fen.h"

namespace {

using tarnlock::CastleState;
using tarnlock::Fen;
using tarnlock::Piece;
using tarnlock::PieceGrid;
using tarnlock::Position;

constexpr const char* Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The FEN is a std::string because many cases join it from parts, which a plain pointer could not
// own.
struct ValidityCase {
  const char* what;
  std::string fen;
  bool valid;
};

class FenValidity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(FenValidity, FollowsTheStrictGrammar) {
  const ValidityCase& c = GetParam();
  // The second argument admits the star marker. No case in the table contains one, so it does not
  // affect these results.
  EXPECT_EQ(Fen::IsValidFen(c.fen, true), c.valid) << c.fen;
}

// Kept as a std::string so that + can append the remaining fields in the table.
const std::string Placement = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

// The grammar judges form, not sense: KK, an en passant square of a1 and a move number too large
// for 32 bits all pass. Each rank must add up to exactly eight squares, so 44p fails with 4 + 4 +
// 1 = 9. Two spaces in a row are accepted only where they enclose an empty castling field;
// elsewhere they make the text invalid.
INSTANTIATE_TEST_SUITE_P(
    Table, FenValidity,
    ::testing::Values(
        ValidityCase{"start position", Start, true},
        ValidityCase{"castling kq", Placement + " b kq - 0 1", true},
        ValidityCase{"castling qK", Placement + " w qK - 0 1", true},
        ValidityCase{"castling repeated KK", Placement + " w KK - 0 1", true},
        ValidityCase{"empty castling field between two spaces", Placement + " w  - 0 1", true},
        ValidityCase{"en passant e3", Placement + " b KQkq e3 0 1", true},
        ValidityCase{"en passant e6", Placement + " w KQkq e6 0 1", true},
        ValidityCase{"en passant on any rank", Placement + " w KQkq a1 0 1", true},
        ValidityCase{"large counters", Placement + " w KQkq - 100 250", true},
        ValidityCase{"eleven-digit move number", Placement + " w KQkq - 0 12345678901", true},
        ValidityCase{"empty text", "", false},
        ValidityCase{"trailing space", std::string(Start) + " ", false},
        ValidityCase{"leading space", std::string(" ") + Start, false},
        ValidityCase{"two spaces before the side", Placement + "  w KQkq - 0 1", false},
        ValidityCase{"two spaces before the clock", Placement + " w KQkq -  0 1", false},
        ValidityCase{"nine pawns in a rank", "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                     false},
        ValidityCase{"rank of 44p", "rnbqkbnr/44p/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false},
        ValidityCase{"short rank", "rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false},
        ValidityCase{"seven ranks", "rnbqkbnr/pppppppp/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false},
        ValidityCase{"nine ranks", "rnbqkbnr/pppppppp/8/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false},
        ValidityCase{"digit 9", "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false},
        ValidityCase{"digit 0", "rnbqkbnr/pppppppp/08/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false},
        ValidityCase{"unknown letter", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1", false},
        ValidityCase{"five castling letters", Placement + " w KQkqK - 0 1", false},
        ValidityCase{"foreign castling letter", Placement + " w KQxq - 0 1", false},
        ValidityCase{"side W", Placement + " W KQkq - 0 1", false},
        ValidityCase{"en passant file alone", Placement + " w KQkq e 0 1", false},
        ValidityCase{"en passant rank 9", Placement + " w KQkq e9 0 1", false},
        ValidityCase{"missing move number", Placement + " w KQkq - 0", false},
        ValidityCase{"negative clock", Placement + " w KQkq - -1 1", false},
        ValidityCase{"placement only", Placement, false},
        ValidityCase{"text after the move number", std::string(Start) + " x", false}),
    chess_test_support::NameFromWhat());

TEST(FenStars, AcceptedOnlyWhenAsked) {
  const std::string lesson = "8/8/8/3s4/8/8/8/4K3 w - - 0 1";
  EXPECT_TRUE(Fen::IsValidFen(lesson, true));
  EXPECT_FALSE(Fen::IsValidFen(lesson, false));
  EXPECT_TRUE(Fen::IsValidFen(Start, false));
  const PieceGrid grid = Fen(lesson).getBoard();
  // The first index is the file and the second the row counted from the eighth rank, so [3][3] is
  // d5. Swapping the two would go unnoticed on this square, but not on e2 or d8 in the next test.
  EXPECT_EQ(grid[3][3], Piece::STAR);
  EXPECT_EQ(Fen::getBoardString(grid), "8/8/8/3s4/8/8/8/4K3");
}

TEST(FenReaders, StartPositionFields) {
  const Fen start = Fen::startpos();
  EXPECT_EQ(start.toString(), Start);
  EXPECT_TRUE(start.isWhiteTurn());
  EXPECT_EQ(start.getCastleState(), CastleState::QKqk());
  EXPECT_EQ(start.getInPassing(), Position());
  EXPECT_EQ(start.getPoorActionTurns(), 0);
  EXPECT_EQ(start.getNumTurns(), 1);
  const PieceGrid grid = start.getBoard();
  // File 4, row 6 is e2; the next line's file 3, row 0 is d8.
  EXPECT_EQ(grid[4][6], Piece::PAWN);
  EXPECT_EQ(grid[3][0], Piece::B_QUEEN);
  EXPECT_EQ(grid[4][4], Piece::EMPTY);
}

TEST(FenReaders, NeutralValuesOnBadFields) {
  // Each field is wrong in its own way and is read separately: x is not White's turn, z is skipped
  // while the K beside it counts, e33 is no square, abc is no number, and 12345678901 does not fit
  // 32 bits and reads as 0. The validator does accept a move number that long, so a valid FEN can
  // still read as turn 0.
  const Fen odd("8/8/8/8/8/8/8/8 x Kz e33 abc 12345678901");
  EXPECT_FALSE(odd.isWhiteTurn());
  EXPECT_EQ(odd.getCastleState(), CastleState::K());
  EXPECT_EQ(odd.getInPassing(), Position());
  EXPECT_EQ(odd.getPoorActionTurns(), 0);
  EXPECT_EQ(odd.getNumTurns(), 0);
  EXPECT_EQ(Fen("8/8/8/8/8/8/8/8 b - c6 7 42").getInPassing(), Position("c6"));
  EXPECT_EQ(Fen("8/8/8/8/8/8/8/8 b - c6 7 42").getPoorActionTurns(), 7);
  // Squares past the eighth file of a rank are dropped rather than written elsewhere.
  const PieceGrid wide = Fen("ppppppppp/8/8/8/8/8/8/8 w - - 0 1").getBoard();
  // The eighth p lands on h8, and the ninth must not spill over to a7, the first square of the
  // next rank.
  EXPECT_EQ(wide[7][0], Piece::B_PAWN);
  EXPECT_EQ(wide[0][1], Piece::EMPTY);
}

TEST(FenSections, SplitAtEverySpace) {
  const Fen start(Start);
  EXPECT_EQ(start.getSection(0), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
  EXPECT_EQ(start.getSection(2), "KQkq");
  EXPECT_EQ(start.getSection(5), "1");
  // An index outside the sections, on either side, gives empty text instead of an error.
  EXPECT_EQ(start.getSection(6), "");
  EXPECT_EQ(start.getSection(-1), "");
  // Nothing stands between the two spaces, but it still counts as a section, so the fields after
  // an empty one keep their numbers.
  EXPECT_EQ(Fen("a  b").getSection(1), "");
  EXPECT_EQ(Fen("a  b").getSection(2), "b");
}

TEST(FenWriter, WritesEveryField) {
  EXPECT_EQ(Fen::getBoardString(PieceGrid{}), "8/8/8/8/8/8/8/8");
  // The empty braces set all squares to zero, which is the empty square, as the line above shows.
  PieceGrid grid{};
  grid[4][7] = Piece::KING;
  grid[4][0] = Piece::B_KING;
  // A value that is no piece is written as '?' and still takes up one square, giving ?7 on the
  // fourth rank.
  grid[0][4] = static_cast<Piece::Type>(9);
  EXPECT_EQ(Fen(grid, false, CastleState::Kq(), Position("e3"), 3, 17).toString(),
            "4k3/8/8/8/?7/8/8/4K3 b Kq e3 3 17");
  // The writer does not validate: the clock of -1 goes into the text as it is, and only isValid()
  // turns the result down.
  EXPECT_EQ(Fen(grid, true, CastleState(), Position(), -1, 1).toString(), "4k3/8/8/8/?7/8/8/4K3 w - - -1 1");
  EXPECT_FALSE(Fen(grid, true, CastleState(), Position(), -1, 1).isValid(true));
  // Reading the start position and writing it back gives the same text, so reader and writer agree
  // on square order and on the order of castling letters.
  EXPECT_EQ(Fen(Fen(Start).getBoard(), true, CastleState::QKqk(), Position(), 0, 1).toString(), Start);
}

TEST(FenNumbers, ReadDigitRuns) {
  // The index is both input and output: reading starts at 2, takes 123 and stops at 5, on the c.
  // With no digit there the second call fails and leaves the index where it was.
  std::int32_t i = 2;
  EXPECT_TRUE(Fen::ReadNumber("ab123c", i));
  EXPECT_EQ(i, 5);
  EXPECT_FALSE(Fen::ReadNumber("ab123c", i));
  EXPECT_EQ(i, 5);
}

}  // namespace
