#pragma once

#include <string>

#include "UI/Animated/PopupFadeInActiveSetter.h"
#include "platform/core/Event.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvents.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Label.h"

namespace scenes::kit {

// The shade behind a popup: it takes every touch, press, drag and wheel, so nothing under the popup
// reacts. A tap closes the popup only where the screen allows it (closesOnTap); it is raised either way.
// Clonable, so that a popup can serve as a template (the consent popup).
class PopupShade : public platform::Clonable<PopupShade>,
                   public platform::ui::PointerDownHandler,
                   public platform::ui::PointerClickHandler,
                   public platform::ui::BeginDragHandler,
                   public platform::ui::DragHandler,
                   public platform::ui::EndDragHandler,
                   public platform::ui::ScrollHandler {
 public:
  PopupFadeInActiveSetter* fader = nullptr;
  bool closesOnTap = false;
  platform::Event<> onTap;

  void onPointerDown(platform::ui::PointerEventData&) override {}
  void onPointerClick(platform::ui::PointerEventData& event) override;
  void onBeginDrag(platform::ui::PointerEventData&) override {}
  void onDrag(platform::ui::PointerEventData&) override {}
  void onEndDrag(platform::ui::PointerEventData&) override {}
  void onScroll(platform::ui::PointerEventData&) override {}
  void remapAfterClone(const platform::CloneMap& map) override { fader = map.map(fader); }
};

// The look of a popup over its screen: a nested canvas sorted above the screen with its canvas group, the
// shade, a card in the centre with the title in heading size and a close cross in its top corner. It has
// no behaviour: its owner decides what the shade and the cross do and how it shows. Widgets of its body
// go into card.column below the title.
struct PopupFrame {
  platform::GameObject* root = nullptr;
  platform::ui::Canvas* canvas = nullptr;
  platform::ui::CanvasGroup* group = nullptr;
  platform::ui::Image* shade = nullptr;
  Card card;
  Label title;
  IconButton close;
};

// `name` is the root object's name; with an empty `titleKey` the owner writes the title itself.
PopupFrame popupFrame(platform::GameObject& screen, const std::string& name, const std::string& titleKey);

// A popup shown and hidden with a fade: the frame, whose shade takes every touch and whose cross closes
// it. Built closed.
struct Popup {
  platform::GameObject* root = nullptr;
  platform::ui::Canvas* canvas = nullptr;
  PopupFadeInActiveSetter* fader = nullptr;
  PopupShade* shade = nullptr;
  Card card;
  Label title;
  IconButton close;

  void open() const { fader->showPopup(true); }
  void dismiss() const { fader->closePopup(true, true); }
  bool isOpen() const { return fader->getPopupVisibility(); }
};

// Popups sort this far above their screen's canvas.
inline constexpr int kPopupSortingOrder = 100;
inline constexpr float kPopupCardWidth = 920;

Popup popup(platform::GameObject& screen, const std::string& titleKey);

}  // namespace scenes::kit
