/*
 * Finds widgets by name, path or shown text and tells whether a tap at their centre would reach
 * them. findTarget takes the first active match in tree order that is visible and reachable, or
 * gives a reason when there is none. dumpScreen uses the same visibility and tap checks to write
 * the screen as tab-separated lines. The answers rest on the rectangles as they stand, as nothing
 * here runs the layout.
 */
#include "platform/ui/UiTargets.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/DumpContributor.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace platform::ui {
namespace {

Rect screenRect(const UiSystem& ui) {
  return {0, 0, ui.screenSize().x, ui.screenSize().y};
}

bool names(const GameObject& object, const std::string& target) {
  if (object.name() == target) return true;
  const std::string path = object.path();
  if (path == target) return true;
  // A partial path must match from a slash on: Panel/Ok fits Menu/Panel/Ok but not
  // Menu/SidePanel/Ok. The find test comes first, so front() is not called on an empty target.
  if (target.find('/') != std::string::npos && target.front() != '/' && path.ends_with("/" + target))
    return true;
  return shownText(object) == target;
}

// The topmost graphic's object at the centre of an object's rectangle, or nullptr.
GameObject* topAtCentre(const UiSystem& ui, const RectTransform& rect) {
  const std::vector<RaycastHit> hits = ui.raycastAll(rect.worldBounds().center());
  return hits.empty() ? nullptr : &hits.front().graphic->gameObject();
}

bool isWithin(const GameObject* object, const GameObject& ancestor) {
  // The object counts as within itself, and null gives false, so the result of topAtCentre can be
  // passed directly.
  for (; object; object = object->parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

bool takesTaps(const GameObject& object) {
  const Graphic* graphic = object.getComponent<Graphic>();
  return graphic && graphic->raycastTarget;
}

std::string whyUnreachable(const UiSystem& ui, const GameObject& object) {
  const auto* rect = object.getComponent<RectTransform>();
  if (!rect) return object.path() + " has no rectangle";
  if (!screenRect(ui).contains(rect->worldBounds().center())) return object.path() + " is off screen";
  // findTarget passes active objects and the centre is on the screen by now, so a failed
  // isOnScreen leaves opacity as the cause.
  if (!isOnScreen(ui, object)) return object.path() + " is hidden (no opacity)";
  const GameObject* top = topAtCentre(ui, *rect);
  if (!top) return object.path() + " takes no tap at its centre";
  return object.path() + " is covered by " + top->path();
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Escaping keeps a widget on one line with its fields separated by real tabs; a backslash is
    // doubled so that an escaped newline and a typed backslash followed by n stay distinct.
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '"':
      case '\\':
        out += '\\';
        out += c;
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

}  // namespace

std::string shownText(const GameObject& object) {
  const Text* text = object.getComponent<Text>();
  if (!text) return {};
  if (!text->richText() || text->escaped()) return text->text();
  std::string plain;
  for (const render::TextSpan& span : parseRichText(text->text(), text->fontSize()).spans) plain += span.text;
  return plain;
}

bool isOnScreen(const UiSystem& ui, const GameObject& object) {
  const auto* rect = object.getComponent<RectTransform>();
  // A screen or popup hidden through its group (opacity 0) stays active but shows nothing.
  if (!rect || !object.activeInHierarchy() || groups::effectiveAlpha(object) <= 0) return false;
  const Rect screen = screenRect(ui);
  const Rect box = rect->worldBounds();
  const Rect seen = box.intersected(screen);
  // The centre test keeps a rectangle of zero size that lies on the screen.
  return (seen.width > 0 && seen.height > 0) || screen.contains(box.center());
}

bool tapReaches(const UiSystem& ui, const GameObject& object) {
  const auto* rect = object.getComponent<RectTransform>();
  if (!rect || !object.activeInHierarchy() || !screenRect(ui).contains(rect->worldBounds().center()))
    return false;
  const GameObject* top = topAtCentre(ui, *rect);
  if (isWithin(top, object)) return true;
  // A picture or label that takes no taps itself (a button's caption, a card's text) is reached when the
  // tap lands on its own widget: within the nearest ancestor that takes taps, not on something that
  // covers it.
  if (takesTaps(object)) return false;
  // The search ends at the root if no ancestor takes taps; an object without a parent yields
  // false.
  const GameObject* widget = object.parent();
  while (widget && widget->parent() && !takesTaps(*widget)) widget = widget->parent();
  return widget && isWithin(top, *widget);
}

TargetMatch findTarget(const UiSystem& ui, const std::string& target) {
  TargetMatch match;
  ui.forEachActiveObject([&](GameObject& object) {
    if (match.object || !names(object, target)) return;
    if (isOnScreen(ui, object) && tapReaches(ui, object)) {
      match.object = &object;
      match.why.clear();
    } else if (match.why.empty()) {
      // The first reason is kept, though a later reachable match clears it.
      match.why = whyUnreachable(ui, object);
    }
  });
  if (match.object || !match.why.empty()) return match;
  // No active object matched, so a match here is inactive. The set has no order, so with several
  // matches the one named can vary.
  for (const GameObject* object : ui.liveObjects()) {
    if (names(*object, target)) return {nullptr, object->path() + " is inactive"};
  }
  return {nullptr, "nothing is named or shows \"" + target + "\""};
}

std::vector<std::string> dumpScreen(const UiSystem& ui) {
  std::vector<std::string> lines;
  ui.forEachActiveObject([&](GameObject& object) {
    if (!isOnScreen(ui, object)) return;
    const std::string path = object.path();
    lines.push_back(path + "\t" + (tapReaches(ui, object) ? "tap" : "no-tap") + "\t" +
                    quoted(shownText(object)));
    std::vector<std::string> state;
    for (const DumpContributor* contributor : object.getComponents<DumpContributor>()) {
      const auto* component = dynamic_cast<const Component*>(contributor);
      if (component && component->isActiveAndEnabled()) contributor->addDumpLines(state);
    }
    // State lines repeat the path so they can be tied to their widget.
    for (const std::string& line : state) lines.push_back(path + "\tstate\t" + line);
  });
  return lines;
}

}  // namespace platform::ui
