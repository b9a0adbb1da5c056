#include "startup/unattended_password.h"

#include <cerrno>
#include <cstdint>
#include <string_view>

#include "platform/environment.h"
#include "platform/password_file.h"
#include "startup/password_gate.h"
#include "startup/unattended_options.h"
#include "terminal/piped_line.h"

namespace {

// More than any first line the gate takes, in UTF-16 too: the rest is not read.
constexpr std::size_t kPasswordFileBytes = 4096;

// How long a pipe or a FIFO may take to give its line.
constexpr int kPasswordWaitMilliseconds = 5000;

void AppendUtf8(std::string& text, std::uint32_t code) {
  if (code < 0x80) {
    text.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (code >> 6)));
    text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    text.push_back(static_cast<char>(0xE0 | (code >> 12)));
    text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xF0 | (code >> 18)));
    text.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// UTF-16 text after its byte-order mark, as UTF-8; an unpaired surrogate
// becomes U+FFFD, a last odd byte is dropped.
std::string Utf8OfUtf16(std::string_view bytes, bool bigEndian) {
  std::string text;
  auto unit = [&](std::size_t i) {
    auto hi = static_cast<std::uint8_t>(bytes[bigEndian ? i : i + 1]);
    auto lo = static_cast<std::uint8_t>(bytes[bigEndian ? i + 1 : i]);
    return static_cast<std::uint32_t>(hi << 8 | lo);
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    std::uint32_t code = unit(i);
    if (code >= 0xD800 && code < 0xDC00 && i + 3 < bytes.size()) {
      std::uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      } else {
        code = 0xFFFD;
      }
    } else if (code >= 0xD800 && code < 0xE000) {
      code = 0xFFFD;
    }
    AppendUtf8(text, code);
  }
  return text;
}

// Files saved by Windows tools may begin with a byte-order mark: UTF-8's is
// no part of the password, UTF-16's says how to read the rest.
std::string TextOfFile(std::string bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
  if (bytes.starts_with("\xFF\xFE")) return Utf8OfUtf16(std::string_view(bytes).substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return Utf8OfUtf16(std::string_view(bytes).substr(2), true);
  return bytes;
}

// Said without the name given: a value mistaken for a file name may be the
// password itself.
constexpr char kNamedFile[] = "the password file named in --password-file";

GivenPassword ReadPasswordOfFile(const std::string& name) {
  GivenPassword given;
  PasswordFile file = ReadPasswordFile(name, kPasswordFileBytes, kPasswordWaitMilliseconds);
  if (file.error == ENOENT) {
    given.problem = RunFailure{Failure::MissingInput, "", std::string(kNamedFile) + " does not exist"};
  } else if (file.error == ETIMEDOUT) {
    given.problem = RunFailure{Failure::MissingInput, "",
                               std::string(kNamedFile) + " gave no line within " +
                                   std::to_string(kPasswordWaitMilliseconds / 1000) + " seconds"};
  } else if (file.error != 0) {
    given.problem = RunFailure{Failure::MissingInput, "",
                               std::string(kNamedFile) + " cannot be read: " + ErrorText(file.error)};
  } else {
    if (file.othersMayRead)
      ReportWarning(name, "others can read this password file: keep it to yourself (chmod 600)");
    given.entry = PasswordLine(TextOfFile(std::move(file.bytes)));
  }
  return given;
}

}  // namespace

std::string PasswordLine(std::string text) {
  PipedLine line;
  line.maxChars = kPasswordEntryLength;
  TakePipedBytes(line, text);
  return line.text;
}

GivenPassword ReadGivenPassword(const UnattendedRun& run) {
  if (!run.passwordFile.empty()) return ReadPasswordOfFile(run.passwordFile);
  GivenPassword given;
  if (auto value = EnvironmentValue(kPasswordVariable)) given.entry = PasswordLine(*value);
  return given;
}
