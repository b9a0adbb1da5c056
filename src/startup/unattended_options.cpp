/*
 * Turns the options of an unattended run into fields of an UnattendedRun, then judges whether
 * those fields fit together. One table pairs an option's name with a function that checks a single
 * value, stores it and returns a complaint, or an empty string when the value was taken. A second
 * table holds rules over the whole run, and CheckUnattendedRun reports the first one broken.
 * Because options may come in any order, the value functions cannot judge conflicts or gaps; the
 * rules do, so they must run after the last option is taken.
 */
#include "startup/unattended_options.h"

#include <algorithm>
#include <cctype>

#include "gamedata/game.h"
#include "listings/minimum_amount.h"
#include "platform/command_line_system.h"
#include "startup/player_menu.h"

namespace {

// The game's answers are ASCII letters; anything else stays as it is.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The lengths must match too, so a mere prefix such as "al" is not the same as "all".
bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

// A report key 1..7; 0 for anything else.
int ReportKey(std::string_view key) {
  // The upper bound is '7', so "8" and "9" give 0 although both are valid indexes of the reports;
  // those two are reached by the names ships and bases, or by all. The size test comes first, so
  // an empty key is never indexed.
  if (key.size() != 1 || key[0] < '1' || key[0] > '0' + kAnalysisReport) return 0;
  return key[0] - '0';
}

// One item of a --report list: a key, a range of keys such as 1-3, ships,
// bases, or all (which makes ships and bases too).
bool TakeReportItem(UnattendedRun& run, std::string_view item) {
  // These names must be in lower case: "Ships" matches nothing here, falls through to the key
  // parsing and is refused. Changes and trends have flags of their own outside the array, so all
  // leaves them unset.
  if (item == "changes" || item == "trends") {
    (item == "changes" ? run.changes : run.trends) = true;
    return true;
  }
  if (item == "ships" || item == "bases") {
    run.reports[static_cast<std::size_t>(item == "ships" ? kShipsReport : kBasesReport)] = true;
    return true;
  }
  // The defaults are the range that all stands for, 1 to 9, so they stay untouched when the item
  // is all.
  int first = 1;
  int last = kLastReport;
  if (!SameLetters(item, "all")) {
    // Without a dash, substr takes the whole item and a single key becomes a range of one: "5"
    // gives 5 to 5. With "1--3" the part after the first dash is "-3", which is no key and gives
    // 0.
    std::size_t dash = item.find('-');
    first = ReportKey(item.substr(0, dash));
    last = dash == std::string_view::npos ? first : ReportKey(item.substr(dash + 1));
    // A bad end is 0 and so below any good start, which refuses "1-" as well as "3-1". The start
    // needs its own test: "0" gives 0 to 0, which is not a reversed range and would mark index 0.
    if (first == 0 || last < first) return false;
  }
  for (int report = first; report <= last; ++report) run.reports[static_cast<std::size_t>(report)] = true;
  return true;
}

// Marks are only ever added, so repeated --report options add up. Items before a refused one are
// already recorded when the complaint is returned.
std::string TakeReports(UnattendedRun& run, std::string_view list) {
  for (;;) {
    std::string_view item = list.substr(0, list.find(','));
    if (!TakeReportItem(run, item))
      return "--report takes a report 1..7, ships, bases, changes or trends, a range such as 1-3, "
             "a list such as 1,3,7, or all";
    // An item as long as the rest of the list had no comma after it, so it was the last; stepping
    // over a comma then would run past the end. For "1," the rest becomes empty, and the next
    // round refuses the empty item.
    if (item.size() == list.size()) return "";
    list.remove_prefix(item.size() + 1);
  }
}

std::string TakePlayer(UnattendedRun& run, std::string_view value) {
  // A value of any other length becomes -1 and fails the range test below, so "12" is refused even
  // though it is made of digits.
  int player = value.size() == 1 ? PlayerOfMenuKey(static_cast<unsigned char>(value[0])) : -1;
  if (player < 1 || player > kPlayers) return "--player takes a key of the player menu: 1..9, a or b";
  run.player = player;
  return "";
}

std::string TakeOutput(UnattendedRun& run, std::string_view value) {
  // An empty output means "not given" to the rules, so an empty value must not be stored.
  if (value.empty()) return "--output takes the name of a file or a folder, or - for standard output";
  run.output = value;
  return "";
}

std::string TakePrinter(UnattendedRun& run, std::string_view /*value*/) {
  run.printer = true;
  return "";
}

std::string TakeVerbose(UnattendedRun& run, std::string_view /*value*/) {
  run.verbose = true;
  return "";
}

std::string TakeShowAll(UnattendedRun& run, std::string_view /*value*/) {
  run.showAll = true;
  return "";
}

std::string TakeFilter(UnattendedRun& run, std::string_view value) {
  // The cast matters: isdigit is undefined for a negative char, which a byte above 127 can be.
  if (value.size() != 1 || !std::isdigit(static_cast<unsigned char>(value[0])))
    return "--filter takes a key of the filter menu: 0..9";
  run.filterKey = value[0] - '0';
  return "";
}

std::string TakeMinimum(UnattendedRun& run, std::string_view value) {
  // The test asks whether an amount is present, not whether it is nonzero.
  run.minimum = ParseMinimumAmount(value);
  if (!run.minimum) return "--minimum takes a whole number from -32768 to 32767";
  return "";
}

std::string TakeMinerals(UnattendedRun& run, std::string_view value) {
  // Anything but one character becomes '\0', which matches no key. The key is stored in upper
  // case, so "g" and "G" both record 'G'.
  char key = value.size() == 1 ? AsciiUpper(value[0]) : '\0';
  if (key != 'M' && key != 'G' && key != 'A') return "--minerals takes m (mined), g (in ground) or a (all)";
  run.minerals = key;
  return "";
}

std::string TakePasswordFile(UnattendedRun& run, std::string_view value) {
  if (value.empty()) return "--password-file takes the name of a file";
  run.passwordFile = value;
  return "";
}

std::string TakeEncoding(UnattendedRun& run, std::string_view value) {
  // Cp437 is also the default, so giving it leaves no trace: the rule against --encoding with
  // --printer fires for utf-8 alone.
  if (SameLetters(value, "utf-8") || SameLetters(value, "utf8"))
    run.encoding = ReportEncoding::Utf8;
  else if (SameLetters(value, "cp437"))
    run.encoding = ReportEncoding::Cp437;
  else
    return "--encoding takes utf-8 or cp437";
  return "";
}

std::string TakeNoHistory(UnattendedRun& run, std::string_view /*value*/) {
  run.history.noHistory = true;
  return "";
}

std::string TakeGameName(UnattendedRun& run, std::string_view value) {
  if (value.empty()) return "--game-name takes the name the game is recorded by";
  run.history.gameName = value;
  return "";
}

std::string TakeListHistory(UnattendedRun& run, std::string_view /*value*/) {
  run.listHistory = true;
  return "";
}

std::string TakeExport(UnattendedRun& run, std::string_view value) {
  if (value.empty()) return "--export takes the name of a folder";
  run.exportFolder = value;
  return "";
}

std::string TakeFormat(UnattendedRun& run, std::string_view value) {
  // Compared in lower case only. The stored letter is never 0, which the rules read as no format
  // given.
  if (value != "csv" && value != "json") return "--format takes csv or json";
  run.format = value == "csv" ? 'C' : 'J';
  return "";
}

// own, foreign, none or a player's number 1..kPlayers.
std::string TakeOwner(UnattendedRun& run, std::string_view value) {
  constexpr char kComplaint[] = "--owner takes own, foreign, none or a player 1..11";
  if (value == "own") {
    run.owner.kind = OwnerKind::Own;
  } else if (value == "foreign") {
    run.owner.kind = OwnerKind::Foreign;
  } else if (value == "none") {
    run.owner.kind = OwnerKind::Unowned;
  } else {
    // Two digits at most keep the number below 100, so the sum cannot overflow. Refusing a leading
    // zero rules out both "0" and "07".
    if (value.empty() || value.size() > 2 || value[0] == '0') return kComplaint;
    int player = 0;
    for (char c : value) {
      if (c < '0' || c > '9') return kComplaint;
      // "11" goes from 1 to 1 * 10 + 1 = 11.
      player = player * 10 + (c - '0');
    }
    if (player > kPlayers) return kComplaint;
    run.owner = {OwnerKind::Player, player};
  }
  // Set only once the value is accepted. The owner field holds some value in either case, so the
  // rules need this flag to know that the option was given.
  run.ownerGiven = true;
  return "";
}

std::string TakeSince(UnattendedRun& run, std::string_view value) {
  if (value.empty()) return "--since takes a turn number or the folder of an earlier turn";
  run.since = value;
  return "";
}

// The columns are name, takes a value, may be given once only, function, and valid for the menus
// too; the last is false where left out.
constexpr UnattendedOption kOptions[] = {
    {"--player", true, true, TakePlayer},
    {"--report", true, false, TakeReports},
    {"--output", true, true, TakeOutput},
    {"--printer", false, false, TakePrinter},
    {"--verbose", false, false, TakeVerbose},
    {"--show-all", false, false, TakeShowAll},
    {"--filter", true, true, TakeFilter},
    {"--minimum", true, true, TakeMinimum},
    {"--minerals", true, true, TakeMinerals},
    {"--password-file", true, true, TakePasswordFile},
    {"--encoding", true, true, TakeEncoding},
    {"--no-history", false, false, TakeNoHistory, true},
    {"--game-name", true, true, TakeGameName, true},
    {"--history", false, false, TakeListHistory, true},
    {"--export", true, true, TakeExport},
    {"--format", true, true, TakeFormat},
    {"--owner", true, true, TakeOwner},
    {"--since", true, true, TakeSince},
};

// Filters 1 to 5 ask for an amount and for minerals, 6 to 8 for an amount alone, 0 and 9 for
// neither.
bool AsksMinimum(int filterKey) { return filterKey >= 1 && filterKey <= 8; }
bool AsksMinerals(int filterKey) { return filterKey >= 1 && filterKey <= 5; }
bool Filtered(const UnattendedRun& run) { return run.filterKey >= 0; }
// A minimum of 0 counts as an answer, since the optional is tested for holding a value.
bool AnswersListings(const UnattendedRun& run) {
  return run.showAll || Filtered(run) || run.minimum || run.minerals;
}

// A rule the options must keep: when `broken` holds, `complaint` says why
// the run cannot go ("{filter}" stands for the filter's key). The first
// broken rule is the one reported, so a rule may count on those before it.
struct RunRule {
  bool (*broken)(const UnattendedRun& run);
  std::string_view complaint;
};

// Order decides which complaint is shown. With --show-all and --filter 1 but no minimum, both the
// exclusion and the missing amount are broken, and the exclusion is reported because it stands
// first.
constexpr RunRule kRunRules[] = {
    {[](const UnattendedRun& r) { return r.format != 0 && r.exportFolder.empty(); },
     "--format is the format of --export DIR"},
    {[](const UnattendedRun& r) { return ReportCount(r) == 0 && r.exportFolder.empty(); },
     "no report chosen: give --report 1..7, ships, bases, changes or trends, a range such as 1-3, "
     "a list such as 1,3,7, or all; or --export DIR"},
    // An export alone: the data files go into its folder.
    {[](const UnattendedRun& r) { return ReportCount(r) == 0 && (r.printer || !r.output.empty()); },
     "--output and --printer say where reports go, and none is chosen (--export writes into its DIR)"},
    {[](const UnattendedRun& r) { return r.printer && !r.output.empty(); },
     "--output and --printer exclude each other"},
    {[](const UnattendedRun& r) { return ReportCount(r) > 0 && !r.printer && r.output.empty(); },
     "where do the reports go? give --output PATH or --printer"},
    {[](const UnattendedRun& r) { return !r.since.empty() && !r.changes; },
     "--since is for --report changes"},
    {[](const UnattendedRun& r) { return r.trends && r.printer; },
     "the trends picture is a file: give --output FILE.svg"},
    {[](const UnattendedRun& r) { return r.printer && r.encoding != ReportEncoding::Cp437; },
     "--encoding is for report files and standard output: the printer takes the reports' bytes"},
    {[](const UnattendedRun& r) { return !HasListing(r) && AnswersListings(r); },
     "--show-all, --filter, --minimum and --minerals answer the listings' questions "
     "(reports 1 to 6), and none is chosen"},
    {[](const UnattendedRun& r) { return !HasListing(r) && r.ownerGiven; },
     "--owner chooses the planets of the listings (reports 1 to 6), and none is chosen"},
    // From here on a listing is chosen, or no listing's answer was given.
    {[](const UnattendedRun& r) { return r.showAll && Filtered(r); },
     "--show-all and --filter exclude each other"},
    {[](const UnattendedRun& r) { return HasListing(r) && !r.showAll && !Filtered(r); },
     "the listings ask \"Show all planets (y/n) ?\": give --show-all or --filter KEY"},
    {[](const UnattendedRun& r) { return !Filtered(r) && (r.minimum || r.minerals); },
     "--minimum and --minerals need --filter"},
    {[](const UnattendedRun& r) { return Filtered(r) && AsksMinimum(r.filterKey) && !r.minimum; },
     "filter {filter} asks for a minimum amount: give --minimum N"},
    {[](const UnattendedRun& r) { return Filtered(r) && !AsksMinimum(r.filterKey) && r.minimum; },
     "filter {filter} asks for no minimum amount"},
    {[](const UnattendedRun& r) { return Filtered(r) && AsksMinerals(r.filterKey) && !r.minerals; },
     "filter {filter} asks \"mined (m), in ground (g) or all (a) ?\": give --minerals m, g or a"},
    {[](const UnattendedRun& r) { return Filtered(r) && !AsksMinerals(r.filterKey) && r.minerals; },
     "--minerals is asked by filters 1 to 5 only"},
};

std::string ComplaintOf(const RunRule& rule, const UnattendedRun& run) {
  std::string complaint(rule.complaint);
  constexpr std::string_view kFilter = "{filter}";
  // Replaces the first placeholder only. A rule that uses it must require a filter, or the
  // complaint would name filter -1.
  if (auto at = complaint.find(kFilter); at != std::string::npos)
    complaint.replace(at, kFilter.size(), std::to_string(run.filterKey));
  return complaint;
}

}  // namespace

const UnattendedOption* FindUnattendedOption(std::string_view name) {
  // The match is exact and case-sensitive, so a caller must cut off "=VALUE" first. The pointer
  // leads into the constant table and stays valid for the whole program.
  const auto* option = std::ranges::find(kOptions, name, &UnattendedOption::name);
  return option == std::end(kOptions) ? nullptr : option;
}

bool HasListing(const UnattendedRun& run) {
  // Stops before the analysis, and so before ships and bases: choosing those asks for neither a
  // filter nor --show-all.
  for (int report = 1; report < kAnalysisReport; ++report)
    if (run.reports[static_cast<std::size_t>(report)]) return true;
  return false;
}

int ReportCount(const UnattendedRun& run) {
  // Counts the marks in the array, then the two reports kept outside it; all alone gives 9.
  return static_cast<int>(std::ranges::count(run.reports, true)) + (run.changes ? 1 : 0) +
         (run.trends ? 1 : 0);
}

bool SinceIsTurnNumber(const std::string& since) {
  // all_of is true for an empty string, hence the first test. Six or more digits, such as
  // "123456", count as a folder's name.
  return !since.empty() && since.size() <= 5 &&
         std::ranges::all_of(since, [](char c) { return c >= '0' && c <= '9'; });
}

bool ToStandardOutput(const UnattendedRun& run) {
  return run.output == "-" || SystemNamesStandardOutput(run.output);
}

std::string CheckUnattendedRun(const UnattendedRun& run) {
  for (const RunRule& rule : kRunRules)
    if (rule.broken(run)) return ComplaintOf(rule, run);
  return "";
}
