// The console on Windows: keys from the console's key events (the console's
// own line input is off), text written as UTF-16 so code page 437 bytes show
// as their characters whatever the console's code page, screen control
// through the console's own calls. Piped input and typed lines take the flow
// every system shares (platform/console_flow.cpp); standard output that is no
// console gets the bytes unchanged.
#include "platform/console.h"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "terminal/cp437.h"
#include "platform/console_system.h"
#include "platform/file_output.h"
#include "platform/io_result.h"
#include "terminal/key.h"
#include "terminal/terminal_text.h"
#include "platform/windows/program/console_keys.h"
#include "platform/windows/program/console_owner.h"
#include "platform/windows/core/error_numbers.h"
#include "platform/windows/core/wide_text.h"
#include "platform/windows/core/write_all.h"

namespace {

// What a typed line's bytes hold for a character code page 437 lacks; the
// character itself is kept beside the line (TypedLine).
constexpr unsigned char kStandIn = 0xFF;

// A key of the console; for a character code page 437 lacks, the stand-in
// and the character (one UTF-16 unit, or a surrogate pair).
struct ConsoleKey {
  Key key;
  std::wstring outside437;
};

// The last line typed at the console as the editor keeps it, and its
// characters as typed, one entry a character.
struct TypedLine {
  std::string text;
  std::vector<std::wstring> characters;
};

struct ConsoleState {
  HANDLE keyboard = INVALID_HANDLE_VALUE;
  HANDLE screen = INVALID_HANDLE_VALUE;
  bool keyboardIsConsole = false;
  bool screenIsConsole = false;
  DWORD savedInputMode = 0;
  DWORD savedOutputMode = 0;
  WORD normalAttributes = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
  std::deque<ConsoleKey> pending;  // keys of console events not yet taken (a held key repeats)
  wchar_t highSurrogate = 0;       // the first half of a character still to come
  std::wstring lastOutside437;     // the character of the last key taken, if outside
  TypedLine lastLine;
  bool atLineStart = true;     // the last text written ended a line
  bool screenIsClear = false;  // nothing was written since the last clear
  bool unattended = false;     // ConsoleInitUnattended: no keys, lines to standard error
};

ConsoleState console;
// The console control handler runs on a thread of its own: these say what it
// has to put back.
volatile LONG attributeSet = 0;
volatile LONG modesSaved = 0;

int LastError() { return ErrnoOfWindowsError(GetLastError()); }

int WriteCharacters(const std::wstring& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    DWORD written = 0;
    if (!WriteConsoleW(console.screen, text.data() + start, static_cast<DWORD>(text.size() - start), &written,
                       nullptr))
      return LastError();
    if (written == 0) return ErrnoOfWindowsError(ERROR_WRITE_FAULT);
    start += written;
  }
  return 0;
}

std::wstring Cp437ToUtf16(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (char byte : text)
    wide.push_back(static_cast<wchar_t>(Cp437Character(static_cast<unsigned char>(byte))));
  return wide;
}

// A line of game text as the console shows it: each byte its code page 437
// character, the control bytes' pictures among them, so that the console
// takes none as a control; a CR LF at its end stays the line's end.
std::wstring GameTextToUtf16(std::string_view text) {
  bool lineEnd = TakeLineEnd(text);
  std::wstring wide;
  wide.reserve(text.size() + 2);
  for (char byte : text) wide.push_back(static_cast<wchar_t>(Cp437Glyph(static_cast<unsigned char>(byte))));
  if (lineEnd) wide.append(L"\r\n");
  return wide;
}

void SetAttributes(WORD attributes) {
  if (PendingIoError() != 0 || !console.screenIsConsole) return;
  if (!SetConsoleTextAttribute(console.screen, attributes)) SetIoError(LastError());
}

// Ctrl-C, Ctrl-Break, closing the window, logoff and shutdown end the program
// with the console as it was found, and the exit code Windows gives Ctrl-C.
BOOL WINAPI OnConsoleControl(DWORD /*event*/) {
  RemoveUnfinishedOutputFiles();
  ConsoleRestore();
  TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
  return TRUE;
}

// The character a key event typed that code page 437 lacks (KeyOfEvent gives
// no key for it); empty for any other event.
std::wstring CharacterOutside437(const KEY_EVENT_RECORD& event) {
  wchar_t character = event.uChar.UnicodeChar;
  bool composed = !event.bKeyDown && event.wVirtualKeyCode == VK_MENU && character != 0;
  if ((!event.bKeyDown && !composed) || character < 0x80) return {};
  if (IS_HIGH_SURROGATE(character)) {
    console.highSurrogate = character;
    return {};
  }
  std::wstring typed(1, character);
  if (IS_LOW_SURROGATE(character) && console.highSurrogate != 0)
    typed.insert(typed.begin(), console.highSurrogate);
  console.highSurrogate = 0;
  if (typed.size() == 1 && Cp437Byte(character) != 0) return {};
  return typed;
}

void ReadConsoleKeys() {
  while (console.pending.empty()) {
    INPUT_RECORD records[32];
    DWORD count = 0;
    if (!ReadConsoleInputW(console.keyboard, records, 32, &count)) FatalIoError(LastError());
    for (DWORD i = 0; i < count; ++i) {
      if (records[i].EventType != KEY_EVENT) continue;
      const KEY_EVENT_RECORD& event = records[i].Event.KeyEvent;
      ConsoleKey key;
      if (!KeyOfEvent(event, key.key)) {
        key.outside437 = CharacterOutside437(event);
        if (key.outside437.empty()) continue;
        key.key = CharacterKey(kStandIn);
      }
      for (int n = 0; n < (event.wRepeatCount == 0 ? 1 : event.wRepeatCount); ++n)
        console.pending.push_back(key);
    }
  }
}

// Writes `text`, which is not empty: a console shows `characters`, the
// text's characters; anything else gets the bytes.
int WriteScreen(std::string_view text, const std::wstring& characters) {
  // An unattended run's lines go to a script's log.
  if (console.unattended) return WriteAll(GetStdHandle(STD_ERROR_HANDLE), text);
  if (console.screen == INVALID_HANDLE_VALUE) console.screen = GetStdHandle(STD_OUTPUT_HANDLE);
  int error = console.screenIsConsole ? WriteCharacters(characters) : WriteAll(console.screen, text);
  if (error != 0) return error;
  console.atLineStart = text.back() == '\n';
  console.screenIsClear = false;
  return 0;
}

}  // namespace

void ConsoleInit() {
  console.keyboard = GetStdHandle(STD_INPUT_HANDLE);
  console.screen = GetStdHandle(STD_OUTPUT_HANDLE);
  console.keyboardIsConsole = GetConsoleMode(console.keyboard, &console.savedInputMode) != 0;
  console.screenIsConsole = GetConsoleMode(console.screen, &console.savedOutputMode) != 0;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (console.screenIsConsole && GetConsoleScreenBufferInfo(console.screen, &info))
    console.normalAttributes = info.wAttributes;
  SetConsoleCtrlHandler(OnConsoleControl, TRUE);
  if (console.keyboardIsConsole) {
    // Single keys as key events: no line input, no echo, no terminal
    // sequences, no mouse; Ctrl-C stays a signal, handled above. Quick edit
    // and insert stay as the user set them.
    DWORD kept = console.savedInputMode & (ENABLE_QUICK_EDIT_MODE | ENABLE_INSERT_MODE);
    SetConsoleMode(console.keyboard, ENABLE_PROCESSED_INPUT | ENABLE_EXTENDED_FLAGS | kept);
  }
  if (console.screenIsConsole) {
    // CR and LF move the cursor, no byte is taken as a terminal sequence.
    SetConsoleMode(console.screen, ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT);
  }
  InterlockedExchange(&modesSaved, 1);
}

void ConsoleInitUnattended() { console.unattended = true; }

// The Windows console writes at once: holding keeps nothing back.
void ConsoleHold() {}
void ConsoleRelease() {}

void ConsoleRestore() {
  if (InterlockedExchange(&attributeSet, 0) != 0 && console.screenIsConsole)
    SetConsoleTextAttribute(console.screen, console.normalAttributes);
  // The shell's prompt then starts a line of its own, not after ours.
  if (!console.atLineStart && console.screenIsConsole) {
    console.atLineStart = true;
    WriteCharacters(L"\r\n");
  }
  if (InterlockedExchange(&modesSaved, 0) == 0) return;
  if (console.keyboardIsConsole) SetConsoleMode(console.keyboard, console.savedInputMode);
  if (console.screenIsConsole) SetConsoleMode(console.screen, console.savedOutputMode);
}

// Ended at once, whatever its threads do: a print spooler worker cut off by
// its deadline may hold the loader's lock, for which ExitProcess would wait.
void ConsoleExit(int status) {
  // A report cut short leaves the file it replaces as it was.
  RemoveUnfinishedOutputFiles();
  // An unattended run's console may be its own too (a scheduled task): it
  // ends without a question.
  if (!console.unattended) WaitForKeyOnOwnConsole();
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
  std::_Exit(status);  // not reached
}

int ConsoleWriteBytes(std::string_view text) {
  return text.empty() ? 0 : WriteScreen(text, Cp437ToUtf16(text));
}

int ConsoleWriteGameText(std::string_view text) {
  return text.empty() ? 0 : WriteScreen(text, GameTextToUtf16(text));
}

int WriteGameTextTo(int handle, std::string_view text) {
  std::wstring wide = GameTextToUtf16(text);
  auto* console = reinterpret_cast<HANDLE>(::_get_osfhandle(handle));
  for (std::size_t done = 0; done < wide.size();) {
    DWORD written = 0;
    auto count = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
    if (!WriteConsoleW(console, wide.data() + done, count, &written, nullptr)) return LastError();
    if (written == 0) return EIO;
    done += written;
  }
  return 0;
}

Key ReadTypedKey() {
  ReadConsoleKeys();
  ConsoleKey key = console.pending.front();
  console.pending.pop_front();
  console.lastOutside437 = key.outside437;
  return key.key;
}

bool EchoTypedKey(const std::string& line, const std::string& echo, bool first) {
  TypedLine& typed = console.lastLine;
  if (first) typed = TypedLine{};
  if (line.size() > typed.text.size())
    typed.characters.push_back(console.lastOutside437.empty() ? Cp437ToUtf16(line.substr(typed.text.size()))
                                                              : console.lastOutside437);
  else
    typed.characters.resize(line.size());
  typed.text = line;
  if (console.lastOutside437.empty() || echo.empty()) return false;
  if (PendingIoError() == 0) {
    int error = WriteScreen(Utf8Text(console.lastOutside437), console.lastOutside437);
    if (error != 0) SetIoError(error);
  }
  return true;
}

// An unattended run reads nothing: its first read is the end of input.
bool ReadPipedBytes(std::string& bytes) {
  if (console.unattended) return false;
  char chunk[256];
  DWORD count = 0;
  if (!ReadFile(console.keyboard, chunk, sizeof chunk, &count, nullptr)) {
    DWORD error = GetLastError();
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return false;
    FatalIoError(ErrnoOfWindowsError(error));
  }
  if (count == 0) return false;
  bytes.append(chunk, count);
  return true;
}

bool ConsoleLineIsOpen() { return !console.atLineStart; }

// Names go to the file system as UTF-8 (wide_text.h). A name typed at the
// console is the characters as typed, any the console delivers (a line cut
// by its caller keeps its first characters); piped bytes are in the ANSI
// code page, as other programs' names are; an unattended run's names come
// from the command line, UTF-8 already.
std::string FileSystemName(const std::string& typed) {
  if (typed.empty() || console.unattended) return typed;
  if (!console.keyboardIsConsole) {
    int length = static_cast<int>(typed.size());
    int size = MultiByteToWideChar(CP_ACP, 0, typed.data(), length, nullptr, 0);
    if (size <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, typed.data(), length, wide.data(), size);
    return Utf8Text(wide);
  }
  const TypedLine& line = console.lastLine;
  if (!line.text.starts_with(typed)) return Utf8Text(Cp437ToUtf16(typed));
  std::wstring wide;
  for (std::size_t i = 0; i < typed.size(); ++i) wide += line.characters[i];
  return Utf8Text(wide);
}

bool KeysAreTyped() { return console.keyboardIsConsole; }

void ClearScreen() {
  // A screen cleared and not written since stays as it is: the start and
  // the menus do not clear it twice.
  if (PendingIoError() != 0 || !console.screenIsConsole || console.screenIsClear) return;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(console.screen, &info)) {
    SetIoError(LastError());
    return;
  }
  DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  COORD home = {0, 0};
  DWORD done = 0;
  if (!FillConsoleOutputCharacterW(console.screen, L' ', cells, home, &done) ||
      !FillConsoleOutputAttribute(console.screen, info.wAttributes, cells, home, &done) ||
      !SetConsoleCursorPosition(console.screen, home)) {
    SetIoError(LastError());
    return;
  }
  console.atLineStart = true;
  console.screenIsClear = true;
}

void HighIntensity() {
  SetAttributes(console.normalAttributes | FOREGROUND_INTENSITY);
  InterlockedExchange(&attributeSet, console.screenIsConsole ? 1 : 0);
}

void LowIntensity() {
  SetAttributes(console.normalAttributes & ~FOREGROUND_INTENSITY);
  InterlockedExchange(&attributeSet, console.screenIsConsole ? 1 : 0);
}

void NormalAttribute() {
  SetAttributes(console.normalAttributes);
  InterlockedExchange(&attributeSet, 0);
}

// The window's rows, and the screen buffer's columns, at which lines wrap;
// the console moves the cursor on as soon as the last column is written.
WindowSize ConsoleWindowSize() {
  WindowSize window;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!console.screenIsConsole || !GetConsoleScreenBufferInfo(console.screen, &info)) return window;
  if (info.srWindow.Bottom > info.srWindow.Top) window.rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  window.columns = info.dwSize.X;
  window.wrapsAtLastColumn = true;
  return window;
}
