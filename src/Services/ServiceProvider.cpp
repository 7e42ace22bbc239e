/*
 * Creates the shared language observer, destroying the previous one on repeated calls.
 */
#include "Services/ServiceProvider.h"

namespace Chess::Services {

void ServiceProvider::Initialize() {
  _languageObserver = std::make_unique<Chess::UI::Langauge::LanguageObserver>();
}

}  // namespace Chess::Services
