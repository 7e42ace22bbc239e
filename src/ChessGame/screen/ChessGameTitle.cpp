// The game screen's title (the level's name and Elo in a game, the puzzle's goal in a puzzle) and the
// texts of the puzzle's introduction.
#include <array>

#include "ChessGame/dialogs/PuzzleGamePanels.h"
#include "ChessGame/screen/ChessGameObject.h"
#include "Models/GameDifficulties.h"
#include "Puzzles/PuzzlesFile.h"
#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/LocalDigits.h"
#include "Quillmarsh/language/QmLanguage.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "platform/text/ArabicShaping.h"
#include "platform/ui/Text.h"

namespace {

void replaceEvery(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Shaped and set right to left in Arabic and Hebrew, as the screen's other labels are.
void show(platform::ui::Text* label, const std::string& text) {
  if (label == nullptr) return;
  const QmLanguage::Lang language = LanguageDictionary::getOrCreateInstance()->getLanguage();
  const bool rightToLeft = QmLanguage::isRightToLeft(language);
  label->setText(rightToLeft ? platform::shapeArabic(text, false, LocalDigits::arabicIndic(language)) : text);
  label->setRightToLeft(rightToLeft);
}

// The band names, easiest first.
constexpr std::array<const char*, PuzzleLayout::nDifficulties> kBandKeys{
    "puzzles_menu_easy", "puzzles_menu_normal", "puzzles_menu_hard", "puzzles_menu_challenging",
    "puzzles_menu_ultimate"};

}  // namespace

std::string ChessGameObject::puzzleTitle(const Chess::Puzzles::Puzzle& puzzle) {
  const int n = static_cast<int>(puzzle.engineMoves.size());
  std::string title;
  if (puzzle.completionType == "*") {
    if (n / 2 == 1) return LanguageDictionary::get("check_mate_1_move");
    title = LanguageDictionary::get("check_mate_2_moves");
  } else {
    if (n == 2 || n == 3) return LanguageDictionary::get("puzzle_overview_1");
    title = LanguageDictionary::get("puzzle_overview_2");
  }
  replaceEvery(title, "2", std::to_string(n / 2));
  return title;
}

void ChessGameObject::updateString() {
  instance = LanguageDictionary::getOrCreateInstance();
  if (_puzzle) {
    _request.title = puzzleTitle(*_puzzle);
  } else {
    const GameDifficulties levels;
    const GameDifficulties::Difficulty& level = levels.getDifficulty(_game.level().index());
    _request.title = Utils::toUpper(level.getName());
    _request.subtitle = std::string("(Elo ").append(level.elo).append(")");
  }
  // The saved game and a later showing of the screen carry the title in the language now shown.
  QmSingleton& handOver = QmSingleton::Instance();
  if (_puzzle) handOver.game_puzzle = _puzzle;
  handOver.game_title = _request.title;
  handOver.game_subtitle = _request.subtitle;
  initTitle();
  if (_puzzle && _puzzleIntroPanel != nullptr && _puzzleIntroPanel->IsDisplayed()) writePuzzleIntroTexts();
}

void ChessGameObject::initTitle() {
  show(_title, _request.title);
  show(_subTitle, _puzzle ? std::string() : _request.subtitle);
}

void ChessGameObject::initPuzzleIntroPanel() {
  if (QmPlayerPrefs::getPuzzleSkipConsigne() || _puzzleIntroPanel == nullptr) return;
  writePuzzleIntroTexts();
  _puzzleIntroPanel->Show();
}

void ChessGameObject::writePuzzleIntroTexts() {
  std::string title;
  const int band = PuzzlesFile::getDifficultyIndex(_puzzle->index);
  if (puzzleKind() == 0) {
    title = LanguageDictionary::get("daily_puzzle");
  } else if (band >= 0 && band < PuzzleLayout::nDifficulties) {
    const int number = _puzzle->index - PuzzlesFile::getDifficultyStartIndex(band) + 1;
    title = LanguageDictionary::get(kBandKeys[static_cast<std::size_t>(band)])
                .append(" No. ")
                .append(std::to_string(number));
  } else {
    // Not a puzzle of the catalogue: it has no band or number, only its goal.
    title = puzzleTitle(*_puzzle);
  }
  show(_puzzleIntroTitle, title);
  std::string side = LanguageDictionary::get("puzzle_overview_color_value");
  replaceEvery(side, "{color_value}", LanguageDictionary::get(puzzleWhiteToMove() ? "black" : "white"));
  show(_puzzleIntroContent, side);
  show(_puzzleIntroContent1, _puzzle->getCompletionTypeString());
}
