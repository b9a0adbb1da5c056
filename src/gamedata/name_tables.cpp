#include "gamedata/game.h"

const std::array<const char*, 10> nativeRaceNames = {"none",  "Hum.", "Bov.",  "Rept.", "Avian",
                                                     "Amor.", "Ins.", "Amph.", "Ghip.", "Sil."};
static_assert(nativeRaceNames.size() == static_cast<std::size_t>(NativeRace::Sil) + 1);
const std::array<const char*, 10> governmentNames = {"none",   "Anarchy", "Pre-Tr.", "E-Tr.", "Tribal",
                                                     "Feudal", "Mon.",    "Repres.", "Part.", "Unity"};

const char* NativeRaceName(int index) {
  // The range is tested before the cast, which would turn -1 into a huge index.
  return index >= 0 && index <= 9 ? nativeRaceNames[static_cast<std::size_t>(index)] : "?";
}

const char* GovernmentName(int index) {
  return index >= 0 && index <= 9 ? governmentNames[static_cast<std::size_t>(index)] : "?";
}
