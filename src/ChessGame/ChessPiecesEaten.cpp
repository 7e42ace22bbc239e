/*
 * Compares the piece counts of two positions and turns the difference into shown or hidden piece
 * widgets and a score text. Both positions are counted afresh on a refresh, so stepping back in a
 * game needs no special handling. The order of the children matters: the last one carries the
 * score text, and the last two stay out of the pass over the pieces.
 */
#include "ChessGame/ChessPiecesEaten.h"

#include <algorithm>
#include <array>
#include <map>

#include "ChessGame/ChessPieceObject.h"
#include "Quillmarsh/language/LocalDigits.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/Fen.h"
#include "platform/ui/LayoutRebuilder.h"

namespace {

// Queens, rooks, bishops, knights and pawns of each colour, white first.
std::array<int, 10> countOf(const std::string& fen) {
  const tarnlock::ChessBoard board{tarnlock::Fen(fen)};
  std::array<std::int32_t, 10> n{};
  board.countPieces(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9]);
  std::array<int, 10> counts{};
  std::copy(n.begin(), n.end(), counts.begin());
  return counts;
}

}  // namespace

// The cached _layout and _scoreText stay null in the copy, so that Init() finds the clone's own
// components and not those of the original.
ChessPiecesEaten::ChessPiecesEaten(const ChessPiecesEaten& other)
    : Clonable(other),
      initialFen(other.initialFen),
      currentFen(other.currentFen),
      whitePrisoners(other.whitePrisoners),
      themeId(other.themeId) {}

void ChessPiecesEaten::onEnabled() {
  Init();
  updateChessPiecesEaten();
}

void ChessPiecesEaten::Init() {
  if (_layout == nullptr) {
    _layout = gameObject().getComponent<platform::ui::HorizontalLayoutGroup>();
    if (_layout != nullptr) _layout->setEnabled(false);
  }
  if (_scoreText == nullptr && gameObject().childCount() > 0) {
    platform::GameObject& last = gameObject().child(gameObject().childCount() - 1);
    last.setActive(true);
    _scoreText = last.getComponent<platform::ui::Text>();
  }
}

void ChessPiecesEaten::updateChessPiecesEaten() {
  Init();
  const std::array<int, 10> before = countOf(initialFen), now = countOf(currentFen);
  static constexpr std::array<int, 5> kValues{9, 5, 3, 3, 1};
  // Same order as the counts from countOf(): index i ties count and letter together, and i % 5
  // gives both colours the same values.
  static constexpr std::string_view kLetters = "QRBNPqrbnp";
  std::map<char, int> budget;
  int lostWhite = 0, lostBlack = 0;
  for (size_t i = 0; i < 10; ++i) {
    // A promotion leaves more queens than before, 1 - 2 = -1, which counts as no loss; the pawn
    // that promoted does count as lost, 8 - 7 = 1.
    const int lost = std::max(0, before[i] - now[i]);
    budget[kLetters[i]] = lost;
    (i < 5 ? lostWhite : lostBlack) += lost * kValues[i % 5];
  }
  // If black has lost a rook (5) and white a knight (3), the lead is 2 with whitePrisoners and -2
  // without, which shows as no lead.
  const int lead = whitePrisoners ? lostBlack - lostWhite : lostWhite - lostBlack;
  const int shownLead = std::max(lead, 0);

  const size_t count = gameObject().childCount();
  int changes = 0;
  platform::GameObject* separator = nullptr;
  bool groupShown = false, anyShown = false;
  // Written as i + 2 < count because count is unsigned: count - 2 would wrap round to a huge
  // number with fewer than two children.
  for (size_t i = 0; i + 2 < count; ++i) {
    platform::GameObject& child = gameObject().child(i);
    auto* widget = child.getComponent<ChessPieceObject>();
    if (widget == nullptr) {
      // A separator shows between two groups that both show pieces.
      if (separator != nullptr) separator->setActive(false);
      separator = &child;
      child.setActive(false);
      groupShown = false;
      continue;
    }
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(widget->_pieceChar)));
    // The strip's side sets the colour, whatever case _pieceChar has: white's prisoners are black
    // pieces, so their letters draw on black's part of the budget.
    const tarnlock::Piece piece = tarnlock::Piece::fromChar(upper).withColor(!whitePrisoners);
    const char letter = piece.toChar();
    widget->UpdatePieceChar(letter);
    widget->UpdateThemeId(themeId);
    int& left = budget[letter];
    // Each shown widget uses up one lost piece of its letter: with two pawns lost, the first two
    // pawn widgets show and later ones hide.
    const bool show = left > 0;
    if (show) --left;
    if (child.activeSelf() != show) {
      child.setActive(show);
      ++changes;
    }
    if (show && !groupShown && anyShown && separator != nullptr) separator->setActive(true);
    groupShown = groupShown || show;
    anyShown = anyShown || show;
  }
  if (count >= 2) gameObject().child(count - 2).setActive(true);
  if (count >= 1) gameObject().child(count - 1).setActive(true);
  if (_scoreText != nullptr && shownLead != _currentScore) {
    _scoreText->setText(shownLead > 0 ? LocalDigits::of(std::string("+").append(std::to_string(shownLead)))
                                      : std::string());
  }
  _currentScore = shownLead;
  if (changes > 0) layOutPieces();
}

void ChessPiecesEaten::layOutPieces() {
  Init();
  if (_layout == nullptr) return;
  _layout->setEnabled(true);
  // A widget shown for the first time sizes itself (its fitter) only after the row placed it by its
  // old size: the second pass places it by its own.
  platform::ui::layout::rebuildImmediate(platform::ui::rectOf(gameObject()));
  platform::ui::layout::rebuildImmediate(platform::ui::rectOf(gameObject()));
  _layout->setEnabled(false);
}
