// starledger-sample-game [--records N] [--force] [--] DIR
// starledger-sample-game --turns N [--force] [--] DIR
//
// Writes the invented sample game (sample_game.h) into DIR, creating it and
// any missing folder above it. Prints nothing on success. Options come
// before or after DIR; a DIR that already holds a game's files is left
// alone unless --force is given. Statuses as sysexits.h has them: 64 a
// usage error, 73 DIR cannot be made or holds a game, 74 a write failed.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/file_names.h"
#include "platform/program_arguments.h"
#include "sample_game.h"
#include "turn_sequence.h"

#if defined(_WIN32)
#include "platform/windows/program/console_owner.h"
#endif

namespace {

constexpr long kMostRecords = 500;
constexpr int kUsageStatus = 64;
constexpr int kCannotCreateStatus = 73;
constexpr int kWriteStatus = 74;

int Usage() {
  std::fprintf(stderr, "usage: starledger-sample-game [--records N] [--force] [--] DIR   (N = 0..%ld)\n",
               kMostRecords);
  std::fprintf(stderr, "       starledger-sample-game --turns N [--force] [--] DIR   (N = 1..%d)\n",
               kMostTurns);
  return kUsageStatus;
}

int Refuse(const std::string& complaint) {
  std::fprintf(stderr, "starledger-sample-game: %s\n", complaint.c_str());
  return Usage();
}

// What the command line asks for.
struct MakerLine {
  std::optional<std::string> dir;
  int records = -1;  // the sample game's own mix
  int turns = 0;     // --turns: DIR/turn-1 ... DIR/turn-N instead of one game
  bool force = false;
  bool help = false;
  bool version = false;
};

// A count of 0..most, or nothing.
std::optional<int> Count(std::string_view text, long most) {
  std::string digits(text);
  char* end = nullptr;
  long n = std::strtol(digits.c_str(), &end, 10);
  if (digits.empty() || *end != '\0' || n < 0 || n > most) return std::nullopt;
  return static_cast<int>(n);
}

// The complaint about the arguments, or empty. Options and DIR in any
// order; "--" ends the options; an option is never a directory to create.
std::string ParseMakerLine(const std::vector<std::string>& args, MakerLine& line) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (optionsEnded || !arg.starts_with('-')) {
      if (line.dir) return "one directory only: " + std::string(arg) + " is a second one";
      line.dir = std::string(arg);
      continue;
    }
    std::string_view name = arg.substr(0, arg.find('='));
    std::optional<std::string_view> value;
    if (name.size() < arg.size()) value = arg.substr(name.size() + 1);
    if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg == "--force") {
      line.force = true;
    } else if (name == "--records") {
      if (!value && i + 1 < args.size() && !args[i + 1].starts_with("--")) value = args[++i];
      auto records = value ? Count(*value, kMostRecords) : std::nullopt;
      if (!records) return "--records takes a number 0.." + std::to_string(kMostRecords);
      line.records = *records;
    } else if (name == "--turns") {
      if (!value && i + 1 < args.size() && !args[i + 1].starts_with("--")) value = args[++i];
      auto turns = value ? Count(*value, kMostTurns) : std::nullopt;
      if (!turns || *turns == 0) return "--turns takes a number 1.." + std::to_string(kMostTurns);
      line.turns = *turns;
    } else {
      return "unknown option " + std::string(arg);
    }
  }
  if (line.turns != 0 && line.records >= 0) return "--turns and --records exclude each other";
  if (!line.help && !line.version && !line.dir) return "which directory? give DIR";
  return "";
}

// The first of the game's files that `dir` holds already; empty when none.
std::string GameFileIn(const std::string& dir) {
  for (const std::string& name : GameFileNames()) {
    std::error_code error;
    std::filesystem::path path = std::u8string(dir.begin(), dir.end());
    path /= std::u8string(name.begin(), name.end());
    if (std::filesystem::exists(path, error)) return name;
  }
  return "";
}

int MakeSampleGame(int argc, char** argv) {
  // The wide command line on Windows: a folder's name with letters beyond the
  // ANSI code page would otherwise arrive best-fitted to another folder.
  const std::vector<std::string> all = ProgramArguments(argc, argv);
  MakerLine line;
  if (std::string complaint = ParseMakerLine({all.begin() + 1, all.end()}, line); !complaint.empty())
    return Refuse(complaint);
  if (line.help) {
    std::printf(
        "usage: starledger-sample-game [--records N] [--force] [--] DIR\n"
        "       starledger-sample-game --turns N [--force] [--] DIR\n"
        "Writes an invented game for starledger into DIR: players 1, 2, 3, 4, 6, 9, 10;\n"
        "player 1 without a password, player N with the password starN.\n"
        "--records N: each player's files hold N planets, ships and starbases (0..%ld).\n"
        "--force: replace the game files DIR holds already (else they are left alone).\n"
        "--turns N: turns 1..N of one game in DIR/turn-1 ... DIR/turn-N (1..%d).\n",
        kMostRecords, kMostTurns);
    return 0;
  }
  if (line.version) {
    std::printf("starledger-sample-game %s\n", STARLEDGER_VERSION);
    return 0;
  }
  const std::string& dir = *line.dir;
  // A sequence's first turn says whether DIR holds one already.
  const std::string first = line.turns != 0 ? dir + "/turn-1" : dir;
  if (std::string held = GameFileIn(first); !held.empty() && !line.force) {
    std::fprintf(stderr, "starledger-sample-game: %s holds a game already (%s): give --force to replace it\n",
                 first.c_str(), held.c_str());
    return kCannotCreateStatus;
  }
  std::error_code error;
  std::filesystem::create_directories(std::u8string(dir.begin(), dir.end()), error);
  if (error) {
    std::fprintf(stderr, "starledger-sample-game: cannot create %s: %s\n", dir.c_str(),
                 error.message().c_str());
    return kCannotCreateStatus;
  }
  try {
    if (line.turns != 0)
      WriteTurnSequence(dir, line.turns);
    else
      WriteSampleGame(dir, line.records);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "starledger-sample-game: %s\n", e.what());
    return kWriteStatus;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int status = kWriteStatus;
  // What the file system or the memory refuse beyond the writing itself (a
  // name it cannot take, for one) is one line too, not an abort.
  try {
    status = MakeSampleGame(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "starledger-sample-game: %s\n", e.what());
  }
#if defined(_WIN32)
  WaitForKeyOnOwnConsole();
#endif
  return status;
}
