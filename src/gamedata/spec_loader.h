#pragma once
// Loaders of the shared specification files and planet names, from the
// current directory. They report success only; the caller writes messages.

struct Game;

// hullspec.dat, beamspec.dat, torpspec.dat, engspec.dat and truehull.dat:
// true when every file was opened, read in full and closed. Longer files are
// fine; their extra bytes are ignored.
bool LoadSpecFiles(Game& game);

// planet.nm: true when all 500 records of 20 bytes were read.
bool LoadPlanetNames(Game& game);
