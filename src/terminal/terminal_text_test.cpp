#include "terminal/terminal_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace std::string_view_literals;

namespace {

TEST(TerminalText, GameTextOnAUtf8TerminalHoldsNoControl) {
  const TerminalText utf8 = Utf8TerminalText();
  // A planet name that would turn mouse reporting and keypad mode on.
  EXPECT_EQ(ShowGameText(utf8, "\x1b[?1000h\x1b=\r\n"sv), "\u2190[?1000h\u2190=\r\n");
  EXPECT_EQ(ShowGameText(utf8, "\x01\x02\x03\x07\x08\x7f"sv), "\u263a\u263b\u2665\u2022\u25d8\u2302");
  // Only the CR LF at the end is the line's end; 0x00 is a blank cell, as on a PC.
  EXPECT_EQ(ShowGameText(utf8, "a\r\nb\0\r\n"sv), "a\u266a\u25d9b \r\n");
  EXPECT_EQ(ShowGameText(utf8, "Caf\x82 \x9b\x9a"sv), "Caf\u00e9 \u00a2\u00dc");
}

TEST(TerminalText, GameTextOnAnUnknownTerminalIsPrintableAscii) {
  const TerminalText bytes = ByteTerminalText();
  EXPECT_EQ(ShowGameText(bytes,
                         "Caf\x82 \x1b[?1000h\x9b"
                         "A\0\r\n"sv),
            "Caf? ?[?1000h?A \r\n");
}

TEST(TerminalText, ProgramTextKeepsItsControlsAndShowsTypedCharacters) {
  EXPECT_EQ(ShowProgramText(Utf8TerminalText(),
                            "r\x82"
                            "b\b \b\r\n"sv),
            "r\u00e9b\b \b\r\n");
  // Where typed lines hold the bytes typed, they are shown as typed.
  EXPECT_EQ(ShowProgramText(ByteTerminalText(), "caf\xe9\r\n"sv), "caf\xe9\r\n");
}

TEST(TerminalText, LocaleNamesThatSayUtf8) {
  for (std::string_view name : {"en_US.UTF-8", "de_DE.utf8", "C.UTF-8", "fr_FR.Utf-8", "sr_RS.UTF-8@latin"})
    EXPECT_TRUE(LocaleNameIsUtf8(name)) << name;
  for (std::string_view name :
       {"", "C", "POSIX", "en_US", "en_US.ISO-8859-1", "UTF-8", "ja_JP.eucJP", "xx.UTF-16"})
    EXPECT_FALSE(LocaleNameIsUtf8(name)) << name;
}

}  // namespace
