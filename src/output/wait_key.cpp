/*
 * Pauses by discarding one key, but leaves piped keys unread.
 */
#include "output/wait_key.h"

#include "platform/console.h"

void WaitKey() { ReadKey(); }

void WaitKeyAtTerminal() {
  if (KeysAreTyped()) WaitKey();
}
