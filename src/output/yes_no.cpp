#include "output/yes_no.h"

#include <cctype>

#include "platform/console.h"

char ReadChoiceKey(std::string_view accepted) {
  for (;;) {
    int key = ReadKey();
    if (key == 0) {  // a special key: its code follows and is no answer
      ReadKey();
      continue;
    }
    auto upper = static_cast<char>(std::toupper(key));
    if (accepted.find(upper) != std::string_view::npos) return upper;
  }
}

bool AskYesNo() { return ReadChoiceKey("YN") == 'Y'; }
