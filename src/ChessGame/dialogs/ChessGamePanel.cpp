/*
 * Ties click subscriptions to a panel's visibility through one list, filled on Show and cleared on
 * Hide.
 */
#include "ChessGame/dialogs/ChessGamePanel.h"

#include "platform/ui/Selectable.h"

void ChessGamePanel::onClickOf(const std::vector<platform::ui::Button*>& buttons,
                               const std::function<void()>& handler) {
  // Each scoped subscription is kept in the list because it ends when dropped.
  for (platform::ui::Button* button : buttons)
    if (button != nullptr) _subscriptions.push_back(button->onClick().subscribeScoped(handler));
}

// A second Show does not subscribe twice.
void SubscribingGamePanel::Show() {
  SceneCanvasUI::Show();
  UnsubscribeFromEvents();
  SubscribeToEvents();
}

void SubscribingGamePanel::Hide() {
  SceneCanvasUI::Hide();
  UnsubscribeFromEvents();
}
