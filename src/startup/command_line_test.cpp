#include "startup/command_line.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

InfoRequest RequestFor(std::vector<const char*> args) {
  args.insert(args.begin(), "starledger");
  return InfoRequestOf(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, OnlyTheExactFirstArgumentIsARequest) {
  struct Case {
    std::vector<const char*> args;
    InfoRequest expected;
  };
  const Case cases[] = {
      {{"--help"}, InfoRequest::kHelp},
      {{"-h"}, InfoRequest::kHelp},
      {{"--version"}, InfoRequest::kVersion},
      {{"--help", "games/one"}, InfoRequest::kHelp},
      {{}, InfoRequest::kNone},
      {{""}, InfoRequest::kNone},
      {{"games/one"}, InfoRequest::kNone},
      {{"games/one", "--help"}, InfoRequest::kNone},  // only the first counts
      {{"--HELP"}, InfoRequest::kNone},
      {{"-H"}, InfoRequest::kNone},
      {{"-help"}, InfoRequest::kNone},
      {{"--help "}, InfoRequest::kNone},
      {{"--versions"}, InfoRequest::kNone},
      {{"-v"}, InfoRequest::kNone},
  };
  for (const Case& c : cases) {
    std::string shown = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(RequestFor(c.args), c.expected) << shown;
  }
}

TEST(CommandLine, VersionIsOneLineWithTheProgramName) {
  EXPECT_TRUE(std::regex_match(InfoText(InfoRequest::kVersion),
                               std::regex("starledger [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << InfoText(InfoRequest::kVersion);
  EXPECT_EQ(InfoText(InfoRequest::kNone), "");
}

TEST(CommandLine, UsageFitsOneScreen) {
  std::istringstream text(InfoText(InfoRequest::kHelp));
  int lines = 0;
  for (std::string line; std::getline(text, line);) {
    ++lines;
    EXPECT_LE(line.size(), 79u) << line;
  }
  EXPECT_LE(lines, 23);
  EXPECT_EQ(InfoText(InfoRequest::kHelp).back(), '\n');
}

TEST(CommandLine, UsageNamesTheArgumentAndEveryReport) {
  std::string usage = InfoText(InfoRequest::kHelp);
  for (const char* word : {"Usage: starledger [GAME-DIRECTORY]", "1 complete", "2 alternative",
                           "3 short", "4 economy", "5 minerals", "6 condensed", "7 analysis",
                           "8 init printer", "P printer", "F file", "S screen", "Exit status"})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
}

TEST(CommandLine, WriteInfoWritesTheTextAndReportsFailure) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(WriteInfo(InfoRequest::kVersion, file), 0);
  std::rewind(file);
  char buffer[64] = {};
  std::size_t count = std::fread(buffer, 1, sizeof buffer - 1, file);
  std::fclose(file);
  EXPECT_EQ(std::string(buffer, count), InfoText(InfoRequest::kVersion));

  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full here";
  EXPECT_EQ(WriteInfo(InfoRequest::kHelp, full), ENOSPC);
  std::fclose(full);
}

}  // namespace
