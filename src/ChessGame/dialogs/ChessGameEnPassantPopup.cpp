/*
 * Pages through descriptions and images that share one page index, and stores the choice made in
 * the box. Both paging handlers go through turnTo, which checks the range and then refreshes pages
 * and buttons from _currentPage. The number of descriptions alone sets the last page.
 */
#include "ChessGame/dialogs/ChessGameEnPassantPopup.h"

#include "QmPlayerPrefs.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "UI/Animated/CheckBoxButton.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace {

void showOnly(const std::vector<platform::GameObject*>& pages, int32_t page) {
  // A list with no entry for the page ends up with all its objects inactive.
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i] != nullptr) pages[i]->setActive(static_cast<int32_t>(i) == page);
}

}  // namespace

void ChessGameEnPassantPopup::updatePages() {
  showOnly(descriptionsGo, _currentPage);
  showOnly(imagesGo, _currentPage);
}

void ChessGameEnPassantPopup::updateButtons() {
  if (previousButton != nullptr) previousButton->setEnabled(_currentPage > 0);
  // With 3 descriptions the button is on for pages 0 and 1 and off for page 2.
  if (nextButton != nullptr)
    nextButton->setEnabled(_currentPage + 1 < static_cast<int32_t>(descriptionsGo.size()));
}

void ChessGameEnPassantPopup::turnTo(int32_t page) {
  // A step off either end, such as -1 from the first page, returns before the sound and changes
  // nothing.
  if (page < 0 || page >= static_cast<int32_t>(descriptionsGo.size())) return;
  _currentPage = page;
  AudioManager::playSound(*this, AudioManager::Sound::click);
  updatePages();
  updateButtons();
}

void ChessGameEnPassantPopup::onPreviousPage() {
  turnTo(_currentPage - 1);
}

void ChessGameEnPassantPopup::onNextPage() {
  turnTo(_currentPage + 1);
}

void ChessGameEnPassantPopup::onCloseButton() {
  AudioManager::playSound(*this, AudioManager::Sound::click);
  gameObject().setActive(false);
}

// A ticked box means "do not show again".
void ChessGameEnPassantPopup::onDontShowAgainButtonClick() {
  AudioManager::playSound(*this, AudioManager::Sound::click);
  // The stored flag means "can show", hence the negation: a ticked box stores false.
  if (checkBoxButton != nullptr)
    QmPlayerPrefs::setCanShowEnPassantInformations(!checkBoxButton->getToggleState());
}
