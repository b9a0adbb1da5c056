#include "gamedata/file_names.h"

#include "gamedata/spec_layouts.h"

std::string PlayerFileName(PlayerFile file, int player) {
  // Planets has no test below: it is the value left when no other kind matches.
  const char* prefix = "pdata";
  if (file == PlayerFile::Ships) prefix = "ship";
  if (file == PlayerFile::Bases) prefix = "bdata";
  if (file == PlayerFile::General) prefix = "gen";
  return prefix + std::to_string(player) + ".dat";
}

std::vector<std::string> GameFileNames() {
  std::vector<std::string> names = {kHullSpecFile,   kBeamSpecFile, kTorpSpecFile,
                                    kEngineSpecFile, kTrueHullFile, kPlanetNamesFile};
  for (int player = 1; player <= kPlayers; ++player)
    for (PlayerFile file : {PlayerFile::Planets, PlayerFile::Ships, PlayerFile::Bases, PlayerFile::General})
      names.push_back(PlayerFileName(file, player));
  return names;
}
