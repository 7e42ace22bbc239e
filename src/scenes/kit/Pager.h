#pragma once

#include <string>

#include "scenes/kit/Buttons.h"
#include "scenes/kit/Containers.h"

namespace scenes::kit {

// A row of a previous arrow, a middle the screen fills (the page's name) and a next arrow; in
// right-to-left languages the row is mirrored and the arrows point the other way, so previous stays at
// the reading start. showPage turns off the arrow that would lead past an end: a disabled arrow shows
// faded and takes no tap. The screen wires what the arrows do.
struct Pager {
  Row row;
  IconButton previous;
  Column middle;
  IconButton next;

  // Page `index` of `count` (from 0) is shown.
  void showPage(int index, int count) const;
};

// The arrows are named `previousName` and `nextName`; the row is `height` high.
Pager pager(platform::GameObject& parent, const std::string& previousName, const std::string& nextName,
            float height);

}  // namespace scenes::kit
