/*
 * Checks how the password of an unattended run is taken from text and from files, and what is said
 * when its file is missing. The first table calls PasswordLine directly, while the other tests go
 * through ReadGivenPassword, with files in a scratch directory or a name that leads nowhere. Each
 * file case resets the platform and then writes its own bytes.
 */
#include "startup/unattended_password.h"

#include <gtest/gtest.h>

#include <string>

#include "game_writer.h"
#include "platform/fake/fake_platform.h"
#include "scratch_dir.h"
#include "startup/unattended_options.h"

namespace {

// A literal's bytes, NUL bytes within it included.
template <std::size_t N>
std::string Literal(const char (&text)[N]) {
  // N counts the literal's closing NUL, which must not reach the file.
  return std::string(text, N - 1);
}

TEST(UnattendedPassword, TheFirstLineAsTheGateTakesIt) {
  struct Case {
    std::string text;
    std::string line;
  };
  const Case cases[] = {
      {"star2", "star2"},
      {"star2\n", "star2"},
      {"star2\r\n", "star2"},
      {"star2\nstar3\n", "star2"},
      {"\nstar2", ""},
      {"st\tar2\n", "star2"},
      {std::string(40, 'x'), std::string(30, 'x')},  // the prompt keeps 30 characters
  };
  for (const Case& c : cases) EXPECT_EQ(PasswordLine(c.text), c.line) << c.text;
}

TEST(UnattendedPassword, FilesOfWindowsToolsAreReadAsText) {
  ScratchDir scratch;
  struct Case {
    std::string bytes;
    std::string entry;
  };
  // An octal escape takes three digits at most, so "\0002" is a NUL and then the character 2. In
  // the last row E9 00 is the unit 0x00E9, which AppendUtf8 splits into C3 and A9.
  const Case cases[] = {
      {"star2\r\n", "star2"},
      {"\xEF\xBB\xBFstar2\r\n", "star2"},                       // UTF-8 with its mark
      {Literal("\xFF\xFEs\0t\0a\0r\0002\0\r\0\n\0"), "star2"},  // UTF-16 LE
      {Literal("\xFE\xFF\0s\0t\0a\0r\0002\0\r\0\n"), "star2"},  // UTF-16 BE
      {Literal("\xFF\xFE\xE9\0t\0"), "\xC3\xA9t"},              // é as UTF-8
  };
  for (const Case& c : cases) {
    ResetPlatform();
    const std::string name = scratch.path + "/pw";
    WriteBytes(name, Bytes(c.bytes.begin(), c.bytes.end()));
    UnattendedRun run;
    run.passwordFile = name;
    GivenPassword given = ReadGivenPassword(run);
    EXPECT_FALSE(given.problem);
    // An absent entry shows as (none), which tells it from an empty one.
    EXPECT_EQ(given.entry.value_or("(none)"), c.entry);
  }
}

TEST(UnattendedPassword, AMissingFileIsToldWithoutItsName) {
  UnattendedRun run;
  run.passwordFile = "star2";  // a password mistaken for a file's name
  GivenPassword given = ReadGivenPassword(run);
  ASSERT_TRUE(given.problem);
  EXPECT_EQ(given.problem->kind, Failure::MissingInput);
  EXPECT_EQ(FailureLine(*given.problem),
            "starledger: the password file named in --password-file does not exist");
  EXPECT_FALSE(given.entry);
}

}  // namespace
