#include "platform/posix/program/terminal_keys.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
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

// Where Debian's ncurses-term puts its entries, one file each (aliases are
// links to them).
const char kTerminfoDirectory[] = "/usr/share/terminfo";

// The name of each entry there, one name per file.
std::vector<std::string> EntryNames() {
  std::vector<std::string> names;
  std::set<std::pair<dev_t, ino_t>> seen;
  std::error_code error;
  for (const auto& file : std::filesystem::recursive_directory_iterator(kTerminfoDirectory, error)) {
    struct stat status {};
    if (::stat(file.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (seen.insert({status.st_dev, status.st_ino}).second) names.push_back(file.path().filename());
  }
  return names;
}

// What a menu takes as a choice: a digit or a letter.
bool IsMenuChoice(const Key& key) { return !key.special && key.code < 0x80 && std::isalnum(key.code) != 0; }

// The keys of `bytes` sent a byte at a time, without a pause until the end.
std::vector<Key> KeysOfSingleBytes(const std::string& bytes, const std::vector<KeyString>& strings,
                                   const KeyCharset& charset) {
  KeyDecoder decoder = OpenKeyDecoder(strings, charset);
  std::vector<Key> keys;
  Key key;
  for (char byte : bytes) {
    PushKeyBytes(decoder, std::string(1, byte));
    while (TakeKey(decoder, 0, key) == KeyStatus::Key) keys.push_back(key);
  }
  while (TakeKey(decoder, kKeyWaitMilliseconds, key) == KeyStatus::Key) keys.push_back(key);
  return keys;
}

TEST(TerminalKeys, EveryKeyOfEveryEntryIsOneKeyAndNoMenuChoice) {
  if (!std::filesystem::exists(std::string(kTerminfoDirectory) + "/i/ibm3151"))
    GTEST_SKIP() << "ncurses-term is not installed (scripts/install-deps test installs it)";
  for (const std::string& term : EntryNames()) {
    std::vector<KeyString> strings = TerminalKeyStrings(term.c_str());
    for (const KeyString& string : strings) {
      for (const KeyCharset& charset : {Utf8Charset(), ByteCharset()}) {
        for (const std::vector<Key>& keys : {DecodeKeys(string.bytes, strings, charset),
                                             KeysOfSingleBytes(string.bytes, strings, charset)}) {
          ASSERT_EQ(keys.size(), 1u) << term << " " << string.capability;
          EXPECT_FALSE(IsMenuChoice(keys[0]))
              << term << " " << string.capability << " gives " << keys[0].code;
        }
      }
    }
  }
}

TEST(TerminalKeys, AKeyTheDecoderHasNoNameForDoesNothing) {
  if (!std::filesystem::exists(std::string(kTerminfoDirectory) + "/i/ibm3151"))
    GTEST_SKIP() << "ncurses-term is not installed (scripts/install-deps test installs it)";
  // Their tails picked players 1, 10 and 2.
  const std::pair<const char*, const char*> kUnnamed[] = {
      {"ibm3151", "ktbc"}, {"ibm3164", "ktbc"}, {"visa50", "kf0"}, {"pe1251", "kf0"}, {"st52-old", "kind"}};
  for (const auto& [term, capability] : kUnnamed) {
    std::vector<KeyString> strings = TerminalKeyStrings(term);
    bool found = false;
    for (const KeyString& string : strings) {
      if (string.capability != capability) continue;
      found = true;
      EXPECT_EQ(DecodeKeys(string.bytes + "1", strings, Utf8Charset()),
                (std::vector<Key>{SpecialKey(0), CharacterKey('1')}))
          << term << " " << capability;
    }
    EXPECT_TRUE(found) << term << " " << capability;
  }
}

TEST(TerminalKeys, ReadsTheEntrysOwnKeyStrings) {
  // xterm's Ctrl-Up is a capability of its entry's own; taken whole, it is
  // no 5 and A.
  std::vector<KeyString> strings = TerminalKeyStrings("xterm");
  bool found = false;
  for (const KeyString& string : strings)
    found = found || (string.capability == "kUP5" && string.bytes == "\x1b[1;5A");
  EXPECT_TRUE(found);
}

TEST(TerminalKeys, AnEntryWithoutKeysOrNoEntryGivesNoStrings) {
  EXPECT_TRUE(TerminalKeyStrings("dumb").empty());
  EXPECT_TRUE(TerminalKeyStrings("no-such-terminal").empty());
  EXPECT_TRUE(TerminalKeyStrings("").empty());
}

}  // namespace
