#pragma once

#include "ChessGame/dialogs/AvatarMenu.h"
#include "ChessGame/dialogs/ChessEndGamePopup.h"
#include "ChessGame/dialogs/PopupBonuses.h"
#include "ChessGame/dialogs/RateUsPopup.h"

namespace platform {
class GameObject;
}

namespace scenes {

// The first forms of the popups the game screen opens, over `screen`, hidden until it shows them.
ChessEndGamePopup& endGamePopup(platform::GameObject& screen);
PopupBonuses& bonusesPopup(platform::GameObject& screen);
RateUsPopup& rateUsPopup(platform::GameObject& screen);
// Shown by activating its object; built inactive.
AvatarMenu& avatarMenu(platform::GameObject& screen);
// The weekly challenge completed: what it was and an OK that closes it. Shown by activating its root;
// built inactive.
platform::GameObject& weeklyChallengeCompletedPopup(platform::GameObject& screen);

}  // namespace scenes
