// A wholly invented game: the five specification files, planet.nm and the
// files of players 1, 2, 3, 4, 6, 9 and 10. Everything comes from one fixed
// seed, so every run writes the same bytes.
//
// One universe of 500 planets is made first; each player's pdataN.dat holds the
// player's own planets and a fixed choice of the others (as scanned), shipN.dat
// the own ships and a few foreign ones, bdataN.dat the own starbases and a few
// foreign ones. With a record count every player file holds N records instead
// (a full game for benchmarks).

#include "sample_game.h"
#include "sample_universe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fixed_prng.h"
#include "game_writer.h"
#include "gamedata/game.h"

namespace sample {

constexpr std::int16_t kTurnNumber = 42;

// Own planets per player 1..kPlayers in the universe; player 1 has enough for a
// listing that pages on a 25-line screen.
constexpr std::array<int, kPlayers + 1> kOwnPlanetCount = {0, 34, 22, 18, 25, 10, 15, 10, 10, 20, 16, 10};

std::int16_t S16(int v) { return static_cast<std::int16_t>(v); }

template <std::size_t N>
void PutText(std::array<std::uint8_t, N>& bytes, std::size_t offset, std::size_t width,
             const std::string& text) {
  for (std::size_t i = 0; i < width; ++i)
    bytes[offset + i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : ' ');
}

// ---------------------------------------------------------------------------
// Specification tables

ShipKind HullKind(int hullType) { return static_cast<ShipKind>((hullType - 1) % 4); }

void MakeSpecTables(Prng& prng, Game& game) {
  static const char* const adjectives[] = {"Swift",  "Iron",  "Silent", "Amber", "Grey",
                                           "Bright", "Long",  "Deep",   "Red",   "Pale",
                                           "Storm",  "Quiet", "Far",    "High",  "Cold"};
  static const char* const nouns[4][4] = {{"Hauler", "Barge", "Tender", "Lugger"},
                                          {"Lancer", "Cutter", "Warden", "Sabre"},
                                          {"Striker", "Harrier", "Javelin", "Raider"},
                                          {"Hive", "Nest", "Bastion", "Ark"}};
  struct Range {
    int engineLo, engineHi, cargoLo, cargoHi, costLo, costHi, mineralHi;
  };
  static const Range ranges[4] = {{1, 4, 200, 1200, 20, 200, 150},
                                  {1, 4, 20, 200, 80, 600, 300},
                                  {2, 6, 50, 300, 100, 700, 400},
                                  {3, 8, 100, 400, 200, 900, 500}};
  for (int h = 1; h <= kHullTypes; ++h) {
    HullSpec& hull = game.hullSpecs[static_cast<std::size_t>(h)];
    const int kind = static_cast<int>(HullKind(h));
    const Range& r = ranges[kind];
    PutText(hull.bytes, 0, 30,
            std::string(adjectives[(h * 7) % 15]) + " " + nouns[kind][(h / 4) % 4] + " " + std::to_string(h));
    for (int m = 0; m < 3; ++m) hull.set_mineralCost(m, S16(Between(prng, 5, r.mineralHi)));
    hull.set_engineCount(S16(Between(prng, r.engineLo, r.engineHi)));
    hull.set_cargoCapacity(S16(Between(prng, r.cargoLo, r.cargoHi)));
    hull.set_megacreditCost(S16(Between(prng, r.costLo, r.costHi)));
  }
  for (int e = 1; e <= kEngineTypes; ++e) {
    EngineSpec& engine = game.engineSpecs[static_cast<std::size_t>(e)];
    PutText(engine.bytes, 0, 20, "Drive Mark " + std::to_string(e));
    engine.set_megacreditCost(S16(e * e * 3 + Between(prng, 0, 4)));
    for (int m = 0; m < 3; ++m) engine.set_mineralCost(m, S16(e * 2 + Between(prng, 0, 6)));
  }
  for (int b = 1; b <= kBeamTypes; ++b) {
    BeamSpec& beam = game.beamSpecs[static_cast<std::size_t>(b)];
    PutText(beam.bytes, 0, 20, "Beam Pattern " + std::to_string(b));
    beam.set_megacreditCost(S16(b * b / 2 + Between(prng, 1, 5)));
    for (int m = 0; m < 3; ++m) beam.set_mineralCost(m, S16(b + Between(prng, 0, 8)));
  }
  for (int t = 1; t <= kTorpedoTypes; ++t) {
    TorpSpec& torp = game.torpSpecs[static_cast<std::size_t>(t)];
    PutText(torp.bytes, 0, 20, "Warhead Series " + std::to_string(t));
    torp.set_torpedoCost(S16(t * 3 - 2 + Between(prng, 0, 2)));
    torp.set_launcherMegacreditCost(S16(t * t + Between(prng, 5, 15)));
    for (int m = 0; m < 3; ++m) torp.set_launcherMineralCost(m, S16(t * 2 + Between(prng, 1, 10)));
  }
  for (int p = 1; p <= kPlayers; ++p)
    for (int k = 1; k <= kHullSlots; ++k)
      game.trueHulls.set_hullType(p, k, S16(((p - 1) * 9 + (k - 1) * 5) % kHullTypes + 1));
}

// ---------------------------------------------------------------------------
// Planet names

const char* const kSyllables[] = {"ka",  "vor", "lin", "dra", "zel", "mu",  "rhon", "tis", "bel", "qua",
                                  "nor", "xi",  "sar", "pel", "ond", "ira", "vek",  "tal", "mor", "eth",
                                  "ul",  "gan", "shi", "ro",  "fen", "dax", "yl",   "cor", "bri", "ast"};
const char* const kSuffixes[] = {" Prime", " II", " IV", " Minor", " Major", " Nova", " Reach", " VII"};

std::string Word(Prng& prng, int syllables) {
  std::string word;
  for (int i = 0; i < syllables; ++i) word += kSyllables[Between(prng, 0, 29)];
  word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

// Names holding code page 437 letters (é ö ñ É ü Å è ä), to exercise 8-bit
// text. The ñ is written in octal, which ends after three digits: a hex escape
// would take the "a" after it.
const char* const kAccentedNames[] = {"Ar\x82lia",      "L\x94vmark", "Cara\244a Deep Rim", "\x90tranon",
                                      "Gr\x81nvale IV", "\x8Frvelin", "Vel\x8Ane",          "M\x84rnak"};

std::string InventedName(Prng& prng, int id) {
  if (id % 40 == 7) {  // exactly 15 characters, no blank filler
    // One call at a time: the order in which a compiler evaluates the
    // operands of one expression is its own choice.
    std::string second = Word(prng, 2);
    std::string first = Word(prng, 2);
    std::string name = first + " " + second;
    while (name.size() < kPlanetNameLength) name += kSyllables[Between(prng, 0, 29)];
    name.resize(kPlanetNameLength);
    return name;
  }
  std::string name = Word(prng, Between(prng, 1, 3));
  if (OneIn(prng, 4)) name += kSuffixes[Between(prng, 0, 7)];
  return name;
}

// ---------------------------------------------------------------------------
// The universe

std::string FriendlyCode(Prng& prng) {
  static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string code;
  for (int i = 0; i < 3; ++i) code += alphabet[Between(prng, 0, 61)];
  return code;
}

// Colonist clans spread over small outposts to crowded core worlds.
int ColonistClans(Prng& prng) {
  switch (Between(prng, 0, 3)) {
    case 0: return Between(prng, 1, 300);
    case 1: return Between(prng, 300, 5000);
    case 2: return Between(prng, 5000, 30000);
    default: return Between(prng, 30000, 100000);
  }
}

// `nativeCount` counts the owner's planets with natives so far, so that the
// first nine of every owner hold each race and each government once.
PlanetRecord MakePlanet(Prng& prng, int id, int owner, int& nativeCount) {
  PlanetRecord p;
  p.set_owner(S16(owner));
  p.set_planetId(S16(id));
  std::string code = FriendlyCode(prng);
  p.set_friendlyCode(code.c_str());
  bool settled = owner != 0;
  if (settled) {
    // Small colonies have built little.
    int clans = ColonistClans(prng);
    int most = std::min(clans, 300);
    p.set_colonistClans(clans);
    p.set_mines(S16(Between(prng, 0, most)));
    p.set_factories(S16(Between(prng, 0, most)));
    p.set_defensePosts(S16(Between(prng, 0, std::min(most, 200))));
    p.set_supplies(Between(prng, 0, 3000));
    p.set_megacredits(Between(prng, 0, 20000));
    p.set_colonistTax(S16(Between(prng, 0, 20)));
    p.set_colonistHappiness(S16(Between(prng, 40, 100)));
  }
  for (int k = kFuel; k <= kMolybdenum; ++k) {
    p.set_mined(k, settled ? Between(prng, 0, 5000) : Between(prng, 0, 40));
    p.set_ground(k, Between(prng, 0, 15000));
    int density = Between(prng, 5, 99);
    if (OneIn(prng, 30))
      density = 100;
    else if (OneIn(prng, 80))
      density = Between(prng, 101, 130);
    p.set_density(k, S16(density));
  }
  if (!OneIn(prng, 5)) {
    int c = nativeCount++;
    p.set_nativeRace(S16(c % 9 + 1));
    p.set_nativeGovernment(S16((2 * c + c / 9) % 9 + 1));  // pairings vary after the first nine
    p.set_nativeClans(Between(prng, 500, 60000));
    p.set_nativeHappiness(S16(Between(prng, 40, 100)));
    if (settled) p.set_nativeTax(S16(Between(prng, 0, 20)));
  }
  p.set_temperatureCode(S16(Between(prng, 0, 100)));
  return p;
}

// The hull slot (1..20) of `owner` holding the first hull of `kind` from a
// varying start.
int SlotOfKind(const Game& game, Prng& prng, int owner, ShipKind kind) {
  int start = Between(prng, 0, 19);
  for (int i = 0; i < 20; ++i) {
    int slot = (start + i) % 20 + 1;
    if (HullKind(game.trueHulls.hullType(owner, slot)) == kind) return slot;
  }
  return 1;
}

ShipRecord MakeShip(const Game& game, Prng& prng, int id, int owner, ShipKind kind) {
  ShipRecord s;
  s.set_shipId(S16(id));
  s.set_owner(S16(owner));
  int hullType = game.trueHulls.hullType(owner, SlotOfKind(game, prng, owner, kind));
  const HullSpec& hull = game.hullSpecs[static_cast<std::size_t>(hullType)];
  s.set_hullType(S16(hullType));
  s.set_engineType(S16(Between(prng, 1, kEngineTypes)));
  if (kind != ShipKind::Freighter) {
    s.set_beamType(S16(Between(prng, 1, kBeamTypes)));
    s.set_beamCount(
        S16(Between(prng, kind == ShipKind::BeamShip ? 4 : 0, kind == ShipKind::BeamShip ? 10 : 4)));
  }
  if (kind == ShipKind::TorpedoShip) {
    s.set_torpedoType(S16(Between(prng, 1, kTorpedoTypes)));
    s.set_launcherCount(S16(Between(prng, 2, 8)));
    s.set_ammunition(S16(Between(prng, 10, 80)));
  }
  if (kind == ShipKind::Carrier) {
    s.set_fighterBays(S16(Between(prng, 2, 10)));
    s.set_ammunition(S16(Between(prng, 10, 100)));
  }
  // Cargo up to the hull's capacity: freighters carry much, warships little.
  int room = hull.cargoCapacity();
  auto load = [&](int most) {
    int amount = Between(prng, 0, std::max(0, std::min(most, room)));
    room -= amount;
    return S16(amount);
  };
  int share = kind == ShipKind::Freighter ? room / 3 : room / 8;
  s.set_cargoClans(load(share));
  s.set_cargoFuel(S16(Between(prng, 10, 400)));
  s.set_cargoTritanium(load(share));
  s.set_cargoDuranium(load(share));
  s.set_cargoMolybdenum(load(share));
  s.set_cargoSupplies(load(share));
  if (OneIn(prng, 3))
    s.set_cargoBlock1({S16(Between(prng, 0, 50)), S16(Between(prng, 0, 30)), S16(Between(prng, 0, 30)),
                       S16(Between(prng, 0, 30)), S16(Between(prng, 0, 20)), S16(Between(prng, 0, 40))});
  if (OneIn(prng, 5))
    s.set_cargoBlock2({S16(Between(prng, 0, 20)), 0, S16(Between(prng, 0, 15)), 0, S16(Between(prng, 0, 10)),
                       S16(Between(prng, 0, 25))});
  s.set_shipMegacredits(S16(Between(prng, 0, 2000)));
  return s;
}

BaseRecord MakeBase(Prng& prng, int planetId, int owner) {
  BaseRecord b;
  b.set_planetId(S16(planetId));
  b.set_owner(S16(owner));
  b.set_baseDefense(S16(Between(prng, 0, 200)));
  for (int i = 1; i <= 4; ++i) b.set_techLevel(i, S16(Between(prng, 1, 10)));
  for (int e = 1; e <= kEngineTypes; ++e)
    if (OneIn(prng, 3)) b.set_storedEngines(e, S16(Between(prng, 1, 8)));
  for (int k = 1; k <= 20; ++k)
    if (OneIn(prng, 6)) b.set_storedHulls(k, S16(Between(prng, 1, 3)));
  for (int t = 1; t <= kBeamTypes; ++t) {
    if (OneIn(prng, 4)) b.set_storedBeams(t, S16(Between(prng, 1, 12)));
    if (OneIn(prng, 4)) b.set_storedLaunchers(t, S16(Between(prng, 1, 6)));
    if (OneIn(prng, 3)) b.set_storedTorpedoes(t, S16(Between(prng, 1, 50)));
  }
  b.set_baseFighters(S16(Between(prng, 0, 60)));
  return b;
}

void MakeUniverse(Prng& prng, Game& game, Universe& u) {
  // Owners: a shuffled deal of the planet ids; the rest stay unowned.
  std::vector<int> ids;
  for (int id = 1; id <= kPlanets; ++id) ids.push_back(id);
  Shuffle(prng, ids);
  std::array<int, kPlanets + 1> owner{};
  std::size_t next = 0;
  for (int p = 1; p <= kPlayers; ++p)
    for (int i = 0; i < kOwnPlanetCount[static_cast<std::size_t>(p)]; ++i)
      owner[static_cast<std::size_t>(ids[next++])] = p;

  std::array<int, kPlayers + 1> nativeCount{};
  for (int id = 1; id <= kPlanets; ++id) {
    int o = owner[static_cast<std::size_t>(id)];
    u.planets[static_cast<std::size_t>(id)] =
        MakePlanet(prng, id, o, nativeCount[static_cast<std::size_t>(o)]);
    if (o != 0) u.ownPlanets[static_cast<std::size_t>(o)].push_back(id);
  }

  // Names, unique; a few accented ones on player 1's, player 2's and unowned planets.
  std::set<std::string> used;
  std::array<std::string, kPlanets + 1> names;
  const auto& first = u.ownPlanets[1];
  const auto& second = u.ownPlanets[2];
  std::vector<int> accentedAt = {first[2], first[5], first[11], second[0], second[7]};
  for (int id = 1; id <= kPlanets && accentedAt.size() < std::size(kAccentedNames); ++id)
    if (owner[static_cast<std::size_t>(id)] == 0 && id % 50 == 13) accentedAt.push_back(id);
  for (std::size_t i = 0; i < accentedAt.size(); ++i) {
    names[static_cast<std::size_t>(accentedAt[i])] = kAccentedNames[i];
    used.insert(kAccentedNames[i]);
  }
  for (int id = 1; id <= kPlanets; ++id) {
    std::string& name = names[static_cast<std::size_t>(id)];
    while (name.empty()) {
      std::string candidate = InventedName(prng, id);
      if (used.insert(candidate).second) name = candidate;
    }
    game.planetNames[static_cast<std::size_t>(id)] = MakePlanetName(name);
  }

  // Notable values on player 1's first planets, whatever the dice said.
  PlanetRecord& dense = u.planets[static_cast<std::size_t>(first[0])];
  dense.set_densityFuel(100);
  dense.set_densityTritanium(101);
  PlanetRecord& crowded = u.planets[static_cast<std::size_t>(first[1])];
  crowded.set_colonistClans(100000);
  crowded.set_colonistTax(20);

  // Starbases at every fourth planet of each owner; a planet without one is
  // sometimes about to get one.
  for (int p = 1; p <= kPlayers; ++p) {
    const auto& own = u.ownPlanets[static_cast<std::size_t>(p)];
    for (std::size_t i = 0; i < own.size(); ++i) {
      if (i % 4 == 0)
        u.bases.push_back(MakeBase(prng, own[i], p));
      else if (i % 7 == 3)
        u.planets[static_cast<std::size_t>(own[i])].set_buildBaseFlag(1);
    }
  }
  std::sort(u.bases.begin(), u.bases.end(),
            [](const BaseRecord& a, const BaseRecord& b) { return a.planetId() < b.planetId(); });

  // Ships: every present player has each kind; the absent players a few.
  std::vector<int> shipIds;
  for (int id = 1; id <= kPlanets; ++id) shipIds.push_back(id);
  Shuffle(prng, shipIds);
  next = 0;
  for (int p = 1; p <= kPlayers; ++p) {
    bool present = std::find(kPresentPlayers.begin(), kPresentPlayers.end(), p) != kPresentPlayers.end();
    int count = p == 1 ? 24 : present ? 10 + p % 5 : 4;
    for (int i = 0; i < count; ++i)
      u.ships.push_back(MakeShip(game, prng, shipIds[next++], p, static_cast<ShipKind>(i % 4)));
  }
  std::sort(u.ships.begin(), u.ships.end(),
            [](const ShipRecord& a, const ShipRecord& b) { return a.shipId() < b.shipId(); });
}

// ---------------------------------------------------------------------------
// One player's files

// The planet ids in the player's pdata: own ones first (at most `total`),
// then a fixed choice of the others; ascending.
std::vector<int> VisiblePlanets(Prng& prng, const Universe& u, int player, int total) {
  std::vector<int> visible = u.ownPlanets[static_cast<std::size_t>(player)];
  if (static_cast<int>(visible.size()) > total) visible.resize(static_cast<std::size_t>(total));
  std::vector<int> others;
  for (int id = 1; id <= kPlanets; ++id)
    if (u.planets[static_cast<std::size_t>(id)].owner() != player) others.push_back(id);
  Shuffle(prng, others);
  for (int id : others) {
    if (static_cast<int>(visible.size()) >= total) break;
    visible.push_back(id);
  }
  std::sort(visible.begin(), visible.end());
  return visible;
}

GenRecord MakeGen(int player) {
  GenRecord gen;
  gen.set_turnNumber(kTurnNumber);
  SetPassword(gen, player == 1 ? "OPENACCESS" : "star" + std::to_string(player));
  return gen;
}

PlayerFiles SampleFiles(Prng& prng, const Universe& u, int player) {
  PlayerFiles files;
  int own = static_cast<int>(u.ownPlanets[static_cast<std::size_t>(player)].size());
  std::vector<int> visible = VisiblePlanets(prng, u, player, own + kScannedPerPlayer);
  std::set<int> seen(visible.begin(), visible.end());
  for (int id : visible) files.planets.push_back(u.planets[static_cast<std::size_t>(id)]);

  int foreignShips = 0;
  for (const ShipRecord& s : u.ships)
    if (s.owner() == player || (OneIn(prng, 30) && foreignShips++ < 5)) files.ships.push_back(s);
  int foreignBases = 0;
  for (const BaseRecord& b : u.bases)
    if (b.owner() == player || (seen.contains(b.planetId()) && foreignBases++ < 3)) files.bases.push_back(b);
  files.gen = MakeGen(player);
  return files;
}

// --records N: N records in each file; ships and bases are made for the
// player's view (most of them the player's own, every eighth a foreign one).
PlayerFiles BenchmarkFiles(Prng& prng, const Game& game, const Universe& u, int player, int records) {
  PlayerFiles files;
  std::vector<int> visible = VisiblePlanets(prng, u, player, records);
  for (int id : visible) files.planets.push_back(u.planets[static_cast<std::size_t>(id)]);
  for (int id = 1; id <= records; ++id) {
    int owner = id % 8 == 0 ? (player + id) % kPlayers + 1 : player;
    if (owner == player && id % 8 == 0) owner = player % kPlayers + 1;
    files.ships.push_back(MakeShip(game, prng, id, owner, static_cast<ShipKind>(id % 4)));
  }
  for (int id : visible) {
    int owner = u.planets[static_cast<std::size_t>(id)].owner();
    files.bases.push_back(MakeBase(prng, id, owner != 0 ? owner : player));
  }
  files.gen = MakeGen(player);
  return files;
}

void WritePlayerFiles(const std::string& dir, int player, const PlayerFiles& files) {
  std::string n = std::to_string(player);
  WriteBytes(dir + "/pdata" + n + ".dat", RecordFileBytes(files.planets));
  WriteBytes(dir + "/ship" + n + ".dat", RecordFileBytes(files.ships));
  WriteBytes(dir + "/bdata" + n + ".dat", RecordFileBytes(files.bases));
  WriteBytes(dir + "/gen" + n + ".dat", Bytes(files.gen.bytes.begin(), files.gen.bytes.end()));
}

}  // namespace sample

void WriteSampleGame(const std::string& dir, int records) {
  using namespace sample;
  Prng prng{kSeed};
  auto game = std::make_unique<Game>();
  auto universe = std::make_unique<Universe>();
  MakeSpecTables(prng, *game);
  MakeUniverse(prng, *game, *universe);
  WriteSpecFiles(dir, *game);
  WritePlanetNames(dir, *game);
  for (int player : kPresentPlayers) {
    PlayerFiles files = records < 0 ? SampleFiles(prng, *universe, player)
                                    : BenchmarkFiles(prng, *game, *universe, player, records);
    WritePlayerFiles(dir, player, files);
  }
}
