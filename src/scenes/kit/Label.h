#pragma once

#include <string>

#include "Quillmarsh/language/widgets/LanguageUpdater.h"
#include "platform/scene/Clone.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/LanguageFollower.h"

namespace scenes::kit {

// How a label looks; the alignment is the left-to-right one (mirrored in right-to-left languages).
struct LabelStyle {
  float size = theme::kBodySize;
  platform::ui::Color colour = theme::kText;
  bool bold = false;
  platform::ui::Alignment alignment = platform::ui::Alignment::MiddleLeft;
  LanguageUpdater::Case forceCase = LanguageUpdater::Case::defaultCase;
};

inline constexpr LabelStyle kHeadingStyle{theme::kHeadingSize, theme::kText, true,
                                          platform::ui::Alignment::MiddleLeft,
                                          LanguageUpdater::Case::defaultCase};
inline constexpr LabelStyle kCaptionStyle{theme::kCaptionSize, theme::kTextMuted, false,
                                          platform::ui::Alignment::MiddleLeft,
                                          LanguageUpdater::Case::defaultCase};

// Gives a label the larger letters of Arabic and Hebrew (LanguageUpdater::scaleFor) through its font size
// instead of its scale, so that layouts and wrapping see the size the label is drawn at. It follows the
// label's LanguageUpdater, which sets the scale, and puts the scale back to 1.
class ScriptSizedText : public platform::Clonable<ScriptSizedText, LanguageFollower> {
 public:
  platform::ui::Text* text = nullptr;
  float size = theme::kBodySize;

  void apply() override;
  void remapAfterClone(const platform::CloneMap& map) override { text = map.map(text); }

 protected:
  // The label renders again when enabled; so does this, after it.
  void onEnabled() override { apply(); }
};

struct Label {
  platform::ui::RectTransform* rect = nullptr;
  platform::ui::Text* text = nullptr;
  LanguageUpdater* updater = nullptr;
};

// The dictionary text of `key`, following the language while its screen is shown.
Label label(platform::GameObject& parent, const std::string& key, const LabelStyle& style = {},
            Size size = {});

// A label whose text its screen writes (built from several texts or figures), with no key and no
// updater; the screen writes it again when the language changes.
Label writtenLabel(platform::GameObject& parent, const std::string& name, const LabelStyle& style = {},
                   Size size = {});

}  // namespace scenes::kit
