/*
 * Finds the member for a configuration name through a hash map built from kNames on the first
 * call, where a name's index becomes its member's number.
 */
#include "Quillmarsh/config/ParameterKey.h"

#include <string>
#include <unordered_map>

namespace parameter_key {

std::optional<ParameterKey> fromName(std::string_view name) {
  // The map's keys are views, which stay valid because kNames refers to string literals.
  static const std::unordered_map<std::string_view, ParameterKey> byName = [] {
    std::unordered_map<std::string_view, ParameterKey> map;
    for (size_t i = 0; i < kNames.size(); ++i) map.emplace(kNames[i], ParameterKey{static_cast<int32_t>(i)});
    return map;
  }();
  const auto entry = byName.find(name);
  return entry != byName.end() ? std::optional(entry->second) : std::nullopt;
}

}  // namespace parameter_key
