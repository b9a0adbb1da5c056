// The password gate on arbitrary stored bytes and an arbitrary typed entry.
// The input opens with a 16-bit size: that many bytes form gen1.dat, the rest
// is the typed line (any bytes, any length). DerivePassword and
// PasswordMatches also see the 20 stored bytes directly.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "gamedata/game.h"
#include "platform/fake/fake_platform.h"
#include "private_dir.h"
#include "startup/password_gate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterPrivateDirectory();
  FuzzInput input{data, size};
  std::string_view gen = TakeView(input, TakeU16(input));
  std::string entry(TakeRest(input));
  WriteFuzzFile("gen1.dat", gen);

  ResetPlatform();
  Fake().lines.push_back(entry);
  CheckPassword(1);

  std::array<std::uint8_t, GenRecord::kPasswordLength> stored{};
  FuzzInput storedInput{reinterpret_cast<const std::uint8_t*>(gen.data()), gen.size()};
  TakeBytes(storedInput, stored);
  PasswordMatches(DerivePassword(stored.data()), entry);
  return 0;
}
