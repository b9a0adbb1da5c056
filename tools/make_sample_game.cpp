// starledger-sample-game [--] DIR [--records N]
// starledger-sample-game --turns N DIR
//
// Writes the invented sample game (sample_game.h) into DIR, creating it and
// any missing folder above it. Prints nothing on success.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/program_arguments.h"
#include "sample_game.h"
#include "turn_sequence.h"

#if defined(_WIN32)
#include "platform/windows/console_owner.h"
#endif

namespace {

constexpr long kMostRecords = 500;

int Usage() {
  std::fprintf(stderr, "usage: starledger-sample-game [--] DIR [--records N]   (N = 0..%ld)\n", kMostRecords);
  std::fprintf(stderr, "       starledger-sample-game --turns N DIR   (N = 1..%d)\n", kMostTurns);
  return 2;
}

int MakeSampleGame(int argc, char** argv) {
  // The wide command line on Windows: a folder's name with letters beyond the
  // ANSI code page would otherwise arrive best-fitted to another folder.
  const std::vector<std::string> all = ProgramArguments(argc, argv);
  std::vector<std::string> args(all.begin() + 1, all.end());
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::printf("usage: starledger-sample-game [--] DIR [--records N]\n"
                "Writes an invented game for starledger into DIR: players 1, 2, 3, 4, 6, 9, 10;\n"
                "player 1 without a password, player N with the password starN.\n"
                "--records N: each player's files hold N planets, ships and starbases (0..%ld).\n"
                "--turns N DIR: turns 1..N of one game in DIR/turn-1 ... DIR/turn-N (1..%d).\n",
                kMostRecords, kMostTurns);
    return 0;
  }
  if (!args.empty() && args[0] == "--version") {
    std::printf("starledger-sample-game %s\n", STARLEDGER_VERSION);
    return 0;
  }
  int turns = 0;
  if (!args.empty() && args[0] == "--turns") {
    if (args.size() != 3) return Usage();
    char* end = nullptr;
    long n = std::strtol(args[1].c_str(), &end, 10);
    if (args[1].empty() || *end != '\0' || n < 1 || n > kMostTurns) return Usage();
    turns = static_cast<int>(n);
    args.erase(args.begin(), args.begin() + 2);
  }
  // An option where DIR belongs is never taken for a directory to create.
  if (turns == 0 && !args.empty() && args[0] == "--") {
    args.erase(args.begin());
  } else if (!args.empty() && args[0].starts_with('-')) {
    std::fprintf(stderr, "starledger-sample-game: unknown option %s\n", args[0].c_str());
    return Usage();
  }
  if (args.size() != 1 && (turns != 0 || args.size() != 3)) return Usage();
  std::string dir = args[0];
  int records = -1;  // the sample game's own mix
  if (args.size() == 3) {
    if (args[1] != "--records") return Usage();
    const char* count = args[2].c_str();
    char* end = nullptr;
    long n = std::strtol(count, &end, 10);
    if (*count == '\0' || *end != '\0' || n < 0 || n > kMostRecords) return Usage();
    records = static_cast<int>(n);
  }
  std::error_code error;
  std::filesystem::create_directories(std::u8string(dir.begin(), dir.end()), error);
  if (error) {
    std::fprintf(stderr, "starledger-sample-game: cannot create %s: %s\n", dir.c_str(),
                 error.message().c_str());
    return 1;
  }
  try {
    if (turns != 0) WriteTurnSequence(dir, turns);
    else WriteSampleGame(dir, records);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "starledger-sample-game: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int status = MakeSampleGame(argc, argv);
#if defined(_WIN32)
  WaitForKeyOnOwnConsole();
#endif
  return status;
}
