/*
 * Maps artifact set display names to short keys, and turns the two chosen set slots A and B into
 * the set-bonus flags on CalcState. artifactstatcontrol stores a key in one slot and then calls
 * recomputeSetSwitches, which walks the switch table: a key in either slot turns on that set's
 * 2-piece flag, and the same key in both slots turns on its 4-piece flags. Every flag named in the
 * table is rewritten on each recompute, so a value set on those flags elsewhere lasts only until
 * the next slot change. The two tables are exposed read-only as spans.
 */
#include "engine/artifact_sets.h"

namespace vc {

namespace {

// Each row pairs the label shown to the user with the key stored in a slot; artifactSetLabel
// searches these rows, and the keys must match the ones in kSetSwitchRows for a choice to switch
// any bonus on.
constexpr SetListRow kSetListRows[] = {
    {"Blizzard Strayer", "blizzard"},
    {"Troupe's Dawnlight", "troupe"},
    {"Noblesse Oblige", "royal"},
    {"Gladiator's Finale", "gladiator"},
    {"Maiden Beloved", "maiden"},
    {"Thundering Fury", "thunderbird"},
    {"Thundersoother", "thundersoother"},
    {"Reminiscence of Shime", "reminiscenceofshime"},
    {"Emblem of Severed Fate", "tsuba"},
    {"Crimson Witch of Flames", "witch"},
    {"Echoes of an Offering", "echo"},
    {"Vermillion Hereafter", "vermillion"},
    {"Pale Flame", "pale"},
    {"Husk of Opulent Dreams", "husk"},
    {"Bloodstained Chivalry", "blood"},
    {"Viridescent Venerer", "viridescent"},
    {"Archaic Petra", "archaic"},
    {"Tenacity of the Millelith", "tenacity"},
    {"Retracing Bolide", "bolide"},
    {"Heart of Depth", "heartofdepth"},
    {"Ocean-Hued Clam", "oceanhued"},
    {"Gilded Dreams", "glideddream"},
    {"Deepwood Memories", "deepwood"},
    {"Desert Pavilion Chronicle", "desert"},
    {"Flower of Paradise Lost", "flower"},
    {"Nymph\u2019s Dream", "nymph"},
    {"Vourukasha\u2019s Glow", "glow"},
};

using S = CalcState;
using enum SetRule;

// Deepwood's 4-piece flag here is the build's own; the party chip `deepwood4On` (another member
// wearing four pieces) is the user's alone, so leaving a Deepwood pair takes its bonus away.
constexpr SetSwitchRow kSetSwitchRows[] = {
    {"blizzard", Plain, &S::blizzard2On, &S::blizzard4cryoOn, &S::blizzard4frozenOn},
    {"troupe", Plain, &S::troupe2On, &S::troupe4On, nullptr},
    {"royal", Plain, &S::royal2On, &S::royal4On, nullptr},
    {"gladiator", Plain, &S::gladiator2On, &S::gladiator4On, nullptr},
    {"maiden", Plain, &S::maiden2On, &S::maiden4On, nullptr},
    {"thunderbird", Plain, &S::thunderbird2On, &S::thunderbird4On, nullptr},
    {"thundersoother", NoTwoPiece, &S::thundersoother2On, &S::thundersoother4On, nullptr},
    {"reminiscenceofshime", Plain, &S::reminiscenceofshime2On, &S::reminiscenceofshime4On, nullptr},
    {"witch", Plain, &S::witch2On, &S::witch4On, nullptr},
    {"tsuba", Plain, &S::tsuba2On, &S::tsuba4On, nullptr},
    {"pale", Plain, &S::pale2On, &S::pale4On, nullptr},
    {"husk", Plain, &S::husk2On, &S::husk4On, nullptr},
    {"blood", TwoPieceOnly, &S::blood2On, nullptr, nullptr},
    {"viridescent", TwoPieceOnly, &S::viridescent2On, nullptr, nullptr},
    {"archaic", TwoPieceOnly, &S::archaic2On, nullptr, nullptr},
    {"tenacity", Plain, &S::tenacity2On, &S::tenacity4On, nullptr},
    {"bolide", Plain, &S::bolide2On, &S::bolide4On, nullptr},
    {"echo", Plain, &S::echo2On, &S::echo4On, nullptr},
    {"vermillion", Plain, &S::vermillion2On, &S::vermillion4On, nullptr},
    {"heartofdepth", Plain, &S::heartofdepth2On, &S::heartofdepth4On, nullptr},
    {"oceanhued", Plain, &S::oceanhued2On, &S::oceanhued4On, nullptr},
    {"glideddream", Plain, &S::glideddream2On, &S::glideddream4On, nullptr},
    {"deepwood", Plain, &S::deepwood2On, &S::deepwood4setOn, nullptr},
    {"desert", Plain, &S::desert2On, &S::desert4On, nullptr},
    {"flower", Plain, &S::flower2On, &S::flower4On, nullptr},
    {"nymph", Plain, &S::nymph2On, &S::nymph4On, nullptr},
    {"glow", Plain, &S::glow2On, &S::glow4On, nullptr},
};

}  // namespace

// The span views the static array, so it stays valid for the whole program run.
std::span<const SetListRow> artifactSetList() {
  return kSetListRows;
}

// A linear scan that returns the first matching row; a key that is not listed gives an empty view
// rather than an error.
std::string_view artifactSetLabel(std::string_view key) {
  for (const auto& row : kSetListRows)
    if (row.key == key) return row.label;
  return {};
}

std::span<const SetSwitchRow> setSwitchRows() {
  return kSetSwitchRows;
}

// A slot name other than "A" or "B" stores nothing, but the flags are still recomputed from the
// current slots.
void artifactstatcontrol(CalcState& s, std::string_view slot, std::string_view key) {
  if (slot == "A") {
    s.artifactAselect = key;
  } else if (slot == "B") {
    s.artifactBselect = key;
  }
  recomputeSetSwitches(s);
}

// Example: A = "witch" and B = "witch" sets witch2On and witch4On; A = "witch" and B = "flower"
// sets witch2On and flower2On with both 4-piece flags false. Every other row is cleared to false.
void recomputeSetSwitches(CalcState& s) {
  for (const SetSwitchRow& row : kSetSwitchRows) {
    const bool a = s.artifactAselect == row.key;
    const bool b = s.artifactBselect == row.key;
    const bool either = a || b;
    const bool both = a && b;
    // A NoTwoPiece row such as thundersoother keeps its 2-piece flag false even when chosen, yet
    // still gets its 4-piece flag when both slots hold it.
    s.*row.twoPiece = row.rule != SetRule::NoTwoPiece && either;
    // TwoPieceOnly rows have no 4-piece member, so only their 2-piece flag is touched.
    if (row.fourPiece) s.*row.fourPiece = both;
    // Only blizzard has a second 4-piece flag, and both of its flags follow the same both-slots
    // test.
    if (row.fourPieceExtra) s.*row.fourPieceExtra = both;
  }
}

}  // namespace vc
