/*
 * Checks the options from three sides. Argument lists go through ParseCommandLine, and the result
 * is compared either as a complaint or as a run written out in one line by Shown. The rules are
 * then tried directly on a run built by hand, with no parsing involved, and last the lookup by
 * name is tried alone. The complaints are compared as whole texts, so rewording one in the
 * options' code means changing it here as well.
 */
#include "startup/unattended_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/command_line.h"

namespace {

// Takes the list by value so that a program name can go in front, in the place of argv[0]; the
// cases hold only what follows it.
CommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "starledger");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

// Must equal the complaint of TakeReports character for character. The literals are split at
// different places there, which makes no difference once they are joined.
constexpr char kReportValues[] =
    "--report takes a report 1..7, ships, bases, changes or trends, a range such as 1-3, a list such "
    "as 1,3,7, or all";

// An unattended run as the options give it, shown field by field.
std::string Shown(const UnattendedRun& run) {
  // Lists only the keys 1 to 7. The value all marks ships and bases as well, yet it shows as
  // 1234567.
  std::string reports;
  for (int report = 1; report <= 7; ++report)
    if (run.reports[static_cast<std::size_t>(report)]) reports += std::to_string(report);
  // The dash stands for a minimum not given, which keeps it apart from an amount of 0.
  std::string minimum = run.minimum ? std::to_string(*run.minimum) : "-";
  // Labels are printed even when their field is empty, so the spaces in the expected texts count:
  // an empty output followed by the printer gives two spaces, and an empty password leaves one at
  // the end. Cp437, the default encoding, prints nothing.
  return "player " + std::to_string(run.player) + " reports " + reports + " output " + run.output +
         (run.printer ? " printer" : "") + (run.showAll ? " all" : "") + " filter " +
         std::to_string(run.filterKey) + " minimum " + minimum + " minerals " +
         (run.minerals ? std::string(1, run.minerals) : "-") + " password " + run.passwordFile +
         (run.encoding == ReportEncoding::Utf8 ? " utf-8" : "");
}

TEST(UnattendedOptions, GiveTheMenusKeys) {
  // One table serves both outcomes, since a command line ends either in a run or in a usage error.
  struct Case {
    std::vector<const char*> args;
    std::string run;  // Shown(), or the complaint of a usage error
    std::string gameArgument;
  };
  // The third case shows several rules at once: 1,3 and a later 7 add up to 137, "-5" is taken as
  // a value although it begins with a dash, "g" is stored as G, and after "--" the word "-game" is
  // the game's directory. Most refused values sit in a command line that is otherwise complete, so
  // that the complaint can only come from that value. Where a case breaks several rules, the
  // expected text is that of the first in the rules' order.
  const Case cases[] = {
      {{"--player", "2", "--report", "3", "--output", "r.txt", "--show-all", "game"},
       "player 2 reports 3 output r.txt all filter -1 minimum - minerals - password ",
       "game"},
      {{"--player=B", "--report=all", "--printer", "--show-all"},
       "player 11 reports 1234567 output  printer all filter -1 minimum - minerals - password ",
       ""},
      {{"--player", "a", "--report", "1,3", "--report", "7", "--output", "out", "--filter", "1", "--minimum",
        "-5", "--minerals", "g", "--password-file", "pw", "--", "-game"},
       "player 10 reports 137 output out filter 1 minimum -5 minerals G password pw",
       "-game"},
      {{"--report", "2", "--output", "o", "--filter", "9"},
       "player 0 reports 2 output o filter 9 minimum - minerals - password ",
       ""},
      // Options after the game directory count as well.
      {{"g", "--report", "7", "--output", "o", "--player", "3"},
       "player 3 reports 7 output o filter -1 minimum - minerals - password ",
       "g"},
      {{"--report", "7", "g", "--output=o"},
       "player 0 reports 7 output o filter -1 minimum - minerals - password ",
       "g"},
      {{"--report", "7", "--output", "o", "--", "--player"},
       "player 0 reports 7 output o filter -1 minimum - minerals - password ",
       "--player"},
      // Ranges, all in any case, standard output, UTF-8.
      {{"--report", "1-3,7", "--output", "-", "--show-all", "--encoding", "utf-8"},
       "player 0 reports 1237 output - all filter -1 minimum - minerals - password  utf-8",
       ""},
      {{"--report", "ALL", "--printer", "--show-all"},
       "player 0 reports 1234567 output  printer all filter -1 minimum - minerals - password ",
       ""},
      {{"--report", "5-5", "--report=All", "--output", "o", "--show-all", "--encoding=CP437"},
       "player 0 reports 1234567 output o all filter -1 minimum - minerals - password ",
       ""},
      {{"--report", "6", "--output", "o", "--filter", "7", "--minimum", " 300"},
       "player 0 reports 6 output o filter 7 minimum 300 minerals - password ",
       ""},
      // Values that are no key of their menu.
      {{"--player", "0", "--report", "7", "--printer"},
       "--player takes a key of the player menu: 1..9, a or b",
       ""},
      {{"--player", "c", "--report", "7", "--printer"},
       "--player takes a key of the player menu: 1..9, a or b",
       ""},
      {{"--player", "12", "--report", "7", "--printer"},
       "--player takes a key of the player menu: 1..9, a or b",
       ""},
      {{"--report", "8", "--printer"}, kReportValues, ""},
      {{"--report", "1,", "--printer"}, kReportValues, ""},
      {{"--report", "0", "--printer"}, kReportValues, ""},
      {{"--report", "3-1", "--printer"}, kReportValues, ""},
      {{"--report", "1-8", "--printer"}, kReportValues, ""},
      {{"--report", "1-", "--printer"}, kReportValues, ""},
      {{"--report", "-3", "--printer"}, kReportValues, ""},
      {{"--report", "1--3", "--printer"}, kReportValues, ""},
      {{"--report", "alle", "--printer"}, kReportValues, ""},
      {{"--report", "7", "--output", "o", "--encoding", "latin-1"}, "--encoding takes utf-8 or cp437", ""},
      // A value that begins with "--" is an option forgotten.
      {{"--report", "7", "--output", "--printer", "game"},
       "--output needs a value, and --printer is an option (a name that begins with -- is given as "
       "./--printer)",
       ""},
      {{"--report", "7", "--output", "--", "game"},
       "--output needs a value, and -- is an option (a name that begins with -- is given as ./--)",
       ""},
      {{"--report", "7", "--output=--x"},
       "player 0 reports 7 output --x filter -1 minimum - minerals - password ",
       ""},
      {{"--report", "7", "--output", "o", "game", "other"},
       "one game directory only: other is a second one",
       ""},
      {{"--report", "3", "--printer", "--filter", "a"}, "--filter takes a key of the filter menu: 0..9", ""},
      {{"--report", "3", "--printer", "--filter", "6", "--minimum", "40000"},
       "--minimum takes a whole number from -32768 to 32767",
       ""},
      {{"--report", "3", "--printer", "--filter", "1", "--minimum", "5", "--minerals", "x"},
       "--minerals takes m (mined), g (in ground) or a (all)",
       ""},
      {{"--report"}, "--report needs a value", ""},
      {{"--printer=yes", "--report", "7"}, "--printer takes no value", ""},
      {{"--output=", "--report", "7"},
       "--output takes the name of a file or a folder, or - for standard output",
       ""},
      // Questions left unanswered, answered twice, or asked by no chosen report.
      {{"--player", "1"},
       "no report chosen: give --report 1..7, ships, bases, changes or trends, a range such as 1-3, a list "
       "such as 1,3,7, or all; or --export DIR",
       ""},
      {{"--report", "7", "--printer", "--encoding", "utf-8"},
       "--encoding is for report files and standard output: the printer takes the reports' bytes",
       ""},
      {{"--report", "7"}, "where do the reports go? give --output PATH or --printer", ""},
      {{"--report", "7", "--printer", "--output", "o"}, "--output and --printer exclude each other", ""},
      {{"--report", "3", "--printer"},
       "the listings ask \"Show all planets (y/n) ?\": give --show-all or --filter KEY",
       ""},
      {{"--report", "3", "--printer", "--show-all", "--filter", "9"},
       "--show-all and --filter exclude each other",
       ""},
      {{"--player", "1", "--player", "2", "--report", "7", "--printer"},
       "--player is given twice: give each answer once",
       ""},
      {{"--report", "7", "--output", "a", "--output=b"},
       "--output is given twice: give each answer once",
       ""},
      {{"--report", "3", "--printer", "--filter", "2", "--filter", "3"},
       "--filter is given twice: give each answer once",
       ""},
      {{"--report", "3", "--printer", "--filter", "6", "--minimum", "5", "--minimum", "5"},
       "--minimum is given twice: give each answer once",
       ""},
      {{"--report", "3", "--printer", "--filter", "1", "--minerals", "m", "--minerals", "g"},
       "--minerals is given twice: give each answer once",
       ""},
      {{"--report", "7", "--printer", "--password-file", "a", "--password-file", "b"},
       "--password-file is given twice: give each answer once",
       ""},
      {{"--report", "3", "--printer", "--show-all", "--minimum", "1"},
       "--minimum and --minerals need --filter",
       ""},
      {{"--report", "3", "--printer", "--filter", "8"},
       "filter 8 asks for a minimum amount: give --minimum N",
       ""},
      {{"--report", "3", "--printer", "--filter", "9", "--minimum", "1"},
       "filter 9 asks for no minimum amount",
       ""},
      {{"--report", "3", "--printer", "--filter", "0", "--minimum", "1"},
       "filter 0 asks for no minimum amount",
       ""},
      {{"--report", "3", "--printer", "--filter", "5", "--minimum", "1"},
       "filter 5 asks \"mined (m), in ground (g) or all (a) ?\": give --minerals m, g or a",
       ""},
      {{"--report", "3", "--printer", "--filter", "6", "--minimum", "1", "--minerals", "m"},
       "--minerals is asked by filters 1 to 5 only",
       ""},
      {{"--report", "7", "--printer", "--show-all"},
       "--show-all, --filter, --minimum and --minerals answer the listings' questions (reports 1 to 6), "
       "and none is chosen",
       ""},
  };
  for (const Case& c : cases) {
    std::string shown;
    // The brackets show where each argument begins and ends in a failure message, so a value such
    // as " 300" keeps its space visible.
    for (const char* arg : c.args) shown += std::string("[") + arg + "]";
    CommandLine line = Parse(c.args);
    // There is no run to compare after a usage error, so the case ends here and its game argument
    // is not looked at. A case that expects a run but gets an error still fails, because the
    // complaint differs from the expected line; the opposite mix-up fails at the comparison of
    // Shown below.
    if (line.request == InfoRequest::UsageError) {
      EXPECT_EQ(line.usageError, c.run) << shown;
      continue;
    }
    EXPECT_EQ(line.request, InfoRequest::None) << shown;
    // Has to be an ASSERT, since the next line reads the run; it ends the whole test, and the
    // cases after it are not tried.
    ASSERT_TRUE(line.unattended) << shown;
    EXPECT_EQ(Shown(*line.unattended), c.run) << shown;
    EXPECT_EQ(line.gameArgument, c.gameArgument) << shown;
  }
  // A game directory alone makes no unattended run.
  EXPECT_FALSE(Parse({"game"}).unattended);
}

// Each rule of a run alone: a run that keeps every rule, then one change
// that breaks just that rule.
TEST(UnattendedOptions, EachRuleOfARunIsCheckedOnItsOwn) {
  // Report 3 is a listing and filter 1 asks for both an amount and minerals, so the run carries an
  // answer to each question and a small change is enough to spoil it. The player stays 0, as no
  // rule looks at it.
  UnattendedRun good;
  good.reports[3] = true;
  good.output = "r.txt";
  good.filterKey = 1;
  good.minimum = 5;
  good.minerals = 'M';
  // If this run already had a complaint, the cases below would prove nothing about their own
  // change, so the test stops here.
  ASSERT_EQ(CheckUnattendedRun(good), "");
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing; each works only on
    // the run handed to it.
    void (*change)(UnattendedRun& run);
    std::string complaint;
  };
  // Some changes leave more than one rule broken, and then the order of the rules settles the
  // text. Filter 9 asks for neither an amount nor minerals while both are still set, and the
  // amount is complained of first. Filter 6 still wants the amount of 5, so only the minerals are
  // too many. Taking report 3 away also leaves an output and answers without a report, but that no
  // report is chosen is found earlier.
  const Case cases[] = {
      {[](UnattendedRun& r) {
         // Another report has to take the place of 3, or the complaint would be that none is
         // chosen. The analysis is no listing, so the filter and its two answers are left with
         // nothing to apply to.
         r.reports[3] = false;
         r.reports[7] = true;
       },
       "--show-all, --filter, --minimum and --minerals answer the listings' questions (reports 1 to "
       "6), and none is chosen"},
      {[](UnattendedRun& r) { r.printer = true; }, "--output and --printer exclude each other"},
      {[](UnattendedRun& r) { r.output.clear(); },
       "where do the reports go? give --output PATH or --printer"},
      {[](UnattendedRun& r) { r.showAll = true; }, "--show-all and --filter exclude each other"},
      {[](UnattendedRun& r) { r.minimum.reset(); }, "filter 1 asks for a minimum amount: give --minimum N"},
      {[](UnattendedRun& r) { r.minerals = 0; },
       "filter 1 asks \"mined (m), in ground (g) or all (a) ?\": give --minerals m, g or a"},
      {[](UnattendedRun& r) { r.filterKey = 6; }, "--minerals is asked by filters 1 to 5 only"},
      {[](UnattendedRun& r) { r.filterKey = 9; }, "filter 9 asks for no minimum amount"},
      {[](UnattendedRun& r) {
         // Without --show-all the run would fail sooner, for leaving the question about all
         // planets unanswered. Setting it while keeping the filter would break the exclusion
         // instead.
         r.filterKey = -1;
         r.showAll = true;
       },
       "--minimum and --minerals need --filter"},
      {[](UnattendedRun& r) { r.reports[3] = false; },
       "no report chosen: give --report 1..7, ships, bases, changes or trends, a range such as 1-3, a list "
       "such as 1,3,7, or all; or --export DIR"},
      {[](UnattendedRun& r) {
         // The two answers go along with the filter so that a single rule is broken. Left in
         // place, they would also break the rule that they need --filter, though that one stands
         // later in the order.
         r.filterKey = -1;
         r.minimum.reset();
         r.minerals = 0;
       },
       "the listings ask \"Show all planets (y/n) ?\": give --show-all or --filter KEY"},
      {[](UnattendedRun& r) { r.reports[7] = true; }, ""},  // the analysis asks nothing more
  };
  for (const Case& c : cases) {
    // Each case changes a fresh copy, so the changes do not pile up from one case to the next.
    UnattendedRun run = good;
    c.change(run);
    // The expected complaint is repeated as the message to tell which case failed; for the last
    // case it is empty.
    EXPECT_EQ(CheckUnattendedRun(run), c.complaint) << c.complaint;
  }
}

TEST(UnattendedOptions, EveryOptionIsFoundByItsNameAlone) {
  // The names are written out here instead of being read from the table, so an option is looked up
  // only when it is in this list.
  for (const char* name : {"--player", "--report", "--output", "--printer", "--show-all", "--filter",
                           "--minimum", "--minerals", "--password-file", "--encoding"}) {
    const UnattendedOption* option = FindUnattendedOption(name);
    // Stops before the next line reads through a null pointer.
    ASSERT_NE(option, nullptr) << name;
    EXPECT_EQ(option->name, name);
  }
  // Near misses of real names: a letter too many, another case, a short form, the bare separator,
  // a name with its value still attached, and nothing at all. None may match, since the lookup
  // compares whole names and leaves cutting at "=" to its caller.
  for (const char* name : {"--players", "--Report", "-p", "--", "--output=x", ""})
    EXPECT_EQ(FindUnattendedOption(name), nullptr) << name;
}

}  // namespace
