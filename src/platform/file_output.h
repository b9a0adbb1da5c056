#pragma once
// The operating system's side of a report file: created for writing, written
// whole, closed. The text stream (text_stream.h) does the buffering on top.
// Each call returns 0 or the system's error number.

#include <cstdint>
#include <string>
#include <string_view>

// A report file being written. A regular file that is there is written
// beside its name, in the folder it lies in (the folder a symbolic link leads
// to), and takes the name only at the close: the earlier file stays whole
// until then, and a link stays a link. A new file is made under its name (on
// Windows beside it too); one not closed is removed. A device or a FIFO is
// written directly.
struct OutputFile {
  int handle = -1;
  bool terminal = false;      // a terminal: written as the screen shows game text
  std::string gameFile;       // why the creation failed: the game's file of this name
  std::intptr_t folder = -1;  // a regular file: its folder, held until the close
  std::string temporary;      // the name written meanwhile in `folder`; empty: `name` itself
  std::string name;           // the name it takes there at the close
};

// Opens `name` for writing into `file`. Nothing is made or changed before the
// name has passed the guard (guarded_files.h): a game file's name in a folder
// that holds a game, a name that leads to a guarded game file, or one that
// leads to a pipe the program holds itself fails with EACCES, and that file
// is left as it was; `file.gameFile` then names the game's file. A FIFO that nobody reads is a failure
// (ENXIO), never a wait.
int CreateOutputFile(const std::string& name, OutputFile& file);

// Writes all of `bytes` to the file open as `handle`, resuming after
// interruptions.
int WriteOutputFile(int handle, std::string_view bytes);

// Closes `file`; a regular file takes its name now (replacing the earlier
// file whole). When that fails the earlier file stays.
int CloseOutputFile(OutputFile& file);

// Closes `file` unfinished: a regular file's earlier contents stay, and
// nothing of the new one is left.
void AbandonOutputFile(OutputFile& file);

// Removes what every unfinished report file has written so far; safe in a
// signal handler. For the ends of the program that close nothing.
void RemoveUnfinishedOutputFiles();

// Makes the folder `path` and every missing folder above it; 0 when `path`
// is a folder afterwards (ENOTDIR when a file stands in the way).
int CreateFolders(const std::string& path);

// The file `name` in the folder `folder`, joined as the system writes paths.
std::string PathInFolder(const std::string& folder, const std::string& name);

// Whether `path` is taken from the current directory.
bool IsRelativePath(const std::string& path);
