#pragma once

namespace platform {
class Runtime;
}
namespace platform::ui {
class UiSystem;
}

// What the start-up connects before the first scene loads, once the widget layer exists: the toolkit's
// hooks to the player's stored settings, the publisher bridge to the window, the frame-rate registry to
// the application's lifetime, and Escape to the back command. Called once per run, on the main thread.
namespace AppWiring {

// The dictionary's stored language, the sound settings and the font-cache flag read and write the
// player's settings from now on.
void connectPlayerSettings();

// Everything above, then the bridge's screen and advert overlay, the frame-rate registry's quitting
// hook, the board screen's keep-awake (the screen-sleep setting and the pointer going down), the consent
// links' web-address opener, and Escape as the back command (which does nothing on the main menu).
void connect(platform::Runtime& runtime, platform::ui::UiSystem& ui);

}  // namespace AppWiring
