#pragma once
// planets.csv: a row per planet record of the player's file, own and
// scanned, in id order: its owner, the record's fields as loaded (masked
// where the masking blanked them), and every figure listings 1 to 6 show for
// it, from the code that prints them.

#include "export/data_table.h"

struct Game;

DataTable PlanetData(const Game& game);
