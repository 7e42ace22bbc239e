/*
 * Routes the three refusing buttons to onRefused, whose overrides call refuse with a marker of
 * their own.
 */
#include "ChessGame/dialogs/ConfirmGamePanel.h"

#include "QmSingleton.h"
#include "Quillmarsh/utils/audio/AudioManager.h"

void ConfirmGamePanel::SubscribeToEvents() {
  onClickOf({_panelButton, _crossButton, _noButton}, [this] { onRefused(); });
}

void ConfirmGamePanel::refuse(const std::string& marker) {
  AudioManager::playSound(*this, AudioManager::Sound::click);
  QmSingleton::addLog(marker);
  Hide();
}
