// starledger-sample-game DIR [--records N]
//
// Writes the invented sample game (sample_game.h) into DIR, creating it when
// missing. Prints nothing on success.

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "sample_game.h"

namespace {

constexpr long kMostRecords = 500;

int Usage() {
  std::fprintf(stderr, "usage: starledger-sample-game DIR [--records N]   (N = 0..%ld)\n", kMostRecords);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::printf("usage: starledger-sample-game DIR [--records N]\n"
                "Writes an invented game for starledger into DIR: players 1, 2, 3, 4, 6, 9, 10;\n"
                "player 1 without a password, player N with the password starN.\n"
                "--records N: each player's files hold N planets, ships and starbases (0..%ld).\n",
                kMostRecords);
    return 0;
  }
  if (argc != 2 && argc != 4) return Usage();
  std::string dir = argv[1];
  int records = -1;  // the sample game's own mix
  if (argc == 4) {
    if (std::strcmp(argv[2], "--records") != 0) return Usage();
    char* end = nullptr;
    long n = std::strtol(argv[3], &end, 10);
    if (*argv[3] == '\0' || *end != '\0' || n < 0 || n > kMostRecords) return Usage();
    records = static_cast<int>(n);
  }
  if (mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) {
    std::fprintf(stderr, "starledger-sample-game: cannot create %s: %s\n", dir.c_str(), std::strerror(errno));
    return 1;
  }
  try {
    WriteSampleGame(dir, records);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "starledger-sample-game: %s\n", e.what());
    return 1;
  }
  return 0;
}

