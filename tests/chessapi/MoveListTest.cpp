// Which moves a legal-move list holds and in what order.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "RandomPositions.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/ChessPiecesMoves.h"

namespace {

using tarnlock::ChessBoard;
using tarnlock::ChessPiecesMoves;
using tarnlock::Fen;
using tarnlock::KingCheckState;
using tarnlock::Move;
using tarnlock::Piece;
using tarnlock::Position;

// Comparing texts keeps gtest's failure output readable, but covers just the two squares and the
// promotion letter. Check state, piece and kind do not show in the text, so
// MovesAreBuiltFromTheGrid tests those separately.
std::vector<std::string> texts(const std::vector<Move>& moves) {
  std::vector<std::string> out;
  for (const Move& m : moves) out.push_back(m.toEngineString());
  return out;
}

std::vector<std::string> texts(const std::vector<Position>& squares) {
  std::vector<std::string> out;
  for (const Position& p : squares) out.push_back(p.toString());
  return out;
}

// The list as the rules define it: every source a8..h1 holding a piece of the side to move, every
// destination a8..h1 passing the single-move legality test, each promotion as queen, rook, bishop, knight.
std::vector<Move> listBySquareScan(const ChessBoard& position) {
  tarnlock::PieceGrid grid = position.getBoard();
  const bool white = position.isWhiteTurn();
  // Both rights are read for the side to move, since that side's pieces are the ones used as
  // sources below.
  const bool shortCastle = position.getCastleState().canShortCastle(white);
  const bool longCastle = position.getCastleState().canLongCastle(white);
  std::vector<Move> moves;
  // Stepping past h1 yields an invalid square, which is what ends both loops.
  for (Position src = Position::first(); src.isValid(); ++src) {
    const Piece mover = position.get(src);
    // An empty square is neither white nor black and is skipped for both sides. The lesson star
    // counts as black, so with Black to move it passes this filter and isLegalMove decides about
    // it.
    if (white ? !mover.isWhite() : !mover.isBlack()) continue;
    for (Position dest = Position::first(); dest.isValid(); ++dest) {
      if (!ChessPiecesMoves::isLegalMove(grid, src, dest, white, position.getInPassing(), shortCastle,
                                         longCastle)) {
        continue;
      }
      // The kind comes from the grid. A promotion is still a single source and destination pair
      // here and has to be expanded into four list entries.
      const Move move = ChessPiecesMoves::getMove(grid, src, dest);
      if (!move.isTypePromotion()) {
        moves.push_back(move);
        continue;
      }
      for (const Piece::Type kind : {Piece::QUEEN, Piece::ROOK, Piece::BISHOP, Piece::KNIGHT}) {
        // Each kind gets its own copy of the base move, and the promoted piece takes the mover's
        // colour.
        Move promotion(move);
        promotion.setPromotedPiece(Piece(kind, white));
        moves.push_back(promotion);
      }
    }
  }
  return moves;
}

// Destinations run from row 8 down to row 1, so a4 (cell 32) precedes a3 (cell 40) and White's
// double step comes before the single one. Sources follow the same order, which puts the pawns of
// row 2 ahead of the knights of row 1.
TEST(MoveList, StartPositionOrder) {
  const std::vector<std::string> white = texts(ChessBoard().getLegalMoves());
  ASSERT_EQ(white.size(), 20u);
  EXPECT_EQ(std::vector<std::string>(white.begin(), white.begin() + 4),
            (std::vector<std::string>{"a2a4", "a2a3", "b2b4", "b2b3"}));
  EXPECT_EQ(std::vector<std::string>(white.end() - 4, white.end()),
            (std::vector<std::string>{"b1a3", "b1c3", "g1f3", "g1h3"}));

  // For Black the same board order has the opposite effect: the knights on row 8 come before the
  // pawns on row 7, and a6 (cell 16) comes before a5 (cell 24), so the single step leads.
  ChessBoard afterE4;
  ASSERT_TRUE(afterE4.playAt(Position("e2"), Position("e4")));
  const std::vector<std::string> black = texts(afterE4.getLegalMoves());
  EXPECT_EQ(std::vector<std::string>(black.begin(), black.begin() + 6),
            (std::vector<std::string>{"b8a6", "b8c6", "g8f6", "g8h6", "a7a6", "a7a5"}));
}

TEST(MoveList, PromotionsComeAsQueenRookBishopKnight) {
  // The pawn on b7 can capture the rook on a8 or step to b8, which gives two promotion squares
  // with four moves each.
  const ChessBoard board{Fen("r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1")};
  const std::vector<std::string> fromB7 = texts(board.getLegalMovesAttacking(Position("a8"), 1));
  EXPECT_EQ(fromB7, (std::vector<std::string>{"b7a8q", "b7a8r", "b7a8b", "b7a8n"}));
  // b7 is the first square in board order holding a white piece, so its eight promotions open the
  // full list, with a8 ahead of b8.
  const std::vector<std::string> all = texts(board.getLegalMoves());
  EXPECT_EQ(
      std::vector<std::string>(all.begin(), all.begin() + 8),
      (std::vector<std::string>{"b7a8q", "b7a8r", "b7a8b", "b7a8n", "b7b8q", "b7b8r", "b7b8b", "b7b8n"}));
  // The move text writes the promotion letter in lower case for both colours, so the text
  // comparison above cannot reveal a promoted piece of the wrong colour.
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(board.getLegalMoves()[static_cast<std::size_t>(i)].getPromotedPiece().isWhite());
}

// The fast generator must give exactly the list of the square-by-square definition, order included.
TEST(MoveList, EqualsTheSquareByScanDefinitionOverRandomPlay) {
  for (const ChessBoard& board : chess_test_support::randomPlayPositions(4242, 40, 120)) {
    // The assertion stops at the first differing board and prints its FEN, which is enough to
    // reproduce the case alone.
    ASSERT_EQ(texts(board.getLegalMoves()), texts(listBySquareScan(board))) << board.toFenString();
  }
}

// Any text the validator lets through: lesson markers, missing or extra kings, pawns on the back ranks,
// rights without rooks and targets without pawns. The lists must still follow the definition exactly.
std::string randomValidFen(std::mt19937& random) {
  // Repeated letters act as weights. Of the 27 letters, four are white pawns and two are white
  // kings, so a board may well hold no king or several; the single s is the lesson star.
  const std::string letters = "PPPPNNBBRRQKKppppnnbbrrqkks";
  std::string placement;
  for (int row = 0; row < 8; ++row) {
    int empty = 0;
    for (int file = 0; file < 8; ++file) {
      // Seven squares in ten stay empty on average, leaving about 19 pieces on the 64 squares.
      if (random() % 100 < 70) {
        ++empty;
        continue;
      }
      // A run of empty squares is written as one digit before the next piece, and a zero is not
      // written because FEN digits run from 1 to 8. With pieces on c and f alone, a row reads
      // 2P2P2.
      if (empty > 0) placement += std::to_string(empty);
      empty = 0;
      placement += letters[random() % letters.size()];
    }
    // Writes the run that reaches the h file; a row without pieces becomes 8.
    if (empty > 0) placement += std::to_string(empty);
    if (row < 7) placement += '/';
  }
  std::string castling;
  // Each right has its own even chance, and the loop keeps the KQkq order. When none is drawn, the
  // return statement writes a dash.
  for (const char right : std::string("KQkq")) {
    if (random() % 2) castling += right;
  }
  std::string target = "-";
  // One position in three gets a target, on row 6 or row 3 regardless of who is to move, so it can
  // lie on the wrong row for the mover.
  if (random() % 3 == 0)
    target = std::string(1, static_cast<char>('a' + random() % 8)) + (random() % 2 ? "6" : "3");
  return placement + (random() % 2 ? " w " : " b ") + (castling.empty() ? "-" : castling) + " " + target +
         " 0 1";
}

TEST(MoveList, EqualsTheDefinitionOnOddPositions) {
  // The fixed seed lets a rerun of the same build meet the same positions again.
  std::mt19937 random(31337);
  for (int i = 0; i < 3000; ++i) {
    const std::string fen = randomValidFen(random);
    ChessBoard board;
    // A refused text fails the test at once, so the generator must stay within what setFen
    // accepts.
    ASSERT_TRUE(board.setFen(Fen(fen))) << fen;
    const std::vector<Move> list = listBySquareScan(board);
    ASSERT_EQ(texts(board.getLegalMoves()), texts(list)) << fen;

    // The check state's "has a move" answer, which never tries castling, agrees with the full list.
    ChessBoard noCastling = board;
    // The rights are replaced on a copy, so the check state below is still asked of the board with
    // its own rights. In ordinary chess castling is not the sole legal move, because the king
    // could also step onto the square it crosses; these boards can have several kings, so the
    // reference list is built without castling.
    noCastling.setCastleState(tarnlock::CastleState());
    const bool hasMove = !listBySquareScan(noCastling).empty();
    const KingCheckState state = board.getKingCheckState();
    // Mate and stalemate both mean that the side to move has no move. They differ in whether the
    // king is attacked, which this comparison leaves to the CheckStates table.
    const bool noMoveState =
        tarnlock::KingCheckStatsUtils::IsCheckedMate(state) || tarnlock::KingCheckStatsUtils::IsPat(state);
    ASSERT_EQ(hasMove, !noMoveState) << fen;
  }
}

TEST(MoveList, MovesAreBuiltFromTheGrid) {
  // One position offers all the special kinds tested below: a black pawn on d5 with target d6
  // beside the white pawn on e5, and a king and two rooks at home with both rights.
  const ChessBoard board{Fen("4k3/8/8/3pP3/8/8/8/R3K2R w KQ d6 0 1")};
  for (const Move& move : board.getLegalMoves()) {
    // Generating the list does not work out whether a move gives check; UNKNOWN marks that as
    // still open, as distinct from NOT_CHECKED.
    EXPECT_EQ(move.getKingCheck(), KingCheckState::UNKNOWN);
    EXPECT_EQ(move.getPiece(), board.get(move.getSrc())) << move.toEngineString();
  }
  // UCI text carries no kind, so it has to be recognised from the grid: e5d6 is a pawn going
  // diagonally to an empty square, and e1g1 is a king going two files.
  const auto kinds = [&](const std::string& uci) { return board.getMoveFromEngineString(uci).getType(); };
  EXPECT_EQ(kinds("e5d6"), Move::IN_PASSING);
  EXPECT_EQ(kinds("e1g1"), Move::SHORT_CASTLE);
  EXPECT_EQ(kinds("e1c1"), Move::LONG_CASTLE);
  EXPECT_EQ(kinds("a1a8"), Move::REGULAR);
}

// One row of the destination table. The text in what is also the failure message, and an empty
// destinations list states that the piece on square has no legal move.
struct DestinationCase {
  const char* what;
  const char* fen;
  const char* square;
  // Must be written in a8..h1 order, because the comparison is sensitive to order.
  std::vector<std::string> destinations;
};

class PieceDestinations : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(PieceDestinations, AreTheLegalOnesInBoardOrder) {
  const DestinationCase& c = GetParam();
  const ChessBoard board{Fen(c.fen)};
  EXPECT_EQ(texts(board.getLegalMovesAt(Position(c.square))), c.destinations) << c.what;
}

// Several rows differ from a neighbour in one detail. Capturing b5xc6 en passant empties b5 and c5
// together, opening row 5 between the rook on h5 and the king on a5, so b6 alone remains. For
// castling, the squares the king crosses and lands on must not be attacked, whereas b1 may be
// attacked but must be empty. Expected king squares list row 2 before row 1, hence c1 after f2.
// The last argument generates the case names, which gtest requires to be unique.
INSTANTIATE_TEST_SUITE_P(
    Rules, PieceDestinations,
    ::testing::Values(
        DestinationCase{"a bishop pinned on a diagonal keeps the diagonal",
                        "4k3/8/8/8/8/2b5/3B4/4K3 w - - 0 1",
                        "d2",
                        {"c3"}},
        DestinationCase{"a rook pinned on a file keeps the file",
                        "4r2k/8/8/8/8/8/4R3/4K3 w - - 0 1",
                        "e2",
                        {"e8", "e7", "e6", "e5", "e4", "e3"}},
        DestinationCase{"a pinned knight has no move", "4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", "e2", {}},
        DestinationCase{
            "in double check only the king moves", "4k3/8/8/8/8/5n2/8/2B1K2r w - - 0 1", "c1", {}},
        DestinationCase{
            "the king in double check steps out", "4k3/8/8/8/8/5n2/8/2B1K2r w - - 0 1", "e1", {"e2", "f2"}},
        DestinationCase{"a check is answered by capture or block only",
                        "4k3/8/8/8/1b6/8/8/1N2K3 w - - 0 1",
                        "b1",
                        {"c3", "d2"}},
        DestinationCase{"en passant right after the double step",
                        "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
                        "e5",
                        {"d6", "e6"}},
        DestinationCase{"no en passant without the target", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", "e5", {"e6"}},
        DestinationCase{
            "no en passant from another row", "4k3/8/3p4/4P3/8/8/8/4K3 w - d7 0 1", "e5", {"d6", "e6"}},
        DestinationCase{"no en passant onto a target without the passed pawn",
                        "4k3/8/8/3nP3/8/8/8/4K3 w - d6 0 1",
                        "e5",
                        {"e6"}},
        DestinationCase{"en passant that exposes the king along the row",
                        "8/8/8/KPp4r/8/8/8/4k3 w - c6 0 1",
                        "b5",
                        {"b6"}},
        DestinationCase{"a blocked pawn has no double step", "4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2", {}},
        DestinationCase{
            "a pawn blocked two squares ahead steps once", "4k3/8/8/8/4n3/8/4P3/4K3 w - - 0 1", "e2", {"e3"}},
        DestinationCase{"both castlings with the rights",
                        "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1",
                        "e1",
                        {"d2", "e2", "f2", "c1", "d1", "f1", "g1"}},
        DestinationCase{"no castling without the rights",
                        "4k3/8/8/8/8/8/8/R3K2R w - - 0 1",
                        "e1",
                        {"d2", "e2", "f2", "d1", "f1"}},
        DestinationCase{
            "no castling out of check", "4k3/8/8/8/8/8/4r3/R3K2R w KQ - 0 1", "e1", {"e2", "d1", "f1"}},
        DestinationCase{"no castling through an attacked square",
                        "4k3/8/8/8/8/8/5r2/R3K2R w KQ - 0 1",
                        "e1",
                        {"f2", "c1", "d1"}},
        DestinationCase{"no castling onto an attacked square",
                        "4k3/8/8/8/8/8/2r5/R3K2R w KQ - 0 1",
                        "e1",
                        {"d1", "f1", "g1"}},
        DestinationCase{"long castling allowed with only b1 attacked",
                        "4k3/8/8/8/8/8/1r6/R3K3 w Q - 0 1",
                        "e1",
                        {"c1", "d1", "f1"}},
        DestinationCase{"long castling refused with b1 occupied",
                        "4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1",
                        "e1",
                        {"d2", "e2", "f2", "d1", "f1"}},
        DestinationCase{"no castling without the rook in its corner",
                        "4k3/8/8/8/8/8/8/4K2B w K - 0 1",
                        "e1",
                        {"d2", "e2", "f2", "d1", "f1"}},
        DestinationCase{"black castles on its own row",
                        "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1",
                        "e8",
                        {"c8", "d8", "f8", "g8", "d7", "e7", "f7"}},
        DestinationCase{"a piece of the side not to move has no destination",
                        "4k3/8/8/8/8/8/8/R3K3 b - - 0 1",
                        "a1",
                        {}}),
    chess_test_support::NameFromWhat());

// Black is to move, so the ordinary query for the white rook returns nothing, while the preview
// for the white king returns its full set. That set includes c1, so White's long right counts out
// of turn; g1 is absent because the FEN grants no short right.
TEST(MoveList, PreviewShowsTheUsersMovesWhoeverIsToMove) {
  const ChessBoard board{Fen("4k3/8/8/8/8/8/8/R3K3 b Q - 0 1")};
  EXPECT_TRUE(board.getLegalMovesAt(Position("a1")).empty());
  const std::vector<std::string> preview = texts(board.getLegalMovesAtPreview(Position("e1"), true));
  EXPECT_EQ(preview, (std::vector<std::string>{"d2", "e2", "f2", "c1", "d1", "f1"}));
}

// The expected state names both the colour concerned and the kind of result, so a mate credited to
// the wrong side fails as well.
struct CheckStateCase {
  const char* what;
  const char* fen;
  KingCheckState state;
};

class CheckStates : public ::testing::TestWithParam<CheckStateCase> {};

TEST_P(CheckStates, FollowTheTable) {
  const CheckStateCase& c = GetParam();
  EXPECT_EQ(ChessBoard(Fen(c.fen)).getKingCheckState(), c.state) << c.what;
}

// The double-step row shows why single steps are not enough when looking for a reply: the bishop
// on a5 checks e1, b2b4 blocks on b4, and b2b3 blocks nothing. The last two rows have no king to
// attack. The knight on d2 can move, giving NOT_CHECKED; the star on d1 counts as Black's piece
// but has no move, giving Black's stalemate state.
INSTANTIATE_TEST_SUITE_P(
    Rules, CheckStates,
    ::testing::Values(
        CheckStateCase{"start position", Fen::StartPosition, KingCheckState::NOT_CHECKED},
        CheckStateCase{"fool's mate", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3",
                       KingCheckState::WHITE_KING_CHECKED_MATE},
        CheckStateCase{"back-rank mate of Black", "R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1",
                       KingCheckState::BLACK_KING_CHECKED_MATE},
        CheckStateCase{"only reply a pawn capture of the checker", "8/8/8/8/8/5n2/6PP/5RKR w - - 0 1",
                       KingCheckState::WHITE_KING_CHECKED},
        CheckStateCase{"only reply a double step that blocks", "4k3/8/8/b7/8/8/1P2PPPP/3BKB2 w - - 0 1",
                       KingCheckState::WHITE_KING_CHECKED},
        CheckStateCase{"only reply an en-passant capture of the checker", "8/8/8/2k5/3Pp3/8/8/K7 b - d3 0 1",
                       KingCheckState::BLACK_KING_CHECKED},
        CheckStateCase{"white stalemated", "8/8/8/8/8/1q6/2k5/K7 w - - 0 1", KingCheckState::WHITE_KING_PAT},
        CheckStateCase{"black stalemated", "k7/2Q5/1K6/8/8/8/8/8 b - - 0 1", KingCheckState::BLACK_KING_PAT},
        CheckStateCase{"lesson grid without a king", "8/8/8/3s4/8/8/3N4/8 w - - 0 1",
                       KingCheckState::NOT_CHECKED},
        CheckStateCase{"lesson grid without a king or a move", "8/8/8/8/8/8/8/3s4 b - - 0 1",
                       KingCheckState::BLACK_KING_PAT}),
    chess_test_support::NameFromWhat());

}  // namespace
