// Damage bonus by attack type and by element, stage by stage on a state whose earlier stats are set
// by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "engine/stat_stages.h"
#include "engine/weapon_catalogue.h"

using namespace vc;

namespace {

// Sets the character key first and then hands the weapon key to weaponstatcontrol, so the stage
// under test sees both the character and the weapon the case names.
void useCharacter(CalcState& s, const char* character, const char* weapon) {
  s.character = character;
  weaponstatcontrol(s, weapon);
}

}  // namespace

// Runs stageAttackTypeBonus alone on an untouched CalcState; the default build is Amos at one
// stack with its bloom passive on, so only the normal, charged and bloom bonuses come out
// non-zero.
TEST(AttackTypeBonus, DefaultAmosBuild) {
  CalcState s;
  stageAttackTypeBonus(s);
  EXPECT_DOUBLE_EQ(s.allnormalatkDMGpercent, 20.0);  // 12 + 8 x 1 stack
  EXPECT_DOUBLE_EQ(s.allchargedatkDMGpercent, 20.0);
  EXPECT_DOUBLE_EQ(s.allplungeatkDMGpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.allelementalskillDMGpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.allelementalburstDMGpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.allDMGpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.amosfrostflakebloomDMGpercent, 24.0);  // three stacks of 8
}

// The bloom counts min(amosstack + 3, 5) stacks; the charged bonus already holds amosstack of them.
TEST(AttackTypeBonus, FrostflakeBloomStacks) {
  // One row per stack count and refinement; charged holds the refinement's base plus one per-stack
  // amount for each of amosstack stacks, and bloom holds the per-stack amount for the stacks left
  // over.
  struct Case {
    int stack;
    int ref;
    double charged;
    double bloom;
  };
  // Worked rows: at R1 the base is 12 and a stack is 8, so stack 3 gives charged 12 + 3 × 8 = 36
  // and bloom min(6, 5) − 3 = 2 stacks, 16; at R5 the base is 24 and a stack is 16, so stack 2
  // gives 24 + 32 and bloom 3 × 16 = 48; at stack 5 no stack is left for the bloom.
  const Case kCases[] = {
      {1, 1, 20, 24}, {2, 1, 28, 24},     {3, 1, 36, 16},      {4, 1, 44, 8},
      {5, 1, 52, 0},  {5, 5, 24 + 80, 0}, {2, 5, 24 + 32, 48},
  };
  for (const auto& c : kCases) {
    // All rows run inside one test, so the trace labels a failure with its stack count and
    // refinement.
    SCOPED_TRACE("amosstack " + std::to_string(c.stack) + " R" + std::to_string(c.ref));
    CalcState s;
    s.amosstack = c.stack;
    s.weaponref = c.ref;
    stageAttackTypeBonus(s);
    EXPECT_DOUBLE_EQ(s.allchargedatkDMGpercent, c.charged);
    EXPECT_DOUBLE_EQ(s.amosfrostflakebloomDMGpercent, c.bloom);
  }
  // With the bloom passive off the bloom bonus is 0 even at the default stack and refinement.
  CalcState off;
  off.amospassive2On = false;
  stageAttackTypeBonus(off);
  EXPECT_DOUBLE_EQ(off.amosfrostflakebloomDMGpercent, 0.0);
}

// Each case edits a fresh default state through a capture-less lambda, which converts to the plain
// function pointer in Case, and names the one member to check through a pointer to member.
TEST(AttackTypeBonus, EdgeCases) {
  struct Case {
    const char* name;
    void (*setup)(CalcState&);
    double CalcState::*field;
    double expected;
  };
  // The setups chain their steps with the comma operator, which runs left to right, so the weapon
  // is applied before the flags after it. Thundering Pulse gives 12, 24 and 40 for one to three
  // stacks, and 0 stacks is read as the full 40; Rust takes the charged bonus to −10 while the
  // normal bonus is 40; the emblem gives 50 at 200 % ER and 75 at 300 % ER.
  const Case kCases[] = {
      {"thundering pulse 1 stack",
       [](CalcState& s) { useCharacter(s, "yoimiya", "thunderingpulse"), s.thunderingpulsestack = 1; },
       &CalcState::allnormalatkDMGpercent, 12},
      {"thundering pulse 2 stacks",
       [](CalcState& s) { useCharacter(s, "yoimiya", "thunderingpulse"), s.thunderingpulsestack = 2; },
       &CalcState::allnormalatkDMGpercent, 24},
      {"thundering pulse 3 stacks",
       [](CalcState& s) { useCharacter(s, "yoimiya", "thunderingpulse"), s.thunderingpulsestack = 3; },
       &CalcState::allnormalatkDMGpercent, 40},
      {"thundering pulse 0 stacks counts as full",
       [](CalcState& s) { useCharacter(s, "yoimiya", "thunderingpulse"), s.thunderingpulsestack = 0; },
       &CalcState::allnormalatkDMGpercent, 40},
      {"ayaka c6", [](CalcState& s) { useCharacter(s, "ayaka", "mistsplitterreforged"), s.ayakac6On = true; },
       &CalcState::allchargedatkDMGpercent, 298},
      {"ayaka c6 ignored for another character",
       [](CalcState& s) { useCharacter(s, "keqing", "mistsplitterreforged"), s.ayakac6On = true; },
       &CalcState::allchargedatkDMGpercent, 0},
      {"rust makes charged negative", [](CalcState& s) { useCharacter(s, "yoimiya", "rust"); },
       &CalcState::allchargedatkDMGpercent, -10},
      {"rust normal bonus", [](CalcState& s) { useCharacter(s, "yoimiya", "rust"); },
       &CalcState::allnormalatkDMGpercent, 40},
      {"emblem at 300 % ER is capped", [](CalcState& s) { s.tsuba4On = true, s.allERpercent = 300; },
       &CalcState::allelementalburstDMGpercent, 75},
      {"emblem at 200 % ER", [](CalcState& s) { s.tsuba4On = true, s.allERpercent = 200; },
       &CalcState::allelementalburstDMGpercent, 50},
      {"raiden's own skill",
       [](CalcState& s) {
         // Raiden's own burst bonus is her energy times the skill buff: 90 × 0.29 = 26.1.
         useCharacter(s, "raiden", "engulfinglightning"), s.raidenetranscendencebuff = 0.29;
       },
       &CalcState::allelementalburstDMGpercent, 26.1},
      {"party raiden skill ignored while raiden is selected",
       [](CalcState& s) {
         // Turning raideneOn on as well must not add the party version on top of her own, so the
         // value stays 26.1.
         useCharacter(s, "raiden", "engulfinglightning"), s.raidenetranscendencebuff = 0.29,
                                                          s.raideneOn = true;
       },
       &CalcState::allelementalburstDMGpercent, 26.1},
      {"party raiden skill scales with ayaka's 80 energy",
       [](CalcState& s) {
         // As a teammate the skill buff at raidenelv 9 is 0.3, applied to Ayaka's 80 energy: 80 ×
         // 0.3 = 24.
         useCharacter(s, "ayaka", "mistsplitterreforged"), s.raideneOn = true, s.raidenelv = 9;
       },
       &CalcState::allelementalburstDMGpercent, 24},
      {"jadefall capped at 50000 HP",
       [](CalcState& s) { useCharacter(s, "baizhu", "jadefall"), s.allHP = 50000; },
       &CalcState::allDMGpercent, 12},
      {"jadefall at 30000 HP", [](CalcState& s) { useCharacter(s, "baizhu", "jadefall"), s.allHP = 30000; },
       &CalcState::allDMGpercent, 9},
      {"atfd with four same-element members",
       [](CalcState& s) { useCharacter(s, "nahida", "atfd"), s.atfdsameelementnum = 4; },
       &CalcState::allDMGpercent, 0},
      {"atfd with one", [](CalcState& s) { useCharacter(s, "nahida", "atfd"), s.atfdsameelementnum = 1; },
       &CalcState::allDMGpercent, 30},
      {"gladiator for a bow user",
       [](CalcState& s) { useCharacter(s, "ganyu", "slingshot"), s.gladiator4On = true; },
       &CalcState::allnormalatkDMGpercent, 36},
      {"gladiator for a catalyst user",
       [](CalcState& s) { useCharacter(s, "yae", "kagura"), s.gladiator4On = true; },
       &CalcState::allnormalatkDMGpercent, 0},
      {"gladiator for a sword user",
       [](CalcState& s) { useCharacter(s, "ayaka", "mistsplitterreforged"), s.gladiator4On = true; },
       &CalcState::allnormalatkDMGpercent, 35},
      {"gladiator for a claymore user",
       [](CalcState& s) { useCharacter(s, "eula", "brokenpines"), s.gladiator4On = true; },
       &CalcState::allnormalatkDMGpercent, 35},
      {"gladiator for a polearm user",
       [](CalcState& s) { useCharacter(s, "xiao", "homa"), s.gladiator4On = true; },
       &CalcState::allnormalatkDMGpercent, 35},
      {"xiao's bane on normal",
       [](CalcState& s) {
         // The normal-attack bonus takes xiaoqbanedmgbonus as it stands; the all-damage part of
         // the same switch is checked by the next case at 25.
         useCharacter(s, "xiao", "homa"), s.xiaoqbaneOn = true, s.xiaoqbanedmgbonus = 86.1;
       },
       &CalcState::allnormalatkDMGpercent, 86.1},
      {"xiao's bane on every hit",
       [](CalcState& s) { useCharacter(s, "xiao", "homa"), s.xiaoqbaneOn = true; }, &CalcState::allDMGpercent,
       25},
      {"tighnari's scholarly blade capped",
       [](CalcState& s) { useCharacter(s, "tighnari", "hunter"), s.allEM = 1200; },
       &CalcState::allchargedatkDMGpercent, 60},
      {"tulaytullah stacks",
       [](CalcState& s) { useCharacter(s, "wanderer", "tulaytullah"), s.tulaytullahstack = 10; },
       &CalcState::allnormalatkDMGpercent, 48},
      {"mona's omen and manual bonus",
       [](CalcState& s) {
         // Both sources are summed into allDMGpercent, so Mona's burst at level 8 supplies 63 − 7
         // = 56.
         s.monaqOn = true, s.monaqlv = 8, s.manualDMGpercentOn = true, s.manualDMGpercent = 7;
       },
       &CalcState::allDMGpercent, 63},
      {"glow on skill and burst", [](CalcState& s) { s.glow4On = true, s.glow4stack = 4; },
       &CalcState::allelementalskillDMGpercent, 42},
  };
  // Each case starts from its own default state, so no setup leaks into the next; since only this
  // stage runs, the stats it reads are those the setup or useCharacter put there.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    c.setup(s);
    stageAttackTypeBonus(s);
    // s.*c.field reads the member the case names; EXPECT_DOUBLE_EQ allows a few ulps, so sums such
    // as 12 + 28 need not match bit for bit.
    EXPECT_DOUBLE_EQ(s.*c.field, c.expected);
  }
}

// Raiden's burst bonus follows her skill level in the same pass, not the one after.
TEST(AttackTypeBonus, RaidenSkillLevelTakesEffectAtOnce) {
  // buildcalc runs the whole pass: at the default skill level the burst bonus is 90 × 0.29, and
  // after eskilllv becomes 9 the next call must give 90 × 0.3, which fails if the bonus reads a
  // skill buff left from the previous call.
  CalcState s;
  s.character = "raiden";
  buildcalc(s);
  EXPECT_DOUBLE_EQ(s.allelementalburstDMGpercent, 90 * 0.29);
  s.eskilllv = 9;
  buildcalc(s);
  EXPECT_DOUBLE_EQ(s.allelementalburstDMGpercent, 90 * 0.3);
}

// The goblet's 46.6 Cryo plus 15 from the Blizzard 2-piece gives 61.6.
TEST(ElementBonus, DefaultCryoGoblet) {
  CalcState s;
  stageElementBonus(s);
  EXPECT_DOUBLE_EQ(s.stat4mainCryoDMGpercent, 46.6);
  EXPECT_DOUBLE_EQ(s.stat4CryoDMGpercentfrommain, 46.6);
  EXPECT_DOUBLE_EQ(s.allCryoDMGpercent, 61.6);  // + Blizzard 2-piece
  // Every goblet main value holds its own element's value; only Cryo comes from the goblet.
  EXPECT_DOUBLE_EQ(s.stat4mainPhysicalDMGpercent, 58.3);
  EXPECT_DOUBLE_EQ(s.stat4mainDendroDMGpercent, 46.6);
  // The from-main fields are 0 for every element but the goblet's, while the main fields hold each
  // element's value, so the two families must not be swapped.
  EXPECT_DOUBLE_EQ(s.stat4PhysicalDMGpercentfrommain, 0.0);
  EXPECT_DOUBLE_EQ(s.stat4PyroDMGpercentfrommain, 0.0);
  EXPECT_DOUBLE_EQ(s.stat4DendroDMGpercentfrommain, 0.0);
  EXPECT_DOUBLE_EQ(s.allPyroDMGpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.allPhysicalDMGpercent, 0.0);
}

// Same pattern as the attack-type edge cases, but each state goes through stageElementBonus.
TEST(ElementBonus, EdgeCases) {
  struct Case {
    const char* name;
    void (*setup)(CalcState&);
    double CalcState::*field;
    double expected;
  };
  // Category 6 moves the goblet's 46.6 to Pyro and leaves Cryo with the set's 15; category 5 with
  // gstar 4 and glv 16 gives Physical 43.5; Nymph gives 9 at two stacks and 0 at none; the Pale
  // 4-piece gives nothing without the 2-piece; Kazuha's 800 EM gives 32, 0.04 per point, on
  // Electro and nothing on Anemo.
  const Case kCases[] = {
      {"goblet on Pyro moves the main value", [](CalcState& s) { s.artifact4mainstatcat = 6; },
       &CalcState::allPyroDMGpercent, 46.6},
      {"goblet on Pyro leaves Cryo with the set only", [](CalcState& s) { s.artifact4mainstatcat = 6; },
       &CalcState::allCryoDMGpercent, 15},
      {"4-star level-16 physical goblet",
       [](CalcState& s) { s.artifact4mainstatcat = 5, s.gstar = 4, s.glv = 16; },
       &CalcState::allPhysicalDMGpercent, 43.5},
      {"mistsplitter emblem on ayaka's own element",
       [](CalcState& s) {
         // With Blizzard off and the goblet on category 1, Cryo comes from the sword alone: 12 of
         // its base and 28 from three emblem stacks.
         useCharacter(s, "ayaka", "mistsplitterreforged"), s.mistsplitterreforgedstack = 3,
                                                           s.blizzard2On = false, s.artifact4mainstatcat = 1;
       },
       &CalcState::allCryoDMGpercent, 12 + 28},
      {"mistsplitter emblem not on another element",
       [](CalcState& s) {
         // Three stacks still leave Pyro with the 12 base only, since the stacked part goes to the
         // wearer's element.
         useCharacter(s, "ayaka", "mistsplitterreforged"), s.mistsplitterreforgedstack = 3;
       },
       &CalcState::allPyroDMGpercent, 12},
      {"mistsplitter emblem 1 stack",
       [](CalcState& s) {
         // One stack on keqing puts 8 on Electro, her own element, on top of the 12.
         useCharacter(s, "keqing", "mistsplitterreforged"), s.mistsplitterreforgedstack = 1;
       },
       &CalcState::allElectroDMGpercent, 12 + 8},
      {"nymph 4-piece with 0 stacks", [](CalcState& s) { s.nymph4On = true, s.nymph4stack = 0; },
       &CalcState::allHydroDMGpercent, 0},
      {"nymph 4-piece with 2 stacks", [](CalcState& s) { s.nymph4On = true, s.nymph4stack = 2; },
       &CalcState::allHydroDMGpercent, 9},
      {"pale 4-piece without the 2-piece", [](CalcState& s) { s.pale4On = true, s.pale4stack = 2; },
       &CalcState::allPhysicalDMGpercent, 0},
      {"pale 2+4 at 2 stacks", [](CalcState& s) { s.pale2On = true, s.pale4On = true, s.pale4stack = 2; },
       &CalcState::allPhysicalDMGpercent, 50},
      {"pale 2+4 at 1 stack", [](CalcState& s) { s.pale2On = true, s.pale4On = true, s.pale4stack = 1; },
       &CalcState::allPhysicalDMGpercent, 25},
      {"raiden at 250 % ER",
       [](CalcState& s) { useCharacter(s, "raiden", "engulfinglightning"), s.allERpercent = 250; },
       &CalcState::allElectroDMGpercent, 60},
      // Tighnari has a Dendro ascension bonus of 21.6 at level 80.
      {"tighnari c2 for tighnari",
       [](CalcState& s) { useCharacter(s, "tighnari", "slingshot"), s.tighnaric2On = true; },
       &CalcState::allDendroDMGpercent, 21.6 + 20},
      {"tighnari c2 for another character", [](CalcState& s) { s.tighnaric2On = true; },
       &CalcState::allDendroDMGpercent, 0},
      {"tartaglia's hydro ascension at 90",
       [](CalcState& s) { useCharacter(s, "tartaglia", "polarstar"), s.level = 90; },
       &CalcState::clevelHydroDMGpercent, 28.8},
      {"no ascension row gives 0", [](CalcState& s) { s.level = 90; }, &CalcState::clevelHydroDMGpercent, 0},
      {"kazuha on four elements", [](CalcState& s) { s.kazuhatOn = true, s.kazuhaem = 800; },
       &CalcState::allElectroDMGpercent, 32},
      {"kazuha not on anemo", [](CalcState& s) { s.kazuhatOn = true; }, &CalcState::allAnemoDMGpercent, 0},
      {"witch 2+4 at 3 stacks", [](CalcState& s) { s.witch2On = true, s.witch4On = true, s.witch4stack = 3; },
       &CalcState::allPyroDMGpercent, 37.5},
      {"faruzan burst", [](CalcState& s) { s.faruzanqOn = true, s.faruzanqlv = 1; },
       &CalcState::allAnemoDMGpercent, 18},
      {"hunter adds to every element but physical",
       [](CalcState& s) { useCharacter(s, "tighnari", "hunter"); }, &CalcState::allGeoDMGpercent, 12},
      {"eula physical weapon curve",
       [](CalcState& s) { useCharacter(s, "eula", "brokenpines"), s.weaponlv = 90; },
       &CalcState::allPhysicalDMGpercent, 20.7},
  };
  // Fresh default state per case; the default character has no Dendro or Hydro ascension row,
  // which is why the cases without useCharacter read 0 there.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    c.setup(s);
    stageElementBonus(s);
    EXPECT_DOUBLE_EQ(s.*c.field, c.expected);
  }
}
