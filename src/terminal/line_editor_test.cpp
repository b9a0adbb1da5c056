#include "terminal/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "case_name.h"

using namespace std::string_view_literals;

namespace {

struct EditCase {
  const char* what;
  std::size_t maxChars;
  bool echo;
  std::string_view keys;  // as ReadKey gives them: a special key is 0 and its code
  std::string_view text;
  std::string_view screen;
};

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
  std::string screen;
  for (std::size_t i = 0; i < c.keys.size(); ++i) {
    Key key{false, static_cast<unsigned char>(c.keys[i])};
    if (key.code == 0) key = {true, static_cast<unsigned char>(c.keys[++i])};
    screen += EditLine(editor, key);
  }
  EXPECT_TRUE(editor.done) << c.what;
  EXPECT_EQ(editor.text, c.text) << c.what;
  EXPECT_EQ(screen, c.screen) << c.what;
}

INSTANTIATE_TEST_SUITE_P(LineEditor, LineEditing, testing::ValuesIn(kCases), NameFromWhat());

TEST(LineEditor, LineGoesOnUntilEnter) {
  LineEditor editor;
  editor.maxChars = 80;
  EditLine(editor, {false, 'a'});
  EditLine(editor, {true, 72});
  EXPECT_FALSE(editor.done);
  EXPECT_EQ(editor.text, "a");
}

}  // namespace
