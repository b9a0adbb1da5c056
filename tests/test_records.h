#pragma once
// Records that several unit tests build: each stands here once.

#include "gamedata/game.h"

// "Planet A" of the economy layouts: temperature code 50, 5000 colonist clans
// at 10 % and happiness 80, 20000 natives of race 6 and government 6 at 5 %
// and happiness 90, no industry. Planet 12 of goldens.h is this planet.
inline PlanetRecord PlanetA() {
  PlanetRecord p;
  p.set_temperatureCode(50);
  p.set_colonistClans(5000);
  p.set_colonistTax(10);
  p.set_colonistHappiness(80);
  p.set_nativeClans(20000);
  p.set_nativeRace(6);
  p.set_nativeGovernment(6);
  p.set_nativeTax(5);
  p.set_nativeHappiness(90);
  return p;
}

// The parts the ship and starbase tests value. Hull 1: 100 MC and 10/20/30
// minerals (worth 280), two engines, cargo 60. Engine 1: 50 MC and 1/5/10
// minerals (worth 98). Beam 1: 4 MC and 2/0/0 (10). Torpedo 1 costs 15 (24 a
// torpedo), its launcher 7 MC and 1/1/1 (16). Every other part costs nothing.
inline void SetTestParts(Game& game) {
  HullSpec& hull = game.hullSpecs[1];
  hull.set_megacreditCost(100);
  hull.set_mineralCost(0, 10);
  hull.set_mineralCost(1, 20);
  hull.set_mineralCost(2, 30);
  hull.set_engineCount(2);
  hull.set_cargoCapacity(60);
  EngineSpec& engine = game.engineSpecs[1];
  engine.set_megacreditCost(50);
  engine.set_mineralCost(0, 1);
  engine.set_mineralCost(1, 5);
  engine.set_mineralCost(2, 10);
  game.beamSpecs[1].set_megacreditCost(4);
  game.beamSpecs[1].set_mineralCost(0, 2);
  TorpSpec& torp = game.torpSpecs[1];
  torp.set_torpedoCost(15);
  torp.set_launcherMegacreditCost(7);
  for (int i = 0; i < 3; ++i) torp.set_launcherMineralCost(i, 1);
}
