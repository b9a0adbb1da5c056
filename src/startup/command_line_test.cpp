#include "startup/command_line.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fake/fake_platform.h"

namespace {

CommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "starledger");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, OnlyTheFirstArgumentIsAnOption) {
  struct Case {
    std::vector<const char*> args;
    InfoRequest request;
    std::string unknownOption;
    std::string gameArgument;
  };
  const Case cases[] = {
      {{"--help"}, InfoRequest::kHelp, "", ""},
      {{"-h"}, InfoRequest::kHelp, "", ""},
      {{"--version"}, InfoRequest::kVersion, "", ""},
      {{"--help", "games/one"}, InfoRequest::kHelp, "", ""},
      {{}, InfoRequest::kNone, "", ""},
      {{""}, InfoRequest::kNone, "", ""},
      {{"games/one"}, InfoRequest::kNone, "", "games/one"},
      {{"games/one", "--help"}, InfoRequest::kNone, "", "games/one"},  // only the first counts
      {{"games/one", "-x"}, InfoRequest::kNone, "", "games/one"},
      {{"zephyr"}, InfoRequest::kNone, "", "zephyr"},
      {{"--HELP"}, InfoRequest::kUnknownOption, "--HELP", ""},
      {{"-H"}, InfoRequest::kUnknownOption, "-H", ""},
      {{"-help"}, InfoRequest::kUnknownOption, "-help", ""},
      {{"--help "}, InfoRequest::kUnknownOption, "--help ", ""},
      {{"--versions"}, InfoRequest::kUnknownOption, "--versions", ""},
      {{"-v"}, InfoRequest::kUnknownOption, "-v", ""},
      {{"-"}, InfoRequest::kUnknownOption, "-", ""},
      {{"-x", "games/one"}, InfoRequest::kUnknownOption, "-x", ""},
      // "--" ends the options: what follows is the game directory as it is.
      {{"--"}, InfoRequest::kNone, "", ""},
      {{"--", "-game"}, InfoRequest::kNone, "", "-game"},
      {{"--", "--help"}, InfoRequest::kNone, "", "--help"},
      {{"--", "zephyr", "more"}, InfoRequest::kNone, "", "zephyr"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const char* arg : c.args) shown += std::string("[") + arg + "]";
    CommandLine line = Parse(c.args);
    EXPECT_EQ(line.request, c.request) << shown;
    EXPECT_EQ(line.unknownOption, c.unknownOption) << shown;
    EXPECT_EQ(line.gameArgument, c.gameArgument) << shown;
  }
}

TEST(CommandLine, VersionIsOneLineWithTheProgramName) {
  EXPECT_TRUE(std::regex_match(InfoText(InfoRequest::kVersion),
                               std::regex("starledger [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << InfoText(InfoRequest::kVersion);
  EXPECT_EQ(InfoText(InfoRequest::kNone), "");
}

TEST(CommandLine, UnknownOptionIsOneLineThenTheUsageLines) {
  std::string text = UnknownOptionText("-x");
  std::string usage = InfoText(InfoRequest::kHelp);
  std::string synopsis = usage.substr(0, usage.find("\n\n") + 1);
  EXPECT_EQ(text, "starledger: unknown option -x\n" + synopsis);
  EXPECT_EQ(synopsis,
            "Usage: starledger [--] [GAME-DIRECTORY]\n"
            "       starledger --help | -h | --version\n");

  ResetPlatform();
  EXPECT_EQ(WriteUnknownOption("-x"), 2);
  EXPECT_EQ(Fake().standardError, text);
  EXPECT_EQ(Fake().standardOutput, "");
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
  for (const char* word : {"Usage: starledger [--] [GAME-DIRECTORY]", "1 complete", "2 alternative",
                           "3 short", "4 economy", "5 minerals", "6 condensed", "7 analysis",
                           "8 init printer", "P printer", "F file", "S screen", "Exit status"})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
}

TEST(CommandLine, WriteInfoWritesTheTextAndReportsFailure) {
  ResetPlatform();
  EXPECT_EQ(WriteInfo(InfoRequest::kVersion), 0);
  EXPECT_EQ(Fake().standardOutput, InfoText(InfoRequest::kVersion));

  ResetPlatform();
  Fake().standardOutputError = ENOSPC;
  EXPECT_EQ(WriteInfo(InfoRequest::kHelp), ENOSPC);
  EXPECT_EQ(Fake().standardOutput, "");
}

}  // namespace
