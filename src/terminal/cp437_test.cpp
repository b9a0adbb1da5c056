/*
 * Checks the byte-to-character mapping in both directions, the pictures shown for control bytes,
 * and the UTF-8 encoder. A table of samples pins chosen pairs to literal values. The round trip
 * over all 256 bytes then proves that no two bytes share a character, so the reverse lookup is
 * unambiguous.
 */
#include "terminal/cp437.h"

#include <gtest/gtest.h>

namespace {

struct CharacterCase {
  unsigned char byte;
  char32_t character;
};

// Spot checks across the upper half: letters, currency, box drawing, Greek, symbols.
const CharacterCase kCharacters[] = {
    {0x80, U'\u00C7'}, {0x81, U'\u00FC'}, {0x82, U'\u00E9'}, {0x8F, U'\u00C5'}, {0x90, U'\u00C9'},
    {0x9B, U'\u00A2'}, {0x9E, U'\u20A7'}, {0x9F, U'\u0192'}, {0xA8, U'\u00BF'}, {0xA9, U'\u2310'},
    {0xB0, U'\u2591'}, {0xB3, U'\u2502'}, {0xC4, U'\u2500'}, {0xC9, U'\u2554'}, {0xCE, U'\u256C'},
    {0xDB, U'\u2588'}, {0xDF, U'\u2580'}, {0xE0, U'\u03B1'}, {0xE1, U'\u00DF'}, {0xE3, U'\u03C0'},
    {0xE6, U'\u00B5'}, {0xEC, U'\u221E'}, {0xF8, U'\u00B0'}, {0xFD, U'\u00B2'}, {0xFE, U'\u25A0'},
    {0xFF, U'\u00A0'}, {'A', U'A'},       {0x7E, U'~'},
};

TEST(Cp437, ShowsBytesAsTheirCharacters) {
  for (const CharacterCase& c : kCharacters) {
    // The int conversion makes a failure print the byte's number instead of a raw character.
    EXPECT_EQ(Cp437Character(c.byte), c.character) << int{c.byte};
    EXPECT_EQ(Cp437Byte(c.character), c.byte) << int{c.byte};
  }
}

TEST(Cp437, EveryByteHasACharacterOfItsOwn) {
  // An unsigned char counter would wrap from 255 to 0 and never end the loop.
  for (int byte = 0; byte < 256; ++byte)
    EXPECT_EQ(Cp437Byte(Cp437Character(static_cast<unsigned char>(byte))), byte) << byte;
}

TEST(Cp437, CharactersOutsideThePageHaveNoByte) {
  EXPECT_EQ(Cp437Byte(U'\u20AC'), 0);  // euro sign
  EXPECT_EQ(Cp437Byte(U'\u00E3'), 0);  // a with tilde
}

TEST(Cp437, ControlBytesShowTheirPictures) {
  EXPECT_EQ(Cp437Glyph(0x01), U'\u263A');
  EXPECT_EQ(Cp437Glyph(0x1B), U'\u2190');
  EXPECT_EQ(Cp437Glyph(0x0D), U'\u266A');
  EXPECT_EQ(Cp437Glyph(0x1F), U'\u25BC');
  EXPECT_EQ(Cp437Glyph(0x7F), U'\u2302');
  EXPECT_EQ(Cp437Glyph(0x00), U' ');
  EXPECT_EQ(Cp437Glyph(0x82), U'\u00E9');
  EXPECT_EQ(Cp437Glyph('A'), U'A');
}

TEST(Cp437, EncodesCharactersAsUtf8) {
  EXPECT_EQ(Utf8Of(U'A'), "A");
  // 0xFC splits into 00011 and 111100, giving C3 and BC.
  EXPECT_EQ(Utf8Of(U'\u00FC'), "\xc3\xbc");
  EXPECT_EQ(Utf8Of(U'\u2500'), "\xe2\x94\x80");
}

}  // namespace
