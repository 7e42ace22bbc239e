#pragma once

#include <string>

#include "scenes/kit/Label.h"

namespace scenes::kit {

// A label for text that players and the league roster wrote (pseudonyms): shown escaped, so that markup
// in a name (<b>, <color=..>, <link=..>) is shown as typed and never changes the look or adds a link.
// Its screen writes it, as a written label.
Label playerTextLabel(platform::GameObject& parent, const std::string& name, const LabelStyle& style = {},
                      Size size = {});

}  // namespace scenes::kit
