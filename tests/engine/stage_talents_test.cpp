/*
 * Tests the talent-multiplier stage, which copies rows of a character's talent table at its
 * normal-attack, skill or burst level into CalcState members. talentBranches holds one branch per
 * character with its table and a list of copies, each naming a row, a numbered row family or a row
 * used while a switch is on, and the member written. The first two tests check that list against
 * the tables and the member count; the rest run stageTalentMultipliers on states built by stateFor
 * and compare exactly with table values. They cover switches, members kept from an earlier
 * character, keys without a branch and levels outside the tables.
 */
#include "engine/stage_talents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/calcstate.h"
#include "engine/talent_tables.h"

using namespace vc;

namespace {

// Three different talent levels, so a variable read at another talent's level shows.
CalcState stateFor(std::string character, int normalatklv = 6, int eskilllv = 8, int eburstlv = 10) {
  // The key is taken by value and moved into the state.
  CalcState s;
  s.character = std::move(character);
  s.normalatklv = normalatklv;
  s.eskilllv = eskilllv;
  s.eburstlv = eburstlv;
  return s;
}

TEST(TalentBranches, EveryRowTheStageReadsIsInItsTable) {
  // Expects 28 branches; each branch's table must be the one talentTableForCharacter returns for
  // its key, and every row a copy reads must exist.
  ASSERT_EQ(talentBranches().size(), 28u);
  for (const TalentBranch& b : talentBranches()) {
    SCOPED_TRACE(std::string(b.character));
    EXPECT_EQ(talentTableForCharacter(b.character), &b.table);
    for (const TalentCopy& c : b.copies) {
      // A numbered copy's row is only a prefix, so the four full names row + n + rowSuffix are
      // checked instead and continue skips the plain check.
      if (c.rowNumber != nullptr) {
        for (int n = 1; n <= 4; ++n) {
          const std::string row = std::string(c.row) + std::to_string(n) + std::string(c.rowSuffix);
          EXPECT_NE(b.table.findRow(row), nullptr) << row;
        }
        continue;
      }
      EXPECT_NE(b.table.findRow(c.row), nullptr) << c.row;
      if (c.whenOn != nullptr) {
        EXPECT_NE(b.table.findRow(c.rowOn), nullptr) << c.rowOn;
      }
    }
  }
}

TEST(TalentBranches, EveryDeclaredVariableHasABranchThatWritesIt) {
  // Collects each distinct member pointer once, since several branches write the same shared
  // members.
  std::vector<double CalcState::*> written;
  for (const TalentBranch& b : talentBranches()) {
    for (const TalentCopy& c : b.copies) {
      if (std::find(written.begin(), written.end(), c.var) == written.end()) written.push_back(c.var);
    }
  }
  // TalentMultipliers holds only reals; the frame's two talent values are written here again.
  EXPECT_EQ(written.size(), sizeof(TalentMultipliers) / sizeof(double) + 2);
}

TEST(StageTalentMultipliers, DefaultBuildIsGanyuAtLevelEight) {
  CalcState s;
  stageTalentMultipliers(s);
  EXPECT_EQ(s.normalatk1hitratio, 54.24);
  EXPECT_EQ(s.normalatk6hitratio, 98.49);
  EXPECT_EQ(s.ganyufrostflakeratio, 204.8);
  EXPECT_EQ(s.ganyuqcelestialshowerratio, 112.44);
}

TEST(StageTalentMultipliers, SpotValuesOfSingleBranches) {
  struct Case {
    std::string name;
    CalcState state;
    double CalcState::*var;
    double value;
  };
  // stateFor's levels are 6, 8 and 10, so the value shows which talent's level a branch reads:
  // Yelan's barb is the normal-attack row at 6, Noelle's sweeping bonus the burst row at 10, and
  // Eula at skill level 15 reads the same 25 as at 10.
  const Case kCases[] = {
      {"yoimiya fire dance (skill, 8)", stateFor("yoimiya"), &CalcState::yoimiyaefiredancebonus, 155.84},
      {"raiden buff at 8", stateFor("raiden"), &CalcState::raidenetranscendencebuff, 0.29},
      {"raiden buff at 9", stateFor("raiden", 8, 9), &CalcState::raidenetranscendencebuff, 0.3},
      {"eula RES decrease at 8", stateFor("eula"), &CalcState::eulaeicetideresdecrease, 23},
      {"eula RES decrease at 10", stateFor("eula", 8, 10), &CalcState::eulaeicetideresdecrease, 25},
      {"eula RES decrease at 15", stateFor("eula", 8, 15), &CalcState::eulaeicetideresdecrease, 25},
      // Riptide Flash belongs to the normal attack, not to the skill.
      {"tartaglia riptide flash", stateFor("tartaglia", 8, 1), &CalcState::tartagliariptideflashratio, 19.84},
      {"yelan breakthrough barb (normal attack, 6)", stateFor("yelan"),
       &CalcState::yelanbreakthroughbarbratio, 16.21},
      {"nilou haftkarsvar", stateFor("nilou"), &CalcState::nilouehaftkarsvarratio, 5.34},
      {"noelle sweeping ATK (burst, 10)", stateFor("noelle"), &CalcState::noelleqsweepingatkbonus, 72},
      {"nahida one pyro (burst, 10)", stateFor("nahida"), &CalcState::nahidaq1pyrobonus, 26.78},
      {"fischl oz", stateFor("fischl"), &CalcState::fischleozratio,
       fischltalentlvtoratio.at("Oz\u2019s ATK DMG", 8)},
      {"dehya fist", stateFor("dehya", 1, 1, 15), &CalcState::dehyaqfistatkratio,
       dehyatalentlvtoratio.at("The Lioness' Bite: Flame-Mane's Fist ATK DMG", 15)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s = c.state;
    stageTalentMultipliers(s);
    // Requiring a positive value first keeps cases whose expected value is itself a table lookup
    // from passing with both sides 0.
    EXPECT_GT(s.*c.var, 0.0);
    EXPECT_EQ(s.*c.var, c.value);
  }
}

TEST(StageTalentMultipliers, YaeSkillRowIsBuiltFromTheSesshouSakuraLevel) {
  struct Case {
    int sakuraLevel;
    double value;
  };
  // Beyond the four rows there is nothing to find: the value is 0 and the pass goes on.
  const Case kCases[] = {{1, 97.08}, {2, 121.34}, {3, 151.68}, {4, 189.6}, {5, 0.0}, {0, 0.0}, {-1, 0.0}};
  // The sakura level picks one of four numbered rows; 0, −1 and 5 name no row and give 0, while
  // the burst row still reads 468, so the pass continues after the miss.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.sakuraLevel);
    CalcState s = stateFor("yae");
    s.yaeesesshousakuralv = c.sakuraLevel;
    stageTalentMultipliers(s);
    EXPECT_EQ(s.yaeesesshousakuraratio, c.value);
    EXPECT_EQ(s.yaeqtenkokenshinratio, 468);  // the burst's row at burst level 10
  }
}

TEST(StageTalentMultipliers, CynoNormalAndChargedAttackFollowHisBurstState) {
  struct Case {
    std::string name;
    bool wolfsOn;
    int normalatklv, eburstlv;
    double hit1, hit5, charged;
  };
  const Case kCases[] = {
      {"on, all at 8", true, 8, 8, 133.81, 223.65, 172.72},
      {"off, all at 8", false, 8, 8, 84.2, 223.65, 209.18},
      // While the burst state is on, the burst level decides, not the normal-attack level.
      {"on, burst 1, normal 15", true, 15, 1, 78.28, cynotalentlvtoratio.at("Wolfs Swiftness 5hitDMG", 1),
       cynotalentlvtoratio.at("Wolfs Swiftness ChargedAttackDMG", 1)},
  };
  // With the switch on, hit 1 and the charged attack come from the burst rows; the last case gives
  // normal level 15 and burst level 1 to prove the burst level is used.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s = stateFor("cyno", c.normalatklv, 8, c.eburstlv);
    s.cynoqwolfsswiftnessOn = c.wolfsOn;
    stageTalentMultipliers(s);
    EXPECT_EQ(s.normalatk1hitratio, c.hit1);
    EXPECT_EQ(s.normalatk5hitratio, c.hit5);
    EXPECT_EQ(s.chargedatkratio, c.charged);
    // The plunges and the skill rows ignore the switch.
    EXPECT_EQ(s.plungeratio, cynotalentlvtoratio.at("PlungeDMG", c.normalatklv));
    EXPECT_EQ(s.cynoemortuaryriteratio, cynotalentlvtoratio.at("Mortuary Rite DMG", 8));
  }
}

TEST(StageTalentMultipliers, SharedVariablesNotInTheNewTableKeepTheLastValue) {
  // Ganyu's values are written first; members yoimiya's branch does not write must keep them.
  CalcState s;  // ganyu
  stageTalentMultipliers(s);
  s.character = "yoimiya";
  stageTalentMultipliers(s);
  EXPECT_EQ(s.normalatk6hitratio, 98.49);  // ganyu's sixth hit, yoimiya has five
  EXPECT_EQ(s.aimshootratio, 74.97);
  EXPECT_EQ(s.ganyufrostflakeratio, 204.8);

  s.character = "eula";
  stageTalentMultipliers(s);
  // Eula's charged values are saved before switching to xiao, whose branch writes neither member,
  // so they must survive unchanged.
  const double spinning = s.chargedatkspinningratio;
  const double final = s.chargedatkfinalratio;
  EXPECT_EQ(spinning, eulatalentlvtoratio.at("ChargedAttackSpinningDMG", 8));
  EXPECT_EQ(final, eulatalentlvtoratio.at("ChargedAttackFinalDMG", 8));
  s.character = "xiao";
  stageTalentMultipliers(s);
  EXPECT_EQ(s.chargedatkspinningratio, spinning);
  EXPECT_EQ(s.chargedatkfinalratio, final);
}

TEST(StageTalentMultipliers, BranchesWithoutAChargedAttackRowLeaveItAlone) {
  struct Case {
    std::string character;
    bool writesSpinningAndFinal;
    bool writesFifthHit;
  };
  const Case kCases[] = {{"itto", false, false}, {"dehya", true, false}, {"noelle", true, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.character);
    CalcState s = stateFor(c.character);
    // Each member starts at −1 so a write shows as a positive value and an untouched one stays −1;
    // all three branches must still write the fourth hit.
    s.chargedatkratio = -1;
    s.normalatk5hitratio = -1;
    s.chargedatkspinningratio = -1;
    s.chargedatkfinalratio = -1;
    stageTalentMultipliers(s);
    EXPECT_EQ(s.chargedatkratio, -1);
    EXPECT_EQ(s.normalatk5hitratio, -1);
    EXPECT_EQ(s.chargedatkspinningratio > 0, c.writesSpinningAndFinal);
    EXPECT_EQ(s.chargedatkfinalratio > 0, c.writesSpinningAndFinal);
    EXPECT_GT(s.normalatk4hitratio, 0.0);
  }
  // Noelle's spinning member comes from her cyclic row, read at the normal-attack level 6.
  CalcState s = stateFor("noelle");
  stageTalentMultipliers(s);
  EXPECT_EQ(s.chargedatkspinningratio,
            noelletalentlvtoratio.at("ChargedAttackCyclicDMG", 6));  // normal attack level
}

TEST(StageTalentMultipliers, CharactersWithoutABranchWriteNothing) {
  for (const char* key : {"diy", "", "nosuchcharacter"}) {
    SCOPED_TRACE(key);
    CalcState s;
    stageTalentMultipliers(s);  // ganyu's values in place
    s.character = key;
    // The whole state is copied and compared through operator== after the second run, so any
    // member written for these keys fails the test.
    const CalcState before = s;
    stageTalentMultipliers(s);
    EXPECT_TRUE(s == before);
  }
}

TEST(StageTalentMultipliers, LevelsOutsideTheTablesGiveZeroAndThePassGoesOn) {
  struct Case {
    std::string name;
    int normalatklv, eskilllv, eburstlv;
  };
  const Case kCases[] = {{"zero", 0, 0, 0}, {"sixteen", 16, 16, 16}, {"negative", -5, -5, -5}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s = stateFor("zhongli", c.normalatklv, c.eskilllv, c.eburstlv);
    // Preset to 1.0 so a skipped write would show; the stage must write 0 for a level with no row.
    s.normalatk1hitratio = 1.0;
    stageTalentMultipliers(s);
    EXPECT_EQ(s.normalatk1hitratio, 0.0);
    EXPECT_EQ(s.zhonglieshieldbaseabsorption, 0.0);
    EXPECT_EQ(s.zhongliqplanetbefallratio, 0.0);
  }
  // Only the out-of-range talent turns to zero; the others still read their rows.
  CalcState s = stateFor("zhongli", 8, 99, 8);
  stageTalentMultipliers(s);
  EXPECT_EQ(s.zhonglieresonanceratio, 0.0);
  EXPECT_EQ(s.normalatk1hitratio, zhonglitalentlvtoratio.at("1hitDMG", 8));
  EXPECT_EQ(s.zhongliqplanetbefallratio, zhonglitalentlvtoratio.at("Planet Befall DMG", 8));
}

}  // namespace
