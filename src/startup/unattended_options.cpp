#include "startup/unattended_options.h"

#include <algorithm>
#include <cctype>

#include "gamedata/game.h"
#include "listings/minimum_amount.h"
#include "startup/player_menu.h"

namespace {

constexpr std::string_view kValueOptions[] = {
    "--player", "--report",        "--output", "--filter", "--minimum", "--minerals",
    "--password-file", "--export", "--format", "--owner"};
constexpr std::string_view kFlagOptions[] = {"--printer", "--show-all"};

// One report key, or "all"; false for anything else.
bool TakeReports(UnattendedRun& run, std::string_view list) {
  if (list == "all") {
    for (int report = 1; report <= kLastReport; ++report)
      run.reports[static_cast<std::size_t>(report)] = true;
    return true;
  }
  for (;;) {
    std::string_view key = list.substr(0, list.find(','));
    if (key == "ships" || key == "bases") {
      run.reports[static_cast<std::size_t>(key == "ships" ? kShipsReport : kBasesReport)] = true;
    } else {
      if (key.size() != 1 || key[0] < '1' || key[0] > '0' + kAnalysisReport) return false;
      run.reports[static_cast<std::size_t>(key[0] - '0')] = true;
    }
    if (key.size() == list.size()) return true;
    list.remove_prefix(key.size() + 1);
  }
}

// The game's answers are ASCII letters; anything else stays as it is.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether the single answer `name` stands for has been given already; --report
// may be given again (its reports add up), the flags say the same thing twice.
bool AlreadyGiven(const UnattendedRun& run, std::string_view name) {
  if (name == "--player") return run.player != 0;
  if (name == "--output") return !run.output.empty();
  if (name == "--filter") return run.filterKey >= 0;
  if (name == "--minimum") return run.minimum.has_value();
  if (name == "--minerals") return run.minerals != 0;
  if (name == "--password-file") return !run.passwordFile.empty();
  if (name == "--export") return !run.exportFolder.empty();
  if (name == "--format") return run.format != 0;
  if (name == "--owner") return run.ownerGiven;
  return false;
}

// own, foreign, none or a player's number 1..kPlayers.
bool TakeOwner(UnattendedRun& run, std::string_view value) {
  if (value == "own") {
    run.owner.kind = OwnerKind::Own;
  } else if (value == "foreign") {
    run.owner.kind = OwnerKind::Foreign;
  } else if (value == "none") {
    run.owner.kind = OwnerKind::Unowned;
  } else {
    int player = 0;
    for (char c : value) {
      if (c < '0' || c > '9' || player > kPlayers) return false;
      player = player * 10 + (c - '0');
    }
    if (value.empty() || value.size() > 2 || player < 1 || player > kPlayers) return false;
    run.owner = {OwnerKind::Player, player};
  }
  run.ownerGiven = true;
  return true;
}

bool AsksMinimum(int filterKey) { return filterKey >= 1 && filterKey <= 8; }
bool AsksMinerals(int filterKey) { return filterKey >= 1 && filterKey <= 5; }

}  // namespace

bool TakesValue(std::string_view name) {
  return std::ranges::find(kValueOptions, name) != std::end(kValueOptions);
}

bool IsUnattendedOption(std::string_view name) {
  return TakesValue(name) || std::ranges::find(kFlagOptions, name) != std::end(kFlagOptions);
}

std::string TakeUnattendedOption(UnattendedRun& run, std::string_view name,
                                 std::string_view value) {
  if (AlreadyGiven(run, name)) return std::string(name) + " is given twice: give each answer once";
  if (name == "--player") {
    int player = value.size() == 1 ? PlayerOfMenuKey(static_cast<unsigned char>(value[0])) : -1;
    if (player < 1 || player > kPlayers)
      return "--player takes a key of the player menu: 1..9, a or b";
    run.player = player;
  } else if (name == "--report") {
    if (!TakeReports(run, value))
      return "--report takes a report 1..7, ships or bases, a list such as 1,3,ships, or all";
  } else if (name == "--output") {
    if (value.empty()) return "--output takes the name of a file or a folder";
    run.output = value;
  } else if (name == "--printer") {
    run.printer = true;
  } else if (name == "--show-all") {
    run.showAll = true;
  } else if (name == "--filter") {
    if (value.size() != 1 || !std::isdigit(static_cast<unsigned char>(value[0])))
      return "--filter takes a key of the filter menu: 0..9";
    run.filterKey = value[0] - '0';
  } else if (name == "--minimum") {
    run.minimum = ParseMinimumAmount(value);
    if (!run.minimum) return "--minimum takes a whole number from -32768 to 32767";
  } else if (name == "--minerals") {
    char key = value.size() == 1 ? AsciiUpper(value[0]) : '\0';
    if (key != 'M' && key != 'G' && key != 'A')
      return "--minerals takes m (mined), g (in ground) or a (all)";
    run.minerals = key;
  } else if (name == "--password-file") {
    if (value.empty()) return "--password-file takes the name of a file";
    run.passwordFile = value;
  } else if (name == "--export") {
    if (value.empty()) return "--export takes the name of a folder";
    run.exportFolder = value;
  } else if (name == "--format") {
    if (value != "csv" && value != "json") return "--format takes csv or json";
    run.format = value == "csv" ? 'C' : 'J';
  } else if (name == "--owner") {
    if (!TakeOwner(run, value)) return "--owner takes own, foreign, none or a player 1..11";
  }
  return "";
}

bool HasListing(const UnattendedRun& run) {
  for (int report = 1; report < kAnalysisReport; ++report)
    if (run.reports[static_cast<std::size_t>(report)]) return true;
  return false;
}

int ReportCount(const UnattendedRun& run) {
  int count = 0;
  for (bool chosen : run.reports) count += chosen ? 1 : 0;
  return count;
}

std::string CheckUnattendedRun(const UnattendedRun& run) {
  if (run.format != 0 && run.exportFolder.empty()) return "--format is the format of --export DIR";
  if (ReportCount(run) == 0 && !run.exportFolder.empty()) {
    if (run.printer || !run.output.empty())
      return "--output and --printer say where reports go, and none is chosen (--export writes into its DIR)";
    if (run.showAll || run.filterKey >= 0 || run.minimum || run.minerals || run.ownerGiven)
      return "--show-all, --filter, --minimum, --minerals and --owner answer the listings' questions "
             "(reports 1 to 6), and none is chosen";
    return "";
  }
  if (ReportCount(run) == 0)
    return "no report chosen: give --report 1..7, ships, bases, a list such as 1,3,7, or all; or --export DIR";
  if (run.printer && !run.output.empty()) return "--output and --printer exclude each other";
  if (!run.printer && run.output.empty())
    return "where do the reports go? give --output PATH or --printer";
  const bool filtered = run.filterKey >= 0;
  if (!HasListing(run)) {
    if (run.showAll || filtered || run.minimum || run.minerals)
      return "--show-all, --filter, --minimum and --minerals answer the listings' questions "
             "(reports 1 to 6), and none is chosen";
    if (run.ownerGiven) return "--owner chooses the planets of the listings (reports 1 to 6), and none is chosen";
    return "";
  }
  if (run.showAll && filtered) return "--show-all and --filter exclude each other";
  if (!run.showAll && !filtered)
    return "the listings ask \"Show all planets (y/n) ?\": give --show-all or --filter KEY";
  if (!filtered && (run.minimum || run.minerals)) return "--minimum and --minerals need --filter";
  if (!filtered) return "";
  if (AsksMinimum(run.filterKey) && !run.minimum)
    return "filter " + std::to_string(run.filterKey) +
           " asks for a minimum amount: give --minimum N";
  if (!AsksMinimum(run.filterKey) && run.minimum)
    return "filter " + std::to_string(run.filterKey) + " asks for no minimum amount";
  if (AsksMinerals(run.filterKey) && !run.minerals)
    return "filter " + std::to_string(run.filterKey) +
           " asks \"mined (m), in ground (g) or all (a) ?\": give --minerals m, g or a";
  if (!AsksMinerals(run.filterKey) && run.minerals)
    return "--minerals is asked by filters 1 to 5 only";
  return "";
}
