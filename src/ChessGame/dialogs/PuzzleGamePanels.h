#pragma once

#include <vector>

#include "ChessGame/dialogs/ChessGamePanel.h"

// A puzzle panel: while it is shown, every one of its buttons also hides it.
class HidingGamePanel : public SubscribingGamePanel {
 protected:
  void SubscribeToEvents() override;
  virtual std::vector<platform::ui::Button*> buttons() const = 0;
};

// The puzzle's goal before it starts.
class PuzzleIntroGamePanel : public HidingGamePanel {
 public:
  platform::ui::Button* _noButton = nullptr;
  platform::ui::Button* _yesButton = nullptr;
  platform::ui::Button* NoButton() const { return _noButton; }
  platform::ui::Button* YesButton() const { return _yesButton; }

 protected:
  std::vector<platform::ui::Button*> buttons() const override;
};

// The puzzle was failed.
class PuzzleLosePanel : public HidingGamePanel {
 public:
  platform::ui::Button* _closeButton = nullptr;
  platform::ui::Button* _tryAgainButton = nullptr;
  platform::ui::Button* _menuButton = nullptr;
  platform::ui::Button* CloseButton() const { return _closeButton; }
  platform::ui::Button* TryAgainButton() const { return _tryAgainButton; }
  platform::ui::Button* MenuButton() const { return _menuButton; }

 protected:
  std::vector<platform::ui::Button*> buttons() const override;
};
