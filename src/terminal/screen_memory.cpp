#include "terminal/screen_memory.h"

#include <csignal>
#include <cstring>
#include <string>

namespace {

// A screen page of text, attributes and echo fits easily.
constexpr std::size_t kScreenBytes = std::size_t{32} * 1024;

// The clear sequence takes the room its padding needs (the line's speed
// decides how many NULs that is); once it is kept, clearing again with the
// same sequence costs no memory.
std::string clearSequence;
volatile std::sig_atomic_t clearLength = 0;
char screen[kScreenBytes];
// Raised only after the bytes are in place, so a redraw never reads bytes
// that are still being copied.
volatile std::sig_atomic_t screenLength = 0;

}  // namespace

void ForgetScreen(std::string_view sequence) {
  screenLength = 0;
  clearLength = 0;
  clearSequence.assign(sequence);
  clearLength = static_cast<std::sig_atomic_t>(clearSequence.size());
}

void RememberOnScreen(std::string_view bytes) {
  auto length = static_cast<std::size_t>(screenLength);
  if (bytes.size() > kScreenBytes - length) bytes = bytes.substr(0, kScreenBytes - length);
  if (!bytes.empty()) std::memcpy(screen + length, bytes.data(), bytes.size());
  screenLength = static_cast<std::sig_atomic_t>(length + bytes.size());
}

std::string_view RememberedClear() { return {clearSequence.data(), static_cast<std::size_t>(clearLength)}; }

std::string_view RememberedScreen() { return {screen, static_cast<std::size_t>(screenLength)}; }
