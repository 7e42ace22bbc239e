#pragma once

#include "Ravelstone/Ravelstone.h"

namespace platform {
class Runtime;
}
namespace platform::ui {
class UiSystem;
}
namespace platform::publisher {
class AdvertOverlay;
}

// Connects the bridge to the screen the widgets are drawn on. Main thread only.
namespace ravelstone_window {

// The facts of a widget layer's screen: its size and density, and the whole screen as the safe area (a
// desktop window has no notch or system bars). Without a widget layer, an empty screen.
Ravelstone::Screen screenOf(const platform::ui::UiSystem* ui);

// From now on the bridge reads its screen facts from the current widget layer, and the desktop stand-in's
// adverts are drawn over every screen of the runtime. Called once, before or after the bridge starts.
platform::publisher::AdvertOverlay& connect(platform::Runtime& runtime);

// Whether the desktop stand-in shows an advert now: it covers every screen, so none of them takes the back
// command meanwhile.
bool advertShowing();

}  // namespace ravelstone_window
