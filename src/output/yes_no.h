#pragma once
// Single-key questions.

#include <string_view>

// Reads keys without echo until one of `accepted` (capital letters) arrives,
// in either case; returns it as a capital. Special keys are ignored whole.
char ReadChoiceKey(std::string_view accepted);

// Reads keys until "Y" or "N" (either case); true for "Y".
bool AskYesNo();
