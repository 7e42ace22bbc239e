#pragma once

#include <string>

#include "ChessGame/dialogs/ChessGamePanel.h"

// A yes-or-no question of the game screen. The panel, the cross and No refuse: a click sound, the
// refusal's marker in the activity log, and the panel hides. Yes is the game screen's alone, which hides
// the panel itself.
class ConfirmGamePanel : public SubscribingGamePanel {
 public:
  platform::ui::Button* _crossButton = nullptr;
  platform::ui::Button* _noButton = nullptr;
  platform::ui::Button* _yesButton = nullptr;
  platform::ui::Button* CrossButton() const { return _crossButton; }
  platform::ui::Button* NoButton() const { return _noButton; }
  platform::ui::Button* YesButton() const { return _yesButton; }

 protected:
  void SubscribeToEvents() override;
  void refuse(const std::string& marker);
  virtual void onRefused() = 0;
};

// "Restart the game?"
class ResetGamePanel : public ConfirmGamePanel {
 public:
  void onGameResetNo() { refuse("@CGO.onGameResetNo"); }

 protected:
  void onRefused() override { onGameResetNo(); }
};

// "Leave the game?"
class QuitGamePanel : public ConfirmGamePanel {
 public:
  void onGameQuitNo() { refuse("@CGO.onGameQuitNo"); }

 protected:
  void onRefused() override { onGameQuitNo(); }
};
