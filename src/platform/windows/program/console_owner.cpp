#include "platform/windows/program/console_owner.h"

#include <windows.h>

namespace {

// The program's own line, not one of the game's texts.
constexpr wchar_t kAskForKey[] = L"Press a key to close this window.";

bool ConsoleIsOwn(HANDLE keyboard) {
  DWORD mode = 0;
  if (!GetConsoleMode(keyboard, &mode)) return false;
  // A shell or a batch file that started the program shares its console and
  // keeps it open; only the program's own console counts itself alone.
  DWORD processes[2];
  return GetConsoleProcessList(processes, 2) == 1;
}

void Write(HANDLE screen, const wchar_t* text, DWORD length) {
  DWORD written = 0;
  WriteConsoleW(screen, text, length, &written, nullptr);
}

}  // namespace

void WaitForKeyOnOwnConsole() {
  HANDLE keyboard = GetStdHandle(STD_INPUT_HANDLE);
  if (!ConsoleIsOwn(keyboard)) return;
  // The console's screen even when standard output went elsewhere.
  HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
  if (screen == INVALID_HANDLE_VALUE) return;
  Write(screen, kAskForKey, static_cast<DWORD>(wcslen(kAskForKey)));
  DWORD savedMode = 0;
  GetConsoleMode(keyboard, &savedMode);
  SetConsoleMode(keyboard, ENABLE_PROCESSED_INPUT | ENABLE_EXTENDED_FLAGS);
  // Keys typed before the question was on the screen do not answer it.
  FlushConsoleInputBuffer(keyboard);
  for (;;) {
    INPUT_RECORD record;
    DWORD count = 0;
    if (!ReadConsoleInputW(keyboard, &record, 1, &count)) break;
    if (count == 1 && record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
        record.Event.KeyEvent.uChar.UnicodeChar != 0)
      break;
  }
  Write(screen, L"\r\n", 2);
  SetConsoleMode(keyboard, savedMode);
  CloseHandle(screen);
}
