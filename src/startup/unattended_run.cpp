#include "startup/unattended_run.h"

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_report.h"
#include "analysis/report_io.h"
#include "export/data_export.h"
#include "fleet/fleet_reports.h"
#include "gamedata/file_names.h"
#include "gamedata/game.h"
#include "gamedata/player_layouts.h"
#include "gamedata/player_loader.h"
#include "history/history_place.h"
#include "history/turn_recording.h"
#include "listings/planet_listing.h"
#include "output/output_device.h"
#include "output/page_prompts.h"
#include "output/paged_sheet.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/file_output.h"
#include "platform/game_files.h"
#include "platform/io_result.h"
#include "platform/printer_outcome.h"
#include "platform/run_failure.h"
#include "platform/standard_output.h"
#include "platform/text_stream.h"
#include "startup/encoded_output.h"
#include "startup/game_file_problem.h"
#include "startup/password_gate.h"
#include "startup/player_menu.h"
#include "startup/report_screen.h"
#include "startup/startup.h"
#include "startup/turn_reports.h"
#include "startup/unattended_options.h"
#include "startup/unattended_password.h"

namespace {

// What a fatal I/O error outside a report's writing failed at: the game's
// files (no descriptor left to open one), never a report.
constexpr char kOutsideReports[] = "reading the game";

// The bytes of genN.dat the gate reads: up to the end of the password.
constexpr std::size_t kGenPasswordBytes = 128;

// The failure of a report's output that the code below noted, or else the
// run's own account of `error`: `kind` for a file, what the print service
// said else.
RunFailure OutputFailure(const UnattendedRun& run, const std::string& name, int error, Failure kind) {
  if (auto noted = TakeNotedFailure()) return *noted;
  if (run.printer) return PrinterFailure(LastPrinterOutcome());
  return {kind, name, ErrorText(error)};
}

// With --verbose, where a report's print job went: "starledger: listing 3:
// print queue ledger, job 17" (a page printer takes no initialisation, so
// every report printed is a job).
void TellPrinted(const UnattendedRun& run, const std::string& report) {
  if (!run.printer || !run.verbose) return;
  const PrinterOutcome& outcome = LastPrinterOutcome();
  WriteStandardError("starledger: " + report + ": print queue " + outcome.queue + ", job " +
                     std::to_string(outcome.job) + "\n");
}

ListingChoices ChoicesOf(const UnattendedRun& run) {
  ListingChoices choices;
  choices.owner = run.owner;
  if (run.showAll) return choices;
  choices.filterCode = FilterCodeOfKeys(run.filterKey, run.minerals);
  choices.minimumAmount = run.minimum.value_or(0);
  return choices;
}

// Where a report goes: as it is made, the menus' way, to the printer, to
// a file in the reports' own encoding or to the screen (ReportsOnScreen);
// or made whole in memory, then written in the run's encoding (standard
// output that is no terminal, a file in UTF-8).
enum class Route { Printer, File, Screen, Encoded };

Route RouteOf(const UnattendedRun& run) {
  if (run.printer) return Route::Printer;
  if (ReportsOnScreen(run)) return Route::Screen;
  if (run.encoding == ReportEncoding::Cp437 && !ToStandardOutput(run)) return Route::File;
  return Route::Encoded;
}

// What a failure of the report's output names.
std::string OutputName(const UnattendedRun& run, const std::string& name) {
  Route route = RouteOf(run);
  return route == Route::Printer ? "printer" : route == Route::Screen ? "standard output" : name;
}

// Opens `sink` for a listing or a fleet report on the run's route (Encoded:
// a memory stream, the file created in `encoded`); the failure to create
// the file of an Encoded route, else the I/O result left for the caller.
std::optional<RunFailure> OpenReportSink(ReportSink& sink, EncodedOutput& encoded, const UnattendedRun& run,
                                         const std::string& name, const PrintJobDescription& job) {
  switch (RouteOf(run)) {
    case Route::Printer: OpenPrinterSink(sink, job); break;
    case Route::File: OpenFileSink(sink, name); break;
    case Route::Screen:
      OpenConsoleStream(sink.stream);
      sink.device = OutputDevice::Screen;
      break;
    case Route::Encoded:
      if (auto failure = OpenEncodedOutput(encoded, name, run.encoding)) return failure;
      OpenMemoryStream(sink.stream);
      sink.device = OutputDevice::File;
      break;
  }
  return std::nullopt;
}

// 0, or the status of the failure, whose line is written.
int MakeListing(Game& game, const UnattendedRun& run, int report) {
  const std::string name = ReportFileName(run, report);
  ReportSink sink;
  EncodedOutput encoded;
  TakeNotedFailure();
  if (auto failure =
          OpenReportSink(sink, encoded, run, name, ListingPrintJob(game, static_cast<Layout>(report))))
    return ReportFailure(*failure);
  if (int error = TakeIoResult(); error != 0)
    return ReportFailure(OutputFailure(run, name, error, Failure::CannotCreate));
  // A row that cannot be written ends the run there, as a failure to write it.
  SetWriteTarget(OutputName(run, name));
  WritePlanetListing(game, static_cast<Layout>(report), sink, ChoicesOf(run));
  SetWriteTarget(kOutsideReports);
  // Closing, which writes a file's end and submits a print job, is unchecked.
  if (int error = TakeIoResult(); error != 0)
    return ReportFailure(OutputFailure(run, OutputName(run, name), error, Failure::WriteFailed));
  if (RouteOf(run) == Route::Encoded) {
    if (auto failure = FinishEncodedOutput(encoded, sink.stream.buffer)) return ReportFailure(*failure);
  }
  TellPrinted(run, ListingPrintJob(game, static_cast<Layout>(report)).report);
  return 0;
}

// The ships or the bases report; 0, or the status of the failure.
int MakeFleetReport(const Game& game, const UnattendedRun& run, int report) {
  const std::string name = ReportFileName(run, report);
  const bool ships = report == kShipsReport;
  ReportSink sink;
  EncodedOutput encoded;
  TakeNotedFailure();
  if (auto failure = OpenReportSink(sink, encoded, run, name, FleetPrintJob(game, ships)))
    return ReportFailure(*failure);
  if (int error = TakeIoResult(); error != 0)
    return ReportFailure(OutputFailure(run, name, error, Failure::CannotCreate));
  WriteFleetSheet(sink, ships ? ShipsSheet(game) : BasesSheet(game));
  if (int error = TakeIoResult(); error != 0)
    return ReportFailure(OutputFailure(run, OutputName(run, name), error, Failure::WriteFailed));
  if (RouteOf(run) == Route::Encoded) {
    if (auto failure = FinishEncodedOutput(encoded, sink.stream.buffer)) return ReportFailure(*failure);
  }
  TellPrinted(run, FleetPrintJob(game, ships).report);
  return 0;
}

// The data files of --export; 0, or the status of the failure.
int MakeExport(const Game& game, const UnattendedRun& run, const GivenPassword& given,
               const TurnSources& sources) {
  TakeNotedFailure();
  const DataFormat format = run.format == 'J' ? DataFormat::Json : DataFormat::Csv;
  ExportFailure failure = WriteDataExport(game, run.exportFolder, format, run.encoding);
  if (failure.error == 0)
    failure = WriteHistoryExport(game, run.exportFolder, format, run.encoding, given.entry, sources);
  if (failure.error == 0) return 0;
  if (auto noted = TakeNotedFailure()) return ReportFailure(*noted);
  return ReportFailure(Failure::CannotCreate, failure.path, ErrorText(failure.error));
}

int MakeAnalysis(const Game& game, const UnattendedRun& run) {
  const std::string name = ReportFileName(run, kAnalysisReport);
  ReportIo io;
  TextStream page;
  EncodedOutput encoded;
  TakeNotedFailure();
  const Route route = RouteOf(run);
  if (route == Route::Encoded) {
    if (auto failure = OpenEncodedOutput(encoded, name, run.encoding)) return ReportFailure(*failure);
    OpenMemoryStream(page);
  } else if (route == Route::Printer) {
    OpenAnalysisPrintJob(page, game);
  } else if (route == Route::File) {
    ReportCreateFile(io, page, name);
  } else {
    // The page as the menus show it, on a screen of its own.
    ClearScreen();
    OpenConsoleStream(page);
  }
  if (io.failed) return ReportFailure(OutputFailure(run, name, io.error, Failure::CannotCreate));
  WriteAnalysisReport(io, page, game);
  if (route == Route::Screen) {
    ReportWriteLine(io, page, kClosingPrompt);
    if (!io.failed) ReadKey();
  } else if (page.kind != StreamKind::Closed) {
    ReportClose(io, page);
  }
  if (io.failed)
    return ReportFailure(OutputFailure(run, OutputName(run, name), io.error, Failure::WriteFailed));
  if (route == Route::Encoded) {
    if (auto failure = FinishEncodedOutput(encoded, page.buffer)) return ReportFailure(*failure);
  }
  TellPrinted(run, "analysis");
  return 0;
}

// A report made whole as text (its lines end in CR LF) on the screen, in
// pages with its first line, the turn's, at the top of each.
void ShowLinesOnScreen(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t end = text.find("\r\n");
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
  }
  if (lines.empty()) return;
  ReportSink sink;
  OpenConsoleStream(sink.stream);
  sink.device = OutputDevice::Screen;
  WritePagedSheet(sink, {lines.front()}, {lines.begin() + 1, lines.end()});
}

// A report over turns, made whole as `made` (code page 437 text, or a
// picture that goes out as it is): to the printer as one job, else to the
// file or standard output. 0, or the status of the failure, whose line is
// written.
int WriteTurnReport(const Game& game, const UnattendedRun& run, const std::string& name,
                    const TurnReportText& made, bool picture) {
  if (made.failure) return ReportFailure(*made.failure);
  TakeNotedFailure();
  if (run.printer) {
    TextStream job;
    const std::string report = picture ? "trends" : "changes";
    OpenPrinterStream(job, PrintJobKind::Text, {report, game.currentPlayer, game.genData.turnNumber()});
    Write(job, made.text);
    Close(job);
    if (int error = TakeIoResult(); error != 0)
      return ReportFailure(OutputFailure(run, name, error, Failure::WriteFailed));
    TellPrinted(run, report);
    return 0;
  }
  if (!picture && RouteOf(run) == Route::Screen) {
    ShowLinesOnScreen(made.text);
    if (int error = TakeIoResult(); error != 0)
      return ReportFailure(OutputFailure(run, OutputName(run, name), error, Failure::WriteFailed));
    return 0;
  }
  EncodedOutput encoded;
  if (auto failure = OpenEncodedOutput(encoded, name, picture ? ReportEncoding::Cp437 : run.encoding))
    return ReportFailure(*failure);
  if (auto failure = FinishEncodedOutput(encoded, made.text)) return ReportFailure(*failure);
  return 0;
}

int MakeReports(Game& game, const UnattendedRun& run, const GivenPassword& given,
                const TurnSources& sources) {
  if (!run.printer && ReportCount(run) > 1 && !ToStandardOutput(run)) {
    if (int error = CreateFolders(run.output); error != 0)
      return ReportFailure(Failure::CannotCreate, run.output, ErrorText(error));
  }
  for (int report = 1; report <= kLastReport; ++report) {
    if (!run.reports[static_cast<std::size_t>(report)]) continue;
    int status = report == kAnalysisReport  ? MakeAnalysis(game, run)
                 : report > kAnalysisReport ? MakeFleetReport(game, run, report)
                                            : MakeListing(game, run, report);
    if (status != 0) return status;
  }
  if (run.changes) {
    const TurnReportText made = ChangesReportText(game, run, given.entry, sources);
    if (int status = WriteTurnReport(game, run, ReportFileName(run, "changes.txt"), made, false); status != 0)
      return status;
  }
  if (run.trends) {
    const TurnReportText made = TrendsPictureText(game, given.entry, sources);
    if (int status = WriteTurnReport(game, run, ReportFileName(run, "trends.svg"), made, true); status != 0)
      return status;
  }
  if (!run.exportFolder.empty()) return MakeExport(game, run, given, sources);
  return 0;
}

// The first of the player's four files that its loader refuses; the loaders
// run in the menus' order, so the tables hold what the menus would load.
std::optional<RunFailure> PlayerFilesFailure(Game& game, int player, const std::string& shownDir) {
  const std::string planets = PlayerFileName(PlayerFile::Planets, player);
  const std::string ships = PlayerFileName(PlayerFile::Ships, player);
  const std::string bases = PlayerFileName(PlayerFile::Bases, player);
  const std::string general = PlayerFileName(PlayerFile::General, player);
  if (!LoadPlanets(game, planets)) return GameFileFailure(shownDir, planets, 0);
  if (!LoadShips(game, ships)) return GameFileFailure(shownDir, ships, 0);
  if (!LoadBases(game, bases)) return GameFileFailure(shownDir, bases, 0);
  if (!LoadGenFile(general, game.genData)) return GameFileFailure(shownDir, general, GenRecord::kSize);
  return std::nullopt;
}

// Records the turn the gate let the player in to; a failure is a warning
// only, which changes neither the reports nor the status.
void RecordTurnSeen(const HistoryPlace& history, int player) {
  std::string warning = RecordingWarning(RecordPlayerTurn(history, player));
  if (!warning.empty()) ReportWarning("history", warning);
}

// Loads the player's files and passes the gate; nothing, or the failure.
std::optional<RunFailure> OpenPlayer(Game& game, int player, const GivenPassword& given,
                                     const std::string& shownDir, const HistoryPlace& history) {
  const std::string who = "player " + std::to_string(player);
  const std::string planets = PlayerFileName(PlayerFile::Planets, player);
  if (!game.playerPresent[static_cast<std::size_t>(player)])
    return RunFailure{Failure::MissingInput, who,
                      "no files here (" + ShownGameFile(shownDir, planets) + " is missing)"};
  game.currentPlayer = player;
  ClearTables(game);
  if (auto failure = PlayerFilesFailure(game, player, shownDir)) return failure;
  auto password = StoredPassword(player);
  if (!password)
    return GameFileFailure(shownDir, PlayerFileName(PlayerFile::General, player), kGenPasswordBytes);
  if (!HasNoPassword(*password)) {
    if (given.problem) return given.problem;
    if (!given.entry)
      return RunFailure{
          Failure::Password, who,
          "has a password: give it with --password-file FILE or in " + std::string(kPasswordVariable)};
    if (!PasswordMatches(*password, *given.entry))
      return RunFailure{Failure::Password, who, "wrong password"};
  }
  RecordTurnSeen(history, player);
  MaskForeignPlanets(game, player);
  return std::nullopt;
}

// The game directory as named, when it cannot be entered; the switch word
// that masks planets names the start directory instead.
std::optional<RunFailure> GameDirectoryFailure(const std::string& gameArgument, const std::string& startDir) {
  if (gameArgument.empty() || IsMaskSwitch(gameArgument)) return std::nullopt;
  int error = EnterDirectory(gameArgument);
  EnterDirectory(startDir);
  if (error == 0) return std::nullopt;
  if (error == ENOENT) return RunFailure{Failure::MissingInput, gameArgument, "no such directory"};
  if (error == ENOTDIR) return RunFailure{Failure::MissingInput, gameArgument, "not a directory"};
  return RunFailure{Failure::MissingInput, gameArgument, ErrorText(error)};
}

// The failure of a game that cannot be opened, told from the current
// directory, where OpenGame left off.
RunFailure OpeningFailure(GameOpening opening, const std::string& shownDir) {
  if (opening == GameOpening::NoSpecFiles) {
    if (auto failure = SpecFileFailure(shownDir)) return *failure;
  }
  return PlanetNamesFailure(shownDir);
}

// "the start directory" and its name as the user knows it (the shell's, when
// the system no longer can tell).
std::string StartDirectoryText(const std::string& startDir) {
  std::string name = startDir.empty() ? EnvironmentValue("PWD").value_or("") : startDir;
  return name.empty() ? "the start directory" : "the start directory " + name;
}

}  // namespace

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

std::string ReportFileName(const UnattendedRun& run, const std::string& name) {
  if (ReportCount(run) == 1 || ToStandardOutput(run)) return run.output;
  return PathInFolder(run.output, name);
}

std::string ReportFileName(const UnattendedRun& run, int report) {
  return ReportFileName(run, report == kAnalysisReport ? "analysis.txt"
                             : report == kShipsReport  ? "ships.txt"
                             : report == kBasesReport  ? "bases.txt"
                                                       : "listing" + std::to_string(report) + ".txt");
}

namespace {

// A name the user gave relative to the start directory, which the run
// takes once the game is open, with its option and the failure it is.
struct StartRelativeName {
  std::string_view option;
  std::string name;
  Failure failure;
};

// The first such name of the run; none when every one is absolute or
// names no file (standard output, the printer, a turn number).
std::optional<StartRelativeName> FirstStartRelativeName(const UnattendedRun& run) {
  if (ReportCount(run) > 0 && !run.printer && !ToStandardOutput(run) && IsRelativePath(run.output))
    return StartRelativeName{"--output", run.output, Failure::CannotCreate};
  if (!run.exportFolder.empty() && IsRelativePath(run.exportFolder))
    return StartRelativeName{"--export", run.exportFolder, Failure::CannotCreate};
  if (!run.since.empty() && !SinceIsTurnNumber(run.since) && IsRelativePath(run.since))
    return StartRelativeName{"--since", run.since, Failure::MissingInput};
  return std::nullopt;
}

// The run up to its status, its line written; the current directory is
// left wherever the run took it.
int RunInGame(Game& game, const UnattendedRun& run, const std::string& gameArgument,
              const std::string& startDir, const HistoryPlace& history) {
  if (auto failure = GameDirectoryFailure(gameArgument, startDir)) return ReportFailure(*failure);
  const GivenPassword given = ReadGivenPassword(run);
  // The switch word names no directory: the files are the start directory's.
  const std::string shownDir = IsMaskSwitch(gameArgument) ? "" : gameArgument;
  if (GameOpening opening = OpenGame(game, gameArgument, startDir); opening != GameOpening::Opened)
    return ReportFailure(OpeningFailure(opening, shownDir));
  int player = ChosenPlayer(game, run);
  if (player == 0)
    return ReportFailure(Failure::MissingInput, shownDir.empty() ? "." : shownDir,
                         "no player data files found (pdata1.dat to pdata11.dat)");
  if (player < 0)
    return ReportFailure(Failure::Usage, "", "the game has several players: choose one with --player KEY");
  int status = 0;
  const std::optional<RunFailure> failure = OpenPlayer(game, player, given, shownDir, history);
  // Where the reports over turns find the earlier turns, told from the game directory.
  const TurnSources sources = failure ? TurnSources{} : FindTurnSources(run, history, player);
  // The names of reports, exports and earlier turns are the user's, given
  // where the program was started; a relative one is never taken from the
  // game directory instead.
  std::optional<StartRelativeName> lost;
  if (!failure && EnterDirectory(startDir) != 0) lost = FirstStartRelativeName(run);
  if (failure) {
    status = ReportFailure(*failure);
  } else if (lost) {
    status = ReportFailure(lost->failure, lost->name,
                           StartDirectoryText(startDir) + " no longer exists; give " +
                               std::string(lost->option) + " as a full path");
  } else {
    status = MakeReports(game, run, given, sources);
  }
  FreeTables(game);
  return status;
}

}  // namespace

int RunUnattended(Game& game, const UnattendedRun& run, const std::string& gameArgument,
                  const HistoryChoice& history) {
  const std::string startDir = CurrentDirectory();
  const HistoryPlace place = FindHistoryPlace(history, startDir);
  SetWriteTarget(kOutsideReports);
  int status = RunInGame(game, run, gameArgument, startDir, place);
  EnterDirectory(startDir);
  return status;
}
