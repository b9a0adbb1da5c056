/*
 * Runs terminal byte strings through the decoder and compares the keys that come out with expected
 * lists. A table covers a UTF-8 xterm through DecodeKeys, which opens, feeds, drains and closes a
 * decoder itself; further tests vary the terminal name and the 8-bit mode. One test drives
 * PushKeyBytes and TakeKey by hand, because DecodeKeys forces what is held once its input ends and
 * so hides the wait after an Escape.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "case_name.h"

using namespace std::string_view_literals;

// GoogleTest finds this by argument-dependent lookup, so it stands in the global namespace with
// Key; in the unnamed one below it would not be found.
void PrintTo(const Key& key, std::ostream* out) {
  *out << (key.special ? "special " : "char ") << key.code;
}

namespace {

Key Char(int byte) { return {false, byte}; }
Key Special(int code) { return {true, code}; }

struct DecodeCase {
  const char* what;
  // The sv literals carry their length, so the NUL case holds one byte; a view built from a plain
  // char pointer would be empty.
  std::string_view bytes;
  std::vector<Key> keys;
};

// Function keys count from a base for their modifier: Ctrl-F5 is 94 + 5 - 1 = 98, Alt-F12 is 139 +
// 12 - 11 = 140. Special(0) is a key without a code, which still counts as one key.
const DecodeCase kXtermCases[] = {
    {"letters and digits", "aB1"sv, {Char('a'), Char('B'), Char('1')}},
    {"Enter is CR", "\r"sv, {Char('\r')}},
    {"Ctrl-J is LF", "\n"sv, {Char('\n')}},
    {"DEL", "\x7f"sv, {Char(0x7F)}},
    {"Ctrl-H", "\x08"sv, {Char(0x08)}},
    {"Ctrl-U", "\x15"sv, {Char(0x15)}},
    {"Tab", "\t"sv, {Char('\t')}},
    {"NUL is no plain key", "\0"sv, {Special(3)}},
    {"cursor up, normal mode", "\x1b[A"sv, {Special(72)}},
    {"cursor down, normal mode", "\x1b[B"sv, {Special(80)}},
    {"cursor right and left", "\x1b[C\x1b[D"sv, {Special(77), Special(75)}},
    {"cursor up, application mode", "\x1bOA"sv, {Special(72)}},
    {"cursor down, application mode", "\x1bOB"sv, {Special(80)}},
    {"Ctrl-Up", "\x1b[1;5A"sv, {Special(141)}},
    {"Alt-Left", "\x1b[1;3D"sv, {Special(155)}},
    {"Shift-Down is Down", "\x1b[1;2B"sv, {Special(80)}},
    {"Ctrl-Right", "\x1b[1;5C"sv, {Special(116)}},
    {"Home and End, CSI", "\x1b[H\x1b[F"sv, {Special(71), Special(79)}},
    {"Home and End, SS3", "\x1bOH\x1bOF"sv, {Special(71), Special(79)}},
    {"Home and End, tilde", "\x1b[1~\x1b[4~"sv, {Special(71), Special(79)}},
    {"Insert and Delete", "\x1b[2~\x1b[3~"sv, {Special(82), Special(83)}},
    {"Page Up and Page Down", "\x1b[5~\x1b[6~"sv, {Special(73), Special(81)}},
    {"Ctrl-Delete", "\x1b[3;5~"sv, {Special(147)}},
    {"F1 and F4", "\x1bOP\x1bOS"sv, {Special(59), Special(62)}},
    {"F5, F10, F11, F12", "\x1b[15~\x1b[21~\x1b[23~\x1b[24~"sv,
     {Special(63), Special(68), Special(133), Special(134)}},
    {"Shift-F1", "\x1b[1;2P"sv, {Special(84)}},
    {"Ctrl-F5", "\x1b[15;5~"sv, {Special(98)}},
    {"Alt-F12", "\x1b[24;3~"sv, {Special(140)}},
    {"Shift-Tab", "\x1b[Z"sv, {Special(15)}},
    {"an unknown sequence is one key", "\x1b[99x"sv, {Special(0)}},
    {"lone Escape", "\x1b"sv, {Char(0x1B)}},
    {"Escape and a letter is Alt with the letter", "\x1bx"sv, {Special(0)}},
    {"keys around an arrow", "1\x1b[A2"sv, {Char('1'), Special(72), Char('2')}},
    {"two arrows choose no player 10 or 11", "\x1b[A\x1b[B"sv, {Special(72), Special(80)}},
    {"keypad digit, application mode", "\x1bOq"sv, {Char('1')}},
    {"keypad Enter, application mode", "\x1bOM"sv, {Char('\r')}},
    {"UTF-8 character of code page 437", "\xc3\xa9\xe2\x94\x80"sv, {Char(0x82), Char(0xC4)}},
    {"UTF-8 character outside code page 437", "\xe2\x82\xac"sv, {Special(0)}},
};

class XtermKeys : public testing::TestWithParam<DecodeCase> {};

// Whole lists are compared, so a sequence that falls apart into several keys fails just as a wrong
// code does.
TEST_P(XtermKeys, DecodeAsOneKeyEach) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(DecodeKeys(c.bytes, "xterm-256color", true), c.keys) << c.what;
}

INSTANTIATE_TEST_SUITE_P(KeyDecoder, XtermKeys, testing::ValuesIn(kXtermCases), NameFromWhat());

// With two modifiers, Alt outranks Ctrl and Ctrl outranks Shift: F37 is in group (37 - 1) / 12 =
// 3, Ctrl-Shift, as key 1, giving 94; F62 is in group 5, Alt-Shift, as key 2, giving 105.
TEST(KeyDecoder, ReadsTheKeysOfTheTerminfoEntry) {
  // The Linux console's F1 and F2 are in its terminfo entry only.
  EXPECT_EQ(DecodeKeys("\x1b[[A\x1b[[B"sv, "linux", true), (std::vector<Key>{Special(59), Special(60)}));
  EXPECT_EQ(DecodeKeys("\x1b[1~\x1b[4~"sv, "screen", true), (std::vector<Key>{Special(71), Special(79)}));
  // xterm's Ctrl-Shift-F1 and Alt-Shift-F2 are its F37 and F62.
  EXPECT_EQ(DecodeKeys("\x1b[1;6P\x1b[1;4Q"sv, "xterm-256color", true),
            (std::vector<Key>{Special(94), Special(105)}));
}

TEST(KeyDecoder, DecodesCommonSequencesWithoutTerminfoEntry) {
  for (const char* term : {"", "no-such-terminal"})
    EXPECT_EQ(DecodeKeys("\x1b[Ax"sv, term, true), (std::vector<Key>{Special(72), Char('x')})) << term;
}

// Without UTF-8 a high byte is the character code itself, with no code page conversion; in UTF-8
// mode 0xE9 would start a three-byte character.
TEST(KeyDecoder, TakesBytesAsCharactersOnAnEightBitTerminal) {
  EXPECT_EQ(DecodeKeys("\xe9\xfc"sv, "xterm", false), (std::vector<Key>{Char(0xE9), Char(0xFC)}));
}

TEST(KeyDecoder, WaitsBeforeTakingEscapeAlone) {
  KeyDecoder decoder = OpenKeyDecoder("xterm-256color", true);
  Key key;
  PushKeyBytes(decoder, "\x1b"sv);
  EXPECT_EQ(TakeKey(decoder, false, key), KeyStatus::Incomplete);
  EXPECT_GT(KeyWaitMilliseconds(decoder), 0);
  // The rest of the sequence arrives within the wait: one key.
  PushKeyBytes(decoder, "[A"sv);
  // The unforced call left the ESC in the buffer, so these two bytes complete it.
  ASSERT_EQ(TakeKey(decoder, false, key), KeyStatus::Key);
  EXPECT_EQ(key, Special(72));
  EXPECT_EQ(TakeKey(decoder, false, key), KeyStatus::Empty);
  // Nothing arrives: forced, Escape is a key of its own.
  PushKeyBytes(decoder, "\x1b"sv);
  EXPECT_EQ(TakeKey(decoder, false, key), KeyStatus::Incomplete);
  ASSERT_EQ(TakeKey(decoder, true, key), KeyStatus::Key);
  EXPECT_EQ(key, Char(0x1B));
  CloseKeyDecoder(decoder);
}

// 1600 bytes must give 800 keys. A push takes only what fits, so DecodeKeys resumes at the first
// byte not taken, even inside a sequence; a lost or repeated byte would upset the count or the
// last keys.
TEST(KeyDecoder, DecodesMoreBytesThanItsBufferHolds) {
  std::string bytes;
  for (int i = 0; i < 400; ++i) bytes += "\x1b[Aq";
  std::vector<Key> keys = DecodeKeys(bytes, "xterm-256color", true);
  ASSERT_EQ(keys.size(), 800u);
  EXPECT_EQ(keys[798], Special(72));
  EXPECT_EQ(keys[799], Char('q'));
}

}  // namespace
