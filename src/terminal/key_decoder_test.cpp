/*
 * Checks the key decoder by feeding it terminal bytes and comparing the keys that come out, in
 * order. Most checks are tables of cases, each table run by its own parameterised test against one
 * set of key strings and one charset, through DecodeKeys, which ends with a pause. Several tables
 * are run a second time through KeysOfPieces, which cuts the same bytes into separate reads and
 * must give the same keys. The remaining tests drive a KeyDecoder by hand with PushKeyBytes and
 * TakeKey, because the Incomplete and Empty answers, the wait and the amount of held input do not
 * show in a finished list of keys.
 */
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "case_name.h"

using namespace std::string_view_literals;

// GoogleTest finds this by argument-dependent lookup when it prints the keys of a failed
// comparison, so it has to stay in Key's own namespace, the global one; inside the unnamed
// namespace below it would not be found.
void PrintTo(const Key& key, std::ostream* out) { *out << (key.special ? "special " : "char ") << key.code; }

namespace {

Key Char(int byte) { return CharacterKey(byte); }
Key Special(int code) { return SpecialKey(code); }

// Some of xterm's key strings, as its terminfo entry gives them.
const std::vector<KeyString> kXtermStrings = {
    {"kcuu1", "\x1bOA"}, {"kcud1", "\x1bOB"},   {"kcuf1", "\x1bOC"},   {"kcub1", "\x1bOD"},
    {"khome", "\x1bOH"}, {"kend", "\x1bOF"},    {"kent", "\x1bOM"},    {"kf1", "\x1bOP"},
    {"kf5", "\x1b[15~"}, {"kf37", "\x1b[1;6P"}, {"kf62", "\x1b[1;4Q"}, {"kcbt", "\x1b[Z"},
    {"kbs", "\x7f"},     {"kmous", "\x1b[<"},   {"kdch1", "\x1b[3~"},
};

// The Linux console's: its F1 to F5 and Shift-Tab follow no ECMA-48 shape.
const std::vector<KeyString> kLinuxStrings = {
    {"kf1", "\x1b[[A"},   {"kf2", "\x1b[[B"},  {"kf5", "\x1b[[E"}, {"kcbt", "\x1b\t"},
    {"khome", "\x1b[1~"}, {"kend", "\x1b[4~"}, {"kspd", "\x1a"},
};

// One row of a table: the input and the complete list of keys it must give. A key too many fails
// as surely as a missing one, which is how the rows show that no byte of a sequence leaks out as a
// character.
struct DecodeCase {
  const char* what;
  // The rows use sv literals because they carry their length: "\0"sv is one byte, where a view
  // made from a plain C string would stop at the NUL and be empty. The views point at literals, so
  // they stay valid for the whole run.
  std::string_view bytes;
  std::vector<Key> keys;
};

// A modifier parameter is 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl: in ESC [ 1 ; 5 A, 5 is 1 +
// 4, so Ctrl-Up. Shift gives way to Ctrl or Alt: F1 with 6 (1 + 1 + 4) is 94, the code of Ctrl-F1,
// and F2 with 4 (1 + 1 + 2) is 105, that of Alt-F2. Literals such as "\x9b" "A" are split because
// a hex escape takes all the hex digits after it, and A is one.
const DecodeCase kXtermCases[] = {
    {"letters and digits", "aB1"sv, {Char('a'), Char('B'), Char('1')}},
    {"Enter is CR", "\r"sv, {Char('\r')}},
    {"Ctrl-J is LF", "\n"sv, {Char('\n')}},
    {"DEL", "\x7f"sv, {Char(0x7F)}},
    {"Ctrl-H", "\x08"sv, {Char(0x08)}},
    {"Ctrl-U", "\x15"sv, {Char(0x15)}},
    {"Ctrl-L", "\x0c"sv, {Char(0x0C)}},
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
    {"F5, F10, F11, F12",
     "\x1b[15~\x1b[21~\x1b[23~\x1b[24~"sv,
     {Special(63), Special(68), Special(133), Special(134)}},
    {"Shift-F1", "\x1b[1;2P"sv, {Special(84)}},
    {"Ctrl-F5", "\x1b[15;5~"sv, {Special(98)}},
    {"Alt-F12", "\x1b[24;3~"sv, {Special(140)}},
    {"Ctrl-Shift-F1 and Alt-Shift-F2, named F37 and F62",
     "\x1b[1;6P\x1b[1;4Q"sv,
     {Special(94), Special(105)}},
    {"Shift-Tab", "\x1b[Z"sv, {Special(15)}},
    {"8-bit CSI",
     "\x9b"
     "A"sv,
     {Special(72)}},
    {"8-bit SS3",
     "\x8f"
     "P"sv,
     {Special(59)}},
    {"Escape before an arrow is Alt with it", "\x1b\x1b[A"sv, {Special(152)}},
    {"a run of Escapes before an arrow is Alt with it", "\x1b\x1b\x1b\x1b[A"sv, {Special(152)}},
    {"a character with modifiers, CSI u", "\x1b[97;5u\x1b[49u"sv, {Char(0x01), Char('1')}},
    {"a character with modifiers, xterm's CSI 27 ~", "\x1b[27;5;97~"sv, {Char(0x01)}},
    {"an unknown sequence is one key", "\x1b[99x"sv, {Special(0)}},
    {"an unknown SS3 is one key", "\x1bOz"sv, {Special(0)}},
    {"a private marker makes no key", "\x1b[?1A"sv, {Special(0)}},
    {"an intermediate byte makes no key", "\x1b[1$A"sv, {Special(0)}},
    {"digits after an intermediate byte are no keys", "\x1b[1$23A"sv, {Special(0)}},
    {"SS3 with parameters is one key", "\x1bO5A"sv, {Special(0)}},
    {"an X10 mouse report is one key", "\x1b[M !1x"sv, {Special(0), Char('x')}},
    {"an SGR mouse report is one key", "\x1b[<0;12;5Mx"sv, {Special(0), Char('x')}},
    {"control bytes inside a sequence are dropped", "\x1b[1;\r5A"sv, {Special(141)}},
    {"an Escape cuts a sequence short", "\x1b[12\x1b[B"sv, {Special(0), Special(80)}},
    {"an unfinished sequence is one key", "\x1b[1;5"sv, {Special(0)}},
    {"an unfinished SS3 is one key", "\x1bO"sv, {Special(0)}},
    {"lone Escape", "\x1b"sv, {Char(0x1B)}},
    {"Escape and a letter is Alt with the letter", "\x1bx"sv, {Special(0)}},
    {"keys around an arrow", "1\x1b[A2"sv, {Char('1'), Special(72), Char('2')}},
    {"two arrows choose no player 10 or 11", "\x1b[A\x1b[B"sv, {Special(72), Special(80)}},
    {"keypad digit, application mode", "\x1bOq"sv, {Char('1')}},
    {"keypad Enter, application mode", "\x1bOM"sv, {Char('\r')}},
    {"UTF-8 character of code page 437", "\xc3\xa9\xe2\x94\x80"sv, {Char(0x82), Char(0xC4)}},
    {"UTF-8 character outside code page 437", "\xe2\x82\xac"sv, {Special(0)}},
    {"a byte that starts no UTF-8 character", "\x80x"sv, {Special(0), Char('x')}},
    {"a UTF-8 character cut short", "\xe2\x94x"sv, {Special(0), Char('x')}},
    {"an overlong UTF-8 letter is no letter", "\xc1\x81"sv, {Special(0)}},
};

// Each table has a fixture of its own, since an instantiation feeds its values to all the tests of
// the fixture it names; with a shared one, a table would also run against the wrong strings or
// charset.
class XtermKeys : public testing::TestWithParam<DecodeCase> {};

TEST_P(XtermKeys, DecodeAsOneKeyEach) {
  const DecodeCase& c = GetParam();
  // DecodeKeys counts the input as pausing after the last byte, so rows that stop in mid-sequence,
  // such as ESC [ 1 ; 5, still come out as a key instead of waiting for more.
  EXPECT_EQ(DecodeKeys(c.bytes, kXtermStrings, Utf8Charset()), c.keys) << c.what;
}

INSTANTIATE_TEST_SUITE_P(KeyDecoder, XtermKeys, testing::ValuesIn(kXtermCases), NameFromWhat());

// Strings a terminal sends that are no keys: skipped whole, whatever they hold.
const DecodeCase kCommandStringCases[] = {
    {"OSC ended by BEL",
     "\x1b]0;title 1\x07"
     "2"sv,
     {Char('2')}},
    {"OSC ended by ST", "\x1b]11;rgb:00/00/00\x1b\\2"sv, {Char('2')}},
    {"DCS", "\x1bP1$r0m\x1b\\2"sv, {Char('2')}},
    {"DCS does not end at BEL",
     "\x1bPq\x07"
     "1\x1b\\2"sv,
     {Char('2')}},
    {"APC, PM and SOS", "\x1b_a1\x1b\\\x1b^b1\x1b\\\x1bXc1\x1b\\2"sv, {Char('2')}},
    {"an Escape ends a string and starts a key", "\x1b]0;1\x1b[A"sv, {Special(72)}},
    {"8-bit OSC",
     "\x9d"
     "0;1\x07"
     "2"sv,
     {Char('2')}},
    {"Alt before a string",
     "\x1b\x1b]0;1\x07"
     "2"sv,
     {Char('2')}},
    {"an unfinished string is nothing", "\x1b]0;123"sv, {}},
    {"an OSC of 252 bytes before CSI u",
     "\x1b]"
     "0123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789"
     "012345678901234567890123456789012345678901\x1b[u"sv,
     {Special(0)}},
};

class CommandStrings : public testing::TestWithParam<DecodeCase> {};

// The digits in these rows are markers. A 1 inside a string would turn up as a key if skipping
// stopped too soon, and the 2 behind the terminator would be lost if it went on too long. The last
// row ends its string with the ESC of a CSI u that has no parameter: it must be key 0, not a
// character made from the digits skipped before it.
TEST_P(CommandStrings, AreNoKeys) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(DecodeKeys(c.bytes, kXtermStrings, Utf8Charset()), c.keys) << c.what;
}

INSTANTIATE_TEST_SUITE_P(KeyDecoder, CommandStrings, testing::ValuesIn(kCommandStringCases), NameFromWhat());

TEST(KeyDecoder, EightBitTerminalEndsStringsAtC1StringTerminator) {
  EXPECT_EQ(DecodeKeys("\x90q\x9c"
                       "1"sv,
                       {}, ByteCharset()),
            (std::vector<Key>{Char('1')}));
  // On a UTF-8 terminal 0x9C is part of a character (U+015C is C5 9C).
  EXPECT_EQ(DecodeKeys("\x1b]0;\xc5\x9c"
                       "1\x1b\\2"sv,
                       {}, Utf8Charset()),
            (std::vector<Key>{Char('2')}));
}

// Pins that there is a bound without pinning its value. At most 999 of the 5000 x's may come out
// as keys, so at least 4001 must have been skipped, and the last key being an x shows that
// ordinary decoding has resumed.
TEST(KeyDecoder, EndsAStringWithoutTerminatorAtItsBound) {
  std::string bytes = "\x1b]" + std::string(5000, 'x');
  std::vector<Key> keys = DecodeKeys(bytes, {}, Utf8Charset());
  // Has to stop the test when it fails, because back() on an empty vector is undefined.
  ASSERT_FALSE(keys.empty());
  EXPECT_LT(keys.size(), 1000u);
  EXPECT_EQ(keys.back(), Char('x'));
}

TEST(KeyDecoder, ReadsTheTerminalsOwnKeyStringsFirst) {
  EXPECT_EQ(DecodeKeys("\x1b[[A\x1b[[B\x1b[[E"sv, kLinuxStrings, Utf8Charset()),
            (std::vector<Key>{Special(59), Special(60), Special(63)}));
  // ESC Tab also has the shape of Alt with Tab. It is Shift-Tab here because the entry's own
  // strings are tried before that reading.
  EXPECT_EQ(DecodeKeys("\x1b\t"sv, kLinuxStrings, Utf8Charset()), (std::vector<Key>{Special(15)}));
  // The first ESC is not part of the key string; it adds Alt to the F1 that the rest matches,
  // turning 59 into 104.
  EXPECT_EQ(DecodeKeys("\x1b\x1b[[A"sv, kLinuxStrings, Utf8Charset()),
            (std::vector<Key>{Special(104)}));  // Alt-F1
  // Without the entry (TERM names another terminal) the console's F1 is
  // still one unknown key: its A picks nothing. Only a letter belongs to it.
  EXPECT_EQ(DecodeKeys("\x1b[[A\x1b[[E\x9b[B"sv, {}, Utf8Charset()),
            (std::vector<Key>{Special(0), Special(0), Special(0)}));
  EXPECT_EQ(DecodeKeys("\x1b[[1"sv, {}, Utf8Charset()), (std::vector<Key>{Special(0), Char('1')}));
  // A key string of one control byte renames a character: the byte stays a character.
  EXPECT_EQ(DecodeKeys("\x1a"sv, kLinuxStrings, Utf8Charset()), (std::vector<Key>{Char(0x1A)}));
}

TEST(KeyDecoder, DecodesCommonSequencesWithoutTerminfoEntry) {
  EXPECT_EQ(DecodeKeys("\x1b[Ax\x1bOP"sv, {}, Utf8Charset()),
            (std::vector<Key>{Special(72), Char('x'), Special(59)}));
  // Keypad Enter is Enter only where the entry says so.
  EXPECT_EQ(DecodeKeys("\x1bOM"sv, {}, Utf8Charset()), (std::vector<Key>{Special(0)}));
}

// 0xE9 and 0xFC are characters of their own byte, while 0x85 lies in 0x80..0x9F, which ByteCharset
// treats as C1 controls. As it opens no sequence, it is one key 0 and not the character 0x85.
TEST(KeyDecoder, TakesBytesAsCharactersOnAnEightBitTerminal) {
  EXPECT_EQ(DecodeKeys("\xe9\xfc\x85"sv, {}, ByteCharset()),
            (std::vector<Key>{Char(0xE9), Char(0xFC), Special(0)}));
}

// An ASCII locale on a terminal that sends UTF-8: a character's bytes are
// kept, the first a key and the rest continuing it.
const DecodeCase kAsciiCases[] = {
    {"a letter of two bytes", "r\xc3\xa9x"sv, {Char('r'), Char(0xC3), ContinuingByte(0xA9), Char('x')}},
    {"a further byte that is a C1 control's",
     "\xc5\x9b"
     "A"sv,
     {Char(0xC5), ContinuingByte(0x9B), Char('A')}},
    {"a character of three bytes",
     "\xe2\x82\xac"sv,
     {Char(0xE2), ContinuingByte(0x82), ContinuingByte(0xAC)}},
    {"a lead byte without its rest", "\xc3x"sv, {Char(0xC3), Char('x')}},
    {"an overlong form is bytes as they stand", "\xc1\x81"sv, {Char(0xC1), Special(0)}},
    {"a C1 control as UTF-8",
     "\xc2\x9b"
     "A"sv,
     {Special(72)}},
    {"8-bit CSI",
     "\x9b"
     "A"sv,
     {Special(72)}},
    {"Alt with a letter of two bytes",
     "\x1b\xc3\xa9"
     "1"sv,
     {Special(0), Char('1')}},
};

class AsciiLocale : public testing::TestWithParam<DecodeCase> {};

// What counts is whether the bytes are valid UTF-8. C3 A9 is, so both bytes are kept as one key
// and its continuation. C1 81 is overlong, so each byte falls back to upperHalf: 0xC1 is a
// character, 0x81 a C1 control and so key 0. C2 9B is valid but encodes the control U+009B, so it
// acts as CSI instead of being kept.
TEST_P(AsciiLocale, KeepsTheBytesOfUtf8Characters) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(DecodeKeys(c.bytes, kXtermStrings, AsciiCharset()), c.keys) << c.what;
}

INSTANTIATE_TEST_SUITE_P(KeyDecoder, AsciiLocale, testing::ValuesIn(kAsciiCases), NameFromWhat());

TEST(KeyDecoder, WaitsBeforeTakingEscapeAlone) {
  // Driven by hand because DecodeKeys pauses at the end of its input and would never show the
  // Incomplete state.
  KeyDecoder decoder = OpenKeyDecoder(kXtermStrings, Utf8Charset());
  Key key;
  PushKeyBytes(decoder, "\x1b"sv);
  EXPECT_EQ(TakeKey(decoder, 0, key), KeyStatus::Incomplete);
  // The rest of the sequence arrives within the wait: one key.
  PushKeyBytes(decoder, "[A"sv);
  // ASSERT and not EXPECT: the key is worth comparing only after KeyStatus::Key, otherwise it may
  // hold nothing or an earlier result.
  ASSERT_EQ(TakeKey(decoder, 0, key), KeyStatus::Key);
  EXPECT_EQ(key, Special(72));
  // The Escape that was held back went into the arrow and must not come out again as a key of its
  // own.
  EXPECT_EQ(TakeKey(decoder, 0, key), KeyStatus::Empty);
  // Nothing arrives: forced, Escape is a key of its own.
  PushKeyBytes(decoder, "\x1b"sv);
  EXPECT_EQ(TakeKey(decoder, 0, key), KeyStatus::Incomplete);
  ASSERT_EQ(TakeKey(decoder, kKeyWaitMilliseconds, key), KeyStatus::Key);
  EXPECT_EQ(key, Char(0x1B));
}

// ESC P opens a DCS string, so a user who types it would have later input skipped if the string
// could last beyond a pause.
TEST(KeyDecoder, APauseEndsAStringAndTheKeysAfterItCount) {
  KeyDecoder decoder = OpenKeyDecoder(kXtermStrings, Utf8Charset());
  Key key;
  PushKeyBytes(decoder, "\x1bP"sv);  // Alt-Shift-P, say
  EXPECT_EQ(TakeKey(decoder, 0, key), KeyStatus::Incomplete);
  // Empty and not Key: the pause drops the unfinished string without making a key of it.
  EXPECT_EQ(TakeKey(decoder, kKeyWaitMilliseconds, key), KeyStatus::Empty);
  // This byte is a key only if the pause also ended the skipping; a decoder still inside the
  // string would swallow it.
  PushKeyBytes(decoder, "1"sv);
  ASSERT_EQ(TakeKey(decoder, 0, key), KeyStatus::Key);
  EXPECT_EQ(key, Char('1'));
}

TEST(KeyDecoder, HoldsNoUnfinishedInputWithoutBound) {
  KeyDecoder decoder = OpenKeyDecoder(kXtermStrings, Utf8Charset());
  Key key;
  // Three inputs that never finish: a control sequence with endless parameters, a command string
  // without a terminator, and a run of Escapes, each of which could still be the Alt of a key to
  // come.
  const std::string floods[] = {"\x1b[" + std::string(100000, '1'), "\x1b]" + std::string(100000, 'x'),
                                std::string(100000, '\x1b')};
  for (const std::string& flood : floods) {
    for (std::size_t i = 0; i < flood.size(); i += 256) {
      PushKeyBytes(decoder, std::string_view(flood).substr(i, 256));
      // Takes keys until the answer is Incomplete or Empty, so what is left is what the decoder
      // really has to hold.
      while (TakeKey(decoder, 0, key) == KeyStatus::Key) {
      }
      // Bytes already used up may still lie at the front of pending, so taken is subtracted. The
      // limit allows 4096 held bytes plus one piece of 256, that is 4352, against a flood of
      // 100000.
      EXPECT_LE(decoder.pending.size() - decoder.taken, 4096u + 256u);
    }
    // The same decoder is used for all the floods, so a pause ends each one before the next
    // begins.
    while (TakeKey(decoder, kKeyWaitMilliseconds, key) == KeyStatus::Key) {
    }
  }
  // A long sequence is still one key when its final byte comes.
  PushKeyBytes(decoder, "\x1b[" + std::string(1000, '1') + "A2");
  // A short ESC [ 1 A would be cursor up, but a sequence too long to keep has lost its parameters
  // and gives key 0. Its final A must be used up with it, leaving the 2 as the next key.
  ASSERT_EQ(TakeKey(decoder, 0, key), KeyStatus::Key);
  EXPECT_EQ(key, Special(0));
  ASSERT_EQ(TakeKey(decoder, 0, key), KeyStatus::Key);
  EXPECT_EQ(key, Char('2'));
}

// The repeated unit is 4 bytes and the pieces are 3, so the cuts move by one position from unit to
// unit and fall at each place inside it in turn: after A, after [, after ESC and before ESC.
TEST(KeyDecoder, DecodesKeysInAnyChunks) {
  std::string bytes;
  for (int i = 0; i < 400; ++i) bytes += "\x1b[Aq";
  std::vector<Key> whole = DecodeKeys(bytes, kXtermStrings, Utf8Charset());
  // Checks the size before the indexing below: 400 units of two keys each, arrows at even
  // positions and q at odd ones.
  ASSERT_EQ(whole.size(), 800u);
  EXPECT_EQ(whole[798], Special(72));
  EXPECT_EQ(whole[799], Char('q'));
  // Fed in pieces of 3 bytes, without pauses: the same keys.
  KeyDecoder decoder = OpenKeyDecoder(kXtermStrings, Utf8Charset());
  std::vector<Key> chunked;
  Key key;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    PushKeyBytes(decoder, std::string_view(bytes).substr(i, 3));
    while (TakeKey(decoder, 0, key) == KeyStatus::Key) chunked.push_back(key);
  }
  // No final pause is needed, since the input ends in q, which completes a key by itself.
  EXPECT_EQ(chunked, whole);
}

}  // namespace

namespace {

// Feeds `pieces` one after the other without a pause, then pauses: the keys.
std::vector<Key> KeysOfPieces(const std::vector<std::string_view>& pieces,
                              const std::vector<KeyString>& strings, const KeyCharset& charset) {
  // Returns what DecodeKeys should give for the joined pieces. The waited time is 0 between
  // pieces, so an unfinished sequence is held for the next one; only the last loop passes the full
  // wait and forces out what remains.
  KeyDecoder decoder = OpenKeyDecoder(strings, charset);
  std::vector<Key> keys;
  Key key;
  for (std::string_view piece : pieces) {
    // Keys are taken after each piece and not once at the end, so the decoder has to decide with
    // just the bytes read so far. Pushing all of them first would hide a key that is taken too
    // early.
    PushKeyBytes(decoder, piece);
    while (TakeKey(decoder, 0, key) == KeyStatus::Key) keys.push_back(key);
  }
  while (TakeKey(decoder, kKeyWaitMilliseconds, key) == KeyStatus::Key) keys.push_back(key);
  return keys;
}

// Key strings that begin other key strings, as some entries have them:
// att4426's Shift-Tab is ESC O and its F1 ESC O P; att4418's Enter is ESC [,
// which begins its other keys; a Page Up whose string with CR after it is F7.
const std::vector<KeyString> kPrefixStrings = {
    {"kcbt", "\x1bO"},  {"kf1", "\x1bOP"}, {"kent", "\x1b["},
    {"kf2", "\x1b[0q"}, {"kpp", "\x1bV"},  {"kf7", "\x1bV\r"},
};

// In ESC O x the x rules out ESC O P, so the shorter string ESC O is taken as 15 and x stays a key
// of its own. In the last row ESC V CR is 65, while the second ESC V, with nothing after it,
// becomes 73 once the pause shows that no CR follows.
const DecodeCase kLongestCases[] = {
    {"the longer of two strings", "\x1bOP"sv, {Special(59)}},
    {"the shorter one before a pause", "\x1bO"sv, {Special(15)}},
    {"the shorter one before other bytes", "\x1bOx"sv, {Special(15), Char('x')}},
    {"a string that begins the others", "\x1b[0q\x1b["sv, {Special(60), Char('\r')}},
    {"a string ending in CR", "\x1bV\r\x1bV"sv, {Special(65), Special(73)}},
};

class LongestKeyString : public testing::TestWithParam<DecodeCase> {};

TEST_P(LongestKeyString, Wins) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(DecodeKeys(c.bytes, kPrefixStrings, Utf8Charset()), c.keys) << c.what;
  // However the reads cut the bytes.
  std::vector<std::string_view> bytes;
  // One byte per read is the hardest cut for a longest match: after ESC [ the Enter string is
  // already complete, yet it must be held because 0 q may follow.
  for (std::size_t i = 0; i < c.bytes.size(); ++i) bytes.push_back(c.bytes.substr(i, 1));
  EXPECT_EQ(KeysOfPieces(bytes, kPrefixStrings, Utf8Charset()), c.keys) << c.what;
}

INSTANTIATE_TEST_SUITE_P(KeyDecoder, LongestKeyString, testing::ValuesIn(kLongestCases), NameFromWhat());

// Key strings of entries whose keys the decoder has no name for, or that
// begin with a control other than ESC: each is taken whole.
const std::vector<KeyString> kOddStrings = {
    {"ktbc", "\x1b 1"},
    {"kf0",
     "\x1b"
     "010"},
    {"kind", "\x1b#2"},
    {"kf1", "\x01@\r"},
    {"kf2",
     "\x01"
     "A\r"},
    {"kcud1", "~\x0b"},
    {"kmous", "\x1b[M"},
};

// Strings for unnamed keys give a single 0, so the digits of ESC 0 1 0 do not come out as
// characters. A first byte that begins a key string is held until the next one settles it: 0x01
// then 1 is Ctrl-A and a 1. The mouse's string ESC [ M does not end its key on a match; the three
// report bytes after it (space, ! and 1) belong to it, and only x is left.
const DecodeCase kOddCases[] = {
    {"clear-all-tabs does nothing", "\x1b 1"sv, {Special(0)}},
    {"F0 does nothing",
     "\x1b"
     "010"sv,
     {Special(0)}},
    {"scroll-forward does nothing", "\x1b#2"sv, {Special(0)}},
    {"a function key led by Ctrl-A",
     "\x01@\r\x01"
     "A\r"sv,
     {Special(59), Special(60)}},
    {"Ctrl-A alone",
     "\x01"
     "1"sv,
     {Char(0x01), Char('1')}},
    {"a key led by a printable character", "~\x0b~"sv, {Special(80), Char('~')}},
    {"Alt with a key led by Ctrl-A", "\x1b\x01@\r"sv, {Special(104)}},
    {"the mouse's string begins a report", "\x1b[M !1x"sv, {Special(0), Char('x')}},
};

class OddKeyString : public testing::TestWithParam<DecodeCase> {};

TEST_P(OddKeyString, IsTakenWhole) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(DecodeKeys(c.bytes, kOddStrings, Utf8Charset()), c.keys) << c.what;
  std::vector<std::string_view> bytes;
  for (std::size_t i = 0; i < c.bytes.size(); ++i) bytes.push_back(c.bytes.substr(i, 1));
  // Here the strings that start with a character or Ctrl-A matter most: ~ arrives alone and must
  // wait for a possible 0x0B instead of being handed out at once.
  EXPECT_EQ(KeysOfPieces(bytes, kOddStrings, Utf8Charset()), c.keys) << c.what;
}

INSTANTIATE_TEST_SUITE_P(KeyDecoder, OddKeyString, testing::ValuesIn(kOddCases), NameFromWhat());

// ESC O is a whole key string and also the start of ESC O P, so a match alone does not release it.
// One millisecond short of the limit it is still held; at the limit itself it is taken.
TEST(KeyDecoder, WaitsForALongerKeyStringUntilThePauseRunsOut) {
  KeyDecoder decoder = OpenKeyDecoder(kPrefixStrings, Utf8Charset());
  Key key;
  PushKeyBytes(decoder, "\x1bO"sv);
  EXPECT_EQ(TakeKey(decoder, kKeyWaitMilliseconds - 1, key), KeyStatus::Incomplete);
  ASSERT_EQ(TakeKey(decoder, kKeyWaitMilliseconds, key), KeyStatus::Key);
  EXPECT_EQ(key, Special(15));
}

TEST(KeyDecoder, TheWaitEndsAtFiftyMilliseconds) {
  // The calls below use the plain numbers 49 and 50, so a changed constant fails here first.
  EXPECT_EQ(kKeyWaitMilliseconds, 50);
  // With the terminal's key strings and without any (TERM=dumb): a lone
  // Escape, and an arrow whose bytes arrive apart, the rest within the wait.
  for (const std::vector<KeyString>& strings : {kXtermStrings, std::vector<KeyString>{}}) {
    KeyDecoder decoder = OpenKeyDecoder(strings, Utf8Charset());
    Key key;
    PushKeyBytes(decoder, "\x1b"sv);
    EXPECT_EQ(TakeKey(decoder, 0, key), KeyStatus::Incomplete);
    EXPECT_EQ(TakeKey(decoder, 49, key), KeyStatus::Incomplete);
    // Incomplete takes nothing away: the ESC pushed before is still pending, and these two bytes
    // complete it to cursor up.
    PushKeyBytes(decoder, "[A"sv);
    ASSERT_EQ(TakeKey(decoder, 0, key), KeyStatus::Key);
    EXPECT_EQ(key, Special(72));
    PushKeyBytes(decoder, "\x1b"sv);
    EXPECT_EQ(TakeKey(decoder, 49, key), KeyStatus::Incomplete);
    ASSERT_EQ(TakeKey(decoder, 50, key), KeyStatus::Key);
    EXPECT_EQ(key, Char(0x1B));
  }
}

// If ESC ESC counted as a key string, the result would depend on the reads: the pair arriving
// alone could be taken as F1, while all the bytes together would match the longer string as F2.
TEST(KeyDecoder, AnEscapeEscapeKeyStringLeavesTheKeysAsTheReadsComeIndependent) {
  // Only hostile entries have such a string; it is no key.
  const std::vector<KeyString> strings = {{"kf1", "\x1b\x1b"}, {"kf2", "\x1b\x1b\x1b[A"}};
  // Both strings are passed over: the leading Escapes together mean one Alt, and Alt with cursor
  // up is 152.
  const std::vector<Key> altUp = {Special(152)};
  EXPECT_EQ(DecodeKeys("\x1b\x1b\x1b[A"sv, strings, Utf8Charset()), altUp);
  EXPECT_EQ(KeysOfPieces({"\x1b\x1b"sv, "\x1b[A"sv}, strings, Utf8Charset()), altUp);
  EXPECT_EQ(KeysOfPieces({"\x1b"sv, "\x1b\x1b"sv, "[A"sv}, strings, Utf8Charset()), altUp);
}

// C1 controls sent as UTF-8 on a UTF-8 terminal.
const DecodeCase kUtf8C1Cases[] = {
    {"CSI",
     "\xc2\x9b"
     "A"sv,
     {Special(72)}},
    {"SS3",
     "\xc2\x8f"
     "P"sv,
     {Special(59)}},
    {"CSI with parameters",
     "\xc2\x9b"
     "1;5A"sv,
     {Special(141)}},
    {"OSC ended by BEL",
     "\xc2\x9d"
     "0;1\x07"
     "2"sv,
     {Char('2')}},
    {"DCS ended by ST",
     "\xc2\x90"
     "1$r\xc2\x9c"
     "2"sv,
     {Char('2')}},
    {"another C1 control is one key",
     "\xc2\x85"
     "1"sv,
     {Special(0), Char('1')}},
    {"a letter of two bytes stays one", "\xc3\xa9"sv, {Char(0x82)}},
};

class Utf8C1Controls : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8C1Controls, AreWhatTheirBytesAre) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(DecodeKeys(c.bytes, {}, Utf8Charset()), c.keys) << c.what;
  // The cut falls after 0xC2, which might begin an ordinary character, so the decoder has to wait
  // for the second byte before it knows that C2 9B is CSI or C2 9C ends a string.
  EXPECT_EQ(KeysOfPieces({c.bytes.substr(0, 1), c.bytes.substr(1)}, {}, Utf8Charset()), c.keys) << c.what;
}

INSTANTIATE_TEST_SUITE_P(KeyDecoder, Utf8C1Controls, testing::ValuesIn(kUtf8C1Cases), NameFromWhat());

// Locales whose characters use bytes 0x80..0x9F, as the platform learns them.
KeyCharset Cp437Locale() {
  // utf8 stays false, so upperHalf decides. With all 128 entries set to Character, no byte is left
  // as a C1 control: 0x9B is entry 27 and gives the character 0x9B, not CSI.
  KeyCharset charset;
  for (std::size_t i = 0; i < charset.upperHalf.size(); ++i)
    charset.upperHalf[i] = {TypedByte::Kind::Character, static_cast<unsigned char>(0x80 + i)};
  return charset;
}

KeyCharset Latin1Locale() {
  KeyCharset charset;                                                   // 0x80..0x9F stay C1 controls
  // The index is the byte less 0x80, and the value is the byte the key gets, which may differ from
  // the one received: 0xE9 comes out as 0x82.
  charset.upperHalf[0xE9 - 0x80] = {TypedByte::Kind::Character, 0x82};  // é
  charset.upperHalf[0xFC - 0x80] = {TypedByte::Kind::Character, 0x81};  // ü
  // The value 0 still marks a character, so the byte is used up as one key, but as special key 0.
  charset.upperHalf[0xC3 - 0x80] = {TypedByte::Kind::Character, 0};     // Ã, which code page 437 lacks
  return charset;
}

KeyCharset ShiftJisLocale() {
  // Entries outside the two lead ranges, 0xA0..0xDF among them, keep the default Control. That
  // does not disturb a second byte such as 0xA0, which is taken with its lead byte and not looked
  // up by itself.
  KeyCharset charset;
  for (std::size_t byte = 0x81; byte <= 0x9F; ++byte)
    charset.upperHalf[byte - 0x80] = {TypedByte::Kind::Lead, 2};
  for (std::size_t byte = 0xE0; byte <= 0xFC; ++byte)
    charset.upperHalf[byte - 0x80] = {TypedByte::Kind::Lead, 2};
  return charset;
}

struct LocaleCase {
  const char* what;
  // A function and not a finished charset, so a row just names its locale and the test builds the
  // table when it runs.
  KeyCharset (*charset)();
  std::string_view bytes;
  std::vector<Key> keys;
};

// A lead byte takes the next byte with it, whatever that would mean alone: in 0x83 A 1 the A is
// the second half, and in 0x9B 0x9B A the second 0x9B is no CSI, so A stays a character. ESC is
// the exception: after 0x82 it is not taken as a second byte, so the lead byte alone is key 0 and
// the arrow behind it survives.
const LocaleCase kLocaleCases[] = {
    {"code page 437: letters of 0x80..0x9F",
     Cp437Locale,
     "r\x82port\x81"
     "1"sv,
     {Char('r'), Char(0x82), Char('p'), Char('o'), Char('r'), Char('t'), Char(0x81), Char('1')}},
    {"code page 437: 0x9B is a letter, no CSI",
     Cp437Locale,
     "\x9b"
     "A"sv,
     {Char(0x9B), Char('A')}},
    {"code page 437: 0x8F is a letter, no SS3",
     Cp437Locale,
     "\x8f"
     "P"sv,
     {Char(0x8F), Char('P')}},
    {"code page 437: 0x90 starts no string",
     Cp437Locale,
     "\x90"
     "1"sv,
     {Char(0x90), Char('1')}},
    {"code page 437: ESC sequences still keys", Cp437Locale, "\x1b[A"sv, {Special(72)}},
    {"Latin-1: letters as code page 437", Latin1Locale, "\xe9\xfc"sv, {Char(0x82), Char(0x81)}},
    {"Latin-1: a letter code page 437 lacks",
     Latin1Locale,
     "\xc3"
     "1"sv,
     {Special(0), Char('1')}},
    {"Latin-1: 0x9B is CSI",
     Latin1Locale,
     "\x9b"
     "A"sv,
     {Special(72)}},
    {"Shift-JIS: a character of two bytes is one key",
     ShiftJisLocale,
     "\x82\xa0"
     "1"sv,
     {Special(0), Char('1')}},
    {"Shift-JIS: its second byte may be a letter",
     ShiftJisLocale,
     "\x83"
     "A1"sv,
     {Special(0), Char('1')}},
    {"Shift-JIS: 0x9B leads a character",
     ShiftJisLocale,
     "\x9b\x9b"
     "A"sv,
     {Special(0), Char('A')}},
    {"Shift-JIS: a lead byte before ESC", ShiftJisLocale, "\x82\x1b[A"sv, {Special(0), Special(72)}},
    {"Shift-JIS: a lead byte at a pause", ShiftJisLocale, "\x82"sv, {Special(0)}},
};

class LocaleCharacters : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleCharacters, AreDecodedByTheLocale) {
  const LocaleCase& c = GetParam();
  EXPECT_EQ(DecodeKeys(c.bytes, kXtermStrings, c.charset()), c.keys) << c.what;
  std::vector<std::string_view> bytes;
  for (std::size_t i = 0; i < c.bytes.size(); ++i) bytes.push_back(c.bytes.substr(i, 1));
  // Read byte by byte, a lead byte arrives without its second half and has to be held; in the last
  // row nothing follows, and the closing pause turns it into key 0.
  EXPECT_EQ(KeysOfPieces(bytes, kXtermStrings, c.charset()), c.keys) << c.what;
}

INSTANTIATE_TEST_SUITE_P(KeyDecoder, LocaleCharacters, testing::ValuesIn(kLocaleCases), NameFromWhat());

}  // namespace
