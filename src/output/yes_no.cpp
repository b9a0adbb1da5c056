/*
 * Drops key presses until an accepted one comes: for "YN", "q" is skipped and "y" returns 'Y'.
 */
#include "output/yes_no.h"

#include <cctype>

#include "platform/console.h"

char ReadChoiceKey(std::string_view accepted) {
  for (;;) {
    Key key = ReadKey();
    if (key.special) continue;
    auto upper = static_cast<char>(std::toupper(key.code));
    if (accepted.find(upper) != std::string_view::npos) return upper;
  }
}

bool AskYesNo() { return ReadChoiceKey("YN") == 'Y'; }
