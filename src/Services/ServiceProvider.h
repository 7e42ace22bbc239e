#pragma once

#include <memory>

#include "Language/LanguageObserver.h"

namespace Chess::Services {

// The one shared language-change broadcast of the run; none until a service life cycle initialises it.
class ServiceProvider {
 public:
  static void Initialize();
  static Chess::UI::Langauge::LanguageObserver* LanguageObserver() { return _languageObserver.get(); }

 private:
  static inline std::unique_ptr<Chess::UI::Langauge::LanguageObserver> _languageObserver;
};

}  // namespace Chess::Services
