/*
 * Measures parent, widget and screen, stores the sizes and hands over to the derived layout's
 * resized(). The stored sizes are also the reference against which later changes are detected:
 * resizeIfNeeded acts on a difference at once, while a dimensions notification only sets a flag
 * that onUpdate consumes.
 */
#include "Quillmarsh/layout/ALayout.h"

#include "Quillmarsh/layout/Bounds.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

// True when the object has a parent whose widget size is not (w, h).
bool parentSizeDiffers(const platform::GameObject& object, float w, float h) {
  const platform::GameObject* parent = object.parent();
  const auto* rect = parent ? parent->getComponent<platform::ui::RectTransform>() : nullptr;
  if (!rect) return false;
  return rect->size().x != w || rect->size().y != h;
}

}  // namespace

platform::ui::RectTransform* ALayout::rectOfObject(const platform::GameObject* object) {
  return object ? object->getComponent<platform::ui::RectTransform>() : nullptr;
}

void ALayout::_resized() {
  const platform::GameObject& object = gameObject();
  if (!object.activeSelf() || !object.parent()) return;
  measuredParent_ = object.parent();
  const platform::ui::RectTransform* own = rectOfObject(&object);
  const platform::ui::RectTransform* parent = rectOfObject(object.parent());
  measured_ = own != nullptr;
  if (parent) {
    wParent = parent->size().x;
    hParent = parent->size().y;
  }
  if (own) {
    wThis = own->size().x;
    hThis = own->size().y;
  }
  wScreen = Bounds::getScreenWidth();
  hScreen = Bounds::getScreenHeight();
  resized();
}

void ALayout::resizeIfNeeded() {
  const platform::GameObject& object = gameObject();
  if (object.parent() != measuredParent_) {
    // Stored here as well because _resized returns before storing it when the object is inactive
    // or has no parent. Comparing the parent itself also catches a move to another parent of equal
    // size.
    measuredParent_ = object.parent();
    _resized();
    return;
  }
  if (measured_ && parentSizeDiffers(object, wParent, hParent)) {
    _resized();
    return;
  }
  const platform::ui::RectTransform* own = rectOfObject(&object);
  if (own && measured_ && (own->size().x != wThis || own->size().y != hThis)) {
    _resized();
    return;
  }
  if (Bounds::getScreenWidth() != wScreen || Bounds::getScreenHeight() != hScreen) _resized();
}

void ALayout::onUpdate() {
  if (!shouldUpdate) return;
  // Cleared before placing, so a request made during resized() survives to the next update.
  shouldUpdate = false;
  _resized();
}

void ALayout::onRectDimensionsChanged() {
  // Only the parent's size counts, so a layout that changes its own rectangle does not trigger
  // itself again.
  if (parentSizeDiffers(gameObject(), wParent, hParent)) shouldUpdate = true;
}
