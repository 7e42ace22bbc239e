#include "Menu/loader/SceneEnabler.h"

#include "Quillmarsh/utils/widgets/UtilsWidgets.h"
#include "platform/scene/GameObject.h"

// Sounds play without a listener object here, so none is looked for or added.
void SceneEnabler::onEnabled() {
  const bool enable = shouldEnableScenes;
  gameObject().setActive(enable);
  Utils::setCameraAndEventSystemEnable(&gameObject(), enable);
}
