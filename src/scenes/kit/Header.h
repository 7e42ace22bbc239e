#pragma once

#include <string>

#include "scenes/kit/Buttons.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Label.h"

namespace scenes::kit {

// Which round buttons a header has: back at its reading start, settings at its end.
struct HeaderButtons {
  bool back = true;
  bool settings = false;
};

// The bar at a screen's top: the back button (`BackButton`, its arrow mirrored in right-to-left
// languages), the middle, which fills the rest and holds the screen's title or its own content, and the
// settings button (`SettingsButton`). A button not asked for is left out (its handle empty). The screen
// wires what the buttons do.
struct Header {
  Row bar;
  IconButton back;
  Column middle;
  IconButton settings;
};
Header header(platform::GameObject& screen, HeaderButtons buttons = {});

// A header whose middle is the screen's title in heading size.
struct TitledHeader {
  Header header;
  Label title;
};
TitledHeader titledHeader(platform::GameObject& screen, const std::string& titleKey,
                          HeaderButtons buttons = {});

}  // namespace scenes::kit
