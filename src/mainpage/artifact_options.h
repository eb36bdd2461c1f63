#pragma once
// The "Artifact" tile of the Options panel: a chip for every set bonus the two set slots give, in
// the tile's fixed order, and under a set's 4-piece chips the stack chips of that set.
#include <span>
#include <string_view>
#include <vector>

#include "mainpage/option_rows.h"

namespace vc {

// Which weapon types a row is for: the gladiator bonus is switched by hand only by characters who
// fight with a sword, claymore or polearm (or the user-defined character).
enum class WtypeRule { Any, Melee, BowOrCatalyst };

struct ArtifactSetRow {
  int number;  // 1 to 55, and 56 for the worn Deepwood 4-piece (shown after row 3)
  std::string_view set;
  int piece;  // 2: shown while either slot holds the set; 4: while both do
  WtypeRule wtype;
  bool grey;  // grey whether selected or not
  OptionRow chip;
};

struct ArtifactStackGroup {
  std::string_view set;
  int underRow;  // the set's last 4-piece row
  OptionRow chips;
};

std::span<const ArtifactSetRow> artifactSetRows();
std::span<const ArtifactStackGroup> artifactStackGroups();

// What the tile shows for the state, in order, each marked whether it continues the line before:
// the set rows whose condition holds and the stack chips of a set held in both slots.
std::vector<OptionRow> shownArtifactRows(const CalcState& s);
// The same, appended to `out`.
void appendShownRows(std::vector<OptionRow>& out, const CalcState& s);
// Every translation key of the tile.
std::vector<std::string_view> artifactOptionKeys();

}  // namespace vc
