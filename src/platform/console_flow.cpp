// The console's flow that every system shares: piped input taken as keys and
// lines, typed lines edited by the program itself, the report lines. The
// system's own console.cpp reads its keyboard (console_system.h).
#include <string>

#include "platform/console.h"
#include "platform/console_system.h"
#include "platform/io_result.h"
#include "platform/standard_output.h"
#include "terminal/line_editor.h"
#include "terminal/piped_line.h"

namespace {

std::string unreadPipedBytes;  // read from standard input that is no terminal, not yet taken

// Writes `text` under the pending-error rule.
void Show(std::string_view text) {
  if (PendingIoError() != 0 || text.empty()) return;
  if (int error = ConsoleWriteBytes(text); error != 0) SetIoError(error);
}

Key TakePipedByte() {
  if (unreadPipedBytes.empty() && !ReadPipedBytes(unreadPipedBytes)) EndOfInput();
  Key key = CharacterKey(static_cast<unsigned char>(unreadPipedBytes.front()));
  unreadPipedBytes.erase(0, 1);
  return key;
}

Key NextKey() { return KeysAreTyped() ? ReadTypedKey() : TakePipedByte(); }

// A line of input that is no terminal: its bytes up to LF (terminal/piped_line.h).
std::string TakeLineOfPipe(std::size_t maxChars, bool echo) {
  PipedLine line;
  line.maxChars = maxChars;
  while (!line.ended) {
    if (unreadPipedBytes.empty() && !ReadPipedBytes(unreadPipedBytes)) {
      if (!line.arrived) EndOfInput();
      break;
    }
    TakePipedBytes(line, unreadPipedBytes);
  }
  if (echo) Show(line.text);
  Show("\r\n");
  return line.text;
}

std::string TakeLine(std::size_t maxChars, bool echo) {
  if (PendingIoError() != 0) return {};
  if (!KeysAreTyped()) return TakeLineOfPipe(maxChars, echo);
  LineEditor editor;
  editor.maxChars = maxChars;
  editor.echo = echo;
  for (bool first = true; !editor.done; first = false) {
    std::string shown = EditLine(editor, NextKey());
    if (!EchoTypedKey(editor.text, shown, first)) Show(shown);
  }
  return editor.text;
}

}  // namespace

void EndOfInput() {
  ConsoleWriteReport("end of input\r\n");
  ExitProgram(1);
}

void ConsoleWriteReport(std::string_view line) {
  ConsoleRelease();
  // The report is a line of its own, even after a prompt.
  if (ConsoleLineIsOpen()) ConsoleWriteBytes("\r\n");
  // When the console is what failed, standard error still says why the program ended.
  if (ConsoleWriteBytes(line) != 0) WriteStandardError(line);
}

// What the console held back is out before any key is taken.
Key ReadKey() {
  ConsoleRelease();
  return NextKey();
}

std::string ReadLine(std::size_t maxChars) {
  ConsoleRelease();
  return TakeLine(maxChars, true);
}

std::string ReadPassword(std::size_t maxChars) {
  ConsoleRelease();
  return TakeLine(maxChars, false);
}
