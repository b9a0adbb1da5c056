#pragma once
// The sample game's universe and the pieces it is made of, shared by the
// sample game (sample_game.cpp) and its sequence of turns (turn_sequence.cpp).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fixed_prng.h"
#include "gamedata/game.h"

namespace sample {

inline constexpr std::array<int, 7> kPresentPlayers = {1, 2, 3, 4, 6, 9, 10};
inline constexpr std::uint64_t kSeed = 0x5EED'1A7E'2026'0042ULL;
inline constexpr int kScannedPerPlayer = 100;

// Hull kinds cycle with the hull type, so every player's 20 slots hold each kind.
enum class ShipKind { Freighter = 0, BeamShip = 1, TorpedoShip = 2, Carrier = 3 };

ShipKind HullKind(int hullType);

struct Universe {
  std::array<PlanetRecord, kPlanets + 1> planets{};
  std::array<std::vector<int>, kPlayers + 1> ownPlanets;  // planet ids by owner, ascending
  std::vector<ShipRecord> ships;                          // every ship, ascending id
  std::vector<BaseRecord> bases;                          // every starbase, ascending planet id
};

// One player's files
struct PlayerFiles {
  std::vector<PlanetRecord> planets;
  std::vector<ShipRecord> ships;
  std::vector<BaseRecord> bases;
  GenRecord gen;
};

// The specification tables, then the planets (with their names in `game`),
// starbases and ships, all drawn from `prng`.
void MakeSpecTables(Prng& prng, Game& game);
void MakeUniverse(Prng& prng, Game& game, Universe& u);

ShipRecord MakeShip(const Game& game, Prng& prng, int id, int owner, ShipKind kind);
BaseRecord MakeBase(Prng& prng, int planetId, int owner);

// The planet ids in the player's pdata: own ones first (at most `total`),
// then a fixed choice of the others; ascending.
std::vector<int> VisiblePlanets(Prng& prng, const Universe& u, int player, int total);

// The player's genN.dat: the sample's turn and the player's password.
GenRecord MakeGen(int player);

void WritePlayerFiles(const std::string& dir, int player, const PlayerFiles& files);

}  // namespace sample
