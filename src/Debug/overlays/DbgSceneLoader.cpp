/*
 * Stamps the stages of this component's first appearance and writes their distances from the last
 * scene-load mark into a text. The mark is static, so one set by loadScene is still there when the
 * component of the new scene reads it. The text is written on enabling and again after the first
 * frame, when the start and first-frame stamps have been taken.
 */
#include "Debug/overlays/DbgSceneLoader.h"

#include "Quillmarsh/utils/UtilsTime.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Text.h"

void DbgSceneLoader::loadScene(const std::string& sceneName) {
  lastSceneLoadStart = Utils::getCurrentTimeMillis();
  platform::Runtime::current().loadScene(sceneName);
}

void DbgSceneLoader::onCreated() {
  awakeTimeStamp = Utils::getCurrentTimeMillis();
}

void DbgSceneLoader::onEnabled() {
  onEnableTimeStamp = Utils::getCurrentTimeMillis();
  updateLogs();
}

void DbgSceneLoader::onStarted() {
  startRoutine(firstFrame());
}

platform::Routine DbgSceneLoader::firstFrame() {
  startTimeStamp = Utils::getCurrentTimeMillis();
  co_await platform::nextFrame();
  firstFrameTimeStamp = Utils::getCurrentTimeMillis();
  updateLogs();
}

void DbgSceneLoader::updateLogs() {
  clearText();
  // Without a mark the differences would be raw clock times, so the text stays cleared.
  if (lastSceneLoadStart == 0) return;
  const int64_t now = Utils::getCurrentTimeMillis();
  print("awake=" + std::to_string(awakeTimeStamp - lastSceneLoadStart) +
        "\nstart=" + std::to_string(startTimeStamp - lastSceneLoadStart) +
        "\nonEnable=" + std::to_string(onEnableTimeStamp - lastSceneLoadStart) +
        "\nupdate1st=" + std::to_string(firstFrameTimeStamp - lastSceneLoadStart) +
        "\nsceneOpening=" + std::to_string(now - awakeTimeStamp));
}

void DbgSceneLoader::print(const std::string& msg) {
  print(msg, "\n", false);
}

void DbgSceneLoader::print(const std::string& msg, const std::string& eol, bool clear) {
  if (!text) return;
  text->setText((clear ? std::string() : text->text()) + msg + eol);
}

void DbgSceneLoader::clearText() {
  // Replaces with an empty message and no line ending, which empties the text.
  print("", "", true);
}

void DbgSceneLoader::remapAfterClone(const platform::CloneMap& map) {
  text = map.map(text);
}
