#pragma once

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace platform::ui {

// What a player's hand can reach on screen, for UI scripts: which object a target names and the
// screen's objects as lines.

// The text an object shows: its Text's content without markup; empty when it has none.
std::string shownText(const GameObject& object);

// True when the player sees the object: it is active, its rectangle lies on screen, and its canvas
// groups leave it an opacity above 0 (a hidden screen or popup keeps its objects active). The dump lists
// exactly these objects, and a target names only one of them.
bool isOnScreen(const UiSystem& ui, const GameObject& object);

// True when the object's rectangle centre is on screen and the topmost graphic hit there (the one a
// tap gets) is the object or one of its children: nothing covers it and something of it takes taps. An
// object that takes no taps itself (a caption) is reached when that graphic is of its own widget, the
// nearest ancestor that takes taps.
bool tapReaches(const UiSystem& ui, const GameObject& object);

// The first object on screen, in tree order, that a target names (its name, its path from the root or
// the end of that path, or the exact text it shows) and that a tap reaches; else nullptr and the reason.
struct TargetMatch {
  GameObject* object = nullptr;
  std::string why;
};
TargetMatch findTarget(const UiSystem& ui, const std::string& target);

// One line per object on screen (isOnScreen): its path, "tap" or "no-tap", and the text it shows (quoted,
// with \n, \t, \" and \\ escaped), separated by tabs; each line a DumpContributor on it adds follows as its
// path, "state" and that line.
std::vector<std::string> dumpScreen(const UiSystem& ui);

}  // namespace platform::ui
