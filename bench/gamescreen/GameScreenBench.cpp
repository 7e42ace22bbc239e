// The board screen playing 20 moves of each side offscreen with SDL's software renderer, against an engine
// that answers at once, so that the computer's turn is its minimum think time with the busy dots running.
// Frames are counted as thinking (the dots run, no piece moves) or animating (a piece moves; the frame in
// which the move ends and is recorded included). Fewer moves than planned (the game ended) miss the target.
// Target: under 4 ms a frame (median) in both, at 540 x 960.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/screen/ChessGameObject.h"
#include "QmSingleton.h"
#include "UI/ChessLoading.h"
#include "bench/support/OffscreenRig.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/endpoint/ChessEngineFactory.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Clock.h"
#include "scenes/common/ScreenCanvas.h"
#include "scenes/game/GameScreen.h"
#include "support/MoveScriptEngine.h"

namespace {

constexpr int kUserMoves = 20;
constexpr size_t kMoveStride = 7;
constexpr double kTargetMillis = 4;

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "game-screen-bench-data";
  std::filesystem::remove_all(data);
  platform::DataFolder::setPath(data);
  // No script: every search is answered at once with the first legal move.
  testsupport::MoveScriptEngine::Script script;
  ChessEngineFactory::Override engines(
      [&script](bool) { return std::make_unique<testsupport::MoveScriptEngine>(script); });
  platform::ScopedFakeClock wall(1'800'000'000'000);
  bench::OffscreenRig rig(540, 960);
  if (!rig.target.valid()) {
    std::puts("game screen: no software renderer");
    return 1;
  }
  double& clock = rig.clock;
  platform::Runtime& runtime = rig.runtime;
  platform::Scene& scene = runtime.createScene("Game");
  platform::GameObject& canvas = scenes::buildScreenCanvas(scene, "GameCanvas");
  scenes::GameScreen screen = scenes::buildGameScreen(canvas, scenes::board::buildPiecePool(canvas));
  QmSingleton& state = QmSingleton::Instance();
  state.game_color = 1;
  state.game_difficulty = 8;
  ChessGameObject& game = *screen.controller;
  ChessBoardObject& board = *screen.board.board;
  std::vector<double> thinking, animating;
  auto frame = [&] {
    clock += 1.0 / 120;
    wall.advance(8);
    const bool moving = !board.hasMoveFullyFinished();
    const bool busy = game._loading->isAnimating();
    const auto start = std::chrono::steady_clock::now();
    runtime.runFrame();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (moving)
      animating.push_back(ms);
    else if (busy)
      thinking.push_back(ms);
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  };
  frame();
  game.Show();
  for (int i = 0; i < 10; ++i) frame();
  int played = 0;
  for (; played < kUserMoves && game._gameFinished == GameEndRules::NOT_FINISHED; ++played) {
    const auto legal = board.getChessBoard().getLegalMoves();
    if (legal.empty()) break;
    // Moves spread over the list: always the same one would repeat the position and end in a draw.
    const auto& move = legal[(static_cast<size_t>(played) * kMoveStride) % legal.size()];
    board.touchPosition(move.getSrc(), true);
    board.touchPosition(move.getDest(), true);
    for (int i = 0; i < 600 && !(game.isUserTurn() && board.hasMoveFullyFinished() && !board.hasNextMove());
         ++i)
      frame();
    for (int i = 0; i < 5; ++i) frame();
  }
  const double think = median(thinking), anim = median(animating);
  const bool met = think < kTargetMillis && anim < kTargetMillis && played == kUserMoves;
  std::printf(
      "game screen 540x960: %d moves of each side; thinking %zu frames, median %.2f ms; animating %zu "
      "frames, median %.2f ms (target < %.0f ms) %s\n",
      played, thinking.size(), think, animating.size(), anim, kTargetMillis, met ? "met" : "MISSED");
  game.Hide();
  runtime.runFrame();
  std::filesystem::remove_all(data);
  return met ? 0 : 1;
}
