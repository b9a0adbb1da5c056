/*
 * Checks the command line from its parsing to the texts and exit statuses that follow. Parse hands
 * argument lists to ParseCommandLine, and the tests compare the fields of the result. The tests
 * that write call ResetPlatform first and then read from Fake() what reached the standard streams.
 */
#include "startup/command_line.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fake/fake_platform.h"

namespace {

// The list is taken by value so that the program's name can go in front as argv[0], since parsing
// starts at index 1. No null pointer ends the array, so the parser has to keep to argc.
CommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "starledger");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, OptionsAndTheGameDirectoryComeInAnyOrder) {
  struct Case {
    std::vector<const char*> args;
    InfoRequest request;
    std::string unknownOption;
    std::string gameArgument;
  };
  // Help, version and an unknown option return from inside the parsing loop, before gameArgument
  // is set, so it stays empty even for "games/one" followed by "--help". A leading "zephyr" is
  // itself an operand, which makes "games/one" after it a second one and a usage error. After "--"
  // it is no longer first and gets "./" in front.
  const Case cases[] = {
      {{"--help"}, InfoRequest::Help, "", ""},
      {{"-h"}, InfoRequest::Help, "", ""},
      {{"--version"}, InfoRequest::Version, "", ""},
      {{"--help", "games/one"}, InfoRequest::Help, "", ""},
      {{}, InfoRequest::None, "", ""},
      {{""}, InfoRequest::None, "", ""},
      {{"games/one"}, InfoRequest::None, "", "games/one"},
      {{"games/one", "--help"}, InfoRequest::Help, "", ""},
      {{"games/one", "-x"}, InfoRequest::UnknownOption, "-x", ""},
      {{"games/one", "two"}, InfoRequest::UsageError, "", ""},  // a second directory
      {{"zephyr"}, InfoRequest::None, "", "zephyr"},
      // The switch word counts only first; elsewhere it is a directory.
      {{"zephyr", "--", "games/one"}, InfoRequest::UsageError, "", ""},
      {{"--", "zephyr"}, InfoRequest::None, "", "./zephyr"},
      {{"--HELP"}, InfoRequest::UnknownOption, "--HELP", ""},
      {{"-H"}, InfoRequest::UnknownOption, "-H", ""},
      {{"-help"}, InfoRequest::UnknownOption, "-help", ""},
      {{"--help "}, InfoRequest::UnknownOption, "--help ", ""},
      {{"--versions"}, InfoRequest::UnknownOption, "--versions", ""},
      {{"-v"}, InfoRequest::UnknownOption, "-v", ""},
      {{"-"}, InfoRequest::UnknownOption, "-", ""},
      {{"-x", "games/one"}, InfoRequest::UnknownOption, "-x", ""},
      // "--" ends the options: what follows is the game directory as it is.
      {{"--"}, InfoRequest::None, "", ""},
      {{"--", "-game"}, InfoRequest::None, "", "-game"},
      {{"--", "--help"}, InfoRequest::None, "", "--help"},
      {{"--", "zephyr", "more"}, InfoRequest::UsageError, "", ""},
      {{"--", "-game", "--"}, InfoRequest::UsageError, "", ""},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Brackets make an empty argument or a trailing blank visible in a failure: [--help ] is not
    // [--help].
    for (const char* arg : c.args) shown += std::string("[") + arg + "]";
    CommandLine line = Parse(c.args);
    EXPECT_EQ(line.request, c.request) << shown;
    EXPECT_EQ(line.unknownOption, c.unknownOption) << shown;
    EXPECT_EQ(line.gameArgument, c.gameArgument) << shown;
  }
}

TEST(CommandLine, APasswordArgumentIsRefusedWithoutRepeatingIt) {
  // The value as the next argument, the value after "=", and no value at all. The second case also
  // shows that a valid option taken earlier does not stop the refusal.
  for (const std::vector<const char*>& args :
       {std::vector<const char*>{"--password", "s3cret", "--report", "7"},
        std::vector<const char*>{"--report", "7", "--password=s3cret"},
        std::vector<const char*>{"--password"}}) {
    CommandLine line = Parse(args);
    EXPECT_EQ(line.request, InfoRequest::UsageError);
    EXPECT_NE(line.usageError.find("--password is refused"), std::string::npos) << line.usageError;
    EXPECT_NE(line.usageError.find("--password-file"), std::string::npos) << line.usageError;
    EXPECT_EQ(line.usageError.find("s3cret"), std::string::npos) << line.usageError;
    // Reset in each round, because the check below compares the whole of standard error.
    ResetPlatform();
    EXPECT_EQ(WriteUsageError(line.usageError), 64);
    EXPECT_EQ(Fake().standardError, "starledger: " + line.usageError + "\n");
  }
}

TEST(CommandLine, VersionIsOneLineWithTheProgramName) {
  // regex_match has to cover the whole text, so a second line or a missing line end fails; "1.2.3"
  // fits the pattern, "1.2" does not.
  EXPECT_TRUE(
      std::regex_match(InfoText(InfoRequest::Version), std::regex("starledger [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << InfoText(InfoRequest::Version);
  EXPECT_EQ(InfoText(InfoRequest::None), "");
}

TEST(CommandLine, UnknownOptionIsOneLineThenTheUsageLines) {
  std::string text = UnknownOptionText("-x");
  std::string usage = InfoText(InfoRequest::Help);
  // The description opens with an empty line, so the first double line end marks where the
  // synopsis stops. The + 1 keeps the first of the two, which ends the last usage line.
  std::string synopsis = usage.substr(0, usage.find("\n\n") + 1);
  EXPECT_EQ(text, "starledger: unknown option -x\n" + synopsis);
  EXPECT_EQ(synopsis,
            "Usage: starledger [--] [GAME-DIRECTORY]\n"
            "       starledger --report N[,N...]|all --output PATH|--printer [--player KEY]\n"
            "         [--show-all | --filter KEY [--minimum N] [--minerals m|g|a]]\n"
            "         [--password-file FILE] [--encoding utf-8] [--] [GAME-DIRECTORY]\n"
            "       starledger --export DIR [--format csv|json] [OPTION...] [GAME-DIRECTORY]\n"
            "       starledger --history [GAME] | --help | -h | --version\n");

  ResetPlatform();
  EXPECT_EQ(WriteUnknownOption("-x"), 64);
  EXPECT_EQ(Fake().standardError, text);
  // The complaint must stay out of standard output, where a pipe would take it for a result.
  EXPECT_EQ(Fake().standardOutput, "");
}

TEST(CommandLine, UsageFitsOneScreen) {
  std::istringstream text(InfoText(InfoRequest::Help));
  int lines = 0;
  for (std::string line; std::getline(text, line);) {
    ++lines;
    // Counts bytes, which equal columns only while the text is plain ASCII. With the limit of 23
    // lines below, one column and one line of an 80 x 24 screen stay free.
    EXPECT_LE(line.size(), 79u) << line;
  }
  EXPECT_LE(lines, 23);
  // Checked apart, since getline reads a last line the same way with or without its line end.
  EXPECT_EQ(InfoText(InfoRequest::Help).back(), '\n');
}

TEST(CommandLine, UsageNamesTheArgumentAndEveryReport) {
  std::string usage = InfoText(InfoRequest::Help);
  // "Exit status" stands in neither the synopsis nor the description, so it has to come from
  // SystemHelpText. The words are matched with their exact spacing.
  for (const char* word : {"Usage: starledger [--] [GAME-DIRECTORY]", "1 complete", "2 alternative",
                           "3 short", "4 economy", "5 minerals", "6 condensed", "7 analysis",
                           "8 init printer", "P printer", "F file", "S screen", "Exit status"})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
}

TEST(CommandLine, WriteInfoWritesTheTextAndReportsFailure) {
  ResetPlatform();
  EXPECT_EQ(WriteInfo(InfoRequest::Version), 0);
  EXPECT_EQ(Fake().standardOutput, InfoText(InfoRequest::Version));

  ResetPlatform();
  // Makes the fake's write fail; WriteInfo must return that very number as the exit status, not a
  // general failure.
  Fake().standardOutputError = ENOSPC;
  EXPECT_EQ(WriteInfo(InfoRequest::Help), ENOSPC);
  EXPECT_EQ(Fake().standardOutput, "");
}

}  // namespace
