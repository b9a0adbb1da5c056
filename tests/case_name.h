#pragma once
// Names for the cases of parameterised tests, made from each case's `what`
// text: "Home and End, CSI" becomes HomeAndEndCSI. GoogleTest would otherwise
// name a case by the bytes of its struct.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

inline std::string CaseName(std::string_view what) {
  std::string name;
  bool wordStart = true;
  for (char c : what) {
    const auto byte = static_cast<unsigned char>(c);
    if (!std::isalnum(byte)) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(byte)) : c;
    wordStart = false;
  }
  return name;
}

// The name generator to pass to INSTANTIATE_TEST_SUITE_P.
struct NameFromWhat {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return CaseName(info.param.what);
  }
};
