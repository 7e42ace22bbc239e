#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Clone.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform::ui {
class Text;
}

// Shows how long after the last scene-load mark this component was created, started, enabled and had
// its first frame, and how long its scene has been opening. Times are UTC milliseconds.
class DbgSceneLoader : public platform::Clonable<DbgSceneLoader> {
 public:
  // Set by the start-up, and by loadScene; 0 until then, and the overlay then shows nothing.
  static inline int64_t lastSceneLoadStart = 0;

  platform::ui::Text* text = nullptr;
  int64_t awakeTimeStamp = 0;
  int64_t startTimeStamp = 0;
  int64_t onEnableTimeStamp = 0;
  int64_t firstFrameTimeStamp = 0;

  // Marks the load start, then loads that scene in place of the current ones.
  static void loadScene(const std::string& sceneName);

  void updateLogs();
  // Appends msg and a line feed.
  void print(const std::string& msg);
  // msg and eol appended to the text, or replacing it when clear is true.
  void print(const std::string& msg, const std::string& eol, bool clear);
  void clearText();

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override;
  void onEnabled() override;
  void onStarted() override;

 private:
  platform::Routine firstFrame();
};
