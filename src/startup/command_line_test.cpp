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

TEST(CommandLine, OptionsComeBeforeTheGameDirectory) {
  struct Case {
    std::vector<const char*> args;
    InfoRequest request;
    std::string unknownOption;
    std::string gameArgument;
  };
  const Case cases[] = {
      {{"--help"}, InfoRequest::Help, "", ""},
      {{"-h"}, InfoRequest::Help, "", ""},
      {{"--version"}, InfoRequest::Version, "", ""},
      {{"--help", "games/one"}, InfoRequest::Help, "", ""},
      {{}, InfoRequest::None, "", ""},
      {{""}, InfoRequest::None, "", ""},
      {{"games/one"}, InfoRequest::None, "", "games/one"},
      {{"games/one", "--help"}, InfoRequest::None, "", "games/one"},  // only the first counts
      {{"games/one", "-x"}, InfoRequest::None, "", "games/one"},
      {{"zephyr"}, InfoRequest::None, "", "zephyr"},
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
      {{"--", "zephyr", "more"}, InfoRequest::None, "", "zephyr"},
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

// An unattended run as the options give it, shown field by field.
std::string Shown(const UnattendedRun& run) {
  std::string reports;
  for (int report = 1; report <= 7; ++report)
    if (run.reports[static_cast<std::size_t>(report)]) reports += std::to_string(report);
  std::string minimum = run.minimum ? std::to_string(*run.minimum) : "-";
  return "player " + std::to_string(run.player) + " reports " + reports + " output " + run.output +
         (run.printer ? " printer" : "") + (run.showAll ? " all" : "") + " filter " +
         std::to_string(run.filterKey) + " minimum " + minimum + " minerals " +
         (run.minerals ? std::string(1, run.minerals) : "-") + " password " + run.passwordFile;
}

TEST(CommandLine, UnattendedOptionsGiveTheMenusKeys) {
  struct Case {
    std::vector<const char*> args;
    std::string run;           // Shown(), or the complaint of a usage error
    std::string gameArgument;
  };
  const Case cases[] = {
      {{"--player", "2", "--report", "3", "--output", "r.txt", "--show-all", "game"},
       "player 2 reports 3 output r.txt all filter -1 minimum - minerals - password ", "game"},
      {{"--player=B", "--report=all", "--printer", "--show-all"},
       "player 11 reports 1234567 output  printer all filter -1 minimum - minerals - password ", ""},
      {{"--player", "a", "--report", "1,3", "--report", "7", "--output", "out", "--filter", "1",
        "--minimum", "-5", "--minerals", "g", "--password-file", "pw", "--", "-game"},
       "player 10 reports 137 output out filter 1 minimum -5 minerals G password pw", "-game"},
      {{"--report", "2", "--output", "o", "--filter", "9"},
       "player 0 reports 2 output o filter 9 minimum - minerals - password ", ""},
      {{"--report", "7", "--output", "o", "g", "--player", "3"},  // after the game directory: ignored
       "player 0 reports 7 output o filter -1 minimum - minerals - password ", "g"},
      {{"--report", "6", "--output", "o", "--filter", "7", "--minimum", " 300"},
       "player 0 reports 6 output o filter 7 minimum 300 minerals - password ", ""},
      // Values that are no key of their menu.
      {{"--player", "0", "--report", "7", "--printer"}, "--player takes a key of the player menu: 1..9, a or b", ""},
      {{"--player", "c", "--report", "7", "--printer"}, "--player takes a key of the player menu: 1..9, a or b", ""},
      {{"--player", "12", "--report", "7", "--printer"}, "--player takes a key of the player menu: 1..9, a or b", ""},
      {{"--report", "8", "--printer"}, "--report takes a report 1..7, a list such as 1,3,7, or all", ""},
      {{"--report", "1,", "--printer"}, "--report takes a report 1..7, a list such as 1,3,7, or all", ""},
      {{"--report", "0", "--printer"}, "--report takes a report 1..7, a list such as 1,3,7, or all", ""},
      {{"--report", "3", "--printer", "--filter", "a"}, "--filter takes a key of the filter menu: 0..9", ""},
      {{"--report", "3", "--printer", "--filter", "6", "--minimum", "40000"},
       "--minimum takes a whole number from -32768 to 32767", ""},
      {{"--report", "3", "--printer", "--filter", "1", "--minimum", "5", "--minerals", "x"},
       "--minerals takes m (mined), g (in ground) or a (all)", ""},
      {{"--report"}, "--report needs a value", ""},
      {{"--printer=yes", "--report", "7"}, "--printer takes no value", ""},
      {{"--output=", "--report", "7"}, "--output takes the name of a file or a folder", ""},
      // Questions left unanswered, answered twice, or asked by no chosen report.
      {{"--player", "1"}, "no report chosen: give --report 1..7, a list such as 1,3,7, or all", ""},
      {{"--report", "7"}, "where do the reports go? give --output PATH or --printer", ""},
      {{"--report", "7", "--printer", "--output", "o"}, "--output and --printer exclude each other", ""},
      {{"--report", "3", "--printer"},
       "the listings ask \"Show all planets (y/n) ?\": give --show-all or --filter KEY", ""},
      {{"--report", "3", "--printer", "--show-all", "--filter", "9"}, "--show-all and --filter exclude each other", ""},
      {{"--player", "1", "--player", "2", "--report", "7", "--printer"}, "--player is given twice: give each answer once", ""},
      {{"--report", "7", "--output", "a", "--output=b"}, "--output is given twice: give each answer once", ""},
      {{"--report", "3", "--printer", "--filter", "2", "--filter", "3"}, "--filter is given twice: give each answer once", ""},
      {{"--report", "3", "--printer", "--filter", "6", "--minimum", "5", "--minimum", "5"},
       "--minimum is given twice: give each answer once", ""},
      {{"--report", "3", "--printer", "--filter", "1", "--minerals", "m", "--minerals", "g"},
       "--minerals is given twice: give each answer once", ""},
      {{"--report", "7", "--printer", "--password-file", "a", "--password-file", "b"},
       "--password-file is given twice: give each answer once", ""},
      {{"--report", "3", "--printer", "--show-all", "--minimum", "1"}, "--minimum and --minerals need --filter", ""},
      {{"--report", "3", "--printer", "--filter", "8"}, "filter 8 asks for a minimum amount: give --minimum N", ""},
      {{"--report", "3", "--printer", "--filter", "9", "--minimum", "1"}, "filter 9 asks for no minimum amount", ""},
      {{"--report", "3", "--printer", "--filter", "0", "--minimum", "1"}, "filter 0 asks for no minimum amount", ""},
      {{"--report", "3", "--printer", "--filter", "5", "--minimum", "1"},
       "filter 5 asks \"mined (m), in ground (g) or all (a) ?\": give --minerals m, g or a", ""},
      {{"--report", "3", "--printer", "--filter", "6", "--minimum", "1", "--minerals", "m"},
       "--minerals is asked by filters 1 to 5 only", ""},
      {{"--report", "7", "--printer", "--show-all"},
       "--show-all, --filter, --minimum and --minerals answer the listings' questions (reports 1 to 6), "
       "and none is chosen", ""},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const char* arg : c.args) shown += std::string("[") + arg + "]";
    CommandLine line = Parse(c.args);
    if (line.request == InfoRequest::UsageError) {
      EXPECT_EQ(line.usageError, c.run) << shown;
      continue;
    }
    EXPECT_EQ(line.request, InfoRequest::None) << shown;
    ASSERT_TRUE(line.unattended) << shown;
    EXPECT_EQ(Shown(*line.unattended), c.run) << shown;
    EXPECT_EQ(line.gameArgument, c.gameArgument) << shown;
  }
  EXPECT_FALSE(Parse({"game"}).unattended);
}

TEST(CommandLine, APasswordArgumentIsRefusedWithoutRepeatingIt) {
  for (const std::vector<const char*>& args : {std::vector<const char*>{"--password", "s3cret", "--report", "7"},
                                        std::vector<const char*>{"--report", "7", "--password=s3cret"},
                                        std::vector<const char*>{"--password"}}) {
    CommandLine line = Parse(args);
    EXPECT_EQ(line.request, InfoRequest::UsageError);
    EXPECT_NE(line.usageError.find("--password is refused"), std::string::npos) << line.usageError;
    EXPECT_NE(line.usageError.find("--password-file"), std::string::npos) << line.usageError;
    EXPECT_EQ(line.usageError.find("s3cret"), std::string::npos) << line.usageError;
    ResetPlatform();
    EXPECT_EQ(WriteUsageError(line.usageError), 2);
    EXPECT_EQ(Fake().standardError, "starledger: " + line.usageError + "\n");
  }
}

TEST(CommandLine, VersionIsOneLineWithTheProgramName) {
  EXPECT_TRUE(std::regex_match(InfoText(InfoRequest::Version),
                               std::regex("starledger [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << InfoText(InfoRequest::Version);
  EXPECT_EQ(InfoText(InfoRequest::None), "");
}

TEST(CommandLine, UnknownOptionIsOneLineThenTheUsageLines) {
  std::string text = UnknownOptionText("-x");
  std::string usage = InfoText(InfoRequest::Help);
  std::string synopsis = usage.substr(0, usage.find("\n\n") + 1);
  EXPECT_EQ(text, "starledger: unknown option -x\n" + synopsis);
  EXPECT_EQ(synopsis,
            "Usage: starledger [--] [GAME-DIRECTORY]\n"
            "       starledger --report N[,N...]|all --output PATH|--printer [--player KEY]\n"
            "         [--show-all | --filter KEY [--minimum N] [--minerals m|g|a]]\n"
            "         [--password-file FILE] [--] [GAME-DIRECTORY]\n"
            "       starledger --history [GAME] | --help | -h | --version\n");

  ResetPlatform();
  EXPECT_EQ(WriteUnknownOption("-x"), 2);
  EXPECT_EQ(Fake().standardError, text);
  EXPECT_EQ(Fake().standardOutput, "");
}

TEST(CommandLine, UsageFitsOneScreen) {
  std::istringstream text(InfoText(InfoRequest::Help));
  int lines = 0;
  for (std::string line; std::getline(text, line);) {
    ++lines;
    EXPECT_LE(line.size(), 79u) << line;
  }
  EXPECT_LE(lines, 23);
  EXPECT_EQ(InfoText(InfoRequest::Help).back(), '\n');
}

TEST(CommandLine, UsageNamesTheArgumentAndEveryReport) {
  std::string usage = InfoText(InfoRequest::Help);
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
  Fake().standardOutputError = ENOSPC;
  EXPECT_EQ(WriteInfo(InfoRequest::Help), ENOSPC);
  EXPECT_EQ(Fake().standardOutput, "");
}

}  // namespace
