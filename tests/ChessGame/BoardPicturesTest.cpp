/*
 * Draws the board into an offscreen picture and tells from its pixels whether every square shows
 * the right piece, for two piece sets on two skins. The empty board is taken first, so that ink on
 * a square can be measured against that square's own ground. The start position then supplies a
 * reference look for each piece and square colour, and in a middle game each piece must come
 * closest to its own reference. Both sets of samples belong to one piece set and skin, so they are
 * taken anew for every case.
 */
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "ChessGame/ChessCustomBoard.h"
#include "QmPlayerPrefs.h"
#include "platform/render/OffscreenTarget.h"

namespace {

using tarnlock::Position;

// World coordinates are used directly as pixel coordinates when sampling, so the picture has to
// match the canvas in size.
constexpr int kWidth = 540, kHeight = 960;
// Sampled on a grid inside each square; a sample is ink when it differs this much from the empty board.
constexpr int kSamples = 24, kInkDistance = 90;

using Mask = std::vector<bool>;

class BoardPicturesTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    ASSERT_TRUE(target_.valid());
    ui_.setPainter(&target_.painter());
  }
  void TearDown() override {
    // The target is a member of this class and is destroyed before anything inherited, so the
    // painter is detached first and the inherited ui_ is not left pointing at it.
    ui_.setPainter(nullptr);
    BoardFixture::TearDown();
  }
  void shoot(const std::string& name) {
    // The samplers read the target as it was last drawn, so a change on the board shows in them
    // only after frames have run.
    frames(0.05);
    const std::filesystem::path artefact = std::filesystem::path(CHESS_BINARY_DIR) / "artefacts" / name;
    std::filesystem::create_directories(artefact.parent_path());
    ASSERT_TRUE(target_.savePng(artefact.string()));
  }
  std::vector<uint32_t> samplesOf(const char* square) {
    const platform::ui::Rect r =
        platform::ui::rectOf(*pieces().getCellGameObject(Position::fromString(square))).worldBounds();
    const auto& shot = target_.pixels();
    // The picture's rows run from the top, the world's y from the bottom.
    auto at = [&](float x, float y) {
      // World y = 0 is the bottom edge and therefore picture row 959.
      return shot.pixel(static_cast<int>(x), kHeight - 1 - static_cast<int>(y));
    };
    std::vector<uint32_t> samples;
    // Samples sit at the middle of a 24 by 24 raster, which keeps them off the square's border: in
    // a square 60 wide the first is 1.25 from the left edge and the last 58.75.
    for (int j = 0; j < kSamples; ++j) {
      for (int i = 0; i < kSamples; ++i)
        samples.push_back(at(r.x + r.width * (i + 0.5f) / kSamples, r.y + r.height * (j + 0.5f) / kSamples));
    }
    return samples;
  }
  // The empty board's samples of every square, kept to compare with.
  void shootEmpty(const std::string& name) {
    // This leaves the board without pieces, so a position has to be loaded again before the next
    // picture.
    board().clearPieces();
    shoot(name);
    for (int i = 0; i < 64; ++i) empty_[i] = samplesOf(Position::fromCellIndex(i).toString().c_str());
  }
  Mask inkOf(const char* square) {
    const std::vector<uint32_t> now = samplesOf(square);
    // Valid only after shootEmpty has run for the same skin, since the ground comes from the
    // samples it stored under the same cell index.
    const std::vector<uint32_t>& ground = empty_[Position::fromString(square).toCellIndex()];
    Mask mask;
    for (size_t k = 0; k < now.size(); ++k) {
      mask.push_back(difference(now[k], ground[k]) > kInkDistance);
    }
    return mask;
  }
  static int difference(uint32_t a, uint32_t b) {
    int d = 0;
    // Only the three low bytes are compared and the top byte is ignored. The result runs from 0 to
    // 765, and three channels that are each off by 30 give 90, which is not yet ink.
    for (int shift : {0, 8, 16})
      d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return d;
  }
  static int count(const Mask& m) { return static_cast<int>(std::count(m.begin(), m.end(), true)); }
  // How far two squares' pictures lie apart: the sum of their samples' differences.
  static long distance(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    long d = 0;
    for (size_t i = 0; i < a.size(); ++i) d += difference(a[i], b[i]);
    return d;
  }
  // The piece letter on each square of a position, '.' for none.
  static char expected(const tarnlock::ChessBoard& position, int x, int y) {
    const tarnlock::Piece p = position.get(x, y);
    return p.isEmpty() ? '.' : p.toChar();
  }

  platform::render::OffscreenTarget target_{kWidth, kHeight};
  std::array<std::vector<uint32_t>, 64> empty_;
};

TEST_F(BoardPicturesTest, EverySquareShowsItsPieceInFlatAndReliefSetsOnTwoSkins) {
  const std::string middleGame = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP2BPPP/R2QKB1R w KQ - 0 8";
  struct Case {
    const char* pieces;
    bool flat;
    const char* skin;
  };
  const Case cases[] = {
      {"default", true, "default"},
      {"default3D", false, "default"},
      {"default", true, "board_walnut_6"},
      {"default3D", false, "board_walnut_6"},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.pieces) + "-" + c.skin;
    SCOPED_TRACE(name);
    QmPlayerPrefs::setSelectedPiecesItemId(c.pieces, c.flat);
    QmPlayerPrefs::setSelectedBoardItemId(c.skin);
    load(tarnlock::Fen::startpos().toString());
    shootEmpty("board-" + name + "-empty.png");
    load(tarnlock::Fen::startpos().toString());
    shoot("board-" + name + "-start.png");
    // The start position gives each piece's look on each square colour it stands on.
    std::map<std::pair<char, bool>, std::vector<uint32_t>> looks;
    const tarnlock::ChessBoard start;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const char letter = expected(start, x, y);
        const std::string square = Position(x, y).toString();
        const Mask ink = inkOf(square.c_str());
        if (letter == '.') {
          // Of the 576 samples, an empty square may have at most 10 that count as ink, while an
          // occupied one needs more than 72. The gap between the limits leaves room for smoothing
          // at the edges.
          EXPECT_LT(count(ink), kSamples * kSamples / 50) << square << " is empty";
        } else {
          EXPECT_GT(count(ink), kSamples * kSamples / 8) << square << " shows its piece";
          // emplace keeps the first look found for a letter and square colour, so later pieces of
          // the same kind do not replace it.
          looks.emplace(std::pair{letter, (x + y) % 2 == 1}, samplesOf(square.c_str()));
        }
      }
    }
    // Pawns, rooks, knights and bishops of both sides stand on both square colours, which makes 4
    // x 2 x 2 = 16; each king and queen stands on one, which adds 4.
    ASSERT_EQ(looks.size(), 20u);

    load(middleGame);
    shoot("board-" + name + "-middle.png");
    const tarnlock::ChessBoard middle{tarnlock::Fen(middleGame)};
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const char letter = expected(middle, x, y);
        const std::string square = Position(x, y).toString();
        const Mask ink = inkOf(square.c_str());
        if (letter == '.') {
          EXPECT_LT(count(ink), kSamples * kSamples / 50) << square << " is empty";
          continue;
        }
        char nearest = '?';
        long best = -1;
        const std::vector<uint32_t> picture = samplesOf(square.c_str());
        for (const auto& [look, samples] : looks) {
          // Looks on the other square colour would differ by their ground alone. Kings and queens
          // have a look only for the colour they start on, so the middle game must keep them
          // there; the black king has gone from e8 to g8, both light.
          if (look.second != ((x + y) % 2 == 1)) continue;
          if (best < 0 || distance(samples, picture) < best) {
            best = distance(samples, picture);
            nearest = look.first;
          }
        }
        EXPECT_EQ(nearest, letter) << square;
      }
    }
  }
  QmPlayerPrefs::setSelectedBoardItemId("default");
}

}  // namespace
