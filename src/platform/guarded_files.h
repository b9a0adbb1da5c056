#pragma once
// The files a report must never replace: the game's own. The program names
// them once (by paths that stay valid while it runs); each report file
// creation then asks whether its name leads to one of them. Files are
// compared by identity (file_identity.h), taken at the time of the question,
// so another name of a guarded file, or a guarded file made anew since, is
// still found.

#include <string>
#include <vector>

void GuardFiles(std::vector<std::string> paths);

// Whether `name` leads to a file that is one of the guarded files.
bool IsGuardedFile(const std::string& name);
