#pragma once

#include "ChessGame/dialogs/ChessGamePanel.h"

// The pause menu: resume, restart or leave. It has no subscriptions of its own.
class CancelMenuPanel : public ChessGamePanel {
 public:
  platform::ui::Button* _resumeButton = nullptr;
  platform::ui::Button* _restartButton = nullptr;
  platform::ui::Button* _exitButon = nullptr;
  platform::ui::Button* ResumeButton() const { return _resumeButton; }
  platform::ui::Button* RestartButton() const { return _restartButton; }
  platform::ui::Button* ExitButton() const { return _exitButon; }
};
