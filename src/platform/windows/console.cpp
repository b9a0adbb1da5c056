// The console on Windows: keys from the console's key events, typed lines
// edited by the program itself (the console's own line input is off), text
// written as UTF-16 so code page 437 bytes show as their characters whatever
// the console's code page, screen control through the console's own calls.
// Standard input that is no console gives its bytes as keys and its lines as
// typed lines; standard output that is no console gets the bytes unchanged.
#include "platform/console.h"

#include <windows.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "terminal/cp437.h"
#include "platform/io_result.h"
#include "terminal/key.h"
#include "terminal/line_editor.h"
#include "terminal/piped_line.h"
#include "platform/windows/console_owner.h"
#include "platform/windows/error_numbers.h"
#include "platform/windows/wide_text.h"

namespace {

constexpr int kUnknownBottomRow = 24;
constexpr wchar_t kRedrawKey = 0x0C;  // Ctrl-L
// What the line editor keeps for a character code page 437 lacks; the
// character itself is kept beside the line (TypedLine).
constexpr unsigned char kStandIn = 0xFF;

// A key of the console and the character it typed (UTF-16: one unit, or a
// surrogate pair). A character that code page 437 lacks is no key for a menu,
// yet a character of a typed line all the same.
struct ConsoleKey {
  Key key;
  std::wstring character;
  bool outside437 = false;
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
  std::string unread;       // bytes read from standard input that is no console, not yet taken
  std::deque<ConsoleKey> pending;  // keys of console events not yet taken (a held key repeats)
  wchar_t highSurrogate = 0;        // the first half of a character still to come
  TypedLine lastLine;
  bool atLineStart = true;  // the last text written ended a line
  bool unattended = false;  // ConsoleInitUnattended: no keys, lines to standard error
};

ConsoleState console;
// The console control handler runs on a thread of its own: these say what it
// has to put back.
volatile LONG attributeSet = 0;
volatile LONG modesSaved = 0;

int LastError() { return ErrnoOfWindowsError(GetLastError()); }

int WriteBytes(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
      return LastError();
    if (written == 0) return ErrnoOfWindowsError(ERROR_WRITE_FAULT);
    bytes.remove_prefix(written);
  }
  return 0;
}

int WriteCharacters(const std::wstring& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    DWORD written = 0;
    if (!WriteConsoleW(console.screen, text.data() + start, static_cast<DWORD>(text.size() - start),
                       &written, nullptr))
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

// Writes `text` under the pending-error rule.
void Show(std::string_view text) {
  if (PendingIoError() != 0 || text.empty()) return;
  if (int error = ConsoleWriteBytes(text); error != 0) SetIoError(error);
}

void SetAttributes(WORD attributes) {
  if (PendingIoError() != 0 || !console.screenIsConsole) return;
  if (!SetConsoleTextAttribute(console.screen, attributes)) SetIoError(LastError());
}

[[noreturn]] void EndOfInput() {
  ConsoleWriteReport("end of input\r\n");
  ExitProgram(1);
}

// Ctrl-C, Ctrl-Break, closing the window, logoff and shutdown end the program
// with the console as it was found, and the exit code Windows gives Ctrl-C.
BOOL WINAPI OnConsoleControl(DWORD) {
  ConsoleRestore();
  TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
  return TRUE;
}

bool IsModifierOnly(WORD virtualKey) {
  switch (virtualKey) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
    case VK_LWIN:
    case VK_RWIN:
      return true;
    default:
      return false;
  }
}

// The number pad's keys pressed with Alt held make up a character code; the
// character arrives as Alt is let go.
bool ComposesCharacter(const KEY_EVENT_RECORD& event) {
  constexpr DWORD kAlt = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;
  constexpr WORD kNumberPadFirst = 0x47, kNumberPadLast = 0x52;  // 7 ... 0 and the point
  return (event.dwControlKeyState & kAlt) != 0 && (event.dwControlKeyState & ENHANCED_KEY) == 0 &&
         event.wVirtualScanCode >= kNumberPadFirst && event.wVirtualScanCode <= kNumberPadLast;
}

// The key of a console key event, if it is one: a character as its code page
// 437 byte (or outside437); any other key but a lone modifier special, with
// its scan code.
bool KeyOfEvent(const KEY_EVENT_RECORD& event, ConsoleKey& key) {
  wchar_t character = event.uChar.UnicodeChar;
  bool composed = !event.bKeyDown && event.wVirtualKeyCode == VK_MENU && character != 0;
  if (!event.bKeyDown && !composed) return false;
  // Ctrl-L, which draws a terminal's screen again, is no key; the console
  // keeps its screen, so there is nothing to draw.
  if (character == kRedrawKey) return false;
  if (character != 0) {
    if (IS_HIGH_SURROGATE(character)) {
      console.highSurrogate = character;
      return false;
    }
    key.character = std::wstring(1, character);
    if (IS_LOW_SURROGATE(character) && console.highSurrogate != 0)
      key.character.insert(key.character.begin(), console.highSurrogate);
    console.highSurrogate = 0;
    unsigned char byte = character < 0x80 ? static_cast<unsigned char>(character)
                         : key.character.size() == 1 ? Cp437Byte(character)
                                                     : 0;
    key.outside437 = byte == 0;
    key.key = CharacterKey(key.outside437 ? kStandIn : byte);
    return true;
  }
  if (IsModifierOnly(event.wVirtualKeyCode) || event.wVirtualScanCode == 0 ||
      ComposesCharacter(event))
    return false;
  key.key = SpecialKey(event.wVirtualScanCode);
  return true;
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
      if (!KeyOfEvent(event, key)) continue;
      for (WORD n = 0; n < (event.wRepeatCount == 0 ? 1 : event.wRepeatCount); ++n)
        console.pending.push_back(key);
    }
  }
}

// Reads what standard input has into `unread`; false at its end.
bool ReadPipedBytes() {
  char bytes[256];
  DWORD count = 0;
  if (!ReadFile(console.keyboard, bytes, sizeof bytes, &count, nullptr)) {
    DWORD error = GetLastError();
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return false;
    FatalIoError(ErrnoOfWindowsError(error));
  }
  if (count == 0) return false;
  console.unread.append(bytes, count);
  return true;
}

ConsoleKey NextConsoleKey() {
  ReadConsoleKeys();
  ConsoleKey key = console.pending.front();
  console.pending.pop_front();
  return key;
}

Key NextKey() {
  if (console.unattended) EndOfInput();
  if (console.keyboardIsConsole) {
    for (;;) {
      ConsoleKey key = NextConsoleKey();
      if (!key.outside437) return key.key;
    }
  }
  if (console.unread.empty() && !ReadPipedBytes()) EndOfInput();
  Key key{false, static_cast<unsigned char>(console.unread.front())};
  console.unread.erase(0, 1);
  return key;
}

// Shows characters typed at the console under the pending-error rule.
void ShowCharacters(const std::wstring& characters) {
  if (PendingIoError() != 0) return;
  if (!console.screenIsConsole) return Show(Utf8Text(characters));
  if (int error = WriteCharacters(characters); error != 0) SetIoError(error);
  console.atLineStart = false;
}

// A line of input that is no console: its bytes up to LF (platform/piped_line.h).
std::string TakeLineOfPipe(std::size_t maxChars, bool echo) {
  PipedLine line;
  line.maxChars = maxChars;
  while (!line.ended) {
    if (console.unread.empty() && !ReadPipedBytes()) {
      if (!line.arrived) EndOfInput();
      break;
    }
    TakePipedBytes(line, console.unread);
  }
  if (echo) Show(line.text);
  Show("\r\n");
  return line.text;
}

std::string TakeLine(std::size_t maxChars, bool echo) {
  if (PendingIoError() != 0) return {};
  if (console.unattended) EndOfInput();
  if (!console.keyboardIsConsole) return TakeLineOfPipe(maxChars, echo);
  LineEditor editor;
  editor.maxChars = maxChars;
  editor.echo = echo;
  // The editor keeps a stand-in for a character outside code page 437; the
  // characters as typed are kept beside it, for the file system's name.
  TypedLine& line = console.lastLine;
  line = TypedLine{};
  while (!editor.done) {
    ConsoleKey key = NextConsoleKey();
    std::size_t before = editor.text.size();
    std::string shown = EditLine(editor, key.key);
    if (editor.text.size() > before)
      line.characters.push_back(key.character);
    else
      line.characters.resize(editor.text.size());
    if (key.outside437 && !shown.empty())
      ShowCharacters(key.character);
    else
      Show(shown);
  }
  line.text = editor.text;
  if (!echo) line = TypedLine{};  // a password is kept nowhere else
  return editor.text;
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
  // An unattended run's console may be its own too (a scheduled task): it
  // ends without a question.
  if (!console.unattended) WaitForKeyOnOwnConsole();
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
  std::_Exit(status);  // not reached
}

int ConsoleWriteBytes(std::string_view text) {
  if (text.empty()) return 0;
  if (console.unattended) return WriteBytes(GetStdHandle(STD_ERROR_HANDLE), text);
  if (console.screen == INVALID_HANDLE_VALUE) console.screen = GetStdHandle(STD_OUTPUT_HANDLE);
  int error = console.screenIsConsole ? WriteCharacters(Cp437ToUtf16(text))
                                      : WriteBytes(console.screen, text);
  if (error == 0) console.atLineStart = text.back() == '\n';
  return error;
}

void ConsoleWriteReport(std::string_view line) {
  // The report is a line of its own, even after a prompt.
  if (!console.atLineStart) ConsoleWriteBytes("\r\n");
  // When the console is what failed, standard error still says why the program ended.
  if (ConsoleWriteBytes(line) != 0) WriteBytes(GetStdHandle(STD_ERROR_HANDLE), line);
}

Key ReadKey() { return NextKey(); }

std::string ReadLine(std::size_t maxChars) { return TakeLine(maxChars, true); }

std::string ReadPassword(std::size_t maxChars) { return TakeLine(maxChars, false); }

// Names go to the file system as UTF-8 (wide_text.h). A name typed at the
// console is the characters as typed, any the console delivers (a line cut
// by its caller keeps its first characters); piped bytes are in the ANSI
// code page, as other programs' names are.
std::string FileSystemName(const std::string& typed) {
  // An unattended run's names come from the command line, UTF-8 already.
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
  if (PendingIoError() != 0 || !console.screenIsConsole) return;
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

int ScreenBottomRow() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (console.screenIsConsole && GetConsoleScreenBufferInfo(console.screen, &info) &&
      info.srWindow.Bottom > info.srWindow.Top)
    return info.srWindow.Bottom - info.srWindow.Top;
  return kUnknownBottomRow;
}
