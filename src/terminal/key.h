#pragma once
// One key press, as the console hands it out.

// A character, or a special key (arrow, function key, Home, ...) with the
// code a PC keyboard gives it after a zero character. A special key is one
// key, so no menu takes the letters of its escape sequence, or its code, as
// a choice.
struct Key {
  bool special = false;
  int code = 0;  // the character's byte, or the special key's code
  // A byte after the first of one character of several bytes (UTF-8 typed
  // in an ASCII locale): a typed line keeps it with the character before.
  bool continues = false;
  bool operator==(const Key &) const = default;
};

constexpr Key CharacterKey(int byte) { return {false, byte, false}; }
constexpr Key SpecialKey(int code) { return {true, code, false}; }
constexpr Key ContinuingByte(int byte) { return {false, byte, true}; }
