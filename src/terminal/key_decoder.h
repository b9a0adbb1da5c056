#pragma once
// Turns the bytes a terminal sends into keys. The shapes are ECMA-48's:
// control sequences (CSI: ESC [ or 0x9B, then parameter, intermediate and
// final bytes) and SS3 (ESC O or 0x8F, then one byte) are keys; the command
// strings (OSC, DCS, APC, PM, SOS) are skipped to their terminator and are
// never keys; ESC before a key is Alt with it; the rest are characters, UTF-8
// or the locale's. The terminal's own key strings (every key of its terminfo
// entry, read by the platform: terminal_keys.h) are matched first, the
// longest that matches, so keys outside those shapes (the Linux console's F1
// is ESC [ [ A) work too, and a key the decoder has no name for is one key
// that does nothing. A lone Escape is told from the start of a longer
// sequence by a short wait.
//
// Pure byte grammar without a system call: the console feeds it what it reads.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/key.h"

// One of the terminal's key strings: its terminfo capability ("kcuu1",
// "kf1", ...) and the bytes the terminal sends for the key.
struct KeyString {
  std::string capability;
  std::string bytes;
};

// What a byte 0x80..0xFF that starts a typed character means in a locale
// other than UTF-8 (which the decoder reads itself); the platform learns it
// from the locale once at start.
struct TypedByte {
  enum class Kind : unsigned char {
    Control,    // a C1 control (0x9B is CSI, ...), or a byte that starts no character
    Character,  // a character of one byte
    Lead,       // the first byte of a character of `value` bytes
  } kind = Kind::Control;
  unsigned char value = 0;  // Character: its key's byte (0: no character the program's text holds)
};

// How the terminal's locale encodes typed characters.
struct KeyCharset {
  bool utf8 = false;                       // UTF-8: characters become code page 437 bytes
  std::array<TypedByte, 128> upperHalf{};  // not UTF-8: bytes 0x80..0xFF
  // An ASCII locale, whose terminal may well send UTF-8: a valid UTF-8
  // character is one character whose bytes are kept (the first a key, the
  // rest ContinuingByte keys); other bytes are what upperHalf says.
  bool keepsUtf8 = false;
};

// UTF-8.
KeyCharset Utf8Charset();
// 8-bit bytes as they stand: 0x80..0x9F C1 controls, 0xA0..0xFF characters
// of their own byte (a terminal whose locale says nothing).
KeyCharset ByteCharset();
// An ASCII locale (C, POSIX): ByteCharset, and UTF-8 characters kept whole.
KeyCharset AsciiCharset();

struct KeyDecoder {
  KeyCharset charset;
  std::vector<KeyString> keyStrings;  // the terminal's that the decoder takes whole
  std::string pending;                // bytes received and not yet taken as keys
  std::size_t taken = 0;              // the bytes at the start of `pending` already used up
  // A command string, or a control sequence too long to keep, whose bytes are
  // skipped as they arrive.
  enum class Skip { Nothing, String, ControlSequence } skip = Skip::Nothing;
  bool stringEndsAtBell = false;  // the string being skipped is an OSC
  std::size_t skipped = 0;        // bytes of the string skipped so far
  std::size_t continuing = 0;     // bytes of a kept UTF-8 character still to hand out
};

// `keyStrings`: the terminal's (empty without a terminfo entry).
KeyDecoder OpenKeyDecoder(const std::vector<KeyString>& keyStrings, const KeyCharset& charset);

// Hands the decoder bytes the terminal sent; it keeps them until taken.
void PushKeyBytes(KeyDecoder& decoder, std::string_view bytes);

enum class KeyStatus { Key, Incomplete, Empty };

// How long a pause ends an unfinished sequence: much longer than the gap
// between the bytes of one key, much shorter than between two key presses.
constexpr int kKeyWaitMilliseconds = 50;

// Takes the next key; `waited`: the milliseconds since the last bytes
// arrived. Incomplete: the bytes so far may begin a longer sequence (a lone
// Escape, say, or a key string that a longer one begins); call again when
// more bytes come or kKeyWaitMilliseconds have passed, and the bytes are
// taken as they stand: the longest key string they complete, an unfinished
// sequence one special key 0, an unfinished command string nothing. Empty:
// every byte is used up.
KeyStatus TakeKey(KeyDecoder& decoder, int waitedMilliseconds, Key& key);

// Every key in `bytes`, the input pausing after them.
std::vector<Key> DecodeKeys(std::string_view bytes, const std::vector<KeyString>& keyStrings,
                            const KeyCharset& charset);
