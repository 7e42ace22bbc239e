#pragma once

class ChessGameObject;
namespace platform {
class GameObject;
}

namespace scenes {

// The button rows of the board screen (a game's restart, undo, hint and draw offer; a puzzle's hint; the
// review of the move list) under `rows`, and its dialogs and popups over `screen`, all handed to `game`
// and bound to its commands.
void buildGameControls(platform::GameObject& screen, platform::GameObject& rows, ChessGameObject& game);

}  // namespace scenes
