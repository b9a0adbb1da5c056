#pragma once
// bases.csv: a row per starbase record loaded, own and foreign, in planet id
// order: its defense, technology, fighters and stored parts (hulls by name,
// through its owner's hull slots), and for own bases the values the analysis
// page gives the base and its stored parts.

#include "export/data_table.h"

struct Game;

DataTable BaseData(const Game& game);
