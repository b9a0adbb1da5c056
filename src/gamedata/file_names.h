#pragma once
// The names of the game's files, as the loaders open them from the current
// directory. One list, so that the files a report must never replace are
// exactly the files the program reads.

#include <string>
#include <vector>

inline constexpr char kHullSpecFile[] = "hullspec.dat";
inline constexpr char kBeamSpecFile[] = "beamspec.dat";
inline constexpr char kTorpSpecFile[] = "torpspec.dat";
inline constexpr char kEngineSpecFile[] = "engspec.dat";
inline constexpr char kTrueHullFile[] = "truehull.dat";
inline constexpr char kPlanetNamesFile[] = "planet.nm";

// A player's four files: pdataN.dat, shipN.dat, bdataN.dat and genN.dat.
enum class PlayerFile { Planets, Ships, Bases, General };

std::string PlayerFileName(PlayerFile file, int player);

// Every file the program reads: the specification files, planet.nm and the
// four files of every player 1..kPlayers, present or not.
std::vector<std::string> GameFileNames();
