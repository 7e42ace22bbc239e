#pragma once

#include <functional>
#include <vector>

#include "UI/Abstractions/SceneCanvasUI.h"
#include "platform/core/Event.h"

namespace platform::ui {
class Button;
}

// An in-game panel over the dimmed screen, whose dimmed background (the panel button) is a button too.
// It only shows, hides and exposes its buttons; what they do is subscribed by the game screen.
class ChessGamePanel : public Chess::UI::Abstractions::SceneCanvasUI {
 public:
  platform::ui::Button* _panelButton = nullptr;
  platform::ui::Button* PanelButton() const { return _panelButton; }

 protected:
  // Runs `handler` on a click of any of `buttons` (missing ones skipped) until the subscriptions are
  // dropped.
  void onClickOf(const std::vector<platform::ui::Button*>& buttons, const std::function<void()>& handler);
  void dropSubscriptions() { _subscriptions.clear(); }

 private:
  std::vector<platform::Subscription> _subscriptions;
};

// A panel with subscriptions of its own while it is shown: Show subscribes them and Hide drops them.
class SubscribingGamePanel : public ChessGamePanel {
 public:
  void Show() override;
  void Hide() override;

 protected:
  virtual void SubscribeToEvents() = 0;
  void UnsubscribeFromEvents() { dropSubscriptions(); }
};
