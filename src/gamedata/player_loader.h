#pragma once
// Loaders of one player's files into the record tables of Game. Each reports
// success only; the caller writes the message. A record whose id lies outside
// 1..500 has no place in its table and is skipped.

#include <string>

struct Game;
struct GenRecord;

// pdataN.dat: empties planetTable first; stores every record by planetId,
// whatever its owner; a density of exactly 100 is stored as 99.
bool LoadPlanets(Game& game, const std::string& fileName);

// bdataN.dat / shipN.dat: store records whose owner is not 0 by planetId /
// shipId; the caller has emptied the table.
bool LoadBases(Game& game, const std::string& fileName);
bool LoadShips(Game& game, const std::string& fileName);

// genN.dat: its first 157 bytes into `record`.
bool LoadGenFile(const std::string& fileName, GenRecord& record);

// Empties the three record tables (they hold nothing to release).
void ClearTables(Game& game);

// Releases every record of the three tables.
void FreeTables(Game& game);
