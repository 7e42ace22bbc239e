#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ChessGame/ChessPieceObject.h"
#include "ChessGame/ChessPiecesEaten.h"
#include "ChessGame/screen/GameScreenFixture.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/ui/RectTransform.h"

namespace gamescreen {
namespace {

// Both sides have captured: White the queen and two pawns, Black three pawns; the user, White, is to move.
const std::vector<const char*> kLine{"e2e4", "d7d5", "e4d5", "d8d5", "b1c3",
                                     "d5d2", "c1d2", "c7c5", "d5c6", "b7c6"};

// A captured piece as the player sees it: how many of its pixels are dark and how many light.
struct Ink {
  int dark = 0, light = 0;
};

class CapturedStripTest : public GameScreenTest {
 protected:
  void openWithCaptures() {
    tarnlock::ChessBoard board;
    std::vector<tarnlock::Move> moves;
    for (const char* text : kLine) {
      moves.push_back(board.getMoveFromEngineString(text));
      board.playAt(moves.back(), true);
    }
    open(1, 5, "", moves, true);
    frames(0.5);
  }
  static int level(uint32_t p) {
    return static_cast<int>(((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF)) / 3);
  }
  static int distance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16})
      d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return d;
  }
  // The pixels of `piece` that stand out from the strip's ground (read at the strip's far end).
  static Ink inkOf(const platform::render::OffscreenTarget& target, platform::GameObject& piece,
                   platform::GameObject& strip) {
    const auto& shot = target.pixels();
    const int height = shot.height();
    const auto at = [&](float x, float y) {
      return shot.pixel(static_cast<int>(x), height - 1 - static_cast<int>(y));
    };
    const platform::ui::Rect ground = platform::ui::rectOf(strip).worldBounds();
    const uint32_t back = at(ground.x + ground.width * 0.97f, ground.y + ground.height / 2);
    const platform::ui::Rect r = platform::ui::rectOf(piece).worldBounds();
    Ink ink;
    constexpr int kSamples = 16;
    for (int j = 0; j < kSamples; ++j) {
      for (int i = 0; i < kSamples; ++i) {
        const uint32_t p = at(r.x + r.width * (i + 0.5f) / kSamples, r.y + r.height * (j + 0.5f) / kSamples);
        if (distance(p, back) < 90) continue;
        ink.dark += level(p) < level(back) ? 1 : 0;
        ink.light += level(p) > level(back) ? 1 : 0;
      }
    }
    return ink;
  }
};

// Each captured piece reads as its colour: a black one mostly dark, a white one mostly light, on a laptop
// window as well as a tall one. Kept as <build>/artefacts/game-captured-<width>x<height>.png.
TEST_F(CapturedStripTest, CapturedPiecesOfBothColoursReadAsTheirColourAtEverySize) {
  for (const platform::ui::Vec2 size :
       {platform::ui::Vec2{540, 960}, platform::ui::Vec2{1280, 720}, platform::ui::Vec2{360, 640}}) {
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    platform::render::OffscreenTarget target(w, h);
    ASSERT_TRUE(target.valid());
    ui_.setScreenSize(size);
    ui_.setPainter(&target.painter());
    openWithCaptures();
    const std::filesystem::path artefact =
        std::filesystem::path(CHESS_BINARY_DIR) / "artefacts" /
        ("game-captured-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    std::filesystem::create_directories(artefact.parent_path());
    ASSERT_TRUE(target.savePng(artefact.string()));
    int white = 0, black = 0;
    for (ChessPiecesEaten* strip : {screen_.board.stripTop, screen_.board.stripBottom}) {
      for (std::size_t i = 0; i < strip->gameObject().childCount(); ++i) {
        platform::GameObject& child = strip->gameObject().child(i);
        const auto* piece = child.getComponent<ChessPieceObject>();
        if (piece == nullptr || !child.activeInHierarchy()) continue;
        // A window too low for the whole screen leaves a strip below its edge.
        const platform::ui::Rect r = platform::ui::rectOf(child).worldBounds();
        if (r.y < 0 || r.y + r.height > size.y) continue;
        const bool isWhite = std::isupper(static_cast<unsigned char>(piece->_pieceChar)) != 0;
        SCOPED_TRACE(std::string(1, piece->_pieceChar));
        const Ink ink = inkOf(target, child, strip->gameObject());
        if (isWhite) {
          ++white;
          EXPECT_GT(ink.light, ink.dark);
        } else {
          ++black;
          EXPECT_GT(ink.dark, ink.light) << "a black piece reads as black";
        }
      }
    }
    EXPECT_GE(white + black, 2);
    if (size.y > size.x) {
      EXPECT_GE(white, 1);
      EXPECT_GE(black, 1);
    }
    ui_.setPainter(nullptr);
    game().Hide();
    frame();
  }
}

}  // namespace
}  // namespace gamescreen
