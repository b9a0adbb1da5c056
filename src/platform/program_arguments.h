#pragma once
// The program's command-line arguments, the program's name first. On POSIX
// they are the bytes given; on Windows the wide command line as UTF-8, so a
// game directory's name arrives with every character it has (the ANSI
// arguments would have put another letter, or "?", in place of some).

#include <string>
#include <vector>

std::vector<std::string> ProgramArguments(int argc, char** argv);
