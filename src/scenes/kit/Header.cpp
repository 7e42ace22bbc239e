/*
 * Fills the header bar in reading order: back button, flexible middle, settings button. The row
 * places children in the order they are added, so the order of these steps is the order on screen.
 */
#include "scenes/kit/Header.h"

#include "scenes/kit/RightToLeftMirror.h"

namespace scenes::kit {

Header header(platform::GameObject& screen, HeaderButtons buttons) {
  Header h;
  h.bar = headerSlot(screen);
  platform::GameObject& bar = h.bar.rect->gameObject();
  if (buttons.back) {
    h.back = iconButton(bar, sprites::Icon::arrowLeft);
    h.back.rect->gameObject().setName("BackButton");
    h.back.icon->gameObject().addComponent<RightToLeftMirror>().mirrorsGraphic = true;
  }
  // The flexible share of 1 takes the width the buttons leave and so pushes settings to the far
  // end.
  h.middle = column(bar, 0, {-1, -1, 1});
  h.middle.rect->gameObject().setName("Middle");
  h.middle.group->childForceExpandHeight = false;
  h.middle.group->childAlignment = platform::ui::Alignment::MiddleLeft;
  if (buttons.settings) {
    h.settings = iconButton(bar, sprites::Icon::gear);
    h.settings.rect->gameObject().setName("SettingsButton");
  }
  return h;
}

TitledHeader titledHeader(platform::GameObject& screen, const std::string& titleKey, HeaderButtons buttons) {
  TitledHeader h{header(screen, buttons), {}};
  // As tall as the round buttons, so the title lines up with them.
  h.title = label(h.header.middle.rect->gameObject(), titleKey, kHeadingStyle, {-1, kIconButtonSize});
  return h;
}

}  // namespace scenes::kit
