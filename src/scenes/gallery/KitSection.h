#pragma once

#include <vector>

#include "UI/Animated/CheckBoxButton.h"
#include "UI/Animated/TabsPanel.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Header.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Pager.h"
#include "scenes/kit/Popup.h"
#include "scenes/kit/ScrollList.h"

namespace scenes {

// The kit's part of the gallery: every kit component and the toolkit's animated widgets, with the
// shipped texts of the current language.
struct KitSection {
  kit::Header header;
  kit::Card welcome;
  kit::TextButton primary;
  kit::TextButton disabledPrimary;
  std::vector<kit::TextButton> secondary;
  std::vector<kit::IconButton> iconButtons;
  std::vector<kit::RedDot> redDots;
  std::vector<kit::Label> labels;
  kit::Pager pager;
  kit::ScrollList levels;
  TabsPanel* tabs = nullptr;
  CheckBoxButton* soundSwitch = nullptr;
  kit::Popup popup;
};

// The header on the screen itself, the sections on the scrolling page, the popup over the screen.
KitSection buildKitHeader(platform::GameObject& screen);
void buildKitSections(platform::GameObject& page, KitSection& kit);
void buildKitPopup(platform::GameObject& screen, KitSection& kit);

}  // namespace scenes
