// The console on a POSIX terminal: keys decoded from the terminal's bytes,
// screen control from terminfo. Piped input and typed lines take the flow
// every system shares (platform/console_flow.cpp).
#include "platform/console.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/console_system.h"
#include "platform/file_output.h"
#include "platform/io_result.h"
#include "terminal/key_decoder.h"
#include "platform/posix/program/screen_control.h"
#include "platform/posix/program/screen_redraw.h"
#include "terminal/screen_memory.h"
#include "platform/posix/program/terminal_keys.h"
#include "platform/posix/program/terminal_locale.h"
#include "platform/posix/program/terminal_modes.h"
#include "platform/posix/program/terminal_restore.h"
#include "platform/posix/program/terminal_signals.h"
#include "platform/posix/core/write_all.h"

namespace {

constexpr int kKeyboard = 0;
constexpr int kScreen = 1;
constexpr int kRedrawKey = 0x0C;  // Ctrl-L

struct ConsoleState {
  bool keyboardIsTerminal = false;
  bool unattended = false;  // ConsoleInitUnattended: no keys, lines to standard error
  TerminalLocale locale;    // how typed characters arrive and text shows
  KeyDecoder decoder;
  std::string unread;  // bytes read from the terminal, not yet decoded
  ScreenControl screen;
  bool screenIsClear = false;  // nothing was written since the last clear
  bool holding = false;        // ConsoleHold: text is kept in `held`
  std::string held;
};

ConsoleState console;

// Writes `bytes` to the screen, or keeps them while the console holds its
// text (counted as written: they go out whole at the release).
int Emit(std::string_view bytes) {
  if (!console.holding) return WriteAll(kScreen, bytes);
  console.held.append(bytes);
  return 0;
}

void WriteControl(const std::string& sequence) {
  if (PendingIoError() != 0 || sequence.empty()) return;
  if (int error = Emit(sequence); error != 0)
    SetIoError(error);
  else
    RememberOnScreen(sequence);
}

// Waits until the keyboard has bytes (or trouble for the read to report),
// doing meanwhile the work that signals leave.
void WaitForKeyboard() {
  pollfd waits[] = {{kKeyboard, POLLIN, 0}, {SignalWakeDescriptor(), POLLIN, 0}};
  for (;;) {
    int ready = ::poll(waits, 2, -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready > 0 && waits[1].revents != 0) HandleSignalWakes();
    if (ready <= 0 || waits[0].revents != 0) return;
  }
}

// Appends what the keyboard has to `unread`; false at end of input. A terminal
// that went away (EIO) is an end of input too.
bool ReadKeyboard(std::string& unread) {
  ConsoleRelease();
  char bytes[256];
  for (;;) {
    WaitForKeyboard();
    ssize_t count = ::read(kKeyboard, bytes, sizeof bytes);
    if (count > 0) {
      unread.append(bytes, static_cast<std::size_t>(count));
      return true;
    }
    if (count == 0) return false;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) continue;
    if (errno == EIO && console.keyboardIsTerminal) return false;
    FatalIoError(errno);
  }
}

// Whether keyboard bytes arrive within `milliseconds`.
bool InputArrives(int milliseconds) {
  pollfd keyboard = {kKeyboard, POLLIN, 0};
  for (;;) {
    int ready = ::poll(&keyboard, 1, std::max(milliseconds, 0));
    if (ready >= 0) return ready > 0;
    if (errno != EINTR) return true;  // let the read report the trouble
  }
}

int MillisecondsSince(std::chrono::steady_clock::time_point start) {
  auto elapsed = std::chrono::steady_clock::now() - start;
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

Key TakeTerminalKey() {
  // When the bytes held last grew. A pause since then, with no byte waiting
  // to be read, ends what they began (a lone Escape, say).
  static auto lastBytes = std::chrono::steady_clock::now();
  int waited = 0;
  for (;;) {
    Key key;
    KeyStatus status = TakeKey(console.decoder, waited, key);
    if (status == KeyStatus::Key) {
      if (key != CharacterKey(kRedrawKey)) return key;
      // Ctrl-L draws the screen again, as in other terminal programs: no key.
      if (PendingIoError() == 0) RedrawScreen(kScreen);
      waited = 0;
      continue;
    }
    if (status == KeyStatus::Incomplete &&
        !InputArrives(kKeyWaitMilliseconds - MillisecondsSince(lastBytes))) {
      waited = MillisecondsSince(lastBytes);
      continue;
    }
    if (!ReadKeyboard(console.unread)) EndOfInput();
    PushKeyBytes(console.decoder, console.unread);
    console.unread.clear();
    lastBytes = std::chrono::steady_clock::now();
    waited = 0;
  }
}

// Writes `shown`, the terminal's form of `text`.
int WriteShown(std::string_view text, const std::string& shown) {
  int error = Emit(shown);
  if (error == 0) {
    RememberOnScreen(shown);
    NoteLineOpen(text.back() != '\n');
    console.screenIsClear = false;
  }
  return error;
}

// An unattended run's console lines, for a script's log: their lines end in
// LF alone.
int WriteLog(std::string_view text) {
  std::string line(text);
  if (line.ends_with("\r\n")) line.erase(line.size() - 2, 1);
  return WriteAll(STDERR_FILENO, line);
}

}  // namespace

void ConsoleInit() {
  console.locale = LoadTerminalLocale();
  console.screen = LoadScreenControl(kScreen);
  PrepareTerminalRestore(kScreen, console.screen.normal);
  console.keyboardIsTerminal = EnterKeyMode(kKeyboard);
  if (console.keyboardIsTerminal)
    console.decoder = OpenKeyDecoder(TerminalKeyStrings(nullptr), console.locale.keys);
  CatchTerminalSignals();
}

void ConsoleInitUnattended() {
  console.unattended = true;
  // No terminal to restore; the signals' other rules still hold.
  CatchTerminalSignals();
}

void ConsoleRestore() {
  ConsoleRelease();
  RestoreTerminal();
}

void ConsoleHold() { console.holding = true; }

void ConsoleRelease() {
  console.holding = false;
  if (console.held.empty()) return;
  int error = WriteAll(kScreen, console.held);
  console.held.clear();
  if (error != 0) SetIoError(error);
}

void ConsoleExit(int status) {
  // A report cut short leaves the file it replaces as it was.
  RemoveUnfinishedOutputFiles();
  ::_exit(status);
}

int ConsoleWriteBytes(std::string_view text) {
  if (text.empty()) return 0;
  if (console.unattended) return WriteLog(text);
  return WriteShown(text, ShowProgramText(console.locale.text, text));
}

int ConsoleWriteGameText(std::string_view text) {
  if (text.empty()) return 0;
  if (console.unattended) return WriteLog(text);
  return WriteShown(text, ShowGameText(console.locale.text, text));
}

int WriteGameTextTo(int handle, std::string_view text) {
  // An unattended run has read no locale for a screen of its own.
  static const TerminalText terminal = console.unattended ? LoadTerminalLocale().text : console.locale.text;
  return text.empty() ? 0 : WriteAll(handle, ShowGameText(terminal, text));
}

Key ReadTypedKey() { return TakeTerminalKey(); }

// An unattended run reads nothing: its first read is the end of input.
bool ReadPipedBytes(std::string& bytes) { return !console.unattended && ReadKeyboard(bytes); }

bool ConsoleLineIsOpen() { return LineIsOpen(); }

// A typed line's bytes hold every character the terminal sends.
bool EchoTypedKey(const std::string& /*line*/, const std::string& /*echo*/, bool /*first*/) { return false; }

std::string FileSystemName(const std::string& typed) {
  return console.keyboardIsTerminal ? ShowProgramText(console.locale.text, typed) : typed;
}

bool KeysAreTyped() { return console.keyboardIsTerminal; }

void ClearScreen() {
  // A screen cleared and not written since stays as it is: the start and
  // the menus do not clear it twice.
  if (console.screenIsClear) return;
  WriteControl(console.screen.clear);
  if (PendingIoError() != 0) return;
  ForgetScreen(console.screen.clear);
  if (console.screen.clear.empty()) return;  // plain text: nothing was cleared
  NoteLineOpen(false);
  console.screenIsClear = true;
}

void HighIntensity() {
  WriteControl(console.screen.high);
  NoteAttributeSet(!console.screen.high.empty());
}

void LowIntensity() {
  WriteControl(console.screen.low);
  NoteAttributeSet(!console.screen.low.empty());
}

void NormalAttribute() {
  WriteControl(console.screen.normal);
  NoteAttributeSet(false);
}

WindowSize ConsoleWindowSize() {
  WindowSize window;
  winsize size = {};
  if (::ioctl(kScreen, TIOCGWINSZ, &size) == 0) {
    if (console.screen.wrapsLongLines) window.columns = size.ws_col;
    window.wrapsAtLastColumn = console.screen.wrapsAtLastColumn;
  } else if (::ioctl(kKeyboard, TIOCGWINSZ, &size) != 0) {
    size = {};
  }
  // Output that is no terminal has no columns: it keeps its lines whole.
  if (size.ws_row > 0) window.rows = size.ws_row;
  return window;
}
