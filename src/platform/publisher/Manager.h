#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::publisher {

// An argument of a call by method name: a text or a 32-bit integer.
using Argument = std::variant<std::string, int32_t>;

// The publisher's SDK manager, an object whose methods are called by name. Its answers to the app come
// back later as messages (a method name and one text) to a receiver object named in the scene.
class Manager {
 public:
  virtual ~Manager() = default;
  virtual void call(std::string_view method, const std::vector<Argument>& arguments) = 0;
  virtual int32_t callInt(std::string_view method) = 0;
  virtual std::string callString(std::string_view method) = 0;
};

// The hosted game-analytics service.
class Analytics {
 public:
  enum class Progression { Start, Complete, Fail };
  virtual ~Analytics() = default;
  virtual void design(std::string_view eventName, float value) = 0;
  virtual void warning(std::string_view message) = 0;
  virtual void progression(Progression status, std::string_view level1, std::string_view level2,
                           std::string_view level3, int32_t score) = 0;
};

}  // namespace platform::publisher
