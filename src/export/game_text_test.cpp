/*
 * Checks the conversion to UTF-8 on plain letters, accented letters, line drawing and control
 * bytes, then the trimming of names. The expected texts are spelled as UTF-8 bytes, so the result
 * does not hang on the source file's encoding.
 */
#include "export/game_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
  // A std::string, so that a case can hold zero bytes.
  std::string bytes;
  const char* utf8;
};

TEST(GameText, CodePage437BytesAsTheirCharacters) {
  const TextCase cases[] = {
      {"Vanta", "Vanta"},
      {"Ar\x82lia", "Ar\xC3\xA9lia"},                                            // é
      {"L\x94vmark", "L\xC3\xB6vmark"},                                          // ö
      {"\x80\x9A\xA5", "\xC3\x87\xC3\x9C\xC3\x91"},                              // Ç Ü Ñ
      {"\xE1\xE3\xEA", "\xC3\x9F\xCF\x80\xCE\xA9"},                              // ß π Ω
      {"\xB3\xC4\xDB", "\xE2\x94\x82\xE2\x94\x80\xE2\x96\x88"},                  // │ ─ █
      {"\xFF", "\xC2\xA0"},                                                      // the no-break space
      {std::string("\x01\x1F\x7F", 3), "\xE2\x98\xBA\xE2\x96\xBC\xE2\x8C\x82"},  // no control reaches a file
  };
  for (const TextCase& c : cases) EXPECT_EQ(GameTextUtf8(c.bytes), c.utf8) << c.utf8;
}

TEST(GameText, NamesLoseTheirFillerAtTheEndOnly) {
  // Blanks in front and inside stay. The case with zero bytes gives its length, 6, since the text
  // would otherwise stop after "Yl" and leave no filler to drop.
  const TextCase cases[] = {
      {"Vanta               ", "Vanta"},
      {"Deep Rim  Station   ", "Deep Rim  Station"},
      {std::string("Yl\0\0\0 ", 6), "Yl"},
      {std::string("   ", 3), ""},
      {"", ""},
      {"  Lead", "  Lead"},
      {"Twenty letters name!", "Twenty letters name!"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(GameNameUtf8(c.bytes), c.utf8) << c.utf8;
}

}  // namespace
