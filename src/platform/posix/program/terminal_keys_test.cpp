#include "platform/posix/program/terminal_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "terminal/key_decoder.h"

namespace {

// The terminal types the end-to-end tests run under, and the program where
// TERM is unset or names no entry.
const char* const kTerminals[] = {"xterm-256color", "xterm", "linux", "screen", "tmux", "vt100"};

// The codes of keys every one of those terminals has.
const std::map<std::string, int> kSpecialCodes = {
    {"kcuu1", 72}, {"kcud1", 80}, {"kcub1", 75}, {"kcuf1", 77}, {"kf1", 59}, {"kf2", 60}, {"kf4", 62},
};

TEST(TerminalKeys, EachKeyStringOfTheTerminalsIsOneKey) {
  for (const char* term : kTerminals) {
    std::vector<KeyString> strings = TerminalKeyStrings(term);
    ASSERT_GE(strings.size(), kSpecialCodes.size()) << term;
    for (const KeyString& string : strings) {
      std::vector<Key> keys = DecodeKeys(string.bytes, strings, Utf8Charset());
      ASSERT_EQ(keys.size(), 1u) << term << " " << string.capability;
      // Keys of the strings that start with ESC are never letters of their sequence.
      // A key string that gives a character gives a control character or
      // the keypad's (kent is Enter): never a letter of its sequence.
      if (string.bytes[0] == '\x1b' && !keys[0].special) {
        EXPECT_TRUE(keys[0].code < 0x20 || (keys[0].code >= '*' && keys[0].code <= '9') ||
                    keys[0].code == '=')
            << term << " " << string.capability << " gives " << keys[0].code;
      }
      auto known = kSpecialCodes.find(string.capability);
      if (known != kSpecialCodes.end()) {
        EXPECT_EQ(keys[0], SpecialKey(known->second)) << term << " " << string.capability;
      }
    }
  }
}

TEST(TerminalKeys, AnEntryWithoutKeysOrNoEntryGivesNoStrings) {
  EXPECT_TRUE(TerminalKeyStrings("dumb").empty());
  EXPECT_TRUE(TerminalKeyStrings("no-such-terminal").empty());
  EXPECT_TRUE(TerminalKeyStrings("").empty());
}

}  // namespace
