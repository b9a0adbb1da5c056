#pragma once
// ships.csv: a row per ship record loaded, own and foreign, in id order: its
// parts by type and name, its armament and cargo, and for own ships the value
// the analysis page gives it.

#include "export/data_table.h"

struct Game;

DataTable ShipData(const Game& game);
