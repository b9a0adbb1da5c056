#pragma once
// A quoted Windows path that ends in a backslash ("C:\My Games\game\", as
// "Copy as path" and tab completion write it) reaches the program as
// C:\My Games\game" : the command line's rules read the backslash and the
// closing quote as one literal quote. No Windows file name holds a quote.

#include <string>

// `argument` with a trailing quote turned back into the backslash it stood
// for ("D:\" arrived as D:" and is the drive's root again); any other
// argument as it is.
std::string WithoutStrayQuote(std::string argument);
