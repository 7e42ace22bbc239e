#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Quillmarsh/config/ParameterKey.h"

using RemoteConfig = std::map<ParameterKey, std::string>;

// Turns the remote configuration, a JSON object of names and values, into the values of the known names.
// It never throws: unknown names draw a warning, unreadable text an error, both on the engine log.
class RemoteControlParser {
 public:
  // The flat form {"name": value, ...}; the one the system receives.
  static RemoteConfig ParseDefautValues(std::string_view jsonString);
  // The template form {"parameters": {"name": {"defaultValue": {"value": value}}, ...}}; none for no text.
  static std::optional<RemoteConfig> ParseFullJSON(std::string_view jsonString);

  struct Outcome {
    RemoteConfig values;
    std::vector<std::string> warnings;
    std::optional<std::string> error;
  };
  // The same parses, reporting to the caller instead of the log.
  static Outcome parseFlat(std::string_view jsonString);
  static Outcome parseTemplate(std::string_view jsonString);
};
