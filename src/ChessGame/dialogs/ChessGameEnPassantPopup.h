#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

class CheckBoxButton;

namespace platform {
class GameObject;
namespace ui {
class Image;
}
}  // namespace platform

// The paged explanation of the en passant capture, opened by activating its object. It keeps its page
// between openings; its box, once ticked, keeps the game screen from offering the explanation again.
class ChessGameEnPassantPopup : public platform::Component {
 public:
  std::vector<platform::GameObject*> descriptionsGo;
  std::vector<platform::GameObject*> imagesGo;
  CheckBoxButton* checkBoxButton = nullptr;
  // Pictures that act as the paging buttons; one that leads nowhere is switched off.
  platform::ui::Image* previousButton = nullptr;
  platform::ui::Image* nextButton = nullptr;

  int32_t currentPage() const { return _currentPage; }

  void onPreviousPage();
  void onNextPage();
  void onCloseButton();
  void onDontShowAgainButtonClick();
  void updatePages();
  void updateButtons();

 protected:
  void onEnabled() override { updateButtons(); }

 private:
  void turnTo(int32_t page);

  int32_t _currentPage = 0;
};
