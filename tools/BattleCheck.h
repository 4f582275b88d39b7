#pragma once

#include "engine/DataReader.h"
#include "tools/Input.h"

namespace sim {

// Throws an InputError that names the file, the card and the fault when the battle cannot be played as written: text
// that is not one JSON object with each key once, a value of the wrong type, a card off the board, on a taken cell,
// with a repeated "ucid", of a side other than 1 and 2, or whose template or skills `data` lacks, a spell `data`
// lacks, or a "map" that is not 25 known terrain ids. The engine itself reads any such battle tolerantly, since the
// server's battles reach it unchecked; a hand-made file deserves to hear of its faults.
void CheckBattle(const BattleFile& file, IDataReader& data);

}  // namespace sim
