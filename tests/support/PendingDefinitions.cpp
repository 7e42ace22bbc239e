// Definitions the test programs need until the language and state-object work provides them.
#include "QmSingleton.h"
#include "Quillmarsh/language/QmLanguage.h"

QmLanguage::Lang QmLanguage::getSystemLanguage() {
  return Lang::English;
}
std::string QmLanguage::findFlagFromRegionCode(const std::string& id) {
  return id.empty() ? "flag-unitedstates" : "flag-" + id;
}
void QmSingleton::sendLog() {}
