#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace chess_test_support {

// Names a parameterised case after its `what` text, so a failure says which rule broke.
struct NameFromWhat {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    std::string name;
    for (const char* c = info.param.what; *c != '\0'; ++c) {
      if (std::isalnum(static_cast<unsigned char>(*c))) {
        name += *c;
      } else if (!name.empty() && name.back() != '_') {
        name += '_';
      }
    }
    return name + "_" + std::to_string(info.index);
  }
};

}  // namespace chess_test_support
