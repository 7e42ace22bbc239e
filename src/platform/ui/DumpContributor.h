#pragma once

#include <string>
#include <vector>

namespace platform::ui {

// Implemented by a component that adds its state to a UI script's dump (a board its position, say):
// the lines follow its object's own line.
class DumpContributor {
 public:
  virtual ~DumpContributor() = default;
  virtual void addDumpLines(std::vector<std::string>& lines) const = 0;
};

}  // namespace platform::ui
