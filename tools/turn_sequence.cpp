/*
 * Replays one generated game turn by turn and writes a complete game folder for each. The universe
 * and each written player's starting view come from one generator, and everything that changes
 * afterwards is drawn from a second. Every later turn first works all owned planets, starbases and
 * ships, then applies that turn's events to the same shared universe, and only then writes the
 * files. Planet, starbase and ship records carry the state forward, while the views decide which
 * foreign records a player's files include. Since output depends on the sequence of draws,
 * reordering loops or calls that draw changes the bytes written.
 */
#include "turn_sequence.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "game_writer.h"
#include "sample_universe.h"

namespace {

using namespace sample;

constexpr std::uint64_t kTurnSeed = 0x7E27'5E90'2027'0001ULL;

// The players whose turns have events, and who takes the planet each loses.
struct EventPlayer {
  int player;
  int conqueror;
};
// Each `player` here should also be in kPresentPlayers: other views stay empty, so FoundColony
// would find no planet for them.
constexpr EventPlayer kEventPlayers[] = {{1, 3}, {2, 4}};

std::int16_t S16(int v) { return static_cast<std::int16_t>(v); }

// What a player sees of the others, fixed at turn 1: planets scanned, and
// the foreign ships and starbases in view. A planet the player loses stays
// in view.
struct View {
  std::set<int> scanned;
  std::set<int> foreignShips;
  std::set<int> foreignBases;
};

// Makes the same draws in the same order as SampleFiles, so turn 1 shows the planets, ships and
// starbases of the sample game without a record count.
View FirstView(Prng& prng, const Universe& u, int player) {
  View view;
  int own = static_cast<int>(u.ownPlanets[static_cast<std::size_t>(player)].size());
  for (int id : VisiblePlanets(prng, u, player, own + kScannedPerPlayer))
    if (u.planets[static_cast<std::size_t>(id)].owner() != player) view.scanned.insert(id);
  // OneIn comes before the size test, so a number is drawn for every foreign ship even once five
  // are chosen, and the cap doesn't shift later draws.
  for (const ShipRecord& s : u.ships)
    if (s.owner() != player && OneIn(prng, 30) && view.foreignShips.size() < 5)
      view.foreignShips.insert(s.shipId());
  for (const BaseRecord& b : u.bases)
    if (b.owner() != player && view.scanned.contains(b.planetId()) && view.foreignBases.size() < 3)
      view.foreignBases.insert(b.planetId());
  return view;
}

// Ownership is read from the records because the events change only those; `u.ownPlanets` keeps
// the lists dealt at the start.
std::vector<int> OwnPlanets(const Universe& u, int player) {
  std::vector<int> own;
  for (int id = 1; id <= kPlanets; ++id)
    if (u.planets[static_cast<std::size_t>(id)].owner() == player) own.push_back(id);
  return own;
}

bool HasBase(const Universe& u, int planetId) {
  return std::any_of(u.bases.begin(), u.bases.end(),
                     [&](const BaseRecord& b) { return b.planetId() == planetId; });
}

// ---------------------------------------------------------------------------
// A turn's work on every colony

void GrowPlanet(Prng& prng, PlanetRecord& p) {
  const int clans = p.colonistClans();
  // Every draw gets its own statement, which fixes the order in which the numbers are taken.
  int growth = Between(prng, 1, 4);
  // Integer division would leave small colonies stuck, so at least one clan is added: 20 clans at
  // 4 percent give 0, raised to 1, hence 21.
  int grown = std::min(clans + std::max(1, clans * growth / 100), 100000);
  p.set_colonistClans(grown);
  int room = std::min(grown, 300);
  int newMines = Between(prng, 0, 3);
  int newFactories = Between(prng, 0, 3);
  // The limit can also lower the count. A planet with 400 clans and 300 mines keeps 100 clans when
  // conquered; growing to 104 next turn, it is cut to 104 mines.
  p.set_mines(S16(std::min(room, p.mines() + newMines)));
  p.set_factories(S16(std::min(room, p.factories() + newFactories)));
  int newPosts = Between(prng, 0, 1);
  p.set_defensePosts(S16(std::min(std::min(room, 200), p.defensePosts() + newPosts)));
  for (int k = kFuel; k <= kMolybdenum; ++k) {
    // Mines added above dig already this turn. 50 mines at density 30 move 15 units, or whatever
    // is left if less, so ground never turns negative and ground plus mined stays constant.
    int mined = std::min(p.ground(k), p.mines() * p.density(k) / 100);
    p.set_ground(k, p.ground(k) - mined);
    p.set_mined(k, p.mined(k) + mined);
  }
  p.set_supplies(p.supplies() + p.factories());
  p.set_megacredits(p.megacredits() + grown * p.colonistTax() / 100 + p.nativeClans() * p.nativeTax() / 500);
  int mood = Between(prng, -3, 3);
  if (p.colonistTax() > 15) mood -= 2;
  p.set_colonistHappiness(S16(std::clamp(p.colonistHappiness() + mood, 0, 100)));
  if (p.nativeClans() > 0) p.set_nativeClans(p.nativeClans() + p.nativeClans() / 200);
}

void WorkTurn(Prng& prng, Universe& u) {
  for (int id = 1; id <= kPlanets; ++id) {
    PlanetRecord& p = u.planets[static_cast<std::size_t>(id)];
    if (p.owner() != 0) GrowPlanet(prng, p);
  }
  for (BaseRecord& b : u.bases) {
    int added = Between(prng, 0, 2);
    b.set_baseDefense(S16(std::min(200, b.baseDefense() + added)));
  }
  for (ShipRecord& s : u.ships) {
    int burnt = Between(prng, 0, 20);
    s.set_cargoFuel(S16(std::max(0, s.cargoFuel() - burnt)));
  }
}

// ---------------------------------------------------------------------------
// The events

// An unowned planet the player sees, not taken yet: the `nth` of them.
void FoundColony(Prng& prng, Universe& u, const View& view, int player, int nth) {
  int seen = 0;
  for (int id : view.scanned) {
    PlanetRecord& p = u.planets[static_cast<std::size_t>(id)];
    // Owned planets are skipped before counting. If 5, 8 and 12 are the unowned ones in view and 5
    // is taken on turn 3, then on turn 9 planet 8 counts as first and 12 is chosen.
    if (p.owner() != 0 || ++seen < nth) continue;
    p.set_owner(S16(player));
    p.set_colonistClans(Between(prng, 20, 60));
    p.set_supplies(Between(prng, 10, 50));
    p.set_megacredits(0);
    p.set_colonistTax(0);
    p.set_colonistHappiness(100);
    p.set_friendlyCode("new");
    return;
  }
}

void BuildShip(Prng& prng, const Game& game, Universe& u, int player) {
  std::set<int> used;
  for (const ShipRecord& s : u.ships) used.insert(s.shipId());
  // The lowest free id is used, within 1..kPlanets; with none free, nothing is built and nothing
  // drawn.
  int id = 1;
  while (used.contains(id)) ++id;
  if (id > kPlanets) return;
  u.ships.push_back(MakeShip(game, prng, id, player, ShipKind::TorpedoShip));
  // Restores ascending ids, the order in which FilesOf writes ships and LoseShip searches them.
  std::sort(u.ships.begin(), u.ships.end(),
            [](const ShipRecord& a, const ShipRecord& b) { return a.shipId() < b.shipId(); });
}

// The player's last planet without a starbase goes to `conqueror`, with
// what survived of its colonists.
void LosePlanet(Universe& u, View& view, int player, int conqueror) {
  std::vector<int> own = OwnPlanets(u, player);
  for (auto it = own.rbegin(); it != own.rend(); ++it) {
    PlanetRecord& p = u.planets[static_cast<std::size_t>(*it)];
    // Passing over ordered starbases leaves their planets for BuildBase on the following turn.
    if (HasBase(u, *it) || p.buildBaseFlag() != 0) continue;
    p.set_owner(S16(conqueror));
    p.set_colonistClans(std::max(1, p.colonistClans() / 4));
    p.set_defensePosts(0);
    p.set_colonistHappiness(S16(40));
    // Without this the planet would vanish from the loser's files, as FilesOf takes only owned and
    // scanned planets.
    view.scanned.insert(*it);
    return;
  }
}

// At the first of the player's planets where a starbase was ordered.
void BuildBase(Prng& prng, Universe& u, int player) {
  for (int id : OwnPlanets(u, player)) {
    PlanetRecord& p = u.planets[static_cast<std::size_t>(id)];
    if (p.buildBaseFlag() == 0 || HasBase(u, id)) continue;
    p.set_buildBaseFlag(0);
    u.bases.push_back(MakeBase(prng, id, player));
    std::sort(u.bases.begin(), u.bases.end(),
              [](const BaseRecord& a, const BaseRecord& b) { return a.planetId() < b.planetId(); });
    return;
  }
}

// The player's first warship.
void LoseShip(Universe& u, int player) {
  // Ships are sorted, so this is the lowest id. The kind follows from the hull type: 5 gives (5 -
  // 1) % 4 = 0, a freighter, while 6 gives 1 and qualifies.
  auto lost = std::find_if(u.ships.begin(), u.ships.end(), [&](const ShipRecord& s) {
    return s.owner() == player && HullKind(s.hullType()) != ShipKind::Freighter;
  });
  if (lost != u.ships.end()) u.ships.erase(lost);
}

// Both players draw from the same generator and change the same universe, so the first entry's
// event is complete before the second's begins.
void HappenIn(int turn, Prng& prng, const Game& game, Universe& u, std::array<View, kPlayers + 1>& views) {
  for (const EventPlayer& e : kEventPlayers) {
    View& view = views[static_cast<std::size_t>(e.player)];
    switch (turn) {
      case 3: FoundColony(prng, u, view, e.player, 1); break;
      case 4: BuildShip(prng, game, u, e.player); break;
      case 5: LosePlanet(u, view, e.player, e.conqueror); break;
      case 6: BuildBase(prng, u, e.player); break;
      case 7: LoseShip(u, e.player); break;
      case 9: FoundColony(prng, u, view, e.player, 2); break;
      default: break;
    }
  }
}

// ---------------------------------------------------------------------------
// One turn's folder

PlayerFiles FilesOf(const Universe& u, const View& view, int player, int turn) {
  PlayerFiles files;
  // A set keeps the planets ascending and writes a founded colony once, though it is both scanned
  // and owned.
  std::set<int> visible = view.scanned;
  for (int id : OwnPlanets(u, player)) visible.insert(id);
  for (int id : visible) files.planets.push_back(u.planets[static_cast<std::size_t>(id)]);
  for (const ShipRecord& s : u.ships)
    if (s.owner() == player || view.foreignShips.contains(s.shipId())) files.ships.push_back(s);
  for (const BaseRecord& b : u.bases)
    if (b.owner() == player || view.foreignBases.contains(b.planetId())) files.bases.push_back(b);
  files.gen = MakeGen(player);
  // Replaces the fixed turn number that MakeGen sets.
  files.gen.set_turnNumber(S16(turn));
  return files;
}

void WriteTurn(const std::string& folder, const Game& game, const Universe& u,
               const std::array<View, kPlayers + 1>& views, int turn) {
  std::error_code error;
  // An existing folder is no error, so a sequence can be written again in place; a missing parent
  // is one. The u8string makes the path read as UTF-8 on every platform.
  std::filesystem::create_directory(std::u8string(folder.begin(), folder.end()), error);
  if (error) throw std::runtime_error("cannot create " + folder + ": " + error.message());
  WriteSpecFiles(folder, game);
  WritePlanetNames(folder, game);
  for (int player : kPresentPlayers)
    WritePlayerFiles(folder, player, FilesOf(u, views[static_cast<std::size_t>(player)], player, turn));
}

}  // namespace

void WriteTurnSequence(const std::string& dir, int turns) {
  Prng prng{kSeed};
  auto game = std::make_unique<Game>();
  auto universe = std::make_unique<Universe>();
  MakeSpecTables(prng, *game);
  MakeUniverse(prng, *game, *universe);
  std::array<View, kPlayers + 1> views;
  for (int player : kPresentPlayers)
    views[static_cast<std::size_t>(player)] = FirstView(prng, *universe, player);
  // A separate seed starts the turn draws at a fixed point, however many numbers the universe and
  // views used.
  Prng events{kTurnSeed};
  for (int turn = 1; turn <= turns; ++turn) {
    // Turn 1 is the universe as generated, before any growth or event.
    if (turn > 1) {
      WorkTurn(events, *universe);
      HappenIn(turn, events, *game, *universe, views);
    }
    WriteTurn(dir + "/turn-" + std::to_string(turn), *game, *universe, views, turn);
  }
}
