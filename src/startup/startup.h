#pragma once
// The program's entry and exit: the game and start directories, the static
// tables, then the player menu.

#include <string>

struct Game;
struct HistoryChoice;

// How far OpenGame came.
enum class GameOpening { Opened, NoSpecFiles, NoPlanetNames };

// Enters the game directory, loads the static tables (from there, or else
// from `startDir`) and the planet names, guards the game's files and finds
// the players present. Writes nothing: the caller says what is missing. The
// current directory is the game directory either way (the start directory
// when the game directory cannot be entered).
GameOpening OpenGame(Game& game, const std::string& gameArgument, const std::string& startDir);

// Runs the whole program on the game directory argument (empty when none was
// given), recording each turn a player is let in to as `history` says;
// returns the exit status of an orderly end.
int RunStarledger(Game& game, const std::string& gameArgument, const HistoryChoice& history);
