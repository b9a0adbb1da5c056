/*
 * Checks which encoding a locale name leads to, using xx_NOWHERE names for locales that are not
 * installed. Each case goes through LocaleNamed, which sets LC_ALL because it outranks LC_CTYPE
 * and LANG, then looks at the typed-byte table or the shown text that comes back.
 */
#include "platform/posix/program/terminal_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Runs LoadTerminalLocale with LC_ALL set to `name`, the environment as it was afterwards.
TerminalLocale LocaleNamed(const char* name) {
  const char* old = std::getenv("LC_ALL");
  // A copy, since setenv may overwrite or free the string getenv pointed to.
  std::string saved = old != nullptr ? old : "";
  setenv("LC_ALL", name, 1);
  TerminalLocale locale = LoadTerminalLocale();
  if (old != nullptr)
    setenv("LC_ALL", saved.c_str(), 1);
  else
    unsetenv("LC_ALL");
  return locale;
}

TEST(TerminalLocale, ANameThatSaysUtf8IsUtf8EvenWhenNotInstalled) {
  for (const char* name : {"C.UTF-8", "xx_NOWHERE.UTF-8", "xx_NOWHERE.utf8"}) {
    TerminalLocale locale = LocaleNamed(name);
    EXPECT_TRUE(locale.keys.utf8) << name;
    EXPECT_TRUE(locale.text.typedIsCp437) << name;
    // CP437 has é at 0x82, so the table must hold its UTF-8 form.
    EXPECT_EQ(locale.text.shown[0x82], "\u00e9") << name;
  }
}

TEST(TerminalLocale, OtherLocalesThatAreMissingTakeBytesAsTheyStand) {
  for (const char* name : {"C", "xx_NOWHERE.ISO-8859-1", "xx_NOWHERE"}) {
    TerminalLocale locale = LocaleNamed(name);
    EXPECT_FALSE(locale.keys.utf8) << name;
    EXPECT_FALSE(locale.text.typedIsCp437) << name;
    EXPECT_EQ(locale.text.shown[0x82], "?") << name;
    // upperHalf starts at byte 0x80, so 0xE9 is entry 0x69 and 0x9B entry 0x1B.
    EXPECT_EQ(locale.keys.upperHalf[0xE9 - 0x80].kind, TypedByte::Kind::Character) << name;
    EXPECT_EQ(locale.keys.upperHalf[0x9B - 0x80].kind, TypedByte::Kind::Control) << name;
  }
}

TEST(TerminalLocale, OnlyAnAsciiLocaleKeepsUtf8Characters) {
  EXPECT_TRUE(LocaleNamed("C").keys.keepsUtf8);
  EXPECT_TRUE(LocaleNamed("POSIX").keys.keepsUtf8);
  EXPECT_FALSE(LocaleNamed("xx_NOWHERE.ISO-8859-1").keys.keepsUtf8);
}

TEST(TerminalLocale, LeavesTheCLocaleInForce) {
  LocaleNamed("C.UTF-8");
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
}

}  // namespace
