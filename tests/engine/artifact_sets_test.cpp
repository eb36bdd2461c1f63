// The set switchboard: the flags follow the two slots for every pair of sets, and nothing else of
// the build moves (stacks, the party's Deepwood chip, a slot the call does not name).
#include "engine/artifact_sets.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "engine/reset_buffs.h"

namespace vc {
namespace {

struct Flag {
  std::string name;
  bool CalcState::*field;
};

#define FLAG(f)       \
  Flag {              \
#f, &CalcState::f \
  }

// Every set flag the switchboard owns, by its name: the set key, then "2" or "4" for the piece count.
const std::vector<Flag> kSetFlags = {
    FLAG(blizzard2On),
    FLAG(blizzard4cryoOn),
    FLAG(blizzard4frozenOn),
    FLAG(troupe2On),
    FLAG(troupe4On),
    FLAG(royal2On),
    FLAG(royal4On),
    FLAG(gladiator2On),
    FLAG(gladiator4On),
    FLAG(maiden2On),
    FLAG(maiden4On),
    FLAG(thunderbird2On),
    FLAG(thunderbird4On),
    FLAG(thundersoother2On),
    FLAG(thundersoother4On),
    FLAG(reminiscenceofshime2On),
    FLAG(reminiscenceofshime4On),
    FLAG(witch2On),
    FLAG(witch4On),
    FLAG(tsuba2On),
    FLAG(tsuba4On),
    FLAG(pale2On),
    FLAG(pale4On),
    FLAG(husk2On),
    FLAG(husk4On),
    FLAG(blood2On),
    FLAG(viridescent2On),
    FLAG(archaic2On),
    FLAG(tenacity2On),
    FLAG(tenacity4On),
    FLAG(bolide2On),
    FLAG(bolide4On),
    FLAG(echo2On),
    FLAG(echo4On),
    FLAG(vermillion2On),
    FLAG(vermillion4On),
    FLAG(heartofdepth2On),
    FLAG(heartofdepth4On),
    FLAG(oceanhued2On),
    FLAG(oceanhued4On),
    FLAG(glideddream2On),
    FLAG(glideddream4On),
    FLAG(deepwood2On),
    FLAG(deepwood4setOn),
    FLAG(desert2On),
    FLAG(desert4On),
    FLAG(flower2On),
    FLAG(flower4On),
    FLAG(nymph2On),
    FLAG(nymph4On),
    FLAG(glow2On),
    FLAG(glow4On),
};

// What a flag should hold, read from its name alone: a 2-piece flag is on while either slot holds
// its set (never for thundersoother, whose 2-piece bonus is not modelled), a 4-piece flag while both do.
bool expectedFlag(const std::string& name, const std::string& a, const std::string& b) {
  std::size_t digit = 0;
  while (!std::isdigit(static_cast<unsigned char>(name[digit]))) ++digit;
  const std::string set = name.substr(0, digit);
  const bool either = a == set || b == set;
  const bool both = a == set && b == set;
  if (name == "thundersoother2On") return false;
  return name[digit] == '2' ? either : both;
}

// A build whose flags and stacks all differ from what any call computes, so a missed or stray write shows.
CalcState scrambled(bool deepwoodChip) {
  CalcState s;
  for (const Flag& f : kSetFlags) s.*f.field = f.name.size() % 2 == 0;
  s.deepwood4On = deepwoodChip;
  s.witch4stack = 3;
  s.pale4stack = 1;
  s.husk4stack = 2;
  s.vermillion4stack = 1;
  s.glideddream4sameelementnum = 3;
  s.flower4stack = 0;
  s.nymph4stack = 2;
  s.glow4stack = 4;
  return s;
}

std::vector<std::string> everyKeyAndStrangers() {
  std::vector<std::string> keys;
  for (const SetListRow& row : artifactSetList()) keys.emplace_back(row.key);
  keys.emplace_back("none");
  keys.emplace_back("Witch");  // case matters
  keys.emplace_back("");
  return keys;
}

TEST(SetSwitchboard, TablesHoldTheSameTwentySevenSets) {
  EXPECT_EQ(kSetFlags.size(), 52u);
  std::set<std::string_view> picker, board;
  for (const auto& row : artifactSetList()) picker.insert(row.key);
  for (const auto& row : setSwitchRows()) board.insert(row.key);
  EXPECT_EQ(artifactSetList().size(), 27u);
  EXPECT_EQ(setSwitchRows().size(), 27u);
  EXPECT_EQ(picker, board);
}

TEST(ArtifactSetList, LabelsOfKeys) {
  struct Case {
    std::string_view key;
    std::string_view label;
  };
  const Case kCases[] = {
      {"blizzard", "Blizzard Strayer"},
      {"nymph", "Nymph\u2019s Dream"},  // typographic apostrophe
      {"glow", "Vourukasha\u2019s Glow"},
      {"troupe", "Troupe's Dawnlight"},  // plain apostrophe
      {"none", ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(artifactSetLabel(c.key), c.label) << c.key;
  EXPECT_EQ(artifactSetList()[8].key, "tsuba");  // the pickers' own order, not the switchboard's
  EXPECT_EQ(artifactSetList()[9].key, "witch");
}

TEST(SetSwitchboard, EveryPairOfSlotsGivesTheFlagsTheirNamesPromise) {
  const auto keys = everyKeyAndStrangers();
  for (bool chip : {false, true}) {
    for (const std::string& a : keys) {
      for (const std::string& b : keys) {
        SCOPED_TRACE("A=" + a + " B=" + b + (chip ? " chip on" : " chip off"));
        CalcState s = scrambled(chip);
        s.artifactBselect = b;
        CalcState expected = s;
        expected.artifactAselect = a;
        for (const Flag& f : kSetFlags) expected.*f.field = expectedFlag(f.name, a, b);

        artifactstatcontrol(s, "A", a);

        for (const Flag& f : kSetFlags) EXPECT_EQ(s.*f.field, expected.*f.field) << f.name;
        // Nothing else moved: stacks, the party's Deepwood chip, slot B.
        EXPECT_TRUE(s == expected);
      }
    }
  }
}

TEST(SetSwitchboard, SlotBTakesTheKeyAndSlotAStays) {
  CalcState s;
  s.artifactAselect = "witch";
  artifactstatcontrol(s, "B", "witch");
  EXPECT_EQ(s.artifactAselect, "witch");
  EXPECT_EQ(s.artifactBselect, "witch");
  EXPECT_TRUE(s.witch2On);
  EXPECT_TRUE(s.witch4On);
  EXPECT_FALSE(s.blizzard2On);
}

TEST(SetSwitchboard, OnlyExactlyAOrBNamesASlot) {
  for (const char* slot : {"C", "a", "b", "", "AB", " A"}) {
    SCOPED_TRACE(slot);
    CalcState s;
    s.artifactBselect = "glow";
    s.blizzard4frozenOn = false;
    artifactstatcontrol(s, slot, "witch");
    EXPECT_EQ(s.artifactAselect, "blizzard");
    EXPECT_EQ(s.artifactBselect, "glow");
    // Recomputed from the slots as they were.
    EXPECT_TRUE(s.blizzard2On);
    EXPECT_TRUE(s.glow2On);
    EXPECT_FALSE(s.witch2On);
  }
}

TEST(SetSwitchboard, ARepickRestoresAFlagChangedByHand) {
  CalcState s;
  s.blizzard4frozenOn = false;  // the user's chip
  artifactstatcontrol(s, "B", "blizzard");
  EXPECT_TRUE(s.blizzard4frozenOn);
}

TEST(SetSwitchboard, RecomputeWritesNoSlotWhateverTheSlotsHold) {
  // A record may hold any text in its slots; a recompute must not read one of them as a slot name.
  CalcState s;
  s.artifactAselect = "A";
  s.artifactBselect = "witch";
  recomputeSetSwitches(s);
  EXPECT_EQ(s.artifactAselect, "A");
  EXPECT_EQ(s.artifactBselect, "witch");
  EXPECT_TRUE(s.witch2On);
  EXPECT_FALSE(s.witch4On);
  EXPECT_FALSE(s.blizzard2On);
}

TEST(SetSwitchboard, TheStartingFlagsAreWhatTheStartingSlotsGive) {
  const CalcState fresh;
  CalcState s;
  recomputeSetSwitches(s);
  EXPECT_TRUE(s == fresh);
}

// Deepwood: the build's own 4-piece and the party member's are two switches; either lowers the
// enemy's Dendro RES by 30, both together still by 30.
TEST(SetSwitchboard, DeepwoodOwnPairAndPartyChipAreSeparate) {
  struct Case {
    const char* name;
    const char* a;
    const char* b;
    bool chip;
    bool own;
    int reduction;  // of the enemy's Dendro RES
  };
  const Case kCases[] = {
      {"no deepwood", "blizzard", "blizzard", false, false, 0},
      {"own pair", "deepwood", "deepwood", false, true, 30},
      {"party chip", "blizzard", "blizzard", true, false, 30},
      {"own pair and chip count once", "deepwood", "deepwood", true, true, 30},
      {"one piece pair is a 2-piece only", "deepwood", "glow", false, false, 0},
  };
  CalcState plain;
  buildcalc(plain);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    s.deepwood4On = c.chip;
    s.artifactAselect = c.a;
    artifactstatcontrol(s, "B", c.b);
    EXPECT_EQ(s.deepwood4setOn, c.own);
    EXPECT_EQ(s.deepwood4On, c.chip);
    buildcalc(s);
    EXPECT_EQ(plain.enemydendrores - s.enemydendrores, c.reduction);
  }
}

TEST(SetSwitchboard, LeavingADeepwoodPairDropsItsBonusButKeepsThePartyChip) {
  for (bool chip : {false, true}) {
    SCOPED_TRACE(chip);
    CalcState s;
    s.deepwood4On = chip;
    s.artifactAselect = "deepwood";
    artifactstatcontrol(s, "B", "deepwood");
    ASSERT_TRUE(s.deepwood4setOn);
    artifactstatcontrol(s, "A", "glow");
    EXPECT_FALSE(s.deepwood4setOn);
    EXPECT_TRUE(s.deepwood2On);
    EXPECT_EQ(s.deepwood4On, chip);
  }
}

TEST(SetSwitchboard, ResetBuffsClearsThePartyChipAndKeepsTheWornPair) {
  CalcState s;
  s.deepwood4On = true;
  s.artifactAselect = "deepwood";
  artifactstatcontrol(s, "B", "deepwood");
  resetBuffs(s);
  EXPECT_FALSE(s.deepwood4On);
  EXPECT_TRUE(s.deepwood4setOn);
  EXPECT_TRUE(s.deepwood2On);
}

}  // namespace
}  // namespace vc
