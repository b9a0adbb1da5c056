#include "gamedata/player_password.h"

#include <cstring>

#include "gamedata/player_layouts.h"
#include "platform/game_files.h"

namespace {
constexpr char kNoPassword[] = "OPENACCESS";
}  // namespace

std::array<std::uint8_t, 10> DerivePassword(const std::uint8_t* storedBytes) {
  std::array<std::uint8_t, 10> p{};
  for (std::size_t i = 0; i < 10; ++i)
    p[i] = static_cast<std::uint8_t>(storedBytes[i] - storedBytes[19 - i] + 32);
  return p;
}

bool PasswordMatches(const std::array<std::uint8_t, 10>& password, const std::string& entry) {
  if (entry.size() > password.size()) return false;
  for (std::size_t i = 0; i < password.size(); ++i) {
    std::uint8_t wanted = i < entry.size() ? static_cast<std::uint8_t>(entry[i]) : 0;
    if (password[i] != wanted) return false;
  }
  return true;
}

bool HasNoPassword(const std::array<std::uint8_t, 10>& password) {
  return std::memcmp(password.data(), kNoPassword, password.size()) == 0;
}

std::optional<std::array<std::uint8_t, 10>> PasswordOfGenFile(const std::string& fileName) {
  auto bytes = ReadGameFile(fileName, GenRecord::kPasswordOffset + GenRecord::kPasswordLength);
  if (!bytes || bytes->size() < GenRecord::kPasswordOffset + GenRecord::kPasswordLength) return std::nullopt;
  return DerivePassword(bytes->data() + GenRecord::kPasswordOffset);
}
