#pragma once
// A game folder for the history's tests: player 2's four files of one turn,
// written by the test-side writer of the game's layouts.

#include <string>
#include <vector>

#include "game_writer.h"
#include "gamedata/game.h"
#include "history/history_place.h"
#include "platform/game_files.h"

// The history at `root` as STARLEDGER_HISTORY=root names it (on Windows
// "/tmp/..." is rooted on the current drive).
inline HistoryPlace ScratchHistory(const std::string& root) {
  return HistoryPlaceOf({}, root, "", CurrentDirectory());
}

// Writes pdata2/ship2/bdata2/gen2.dat of turn `turn` into `dir`: one planet
// holding `megacredits`, the password `password` ("OPENACCESS": none).
inline void WritePlayerTwoTurn(const std::string& dir, int turn, int megacredits = 100,
                               const std::string& password = "star2") {
  PlanetRecord planet;
  planet.set_planetId(1);
  planet.set_owner(2);
  planet.set_megacredits(megacredits);
  WriteBytes(dir + "/pdata2.dat", RecordFileBytes(std::vector<PlanetRecord>{planet}));
  WriteBytes(dir + "/ship2.dat", RecordFileBytes(std::vector<ShipRecord>{}));
  WriteBytes(dir + "/bdata2.dat", RecordFileBytes(std::vector<BaseRecord>{}));
  GenRecord gen;
  gen.set_turnNumber(static_cast<std::int16_t>(turn));
  SetPassword(gen, password);
  WriteBytes(dir + "/gen2.dat", Bytes(gen.bytes.begin(), gen.bytes.end()));
}
