#include "platform/posix/program/terminal_locale.h"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "terminal/cp437.h"

namespace {

// Characters of several bytes in the locales that have them take at most this many.
constexpr std::size_t kLongestCharacter = 4;
// A byte that follows the first of a character of several bytes in every
// such locale (Shift-JIS, EUC, Big5, GB18030).
constexpr char kTrailByte = static_cast<char>(0xA1);

// The locale name in force for LC_CTYPE, as POSIX orders the variables.
std::string LocaleNameOfEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// What the locale in force makes of `byte` (0x80..0xFF) at the start of a
// typed character.
TypedByte MeaningOf(unsigned char byte) {
  std::mbstate_t state{};
  wchar_t character = 0;
  char first = static_cast<char>(byte);
  std::size_t length = std::mbrtowc(&character, &first, 1, &state);
  if (length == 1) {
    // A C1 control of the locale (ISO 8859's 0x9B is U+009B) is one here too.
    if (character >= 0x80 && character < 0xA0) return {};
    return {TypedByte::Kind::Character, Cp437Byte(static_cast<char32_t>(character))};
  }
  if (length != static_cast<std::size_t>(-2)) return {};  // starts no character
  for (std::size_t bytes = 2; bytes <= kLongestCharacter; ++bytes) {
    length = std::mbrtowc(&character, &kTrailByte, 1, &state);
    if (length == 1) return {TypedByte::Kind::Lead, static_cast<unsigned char>(bytes)};
    if (length != static_cast<std::size_t>(-2)) break;
  }
  return {};
}

// Whether `bytes`, in a locale whose typed bytes are `keys`, hold a control.
bool HoldsControl(const std::string& bytes, const KeyCharset& keys) {
  return std::ranges::any_of(bytes, [&](char c) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
    return bytes.size() == 1 && byte >= 0x80 && byte < 0xA0 &&
           keys.upperHalf[byte - 0x80].kind == TypedByte::Kind::Control;
  });
}

// `glyph` in the encoding `converter` leads to; "?" where it has none.
std::string Converted(iconv_t converter, char32_t glyph, const KeyCharset& keys) {
  std::string utf8 = Utf8Of(glyph);
  char out[16];
  char* in = utf8.data();
  std::size_t inLeft = utf8.size();
  char* outPointer = out;
  std::size_t outLeft = sizeof out;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &in, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
    return "?";
  // Back to the initial shift state, for the encodings that have them.
  if (iconv(converter, nullptr, nullptr, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) return "?";
  std::string shown(out, static_cast<std::size_t>(outPointer - out));
  return shown.empty() || HoldsControl(shown, keys) ? "?" : shown;
}

// A locale that is neither UTF-8 nor ASCII: its typed bytes from mbrtowc,
// the program's text through iconv; bytes as they stand where the system
// cannot convert to it.
TerminalLocale OtherLocale(const char* codeset) {
  TerminalLocale locale;
  iconv_t converter = iconv_open(codeset, "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return {ByteCharset(), ByteTerminalText()};
  for (std::size_t i = 0; i < locale.keys.upperHalf.size(); ++i)
    locale.keys.upperHalf[i] = MeaningOf(static_cast<unsigned char>(0x80 + i));
  locale.text.typedIsCp437 = true;
  for (std::size_t byte = 0; byte < locale.text.shown.size(); ++byte)
    locale.text.shown[byte] = Converted(converter, Cp437Glyph(static_cast<unsigned char>(byte)), locale.keys);
  iconv_close(converter);
  return locale;
}

TerminalLocale LocaleInForce() {
  const char* codeset = nl_langinfo(CODESET);
  if (std::strcmp(codeset, "UTF-8") == 0) return {Utf8Charset(), Utf8TerminalText()};
  if (std::strcmp(codeset, "ANSI_X3.4-1968") == 0) return {AsciiCharset(), ByteTerminalText()};
  return OtherLocale(codeset);
}

}  // namespace

TerminalLocale LoadTerminalLocale() {
  // A name that says UTF-8 is UTF-8 whether the locale is installed or not
  // (below): loading it would tell nothing more, and costs a dozen system
  // calls and its 350 KB table at every start (docs/performance.md).
  if (LocaleNameIsUtf8(LocaleNameOfEnvironment())) return {Utf8Charset(), Utf8TerminalText()};
  TerminalLocale locale;
  if (std::setlocale(LC_CTYPE, "") != nullptr) {
    locale = LocaleInForce();
  } else if (LocaleNameIsUtf8(LocaleNameOfEnvironment())) {
    // Not installed, as in many containers: the name is what there is to go by.
    locale = {Utf8Charset(), Utf8TerminalText()};
  } else {
    locale = {ByteCharset(), ByteTerminalText()};
  }
  std::setlocale(LC_CTYPE, "C");
  return locale;
}
