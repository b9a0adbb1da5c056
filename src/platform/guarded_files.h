#pragma once
// The files a report must never replace: the game's own. Startup names the
// directories the program reads from and the names of the game's files; each
// report file, once open and before it is emptied, is then asked about by its
// identity (file_identity.h), so no path is the key: another name of a
// guarded file, a directory renamed since, or a name swapped to another file
// between a check and the open all still find it.

#include <string>
#include <vector>

#include "platform/file_identity.h"

// Guards the files of `names` in each of `directories`: those there now, by
// identity, and those made under those names later (the directories are held
// open, so they are found wherever the directories move). Replaces what was
// guarded before.
void GuardFiles(const std::vector<std::string>& directories, const std::vector<std::string>& names);

// Whether `file` is one of the guarded files.
bool IsGuardedFile(const FileIdentity& file);
