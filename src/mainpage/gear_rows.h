#pragma once
// What the gear tiles' tables (weapon, artifact sets, party buffs) are written with on top of the
// option rows: labels as braced lists of pieces, and rows numbered by the line of their group.
#include <initializer_list>
#include <span>
#include <vector>

#include "mainpage/option_rows.h"

namespace vc {

// A label from its pieces, as the tables list them.
Label pieces(std::initializer_list<LabelPiece> parts);

// A row and the line of its group it stands in.
struct LinedRow {
  OptionRow row;
  int line = 1;
};

// The rows in order, each marked to continue the line before when it has that row's line number; a
// row of choice chips always stands on a line of its own.
std::vector<OptionRow> joinLines(std::span<const LinedRow> rows);

}  // namespace vc
