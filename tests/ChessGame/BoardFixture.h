#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/ChessCellObject.h"
#include "ChessGame/ChessGridObject.h"
#include "ChessGame/ChessPieceObject.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "scenes/board/BoardView.h"
#include "support/PlayerDataFixture.h"

// The board test scene on a 540 x 960 screen, on a clock the test moves, with a fresh player store; the
// sounds asked of the scene's sound manager are counted.
class BoardFixture : public testsupport::PlayerDataTest {
 protected:
  // The squares ask for 120 frames a second while a piece moves.
  static constexpr double kFrame = 1.0 / 120;

  void SetUp() override {
    PlayerDataTest::SetUp();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ui_.setScreenSize({540, 960});
    view_ = scenes::board::buildBoardTestScene(scene_);
    platform::GameObject* root = &view_.rect->gameObject();
    while (root->parent() != nullptr) root = root->parent();
    root->addComponent<AudioManager>();
    AudioManager::setSettings({[this] {
                                 ++sounds_;
                                 return true;
                               },
                               [] { return 0; }});
    frame();
    board().Init();
  }
  void TearDown() override {
    AudioManager::setSettings({});
    PlayerDataTest::TearDown();
  }

  ChessBoardObject& board() { return *view_.board; }
  ChessGridObject& pieces() { return *board()._gridPieces; }
  ChessPieceObject* widget(const char* square) {
    return board().getChessPieceObject(tarnlock::Position::fromString(square));
  }
  // The FEN letter shown on a square, '.' for none.
  char shown(const char* square) {
    ChessPieceObject* w = widget(square);
    return w == nullptr || w->getPiece().isEmpty() ? '.' : w->getPiece().toChar();
  }
  platform::ui::Vec2 centre(const char* square) {
    return platform::ui::rectOf(pieces().getCellObject(tarnlock::Position::fromString(square))->gameObject())
        .worldBounds()
        .center();
  }

  void frame(double seconds = kFrame) {
    clock_ += seconds;
    runtime_.runFrame();
  }
  void frames(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) frame();
  }
  void tap(const char* square) {
    ui_.pointerPressed(centre(square));
    ui_.pointerReleased(centre(square));
    frame();
  }
  // Press, movement in steps past the drag threshold, release: one frame per step.
  void drag(platform::ui::Vec2 from, platform::ui::Vec2 to, bool release = true) {
    ui_.pointerPressed(from);
    frame();
    for (int i = 1; i <= 4; ++i) {
      ui_.pointerMoved(from + (to - from) * (static_cast<float>(i) / 4));
      frame();
    }
    if (!release) return;
    ui_.pointerReleased(to);
    frame();
  }
  void load(const std::string& fen) {
    board().setFen(fen);
    frame();
  }

  double clock_ = 0;
  platform::Runtime runtime_{platform::Runtime::Options{[this] { return clock_; }, false}};
  platform::ui::UiSystem ui_{runtime_};
  platform::Scene& scene_ = runtime_.createScene("Board");
  scenes::board::BoardView view_;
  int sounds_ = 0;
};
