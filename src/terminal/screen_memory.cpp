#include "terminal/screen_memory.h"

#include <csignal>
#include <cstring>

namespace {

// A screen page of text, attributes and echo fits easily; so does a clear
// sequence with its padding (vt100's is 50 ms of NULs at the line's speed).
constexpr std::size_t kScreenBytes = std::size_t{32} * 1024;
constexpr std::size_t kClearBytes = 1024;

char clearSequence[kClearBytes];
volatile std::sig_atomic_t clearLength = 0;
char screen[kScreenBytes];
// Raised only after the bytes are in place, so a redraw never reads bytes
// that are still being copied.
volatile std::sig_atomic_t screenLength = 0;

}  // namespace

void ForgetScreen(std::string_view sequence) {
  screenLength = 0;
  if (sequence.size() > kClearBytes) sequence = {};
  clearLength = 0;
  if (!sequence.empty()) std::memcpy(clearSequence, sequence.data(), sequence.size());
  clearLength = static_cast<std::sig_atomic_t>(sequence.size());
}

void RememberOnScreen(std::string_view bytes) {
  auto length = static_cast<std::size_t>(screenLength);
  if (bytes.size() > kScreenBytes - length) bytes = bytes.substr(0, kScreenBytes - length);
  if (!bytes.empty()) std::memcpy(screen + length, bytes.data(), bytes.size());
  screenLength = static_cast<std::sig_atomic_t>(length + bytes.size());
}

std::string_view RememberedClear() {
  return {clearSequence, static_cast<std::size_t>(clearLength)};
}

std::string_view RememberedScreen() { return {screen, static_cast<std::size_t>(screenLength)}; }
