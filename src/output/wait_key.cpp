#include "output/wait_key.h"

#include "platform/console.h"

void WaitKey() {
  // A special key arrives as 0 and its code: take both, so the code is not
  // left over as the next menu key.
  if (ReadKey() == 0) ReadKey();
}
