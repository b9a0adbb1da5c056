#pragma once
// What is wrong with a game file its loader refused, told as a failure of a
// run without menus: missing, unreadable, or too short. Looked at only after
// the loader failed; the loaders themselves say no more than yes or no.

#include <cstddef>
#include <optional>
#include <string>

#include "platform/run_failure.h"

// How the user names `name` in the game directory `shownDir` (as given on
// the command line; empty for the directory the program was started in).
std::string ShownGameFile(const std::string& shownDir, const std::string& name);

// The failure of the file `name` of the current directory, shown in
// `shownDir`: missing or unreadable (66), or fewer than `neededBytes` bytes
// (65). With `neededBytes` 0 the loader knows the length only once it reads
// the file (a player's file and its record count): a file that can be read
// is then short of the records it counts.
RunFailure GameFileFailure(const std::string& shownDir, const std::string& name, std::size_t neededBytes);

// The first of the five specification files of the current directory that
// is missing, unreadable or short; nothing when all five are whole.
std::optional<RunFailure> SpecFileFailure(const std::string& shownDir);

// planet.nm of the current directory, 500 names of 20 bytes.
RunFailure PlanetNamesFailure(const std::string& shownDir);
