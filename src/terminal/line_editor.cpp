#include "terminal/line_editor.h"

namespace {

constexpr int kBackspace = 0x08;
constexpr int kEraseLine = 0x15;  // Ctrl-U
constexpr int kDelete = 0x7F;

// Removes the last `count` characters, from the line and from the screen.
std::string EraseLast(LineEditor& editor, std::size_t count) {
  editor.text.resize(editor.text.size() - count);
  if (!editor.echo) return {};
  std::string screen;
  for (std::size_t i = 0; i < count; ++i) screen += "\b \b";
  return screen;
}

}  // namespace

bool IsTextByte(int code) { return (code >= 0x20 && code < 0x7F) || (code >= 0x80 && code <= 0xFF); }

std::string EditLine(LineEditor& editor, Key key) {
  if (editor.done || key.special) return {};
  switch (key.code) {
    case '\r':
    case '\n': editor.done = true; return "\r\n";
    case kBackspace:
    case kDelete: return EraseLast(editor, editor.text.empty() ? 0 : 1);
    case kEraseLine: return EraseLast(editor, editor.text.size());
    default: break;
  }
  if (!IsTextByte(key.code) || editor.text.size() >= editor.maxChars) return {};
  editor.text.push_back(static_cast<char>(key.code));
  return editor.echo ? std::string(1, static_cast<char>(key.code)) : std::string();
}
