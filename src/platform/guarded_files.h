#pragma once
// The files a report must never replace: the game's own. Startup names the
// directories the program reads from and the names of the game's files.
// Two rules hold: a game file's name in a directory that holds a game is
// never a report's name, whatever file it leads to (so a directory replaced
// by a copy, a link repointed, or a second mount of the same files change
// nothing); and no other name may lead to a game file, which is asked by
// identity (file_identity.h), so another name of a guarded file, a directory
// renamed since, or a name swapped to another file between a check and the
// open all still find it.

#include <string>
#include <vector>

#include "platform/file_identity.h"

// Guards the files of `names` in each of `directories`: those there now, by
// identity, and those made under those names later (the directories are held
// open, so they are found wherever the directories move). Replaces what was
// guarded before.
void GuardFiles(const std::vector<std::string>& directories, const std::vector<std::string>& names);

// The name of the game's file that `file` is (as the game directory names
// it); empty when `file` is none of the guarded files.
std::string GuardedFileName(const FileIdentity& file);

bool IsGuardedFile(const FileIdentity& file);

// Whether `name` (no folder) is the name of one of the game's files, compared
// as the file system compares names, wherever it is.
bool IsGameFileName(const std::string& name);

// The game file's name that `name` (no folder) in the folder held as
// `folder` is, compared as the file system compares names, when the folder
// holds a file of a guarded name; empty otherwise.
std::string GuardedNameIn(HeldDirectory folder, const std::string& name);
