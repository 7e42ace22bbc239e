#pragma once

#include <string>

#include "ChessGame/dialogs/ChessGameButton.h"
#include "platform/ui/Selectable.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/kit/Label.h"

namespace scenes {

// A counter button of the game screen (undo, hints): a round icon button with its caption below and its
// count in a badge on its corner. Each enabled face is a button of its own, so that the screen binds the
// normal, the empty and the unlimited face to different commands.
struct GameButtonView {
  platform::ui::RectTransform* rect = nullptr;
  ChessGameButton* counter = nullptr;
  platform::ui::Button* normal = nullptr;
  platform::ui::Button* empty = nullptr;
  platform::ui::Button* unlimited = nullptr;
  kit::Label caption;
};

inline constexpr float kGameButtonSize = 120;
// The button's place in its row: its caption wraps within this width, onto two lines at most, so that
// neighbouring captions keep a gap in every language.
inline constexpr float kGameButtonSlotWidth = 220;
inline constexpr float kGameButtonCaptionHeight = 96;
inline constexpr float kGameButtonRowHeight = kGameButtonSize + kGameButtonCaptionHeight;

// `name` is the button's object name (`UndoButton`, `HintButton`).
GameButtonView gameButton(platform::GameObject& parent, const std::string& name, kit::sprites::Icon icon,
                          const std::string& captionKey);

}  // namespace scenes
