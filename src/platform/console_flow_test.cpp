// The console flow both systems share, linked with scripted system reads in
// place of a terminal or a Windows console; it runs on each system's build.
#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/console_system.h"
#include "platform/io_result.h"
#include "platform/standard_output.h"

namespace {

struct ScriptedSystem {
  bool typed = false;
  std::deque<Key> typedKeys;           // ReadTypedKey takes from the front
  std::deque<std::string> pipedReads;  // each ReadPipedBytes gives the next one
  std::string screen;                  // what ConsoleWriteBytes wrote
  int screenError = 0;                 // when not 0, console writes fail with it
  std::string standardError;
  bool lineOpen = false;
  bool holding = false;  // ConsoleHold: writes collect in `held`
  std::string held;
  std::vector<std::string> screenAtTypedRead;  // `screen` at each ReadTypedKey
};

ScriptedSystem scripted;

struct ProgramEnded {
  int status;
};

class ConsoleFlowTest : public testing::Test {
 protected:
  void SetUp() override {
    scripted = {};
    TakeIoResult();
  }
};

// The status the program ended with while `run` ran; -1 when it did not end.
template <typename Run>
int EndStatus(Run run) {
  try {
    run();
  } catch (const ProgramEnded& ended) {
    return ended.status;
  }
  return -1;
}

std::deque<Key> TypedKeys(std::string_view characters) {
  std::deque<Key> keys;
  for (char c : characters) keys.push_back(CharacterKey(static_cast<unsigned char>(c)));
  return keys;
}

TEST_F(ConsoleFlowTest, PipedBytesAreKeysAcrossReadsUntilTheEnd) {
  scripted.pipedReads = {"ab", "c"};
  EXPECT_EQ(ReadKey(), CharacterKey('a'));
  EXPECT_EQ(ReadKey(), CharacterKey('b'));
  EXPECT_EQ(ReadKey(), CharacterKey('c'));
  EXPECT_EQ(EndStatus([] { ReadKey(); }), 1);
  EXPECT_EQ(scripted.screen, "end of input\r\n");
}

// Text the console held back (a menu, a page) is out before a key is taken,
// typed or piped, even one the flow has from an earlier read.
TEST_F(ConsoleFlowTest, HeldTextIsWrittenBeforeAnyKeyIsTaken) {
  scripted.typed = true;
  scripted.typedKeys = TypedKeys("x");
  ConsoleHold();
  ConsoleWriteBytes("menu :");
  EXPECT_EQ(ReadKey(), CharacterKey('x'));
  ASSERT_EQ(scripted.screenAtTypedRead.size(), 1U);
  EXPECT_EQ(scripted.screenAtTypedRead[0], "menu :");

  scripted = {};
  scripted.pipedReads = {"ab\n"};
  const char* prompts[] = {"first", "second", "Name:"};
  for (const char* prompt : prompts) {
    ConsoleHold();
    ConsoleWriteBytes(prompt);
    if (std::string_view(prompt) == "Name:")
      EXPECT_EQ(ReadLine(10), "");
    else
      ReadKey();
    EXPECT_EQ(scripted.held, "") << prompt;
  }
  EXPECT_EQ(scripted.screen, "firstsecondName:\r\n");
}

TEST_F(ConsoleFlowTest, TheReportLineFollowsTheHeldText) {
  ConsoleHold();
  ConsoleWriteBytes("page\r\n");
  EXPECT_EQ(EndStatus([] { EndOfInput(); }), 1);
  EXPECT_EQ(scripted.screen, "page\r\nend of input\r\n");
}

TEST_F(ConsoleFlowTest, PipedLinesAreEchoedAndTheirRestStaysForTheNextRead) {
  scripted.pipedReads = {"rep", "ort.txt\r\nyz"};
  EXPECT_EQ(ReadLine(5), "repor");
  EXPECT_EQ(scripted.screen, "repor\r\n");
  EXPECT_EQ(ReadKey(), CharacterKey('y'));
  EXPECT_EQ(ReadPassword(8), "z");              // a last line without LF still counts
  EXPECT_EQ(scripted.screen, "repor\r\n\r\n");  // nothing of a password is shown
}

TEST_F(ConsoleFlowTest, PipedInputThatEndsBeforeALineEndsTheProgram) {
  scripted.lineOpen = true;  // after a prompt
  EXPECT_EQ(EndStatus([] { ReadLine(12); }), 1);
  EXPECT_EQ(scripted.screen, "\r\nend of input\r\n");
}

TEST_F(ConsoleFlowTest, TypedLinesAreEditedFromTheSystemsKeys) {
  scripted.typed = true;
  scripted.typedKeys = TypedKeys(
      "ab\x08"
      "cd\r");
  scripted.pipedReads = {"never read"};
  EXPECT_EQ(ReadLine(2), "ac");  // d is past the limit
  EXPECT_EQ(scripted.screen, "ab\b \bc\r\n");
  scripted.typedKeys = {SpecialKey(0x48)};
  EXPECT_EQ(ReadKey(), SpecialKey(0x48));
  EXPECT_EQ(scripted.pipedReads.size(), 1u);
}

TEST_F(ConsoleFlowTest, APendingErrorReadsNoLine) {
  scripted.pipedReads = {"name\n"};
  SetIoError(EIO);
  EXPECT_EQ(ReadLine(12), "");
  EXPECT_EQ(scripted.pipedReads.size(), 1u);
  EXPECT_EQ(TakeIoResult(), EIO);
}

TEST_F(ConsoleFlowTest, AFailedEchoIsHeldAsThePendingError) {
  scripted.pipedReads = {"name\n"};
  scripted.screenError = ENOSPC;
  EXPECT_EQ(ReadLine(12), "name");
  EXPECT_EQ(TakeIoResult(), ENOSPC);
}

TEST_F(ConsoleFlowTest, TheReportGoesToStandardErrorWhenTheConsoleFails) {
  scripted.screenError = EIO;
  EXPECT_EQ(EndStatus([] { FatalIoError(ENOSPC); }), ENOSPC);
  EXPECT_EQ(scripted.standardError.rfind("Runtime error: I/O error 28 (", 0), 0u) << scripted.standardError;
}

}  // namespace

// The scripted system.

bool KeysAreTyped() { return scripted.typed; }

Key ReadTypedKey() {
  scripted.screenAtTypedRead.push_back(scripted.screen);
  if (scripted.typedKeys.empty()) EndOfInput();
  Key key = scripted.typedKeys.front();
  scripted.typedKeys.pop_front();
  return key;
}

bool ReadPipedBytes(std::string& bytes) {
  if (scripted.pipedReads.empty()) return false;
  bytes += scripted.pipedReads.front();
  scripted.pipedReads.pop_front();
  return true;
}

bool ConsoleLineIsOpen() { return scripted.lineOpen; }

bool EchoTypedKey(const std::string& /*line*/, const std::string& /*echo*/, bool /*first*/) { return false; }

void ConsoleHold() { scripted.holding = true; }

void ConsoleRelease() {
  scripted.holding = false;
  scripted.screen += scripted.held;
  scripted.held.clear();
}

int ConsoleWriteBytes(std::string_view text) {
  if (scripted.screenError != 0) return scripted.screenError;
  (scripted.holding ? scripted.held : scripted.screen).append(text);
  scripted.lineOpen = !text.empty() && text.back() != '\n';
  return 0;
}

int WriteStandardError(std::string_view text) {
  scripted.standardError.append(text);
  return 0;
}

void ConsoleRestore() {}

void ConsoleExit(int status) { throw ProgramEnded{status}; }
