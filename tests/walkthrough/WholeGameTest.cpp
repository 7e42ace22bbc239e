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

// Whole games on the real program and its real engines, driven through its standard input: the driver
// reads the position from the dump, plays a move for the player by tapping its two squares, and goes on
// until the end-of-game popup shows. Think times are shortened through the remote configuration.
class WholeGame : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    std::filesystem::create_directories(data_);
    std::ofstream(data_ / "remote-config.json")
        << R"({"QM_ENGINE_MOVE_1": "100", "QM_ENGINE_MOVE_2": "100", "QM_ENGINE_MOVE_3": "100"})";
    // The level the set-up offers, as the menus store it (0-based), and the side it offers: white.
    platform::PreferenceStore store(data_ / "preferences.sqlite");
    store.setInt("MainMenu_difficultyIndex", GetParam() - 1);
    store.setInt("selectedColor", 1);
  }
  void start() { pipe_.start({"--offscreen", "--data-dir", data_.string(), "--script", "-"}); }
  // The lines the command writes before its answer, and whether it succeeded.
  bool ask(const std::string& command, std::vector<std::string>* said = nullptr) {
    std::vector<std::string> lines = pipe_.ask(command);
    const bool ok = lines.back() == "ok";
    lines.pop_back();
    if (said != nullptr) *said = std::move(lines);
    return ok;
  }

  // What the screen shows now, from the dump: the board's position, and which of the objects that are
  // switched on and off are there (the review row comes with the end-of-game popup).
  struct Screen {
    std::string fen;
    bool usersTurn = false, ended = false, stalemateOffer = false, drawOffer = false;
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

  // A mate when there is one, else the most valuable capture, else a random move; never a promotion to
  // anything but the queen the chooser offers first.
  std::string choose(const tarnlock::ChessBoard& board) {
    std::vector<tarnlock::Move> moves = board.getLegalMoves();
    if (moves.empty()) return "";  // the game is over; its popup comes
    std::vector<tarnlock::Move> quiet;
    const tarnlock::Move* best = nullptr;
    int bestValue = 0;
    for (const tarnlock::Move& move : moves) {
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

  platform::testing::TempFolder folder_;
  std::filesystem::path data_ = folder_.path() / "data";
  std::string shots_ = std::string(CHESS_BINARY_DIR) + "/artefacts/whole-game-level-";
  ScriptPipe pipe_;
  std::mt19937 random_{2026};
};

TEST_P(WholeGame, IsPlayedToItsEndAgainstTheRealEngine) {
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
  // A whole game takes minutes in a debug or sanitizer build; the optimised build plays them.
  GTEST_SKIP() << "whole games are played in the optimised build";
#endif
  const std::string shots = shots_ + std::to_string(GetParam());
  start();
  ASSERT_TRUE(ask("until ConsentAcceptButton 600"));
  ASSERT_TRUE(ask("tap ConsentAcceptButton"));
  ASSERT_TRUE(ask("until PlayButton 600"));
  ASSERT_TRUE(ask("tap PlayButton"));
  // The set-up shows the stored level and colour.
  ASSERT_TRUE(ask("until StartGameButton"));
  ASSERT_TRUE(ask("tap StartGameButton"));
  ASSERT_TRUE(ask("until scene_GameScene"));
  bool shotInPlay = false, shotInCheck = false;
  int userMoves = 0;
  Screen s = look();
  for (int step = 0; step < 3000 && !s.ended; ++step, s = look()) {
    if (s.ended) break;
    if (s.stalemateOffer) {
      ASSERT_TRUE(ask("tap KeepMoveButton"));
      continue;
    }
    if (s.drawOffer) {
      ASSERT_TRUE(ask("tap YesButton"));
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
    ASSERT_TRUE(ask("tap " + move.substr(0, 2)));
    ASSERT_TRUE(ask("tap " + move.substr(2, 2)));
    ++userMoves;
    ask("until YourTurnText 120");
  }
  ASSERT_TRUE(s.ended) << "no end after " << userMoves << " moves; last position " << s.fen;
  EXPECT_TRUE(ask("shot " + shots + "-end.png"));
  // The view of the game: the review row under the final position.
  EXPECT_TRUE(ask("tap popup_EndGame/Card/CloseButton"));
  // Viewing the game asks for an interstitial advert, which runs its few seconds first.
  EXPECT_TRUE(ask("until NavPreviousButton 400"));
  EXPECT_TRUE(ask("tap NavPreviousButton"));
  EXPECT_TRUE(ask("wait 15"));
  EXPECT_TRUE(ask("shot " + shots + "-review.png"));
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeGame, ::testing::Values(1, 8, 16));

}  // namespace
