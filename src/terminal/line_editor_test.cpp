/*
 * Feeds whole key sequences to EditLine and checks three results: `done`, the kept text and
 * everything sent to the screen. Two tables drive it, one written as byte strings, the other as
 * Key lists for characters of several bytes. Each case starts from a fresh LineEditor, so no state
 * passes from one to the next. The last test covers a line that Enter has not ended, which the
 * tables cannot hold because their tests expect `done`.
 */
#include "terminal/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "case_name.h"

using namespace std::string_view_literals;

namespace {

struct EditCase {
  const char* what;
  std::size_t maxChars;
  bool echo;
  // Must hold a CR or LF, or the check of `done` fails.
  std::string_view keys;  // as ReadKey gives them: a special key is 0 and its code
  std::string_view text;
  std::string_view screen;
};

// Some strings are written in two pieces because a hex escape takes in every hex digit after it:
// "\x15" and "d" in one literal would read as \x15d. On the screen side each erased character is
// one "\b \b", so "ab", two Backspaces and "x" give "ab\b \b\b \bx".
const EditCase kCases[] = {
    {"Enter (CR) ends the line", 80, true, "abc\r"sv, "abc"sv, "abc\r\n"sv},
    {"LF ends the line", 80, true, "ab\n"sv, "ab"sv, "ab\r\n"sv},
    {"empty line", 80, true, "\r"sv, ""sv, "\r\n"sv},
    {"DEL removes the last character", 80, true, "abc\x7f\r"sv, "ab"sv, "abc\b \b\r\n"sv},
    {"Backspace removes the last character", 80, true, "ab\x08\x08x\r"sv, "x"sv, "ab\b \b\b \bx\r\n"sv},
    {"Backspace on an empty line does nothing", 80, true, "\x7f\x08x\r"sv, "x"sv, "x\r\n"sv},
    {"Ctrl-U erases the line", 80, true,
     "abc\x15"
     "d\r"sv,
     "d"sv, "abc\b \b\b \b\b \bd\r\n"sv},
    {"Ctrl-U on an empty line", 80, true, "\x15\r"sv, ""sv, "\r\n"sv},
    {"no character past the limit", 3, true, "abcde\r"sv, "abc"sv, "abc\r\n"sv},
    {"room again after a Backspace at the limit", 3, true,
     "abcd\x7f"
     "ef\r"sv,
     "abe"sv, "abc\b \be\r\n"sv},
    {"limit 0 takes nothing", 0, true, "abc\r"sv, ""sv, "\r\n"sv},
    {"control keys, Escape and special keys do nothing", 80, true, "a\x1b\t\x02\0Hb\0\x4b\r"sv, "ab"sv,
     "ab\r\n"sv},
    {"8-bit characters are kept and shown", 80, true, "\x81\xe1\r"sv, "\x81\xe1"sv, "\x81\xe1\r\n"sv},
    {"keys after Enter are not taken", 80, true, "a\rb"sv, "a"sv, "a\r\n"sv},
    {"password: only the line end is shown", 30, false, "star2\r"sv, "star2"sv, "\r\n"sv},
    {"password: editing shows nothing", 30, false,
     "ab\x7f"
     "c\x15xy\r"sv,
     "xy"sv, "\r\n"sv},
    {"password: limit", 4, false, "star2\r"sv, "star"sv, "\r\n"sv},
};

class LineEditing : public testing::TestWithParam<EditCase> {};

TEST_P(LineEditing, KeepsAndShowsTheLine) {
  const EditCase& c = GetParam();
  LineEditor editor;
  editor.maxChars = c.maxChars;
  editor.echo = c.echo;
  // Gathers the output for keys after Enter too, so the "b" of "a\rb" would turn up here if it
  // were taken.
  std::string screen;
  for (std::size_t i = 0; i < c.keys.size(); ++i) {
    Key key{false, static_cast<unsigned char>(c.keys[i])};
    // A zero byte uses up the byte after it: \0H becomes one special key with code 0x48, not the
    // letter H. A row must not end in a lone \0, since the index would then run past the view.
    if (key.code == 0) key = {true, static_cast<unsigned char>(c.keys[++i])};
    screen += EditLine(editor, key);
  }
  EXPECT_TRUE(editor.done) << c.what;
  EXPECT_EQ(editor.text, c.text) << c.what;
  EXPECT_EQ(screen, c.screen) << c.what;
}

// gtest needs a distinct name for each parameter, so no two rows may end up with the same one.
INSTANTIATE_TEST_SUITE_P(LineEditor, LineEditing, testing::ValuesIn(kCases), NameFromWhat());

// Characters of several bytes, as the decoder hands out UTF-8 typed in an
// ASCII locale: the first byte a key, the others continuing it.
struct CharacterCase {
  const char* what;
  std::size_t maxChars;
  bool echo;
  // Keys instead of a byte string, because whether a byte continues a character is a mark on the
  // key and cannot be told from a plain string.
  std::vector<Key> keys;
  std::string_view text;
  std::string_view screen;
};

constexpr Key C(int byte) { return CharacterKey(byte); }
constexpr Key More(int byte) { return ContinuingByte(byte); }

// In the limit case C3 A9 is the first character, E2 82 AC the second and "a" the third, so "b" is
// refused although the line holds six bytes.
const CharacterCase kCharacterCases[] = {
    {"its bytes are kept",
     80,
     true,
     {C('r'), C(0xC3), More(0xA9), C('\r')},
     "r\xc3\xa9"sv,
     "r\xc3\xa9\r\n"sv},
    {"Backspace removes all its bytes",
     80,
     true,
     {C('r'), C(0xC3), More(0xA9), C(0x7F), C('x'), C('\r')},
     "rx"sv,
     "r\xc3\xa9\b \bx\r\n"sv},
    {"a character of four bytes is one",
     80,
     true,
     {C(0xF0), More(0x9F), More(0x98), More(0x80), C(0x08), C('\r')},
     ""sv,
     "\xf0\x9f\x98\x80\b \b\r\n"sv},
    {"Ctrl-U erases characters, not bytes",
     80,
     true,
     {C(0xC3), More(0xA9), C('a'), C(0x15), C('\r')},
     ""sv,
     "\xc3\xa9"
     "a\b \b\b \b\r\n"sv},
    {"the limit counts characters",
     3,
     true,
     {C(0xC3), More(0xA9), C(0xE2), More(0x82), More(0xAC), C('a'), C('b'), C('\r')},
     "\xc3\xa9\xe2\x82\xac"
     "a"sv,
     "\xc3\xa9\xe2\x82\xac"
     "a\r\n"sv},
    {"a character past the limit is dropped whole",
     1,
     true,
     {C('a'), C(0xC3), More(0xA9), C('\r')},
     "a"sv,
     "a\r\n"sv},
    {"a further byte with no character before is dropped",
     80,
     true,
     {More(0xA9), C(0x01), More(0xA9), C('\r')},
     ""sv,
     "\r\n"sv},
    {"password: nothing shown", 30, false, {C(0xC3), More(0xA9), C(0x7F), C('a'), C('\r')}, "a"sv, "\r\n"sv},
};

class CharactersOfSeveralBytes : public testing::TestWithParam<CharacterCase> {};

TEST_P(CharactersOfSeveralBytes, AreEditedAsOne) {
  const CharacterCase& c = GetParam();
  LineEditor editor;
  editor.maxChars = c.maxChars;
  editor.echo = c.echo;
  std::string screen;
  for (const Key& key : c.keys) screen += EditLine(editor, key);
  EXPECT_TRUE(editor.done) << c.what;
  EXPECT_EQ(editor.text, c.text) << c.what;
  EXPECT_EQ(screen, c.screen) << c.what;
}

INSTANTIATE_TEST_SUITE_P(LineEditor, CharactersOfSeveralBytes, testing::ValuesIn(kCharacterCases),
                         NameFromWhat());

TEST(LineEditor, LineGoesOnUntilEnter) {
  LineEditor editor;
  editor.maxChars = 80;
  EditLine(editor, {false, 'a'});
  // 72 is also the code of "H", so if the special mark went unheeded the text would be "aH".
  EditLine(editor, {true, 72});
  EXPECT_FALSE(editor.done);
  EXPECT_EQ(editor.text, "a");
}

}  // namespace
