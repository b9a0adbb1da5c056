#include "startup/unattended_run.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/analysis_report.h"
#include "analysis/report_io.h"
#include "gamedata/file_names.h"
#include "gamedata/game.h"
#include "gamedata/player_loader.h"
#include "history/history_place.h"
#include "history/turn_recording.h"
#include "listings/planet_listing.h"
#include "output/output_device.h"
#include "platform/environment.h"
#include "platform/file_output.h"
#include "platform/game_files.h"
#include "platform/io_result.h"
#include "platform/text_stream.h"
#include "startup/password_gate.h"
#include "startup/player_menu.h"
#include "startup/startup.h"
#include "startup/unattended_options.h"
#include "terminal/piped_line.h"

namespace {

// More than any first line the gate takes: the rest is not read.
constexpr std::size_t kPasswordFileBytes = 4096;

// The password as given, or why it is missing. Its text goes nowhere but to
// the gate: no message holds it.
struct GivenPassword {
  std::optional<std::string> entry;
  std::string missing;  // when there is no entry: what went wrong
};

// The first line of `bytes`, as the gate takes a piped line: up to its LF,
// CR and other control characters dropped, at most the characters the
// prompt keeps.
std::string FirstLine(std::string bytes) {
  PipedLine line;
  line.maxChars = kPasswordEntryLength;
  TakePipedBytes(line, bytes);
  return line.text;
}

// Notepad and PowerShell may begin a UTF-8 file with a byte-order mark: it
// is no part of the password.
std::string WithoutByteOrderMark(std::string bytes) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kMark)) bytes.erase(0, kMark.size());
  return bytes;
}

// Read while the start directory is current, so that a relative name means
// what it meant to the user.
GivenPassword ReadGivenPassword(const UnattendedRun& run) {
  GivenPassword given;
  if (!run.passwordFile.empty()) {
    auto bytes = ReadGameFile(run.passwordFile, kPasswordFileBytes);
    if (bytes)
      given.entry = FirstLine(WithoutByteOrderMark(std::string(bytes->begin(), bytes->end())));
    else
      given.missing = "cannot read the password file " + run.passwordFile;
  } else if (auto value = EnvironmentValue(kPasswordVariable)) {
    given.entry = FirstLine(*value);
  } else {
    given.missing = "give it with --password-file FILE or in STARLEDGER_PASSWORD";
  }
  return given;
}

// One line on the console, which is standard error in an unattended run.
int Fail(int status, const std::string& complaint) {
  WriteLine(Console(), "starledger: " + complaint);
  return status;
}

std::string IoErrorText(int error) {
  return "I/O error " + std::to_string(error) + " (" + std::strerror(error) + ")";
}

// The failure of a report's output: the printer, or the file `name`.
int FailOutput(const UnattendedRun& run, const std::string& name, int error) {
  if (run.printer) return Fail(error, IoErrorText(error) + ": printer may be turned off");
  return Fail(error, name + ": " + IoErrorText(error));
}

// The player the run is for: the one given, or the only one present.
int ChosenPlayer(const Game& game, const UnattendedRun& run) {
  if (run.player != 0) return run.player;
  int only = 0;
  for (int player = 1; player <= kPlayers; ++player) {
    if (!game.playerPresent[static_cast<std::size_t>(player)]) continue;
    if (only != 0) return -1;
    only = player;
  }
  return only;
}

// The file that report `report` goes to.
std::string ReportFileName(const UnattendedRun& run, int report) {
  if (ReportCount(run) == 1) return run.output;
  std::string name =
      report == kAnalysisReport ? "analysis.txt" : "listing" + std::to_string(report) + ".txt";
  return run.output.back() == '/' ? run.output + name : run.output + "/" + name;
}

ListingChoices ChoicesOf(const UnattendedRun& run) {
  ListingChoices choices;
  if (run.showAll) return choices;
  choices.filterCode = FilterCodeOfKeys(run.filterKey, run.minerals);
  choices.minimumAmount = run.minimum.value_or(0);
  return choices;
}

int MakeListing(Game& game, const UnattendedRun& run, int report) {
  const std::string name = ReportFileName(run, report);
  ReportSink sink;
  if (run.printer)
    OpenPrinterSink(sink);
  else
    OpenFileSink(sink, name);
  if (int error = TakeIoResult(); error != 0) return FailOutput(run, name, error);
  WritePlanetListing(game, static_cast<Layout>(report), sink, ChoicesOf(run));
  // Closing, which writes a file's end and submits a print job, is unchecked.
  if (int error = TakeIoResult(); error != 0) return FailOutput(run, name, error);
  return 0;
}

int MakeAnalysis(const Game& game, const UnattendedRun& run) {
  const std::string name = ReportFileName(run, kAnalysisReport);
  ReportIo io;
  TextStream page;
  if (run.printer)
    OpenAnalysisPrintJob(page);
  else
    ReportCreateFile(io, page, name);
  WriteAnalysisReport(io, page, game);
  if (page.kind != StreamKind::Closed) ReportClose(io, page);
  if (io.failed) return FailOutput(run, name, io.error);
  return 0;
}

int MakeReports(Game& game, const UnattendedRun& run) {
  if (!run.printer && ReportCount(run) > 1) {
    if (int error = CreateFolders(run.output); error != 0)
      return FailOutput(run, run.output, error);
  }
  for (int report = 1; report <= kAnalysisReport; ++report) {
    if (!run.reports[static_cast<std::size_t>(report)]) continue;
    int status =
        report == kAnalysisReport ? MakeAnalysis(game, run) : MakeListing(game, run, report);
    if (status != 0) return status;
  }
  return 0;
}

// Records the turn the gate let the player in to; a failure is a warning
// only, whose own failure to reach standard error is no matter for the reports.
void RecordTurnSeen(const HistoryPlace& history, int player) {
  std::string warning = RecordingWarning(RecordPlayerTurn(history, player));
  if (warning.empty()) return;
  WriteLine(Console(), "starledger: " + warning);
  TakeIoResult();
}

// Loads the player's files and passes the gate; 0, or the status of a failure.
int OpenPlayer(Game& game, int player, const GivenPassword& given, const HistoryPlace& history) {
  const std::string who = "player " + std::to_string(player);
  if (!game.playerPresent[static_cast<std::size_t>(player)])
    return Fail(1,
                who + " has no files here (" + PlayerFileName(PlayerFile::Planets, player) + ")");
  game.currentPlayer = player;
  ClearTables(game);
  if (!LoadPlayerFiles(game, player)) return Fail(1, who + ": sorry, data files not found");
  auto password = StoredPassword(player);
  if (!password) return Fail(1, who + ": sorry, wrong password or missing data file.");
  if (!HasNoPassword(*password)) {
    if (!given.entry) return Fail(1, who + " has a password: " + given.missing);
    if (!PasswordMatches(*password, *given.entry)) return Fail(1, who + ": wrong password");
  }
  RecordTurnSeen(history, player);
  MaskForeignPlanets(game, player);
  return 0;
}

}  // namespace

int RunUnattended(Game& game, const UnattendedRun& run, const std::string& gameArgument,
                  const HistoryChoice& history) {
  const std::string startDir = CurrentDirectory();
  const HistoryPlace place = FindHistoryPlace(history, startDir);
  const GivenPassword given = ReadGivenPassword(run);
  if (!OpenGame(game, gameArgument, startDir)) return 1;
  int player = ChosenPlayer(game, run);
  if (player == 0) return Fail(1, "sorry, no player data files found");
  if (player < 0) return Fail(2, "the game has several players: choose one with --player KEY");
  int status = OpenPlayer(game, player, given, place);
  if (status == 0) {
    // The reports' names are the user's, given where the program was started.
    EnterDirectory(startDir);
    status = MakeReports(game, run);
  }
  FreeTables(game);
  EnterDirectory(startDir);
  return status;
}
