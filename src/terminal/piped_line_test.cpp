/*
 * Plays a caller of TakePipedBytes: it hands over input in chunks and compares the lines that come
 * out with the expected ones. `unread` outlives each line, so what follows an LF in a chunk goes
 * to the next line.
 */
#include "terminal/piped_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "case_name.h"

using namespace std::string_view_literals;

namespace {

struct PipeCase {
  const char* what;
  std::size_t maxChars;
  std::vector<std::string> chunks;
  std::vector<std::string_view> lines;  // the lines taken, in order, until the end of input
};

// The string with a NUL gives its length, 9, because without it the text would stop after "a".
const PipeCase kCases[] = {
    {"a line ends at LF", 80, {"abc\nde\n"}, {"abc"sv, "de"sv}},
    {"a CR before the LF is dropped", 80, {"abc\r\n"}, {"abc"sv}},
    {"an empty line is a line", 80, {"\n\n"}, {""sv, ""sv}},
    {"a last line without LF still counts", 80, {"ab\ncd"}, {"ab"sv, "cd"sv}},
    {"a line over several reads", 80, {"ab", "c", "d\ne"}, {"abcd"sv, "e"sv}},
    {"the limit cuts the line, not the next one", 3, {"abcdef\nxy\n"}, {"abc"sv, "xy"sv}},
    {"the limit holds across reads", 3, {"ab", "cd", "ef\ngh\n"}, {"abc"sv, "gh"sv}},
    {"NUL, control characters and DEL are dropped",
     80,
     {std::string("a\0b\tc\x1b\x7f"
                  "d\n",
                  9)},
     {"abcd"sv}},
    {"8-bit characters are kept", 80, {"\x81\xe1\n"}, {"\x81\xe1"sv}},
    {"limit 0 takes nothing but ends the line", 0, {"abc\nd\n"}, {""sv, ""sv}},
    {"no input at all gives no line", 80, {}, {}},
};

class PipedLines : public testing::TestWithParam<PipeCase> {};

// Takes lines as a console does: reads the next chunk while the line has not
// ended; a read past the last chunk is the end of input.
TEST_P(PipedLines, TakesEachLineAsATypedLineWouldKeepIt) {
  const PipeCase& c = GetParam();
  std::size_t nextChunk = 0;
  std::string unread;
  std::vector<std::string> taken;
  // For "ab\ncd" the first pass takes "ab" and leaves "cd"; the second takes "cd", finds no more
  // chunks and ends the input.
  for (bool inputEnded = false; !inputEnded;) {
    PipedLine line;
    line.maxChars = c.maxChars;
    while (!line.ended) {
      // Reads only when nothing is left over, so TakePipedBytes must use up what it gets or end
      // the line; otherwise this loop would not finish.
      if (unread.empty()) {
        if (nextChunk == c.chunks.size()) {
          inputEnded = true;
          break;
        }
        unread += c.chunks[nextChunk++];
      }
      TakePipedBytes(line, unread);
    }
    // After a final LF one more pass meets the end of input without a byte, and must not count as
    // an empty line.
    if (line.arrived) taken.push_back(line.text);
  }
  EXPECT_EQ(taken, std::vector<std::string>(c.lines.begin(), c.lines.end())) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, PipedLines, testing::ValuesIn(kCases), NameFromWhat());

}  // namespace
