#pragma once

#include <cstdint>
#include <string>

#include "Quillmarsh/language/QmLanguage.h"
#include "UI/Abstractions/Activatable.h"
#include "platform/core/Geometry.h"

namespace platform::ui {
class InputField;
class RectTransform;
class Text;
}  // namespace platform::ui

// Shows the dictionary text of `key` on the text widgets of its object, with a forced letter case and a
// replacement, and renders again whenever the language changes while its screen is shown. In Arabic and
// Hebrew its text widgets get the shaped text in logical order and are laid out right to left, so that
// a wrapped label keeps its lines in reading order; this component owns their direction (LanguageRTL
// leaves them alone). The input field always gets the text as written. The label is scaled up 1.1 in Hebrew
// and 1.2 in Arabic.
class LanguageUpdater : public platform::Clonable<LanguageUpdater, Chess::UI::Abstractions::Activatable> {
 public:
  enum class Case : int32_t {
    defaultCase = 0,
    upperCase = 1,
    lowerCase = 2,
    capitalizeCase = 3,
    capitalizeEachWordsCase = 4,
  };

  platform::ui::Text* text = nullptr;      // a plain text widget
  platform::ui::Text* richText = nullptr;  // a rich-text widget
  platform::ui::InputField* textInput = nullptr;
  std::string key;
  bool useArabicShaperIfRequired = true;
  Case forceCase = Case::defaultCase;
  std::string replaceSrc;
  // May carry outside text (a pseudonym): it enters the rich text escaped.
  std::string replaceDest;

  // The label's scale in a language (Arabic and Hebrew letters read small beside Latin ones), for
  // screens that size their labels to fit once enlarged.
  static float scaleFor(QmLanguage::Lang language);

  // Renders the key now; screens call it after setting `key`.
  void updateString();
  // Takes the three widgets of its own object (a text widget counts as rich when its markup is on).
  void Reset();

  void Activate() override;
  void Deactivate() override;
  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override;
  void onEnabled() override;
  void onStarted() override;
  void onDestroyed() override;

 private:
  void subscribe();
  void unsubscribe();
  std::string render(const std::string& found, bool present, const std::string& dest) const;

  platform::ui::RectTransform* _rectT = nullptr;
  platform::ui::Vec2 _initialScale{1, 1};
};
