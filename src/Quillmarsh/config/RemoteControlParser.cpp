#include "Quillmarsh/config/RemoteControlParser.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/io/Log.h"

namespace {

// Names are kept in a sorted map: the ordered form looks each name up by a linear scan, which makes a
// configuration of many names quadratic to read.
using Json = nlohmann::json;

std::string valueText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::string:
      return value.get<std::string>();
    case Json::value_t::boolean:
      return value.get<bool>() ? "True" : "False";
    case Json::value_t::null:
      return "";
    default:
      return value.dump();
  }
}

const Json& member(const Json& object, const char* name) {
  if (!object.is_object())
    throw std::runtime_error(std::string("expected an object holding \"") + name + "\"");
  const auto found = object.find(name);
  if (found == object.end()) throw std::runtime_error(std::string("missing \"") + name + "\"");
  return *found;
}

// Values are written back as JSON text by a recursive writer, so nesting is bounded before reading.
constexpr int kMaxNesting = 256;

int nestingDepth(std::string_view json) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// Walks the entries of `object`, each value taken through `valueOf`; any failure stops the walk with the
// entries added so far.
template <class ValueOf>
RemoteControlParser::Outcome mapNames(std::string_view jsonString, bool templateForm, ValueOf valueOf) {
  RemoteControlParser::Outcome outcome;
  try {
    if (nestingDepth(jsonString) > kMaxNesting)
      throw std::runtime_error("the configuration is nested too deeply");
    const Json root = Json::parse(jsonString);
    const Json& object = templateForm ? member(root, "parameters") : root;
    if (!object.is_object()) throw std::runtime_error("the configuration is not a JSON object");
    // Every text is taken first, so that a failure leaves nothing half-read.
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [name, value] : object.items()) texts.emplace_back(name, valueOf(value));
    for (auto& [name, text] : texts) {
      if (const std::optional<ParameterKey> key = parameter_key::fromName(name)) {
        outcome.values[*key] = std::move(text);
      } else {
        outcome.warnings.push_back("Could not map key '" + name + "' to ParameterKey enum.");
      }
    }
  } catch (const std::exception& e) {
    outcome.error = std::string("An error occurred: ") + e.what();
  }
  return outcome;
}

RemoteConfig logged(RemoteControlParser::Outcome outcome) {
  for (const std::string& warning : outcome.warnings) platform::logWarning(warning);
  if (outcome.error) platform::logError(*outcome.error);
  return std::move(outcome.values);
}

}  // namespace

RemoteControlParser::Outcome RemoteControlParser::parseFlat(std::string_view jsonString) {
  if (jsonString.empty()) return {};
  return mapNames(jsonString, false, valueText);
}

RemoteControlParser::Outcome RemoteControlParser::parseTemplate(std::string_view jsonString) {
  if (jsonString.empty()) return {};
  return mapNames(jsonString, true, [](const Json& entry) {
    return valueText(member(member(entry, "defaultValue"), "value"));
  });
}

RemoteConfig RemoteControlParser::ParseDefautValues(std::string_view jsonString) {
  return logged(parseFlat(jsonString));
}

std::optional<RemoteConfig> RemoteControlParser::ParseFullJSON(std::string_view jsonString) {
  if (jsonString.empty()) return std::nullopt;
  return logged(parseTemplate(jsonString));
}
