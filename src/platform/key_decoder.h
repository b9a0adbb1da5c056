#pragma once
// Turns the bytes a terminal sends into keys. libtermkey does the decoding: it
// knows the escape sequences of the terminal's terminfo entry and the common
// ones, modified keys, and when a lone Escape is a key of its own.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/key.h"

struct TermKey;

// Where the bytes handed to libtermkey so far end (see PushKeyBytes).
struct CsiScan {
  bool afterEscape = false;  // the last byte was ESC
  bool inCsi = false;        // inside a CSI sequence: after ESC [ or a 0x9B that starts a key
  int parameters = 0;        // CSI parameters before the current one (";" seen)
  int parameterDigits = 0;   // digits of the current CSI parameter
  bool firstParameterPresent = false;
  int firstParameter = 0;    // the value of the first CSI parameter
  int continuationsDue = 0;  // UTF-8 continuation bytes still due
  int mouseBytesDue = 0;     // bytes of an X10 mouse report still due
};

struct KeyDecoder {
  TermKey* termkey = nullptr;
  bool utf8 = false;  // the terminal sends UTF-8; characters become code page 437 bytes
  CsiScan scan;
};

KeyDecoder OpenKeyDecoder(const char* term, bool utf8);
void CloseKeyDecoder(KeyDecoder& decoder);

// Hands bytes to the decoder; returns how many it took (its buffer is bounded).
// Inside CSI sequences only digits, ";" and the final byte reach libtermkey,
// at most eight digits a parameter and eight parameters, and "~" and "u"
// sequences without the parameters libtermkey reads become unknown ones: no
// key sends other sequences, and libtermkey 0.22 reads outside its tables or
// its parameters on them (ESC [ $ A, ESC [ = P, ESC [ u, ESC [ 27 ~, a number
// that overflows).
std::size_t PushKeyBytes(KeyDecoder& decoder, std::string_view bytes);

enum class KeyStatus { Key, Incomplete, Empty };

// Takes the next key. Incomplete: the bytes so far may begin a longer sequence
// (a lone Escape, say); wait KeyWaitMilliseconds for more, then call again with
// `force` to take them as they stand.
KeyStatus TakeKey(KeyDecoder& decoder, bool force, Key& key);

int KeyWaitMilliseconds(const KeyDecoder& decoder);

// Every key in `bytes`, the input pausing after them.
std::vector<Key> DecodeKeys(std::string_view bytes, const char* term, bool utf8);
