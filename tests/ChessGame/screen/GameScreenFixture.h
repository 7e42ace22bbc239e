#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/screen/ChessGameObject.h"
#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/endpoint/ChessEngineFactory.h"
#include "platform/io/Resources.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Clock.h"
#include "platform/ui/UiSystem.h"
#include "scenes/common/ScreenCanvas.h"
#include "scenes/game/GameScreen.h"
#include "support/MoveScriptEngine.h"
#include "support/PlayerDataFixture.h"

namespace gamescreen {

// The board screen alone on a 540 x 960 canvas, on clocks the test moves (the frame clock and the wall
// clock together), with a fresh player store and the scripted engine behind the engine factory.
class GameScreenTest : public testsupport::PlayerDataTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    PlayerDataTest::SetUp();
    // The shipped puzzle chunks, where a solve is recorded, and the built opening book.
    platform::Resources::setSearchPath({resourceFolder(),
                                        std::filesystem::path(CHESS_SOURCE_DIR) / "resources",
                                        std::filesystem::path(CHESS_BINARY_DIR) / "resources"});
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ui_.setScreenSize({540, 960});
    platform::GameObject& canvas = scenes::buildScreenCanvas(scene_, "GameCanvas");
    canvas.addComponent<AudioManager>();
    AudioManager::setSettings({[this] {
                                 ++sounds_;
                                 return true;
                               },
                               [] { return 0; }});
    screen_ = scenes::buildGameScreen(canvas, scenes::board::buildPiecePool(canvas));
    frame();
  }
  void TearDown() override {
    if (game().IsDisplayed()) game().Hide();
    frame();
    AudioManager::setSettings({});
    PlayerDataTest::TearDown();
  }

  ChessGameObject& game() { return *screen_.controller; }
  ChessBoardObject& board() { return *screen_.board.board; }

  // Opens a game as the menus hand it over: colour 1 white, -1 black.
  void open(int color, int level, const std::string& fen = "",
            std::optional<std::vector<tarnlock::Move>> moves = std::nullopt, bool userWhite = true) {
    QmSingleton& state = QmSingleton::Instance();
    state.game_color = color;
    state.game_difficulty = level;
    state.game_title = "LEVEL";
    state.game_subtitle = "";
    state.game_state_initial_fen = fen;
    state.game_state_moves = std::move(moves);
    state.game_state_user_white = userWhite;
    state.game_puzzle = nullptr;
    state.game_puzzleIndexButton = -1;
    game().Show();
    frame();
  }

  // Shows a puzzle of the grid (or, with button -1, the daily puzzle) with its introduction.
  std::shared_ptr<Chess::Puzzles::Puzzle> showPuzzle(const std::string& fen, std::vector<std::string> line,
                                                     bool solved = false, int button = 3, int index = 42,
                                                     const std::string& completionType = "") {
    auto puzzle = std::make_shared<Chess::Puzzles::Puzzle>();
    puzzle->index = index;
    puzzle->fen = fen;
    puzzle->engineMoves = std::move(line);
    puzzle->solved = solved;
    puzzle->completionType = completionType;
    QmSingleton& state = QmSingleton::Instance();
    state.game_puzzle = puzzle;
    state.game_puzzleIndex = puzzle->index;
    state.game_puzzleIndexButton = button;
    state.game_puzzleLevel = 1;
    state.game_difficulty = 0;
    game().Show();
    frame();
    return puzzle;
  }
  // Shows a puzzle and starts it; the computer moves first.
  std::shared_ptr<Chess::Puzzles::Puzzle> openPuzzle(const std::string& fen, std::vector<std::string> line,
                                                     bool solved = false, int button = 3) {
    auto puzzle = showPuzzle(fen, std::move(line), solved, button);
    game().onStartPuzzle();  // the goal's panel answered
    frames(1.5);             // the computer's first move after its 750 ms
    return puzzle;
  }

  void frame(double seconds = kFrame) {
    clock_ += seconds;
    wall_.advance(static_cast<int64_t>(seconds * 1000));
    runtime_.runFrame();
  }
  // Frames for this long, letting engine threads answer between them.
  void frames(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      frame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  // The user's move, tapped on its two squares; then the animation and the recording.
  void userMove(const char* from, const char* to) {
    board().touchPosition(tarnlock::Position::fromString(from), true);
    board().touchPosition(tarnlock::Position::fromString(to), true);
    frames(0.5);
  }
  // Until the side to move is the user's again (the computer answered), at most `seconds`.
  void awaitUserTurn(double seconds = 10) {
    for (double t = 0; t < seconds && !(game().isUserTurn() && board().hasMoveFullyFinished()); t += 0.1)
      frames(0.1);
    frames(0.3);
  }

  testsupport::MoveScriptEngine::Script script_;
  ChessEngineFactory::Override engines_{[this](bool) -> std::unique_ptr<IChessEngine> {
    return std::make_unique<testsupport::MoveScriptEngine>(script_);
  }};
  platform::ScopedFakeClock wall_{1'800'000'000'000};
  double clock_ = 0;
  platform::Runtime runtime_{platform::Runtime::Options{[this] { return clock_; }, false}};
  platform::ui::UiSystem ui_{runtime_};
  platform::Scene& scene_ = runtime_.createScene("Game");
  scenes::GameScreen screen_;
  int sounds_ = 0;
};

}  // namespace gamescreen
