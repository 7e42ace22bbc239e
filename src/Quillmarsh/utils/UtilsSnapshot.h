#pragma once

#include <algorithm>
#include <vector>

namespace Utils {

// Calls `call` on each entry of a copy of `list`, skipping entries that left the live list meanwhile,
// so that a callback may add or remove entries (new ones first run on the next walk).
template <typename T, typename Call>
void forEachStillListed(const std::vector<T*>& list, Call&& call) {
  const std::vector<T*> snapshot = list;
  for (T* entry : snapshot) {
    if (std::find(list.begin(), list.end(), entry) == list.end()) continue;
    call(*entry);
  }
}

}  // namespace Utils
