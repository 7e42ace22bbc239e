#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "ScriptPipe.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/KingCheckState.h"
#include "platform/store/PreferenceStore.h"

namespace {

// The real program with its real engines, driven through its standard input: the driver reads the
// position from the dump and plays the player's moves by tapping their two squares. Think times are
// shortened through the remote configuration.
template <class Base>
class PipeDriven : public Base {
 protected:
  void SetUp() override {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    std::filesystem::create_directories(data_);
    std::ofstream(data_ / "remote-config.json")
        << R"({"QM_ENGINE_MOVE_1": "100", "QM_ENGINE_MOVE_2": "100", "QM_ENGINE_MOVE_3": "100"})";
  }
  void start() { pipe_.start({"--offscreen", "--data-dir", data_.string(), "--script", "-"}); }
  // From the first start to the game set-up.
  void openGameSetup() {
    start();
    ASSERT_TRUE(ask("until ConsentAcceptButton 600"));
    ASSERT_TRUE(ask("tap ConsentAcceptButton"));
    ASSERT_TRUE(ask("until PlayButton 600"));
    ASSERT_TRUE(ask("tap PlayButton"));
  }
  void tapMove(const std::string& move) {
    for (const std::string& square : {move.substr(0, 2), move.substr(2, 2)}) {
      std::vector<std::string> said;
      ASSERT_TRUE(ask("tap " + square, &said)) << ::testing::PrintToString(said);
    }
    // A pawn reaching the last rank opens the chooser with the queen preselected.
    if (move.size() == 5) {
      ASSERT_TRUE(ask("until Promotion/Ok 120"));
      ASSERT_TRUE(ask("tap Promotion/Ok"));
    }
  }
  // The lines the command writes before its answer, and whether it succeeded.
  bool ask(const std::string& command, std::vector<std::string>* said = nullptr) {
    std::vector<std::string> lines = pipe_.ask(command);
    const bool ok = lines.back() == "ok";
    if (ok) lines.pop_back();  // an error stays as the last line said
    if (said != nullptr) *said = std::move(lines);
    return ok;
  }

  // What the screen shows now, from the dump: the board's position, whether a move is still on its way
  // there, and which of the objects that are switched on and off are there (the review row comes with
  // the end-of-game popup).
  struct Screen {
    std::string fen;
    bool moving = false, usersTurn = false, ended = false, stalemateOffer = false, drawOffer = false;
    std::string resultTitle;
  };
  Screen look() {
    std::vector<std::string> lines;
    EXPECT_TRUE(ask("dump -", &lines));
    Screen s;
    for (const std::string& line : lines) {
      const auto has = [&](const char* path) { return line.rfind(path) != std::string::npos; };
      s.ended = s.ended || has("/ReviewButtons/NavFirstButton\t");
      s.stalemateOffer = s.stalemateOffer || has("/KeepMoveButton\t");
      s.drawOffer = s.drawOffer || has("/popup_DrawProposal\t");
      s.usersTurn = s.usersTurn || has("/YourTurnText\t");
      if (has("/popup_EndGame/Card/TitleBar/ResultTitle\t"))
        s.resultTitle = line.substr(line.rfind('\t') + 1);
      s.moving = s.moving || line.find("\tmoving ") != std::string::npos;
      const std::size_t at = line.find("\tboard ");
      if (at == std::string::npos) continue;
      // "board PATH FEN": the FEN is the last six fields.
      std::istringstream fields(line.substr(at));
      std::vector<std::string> words;
      for (std::string word; fields >> word;) words.push_back(word);
      for (std::size_t i = words.size() >= 8 ? words.size() - 6 : words.size(); i < words.size(); ++i)
        s.fen.append(s.fen.empty() ? "" : " ").append(words[i]);
    }
    return s;
  }

  platform::testing::TempFolder folder_;
  std::filesystem::path data_ = folder_.path() / "data";
  ScriptPipe pipe_;
};

// Whole games: the driver plays until the end-of-game popup shows.
class WholeGame : public PipeDriven<::testing::TestWithParam<int>> {
 protected:
  void SetUp() override {
    PipeDriven::SetUp();
    // The level the set-up offers, as the menus store it (0-based), and the side it offers: white.
    platform::PreferenceStore store(data_ / "preferences.sqlite");
    store.setInt("MainMenu_difficultyIndex", GetParam() - 1);
    store.setInt("selectedColor", 1);
  }

  // A mate when there is one, else the most valuable capture, else a random move; never a promotion to
  // anything but the queen the chooser offers first.
  std::string choose(const tarnlock::ChessBoard& board) {
    std::vector<tarnlock::Move> moves = board.getLegalMoves();
    if (moves.empty()) return "";  // the game is over; its popup comes
    std::vector<tarnlock::Move> quiet;
    const tarnlock::Move* best = nullptr;
    int bestValue = 0;
    for (const tarnlock::Move& move : moves) {
      const std::string text = move.toEngineString();
      if (text.size() == 5 && text.back() != 'q') continue;
      tarnlock::ChessBoard after = board.Clone();
      after.playAt(move, false);
      if (tarnlock::KingCheckStatsUtils::IsCheckedMate(after.getKingCheckState()))
        return move.toEngineString();
      const int value = std::abs(move.getKilled().getCPValue());
      if (value > bestValue) {
        bestValue = value;
        best = &move;
      }
      quiet.push_back(move);
    }
    if (best != nullptr) return best->toEngineString();
    return quiet[std::uniform_int_distribution<std::size_t>(0, quiet.size() - 1)(random_)].toEngineString();
  }

  std::string shots_ = std::string(CHESS_BINARY_DIR) + "/artefacts/whole-game-level-";
  std::mt19937 random_{2026};
};

TEST_P(WholeGame, IsPlayedToItsEndAgainstTheRealEngine) {
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
  // A whole game takes minutes in a debug or sanitizer build; the optimised build plays them.
  GTEST_SKIP() << "whole games are played in the optimised build";
#endif
  const std::string shots = shots_ + std::to_string(GetParam());
  ASSERT_NO_FATAL_FAILURE(openGameSetup());
  // The set-up shows the stored level and colour.
  ASSERT_TRUE(ask("until StartGameButton"));
  ASSERT_TRUE(ask("tap StartGameButton"));
  ASSERT_TRUE(ask("until scene_GameScene"));
  bool shotInPlay = false, shotInCheck = false;
  int userMoves = 0;
  Screen s = look();
  for (int step = 0; step < 6000 && !s.ended; ++step, s = look()) {
    if (s.ended) break;
    if (s.stalemateOffer) {
      ASSERT_TRUE(ask("tap KeepMoveButton"));
      continue;
    }
    if (s.drawOffer) {
      ASSERT_TRUE(ask("tap YesButton"));
      continue;
    }
    if (s.moving) {
      // The position shows as the computer's reply starts to move; the board takes a move once it landed.
      ASSERT_TRUE(ask("wait 2"));
      continue;
    }
    if (!s.usersTurn || s.fen.empty()) {
      // The computer's turn: its answer, or the end of the game, comes within a few seconds.
      ask("until YourTurnText 120");
      continue;
    }
    const tarnlock::ChessBoard board{tarnlock::Fen(s.fen)};
    if (!shotInPlay && userMoves == 4) shotInPlay = ask("shot " + shots + "-in-play.png");
    if (!shotInCheck && tarnlock::KingCheckStatsUtils::IsChecked(board.getKingCheckState()))
      shotInCheck = ask("shot " + shots + "-in-check.png");
    const std::string move = choose(board);
    if (move.empty()) {
      ASSERT_TRUE(ask("wait 2"));
      continue;
    }
    ASSERT_NO_FATAL_FAILURE(tapMove(move));
    ++userMoves;
    ask("until YourTurnText 120");
  }
  ASSERT_TRUE(s.ended) << "no end after " << userMoves << " moves; last position " << s.fen;
  EXPECT_TRUE(ask("shot " + shots + "-end.png"));
  // The view of the game: the review row under the final position.
  EXPECT_TRUE(ask("tap popup_EndGame/Card/CloseButton"));
  // Viewing the game asks for an interstitial advert, which the desktop never shows.
  EXPECT_TRUE(ask("until NavPreviousButton 60"));
  EXPECT_TRUE(ask("expect-not AdvertOverlay/Shade"));
  EXPECT_TRUE(ask("tap NavPreviousButton"));
  EXPECT_TRUE(ask("wait 15"));
  EXPECT_TRUE(ask("shot " + shots + "-review.png"));
  EXPECT_TRUE(ask("expect-not AdvertOverlay/Shade"));
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeGame, ::testing::Values(1, 8, 16));

// The first puzzle of the easiest band, as the shipped set holds it: "id,fen,moves,...", the moves
// starting with the computer's.
struct PuzzleRecord {
  std::string fen;
  std::vector<std::string> moves;
};
PuzzleRecord firstEasyPuzzle() {
  std::ifstream file(std::string(CHESS_SOURCE_DIR) + "/resources/ppp/ppp_d0_0");
  std::string header, line;
  std::getline(file, header);
  std::getline(file, line);
  std::vector<std::string> fields;
  std::istringstream columns(line);
  for (std::string field; std::getline(columns, field, ',');) fields.push_back(field);
  PuzzleRecord record;
  if (fields.size() < 3) return record;
  record.fen = fields[1];
  std::istringstream moves(fields[2]);
  for (std::string move; moves >> move;) record.moves.push_back(move);
  return record;
}

using PuzzleThroughThePipe = PipeDriven<::testing::Test>;

// The puzzle's line is played through the board: after each scripted reply of the computer the board
// shows the line's position, the player taps his move, and the solved puzzle's result shows at the end.
TEST_F(PuzzleThroughThePipe, TheFirstEasyPuzzleIsSolvedByItsLine) {
  const PuzzleRecord puzzle = firstEasyPuzzle();
  ASSERT_GE(puzzle.moves.size(), 2u) << "no puzzle record";
  ASSERT_NO_FATAL_FAILURE(openGameSetup());
  ASSERT_TRUE(ask("until PuzzleBand1Button"));
  ASSERT_TRUE(ask("tap PuzzleBand1Button"));
  ASSERT_TRUE(ask("until scene_GameScene"));
  // The puzzle's introduction, when it shows, is closed by its start button.
  if (ask("until popup_PuzzleIntro/Card/StartButton 120")) {
    ASSERT_TRUE(ask("tap popup_PuzzleIntro/Card/StartButton"));
  }
  tarnlock::ChessBoard line{tarnlock::Fen(puzzle.fen)};
  for (std::size_t i = 0; i < puzzle.moves.size(); ++i) {
    if (i % 2 == 1) {
      // The player's move, once the computer's reply has landed: the board shows its position as the
      // reply starts to move, and takes the player's move from the frame it landed on.
      const std::string expected = line.toFenString();
      Screen s = look();
      for (int step = 0; step < 1000 && (s.fen != expected || s.moving); ++step, s = look())
        ASSERT_TRUE(ask("wait 1"));
      ASSERT_EQ(s.fen, expected) << "the line's position before its move " << i;
      ASSERT_FALSE(s.moving);
      ASSERT_NO_FATAL_FAILURE(tapMove(puzzle.moves[i]));
    }
    line.playAt(line.getMoveFromEngineString(puzzle.moves[i]), false);
  }
  // The end-of-game popup shows with the puzzle's title (hidden, it is not on screen at all).
  const std::string solved = "\"Puzzle solved!\"";
  Screen s = look();
  for (int step = 0; step < 100 && s.resultTitle != solved; ++step, s = look()) ASSERT_TRUE(ask("wait 10"));
  EXPECT_EQ(s.resultTitle, solved);
  EXPECT_EQ(s.fen, line.getFen().toString());
  EXPECT_TRUE(ask("shot " + std::string(CHESS_BINARY_DIR) + "/artefacts/puzzle-solved.png"));
  // Viewing the solved puzzle asks for an interstitial advert, which the desktop never shows.
  ASSERT_TRUE(ask("tap popup_EndGame/Card/CloseButton"));
  EXPECT_TRUE(ask("wait 10"));
  EXPECT_TRUE(ask("expect-not AdvertOverlay/Shade"));
  EXPECT_TRUE(ask("shot " + std::string(CHESS_BINARY_DIR) + "/artefacts/puzzle-solved-review.png"));
}

// A saved game continued from the main menu, as the player finds it at the next start.
class SavedGame : public PipeDriven<::testing::Test> {
 protected:
  // `record` as the game stores it: side, level, title, subtitle, start position, moves, user plays white.
  void continueGame(const std::string& record) {
    platform::PreferenceStore(data_ / "preferences.sqlite").setString("GameState", record);
    ASSERT_NO_FATAL_FAILURE(openGameSetup());
    ASSERT_TRUE(ask("until ContinueButton"));
    ASSERT_TRUE(ask("tap ContinueButton"));
    ASSERT_TRUE(awaitUsersTurn(300));
  }
  // Until the dump lists the turn message and the board at rest, at most about `frames` frames each.
  bool awaitUsersTurn(int frames) {
    for (int waited = 0; waited < frames; waited += 10)
      if (look().usersTurn || !ask("wait 10")) break;
    // The message shows as the reply starts to move; the board is at rest once it landed.
    Screen s = look();
    for (int waited = 0; waited < frames && s.moving; ++waited, s = look())
      if (!ask("wait 1")) break;
    return s.usersTurn && !s.moving;
  }

  std::string shots_ = std::string(CHESS_BINARY_DIR) + "/artefacts/";
};

TEST_F(SavedGame, TheUsersCaptureEnPassantShowsItsExplanationButtonOverTheReply) {
  // White's e-pawn stands beside the d-pawn Black has just pushed two squares.
  ASSERT_NO_FATAL_FAILURE(continueGame("1@5@@@@e2e4;a7a6;e4e5;d7d5@1"));
  EXPECT_TRUE(ask("expect-not EnPassantButton"));
  ASSERT_NO_FATAL_FAILURE(tapMove("e5d6"));
  EXPECT_TRUE(ask("until EnPassantButton 120"));
  ASSERT_TRUE(awaitUsersTurn(300)) << "the computer's reply, landed";
  EXPECT_TRUE(ask("expect EnPassantButton"));
  EXPECT_TRUE(ask("shot " + shots_ + "game-en-passant-button.png"));
  // Read right to left, the button and the turn marker change sides.
  EXPECT_TRUE(ask("language ar"));
  EXPECT_TRUE(ask("wait 2"));
  EXPECT_TRUE(ask("shot " + shots_ + "game-en-passant-button-ar.png"));
  EXPECT_TRUE(ask("tap EnPassantButton"));
  EXPECT_TRUE(ask("until popup_EnPassant/Card/OkButton"));
}

TEST_F(SavedGame, TheReviewOfTheFinishedGameAutoplays) {
  // Black mates at once.
  ASSERT_NO_FATAL_FAILURE(continueGame("-1@5@@@@f2f3;e7e5;g2g4@0"));
  ASSERT_NO_FATAL_FAILURE(tapMove("d8h4"));
  ASSERT_TRUE(ask("until popup_EndGame/Card/CloseButton 300"));
  ASSERT_TRUE(ask("tap popup_EndGame/Card/CloseButton"));
  ASSERT_TRUE(ask("until NavPlayButton 60"));
  ASSERT_TRUE(ask("tap NavPlayButton"));
  // From the last move autoplay starts again at the first, one move at once and one every 1200 ms: the
  // shot shows the second move and the pause face.
  ASSERT_TRUE(ask("sleep 1500"));
  EXPECT_TRUE(ask("shot " + shots_ + "game-review-autoplay.png"));
}

}  // namespace
