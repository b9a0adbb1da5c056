#include "fleet/fleet_reports.h"
#include "gamedata/game.h"

PrintJobDescription FleetPrintJob(const Game& game, bool ships) {
  return {ships ? "ships" : "bases", game.currentPlayer, game.genData.turnNumber()};
}
