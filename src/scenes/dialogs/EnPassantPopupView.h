#pragma once

#include "ChessGame/dialogs/ChessGameEnPassantPopup.h"

namespace platform {
class GameObject;
}

namespace scenes {

// The en passant explanation: three pages, each a small board and a line of text, paged by two arrows;
// the do-not-show-again switch and OK below. Inactive until the game screen activates it.
ChessGameEnPassantPopup& enPassantPopup(platform::GameObject& screen);

}  // namespace scenes
