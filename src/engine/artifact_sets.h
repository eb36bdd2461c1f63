#pragma once
// Artifact sets: the list the two set pickers offer, and the switchboard that turns the two set
// slots into the 2-piece and 4-piece flags of the state. The pickers, the build record and the
// showcase import all go through the switchboard, so the flags always follow the slots.
#include <span>
#include <string_view>

#include "engine/calcstate.h"

namespace vc {

// One row of the set pickers: the label (a translation key, also the English name) and the set key.
struct SetListRow {
  std::string_view label;
  std::string_view key;
};

// The 27 sets in the pickers' order.
std::span<const SetListRow> artifactSetList();
// The label of a set key; empty for a key no row holds.
std::string_view artifactSetLabel(std::string_view key);

// How a set's flags follow the slots ("either" = at least one slot holds the set, "both" = both do).
enum class SetRule {
  Plain,         // 2-piece = either, every 4-piece flag = both
  NoTwoPiece,    // 2-piece always false, 4-piece = both
  TwoPieceOnly,  // one flag, = either
};

// One row of the switchboard: a set key, its rule and its flags (2-piece first; a null pointer
// where the set has no such flag).
struct SetSwitchRow {
  std::string_view key;
  SetRule rule;
  bool CalcState::*twoPiece;
  bool CalcState::*fourPiece;
  bool CalcState::*fourPieceExtra;
};

// The 27 sets in the switchboard's order.
std::span<const SetSwitchRow> setSwitchRows();

// Stores `key` in the slot that `slot` names ("A" or "B", exact and case-sensitive; anything else
// stores nothing), then recomputes every set flag from the two slots. Set stacks are never
// touched, nor is the party's Deepwood chip (`deepwood4On`).
void artifactstatcontrol(CalcState& s, std::string_view slot, std::string_view key);
// Recomputes every set flag from the slots as they stand, writing no slot: for loaders that have
// stored both slots themselves (a slot may hold any text, even "A").
void recomputeSetSwitches(CalcState& s);

}  // namespace vc
