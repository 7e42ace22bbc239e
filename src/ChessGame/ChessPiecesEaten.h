#pragma once

#include <string>

#include "UI/Abstractions/Activatable.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

// A captured-pieces strip: the pieces one side has lost since the initial position, in the order of
// the widgets placed in it, and the material lead of the other side as "+n".
class ChessPiecesEaten : public platform::Clonable<ChessPiecesEaten, Chess::UI::Abstractions::Activatable> {
 public:
  std::string initialFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  std::string currentFen = initialFen;
  // True: the pieces white has taken (black's losses) and white's lead.
  bool whitePrisoners = true;
  std::string themeId = "default";

  ChessPiecesEaten() = default;
  ChessPiecesEaten(const ChessPiecesEaten& other);

  void Activate() override { Activatable::Activate(); }
  void Init();
  void updateChessPiecesEaten();
  // Places the shown pieces along the strip again (the row is frozen between changes).
  void layOutPieces();
  int currentScore() const { return _currentScore; }
  const platform::ui::Text* scoreText() const { return _scoreText; }

 protected:
  void onEnabled() override;

 private:
  platform::ui::HorizontalLayoutGroup* _layout = nullptr;
  platform::ui::Text* _scoreText = nullptr;
  int _currentScore = 0;
};
