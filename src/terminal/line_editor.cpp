/*
 * Turns one key at a time into a change of the line and the bytes that show it. `text` and
 * `characterBytes` change together, so the sizes in the vector add up to the length of `text`, and
 * erasing relies on that. Once `done` is set, every further key is ignored.
 */
#include "terminal/line_editor.h"

namespace {

constexpr int kBackspace = 0x08;
constexpr int kEraseLine = 0x15;  // Ctrl-U
constexpr int kDelete = 0x7F;

// Removes the last `count` characters, from the line and from the screen.
std::string EraseLast(LineEditor& editor, std::size_t count) {
  // `count` must not exceed characterBytes.size(), as back() needs an element; both callers take
  // it from there.
  for (std::size_t i = 0; i < count; ++i) {
    editor.text.resize(editor.text.size() - editor.characterBytes.back());
    editor.characterBytes.pop_back();
  }
  if (!editor.echo) return {};
  std::string screen;
  for (std::size_t i = 0; i < count; ++i) screen += "\b \b";
  return screen;
}

std::string Echo(const LineEditor& editor, int code) {
  return editor.echo ? std::string(1, static_cast<char>(code)) : std::string();
}

}  // namespace

bool IsTextByte(int code) { return (code >= 0x20 && code < 0x7F) || (code >= 0x80 && code <= 0xFF); }

std::string EditLine(LineEditor& editor, Key key) {
  if (editor.done || key.special) return {};
  bool continues = key.continues && editor.characterOpen;
  // Cleared before the returns below, so after a Backspace, a control key or a refused character a
  // further byte finds nothing to join.
  editor.characterOpen = false;
  if (key.continues) {
    // A byte of a character the line did not take is dropped with it.
    if (!continues || !IsTextByte(key.code)) return {};
    editor.text.push_back(static_cast<char>(key.code));
    ++editor.characterBytes.back();
    editor.characterOpen = true;
    return Echo(editor, key.code);
  }
  switch (key.code) {
    case '\r':
    case '\n': editor.done = true; return "\r\n";
    case kBackspace:
    case kDelete: return EraseLast(editor, editor.characterBytes.empty() ? 0 : 1);
    case kEraseLine: return EraseLast(editor, editor.characterBytes.size());
    default: break;
  }
  // With maxChars 1 and "a" kept, 0xC3 is refused here, and its 0xA9 then above.
  if (!IsTextByte(key.code) || editor.characterBytes.size() >= editor.maxChars) return {};
  editor.text.push_back(static_cast<char>(key.code));
  editor.characterBytes.push_back(1);
  editor.characterOpen = true;
  return Echo(editor, key.code);
}
