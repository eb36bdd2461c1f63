// The sub-stat editor's rules, apart from drawing: the limit of four counts the flags that are set
// (whatever set them), arrows and the slider keep values within 0..max, and the texts.
#include "gear/substat_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/calcstate.h"
#include "gear/substat_row_order.h"

namespace vc {
namespace {

using namespace substat_rows;

// Each act maps to one editor call: Tick and Untick call tickSubstat with true or false, Right and
// Left call stepSubstat with +1 and -1, and Slide calls slideSubstat with the step's x.
enum class Act { Tick, Untick, Right, Left, Slide };
// A step on one row of the case's piece. Only Slide reads x. Only Tick and Untick compare taken
// with tickSubstat's result. The defaults let a plain {act, row} step expect its tick to be taken.
struct Step {
  Act act;
  int row;
  double x = 0;       // slider position
  bool taken = true;  // for ticks: whether the editor takes it
};

// A case runs its steps in order on one fresh state. It then checks a single row's value through
// substatValue, and the full list of set flags of `piece` in ascending row order. An empty setup
// is skipped.
struct Case {
  const char* name;
  int piece;
  std::function<void(CalcState&)> setup;
  std::vector<Step> steps;
  int row;                  // the row whose value is checked
  double value;             // its value afterwards
  std::vector<int> ticked;  // the rows of `piece` whose flags are set afterwards
};

// Only a tick's return value is checked here. Steps and slides return nothing that is read, so
// their effect shows only in the final value and flag comparison.
void run(CalcState& s, int piece, const Step& step) {
  switch (step.act) {
    case Act::Tick:
      EXPECT_EQ(tickSubstat(s, piece, step.row, true), step.taken);
      break;
    case Act::Untick:
      EXPECT_EQ(tickSubstat(s, piece, step.row, false), step.taken);
      break;
    case Act::Right:
      stepSubstat(s, piece, step.row, +1);
      break;
    case Act::Left:
      stepSubstat(s, piece, step.row, -1);
      break;
    case Act::Slide:
      slideSubstat(s, piece, step.row, step.x);
      break;
  }
}

// Rows are collected from 0 up to kSubstatRowCount - 1, so each case's expected list must be in
// Row order. For example, {kAtkP, kHpP, kCdP, kErP} is 0, 1, 4, 6.
std::vector<int> tickedRows(const CalcState& s, int piece) {
  std::vector<int> rows;
  for (int r = 0; r < kSubstatRowCount; ++r)
    if (s.*substatVars(piece, r).on) rows.push_back(r);
  return rows;
}

// Writes the flags straight through the member pointers and so bypasses tickSubstat's limit. This
// lets a case start with five flags set.
void tickRows(CalcState& s, int piece, std::initializer_list<int> rows) {
  for (int r : rows) s.*substatVars(piece, r).on = true;  // as a loaded record sets them
}

const Case kCases[] = {
    {"four ticks, a fifth refused, untick one, then the tick is taken",
     1,
     {},
     {{Act::Tick, kAtkP},
      {Act::Tick, kCrP},
      {Act::Tick, kCdP},
      {Act::Tick, kErP},
      {Act::Tick, kHpP, 0, false},
      {Act::Untick, kCrP},
      {Act::Tick, kHpP}},
     kCrP,
     0.0,
     {kAtkP, kHpP, kCdP, kErP}},
    {"unticking keeps the value",
     1,
     [](CalcState& s) { s.stat1CRpercent = 7.0; },
     {{Act::Tick, kCrP}, {Act::Untick, kCrP}},
     kCrP,
     7.0,
     {}},
    {"a loaded piece with four flags takes no fifth",
     4,
     [](CalcState& s) {
       // Flags set at loading count toward the limit exactly as ticks do, so the single HP% tick
       // is refused.
       tickRows(s, 4, {kAtkP, kCrP, kCdP, kEm});
     },
     {{Act::Tick, kHpP, 0, false}},
     kHpP,
     0.0,
     {kAtkP, kCrP, kCdP, kEm}},
    {"a loaded piece with five flags: untick taken, a tick only once fewer than four remain",
     4,
     [](CalcState& s) {
       // With five flags set, a tick is refused. Unticking HP% leaves four, still full, so the DEF
       // tick is refused again. Unticking EM leaves three, and then DEF is taken.
       tickRows(s, 4, {kAtkP, kHpP, kCrP, kCdP, kEm});
     },
     {{Act::Tick, kDef, 0, false},
      {Act::Untick, kHpP},
      {Act::Tick, kDef, 0, false},
      {Act::Untick, kEm},
      {Act::Tick, kDef}},
     kDef,
     0.0,
     {kAtkP, kCrP, kCdP, kDef}},
    {"an untick of an unset flag is taken and counts nothing",
     2,
     {},
     {{Act::Untick, kAtkP},
      {Act::Tick, kAtkP},
      {Act::Tick, kHpP},
      {Act::Tick, kDefP},
      {Act::Tick, kCrP},
      {Act::Tick, kCdP, 0, false}},
     kAtkP,
     0.0,
     {kAtkP, kHpP, kDefP, kCrP}},
    {"four ticks on the flower leave the plume free",
     2,
     [](CalcState& s) {
       // The four flags are on piece 1, and piece 2 counts only its own, so this tick on piece 2
       // is taken.
       tickRows(s, 1, {kAtkP, kHpP, kDefP, kCrP});
     },
     {{Act::Tick, kAtkP}},
     kAtkP,
     0.0,
     {kAtkP}},
    {"right arrow up to the maximum",
     1,
     [](CalcState& s) { s.stat1CDpercent = 46.7; },
     {{Act::Right, kCdP}, {Act::Right, kCdP}},
     kCdP,
     46.8,
     {}},
    {"left arrow down to zero",
     1,
     [](CalcState& s) { s.stat1ERpercent = 0.1; },
     {{Act::Left, kErP}, {Act::Left, kErP}},
     kErP,
     0.0,
     {}},
    {"flat right arrow up to the maximum",
     1,
     [](CalcState& s) { s.stat1hp = 1793; },
     {{Act::Right, kHp}, {Act::Right, kHp}},
     kHp,
     1794,
     {}},
    {"flat left arrow at zero", 1, {}, {{Act::Left, kDef}}, kDef, 0, {}},
    {"two decimals, right",
     1,
     [](CalcState& s) { s.stat1atkpercent = 10.27; },
     {{Act::Right, kAtkP}},
     kAtkP,
     10.4,
     {}},
    {"two decimals, left",
     1,
     [](CalcState& s) { s.stat1atkpercent = 10.27; },
     {{Act::Left, kAtkP}},
     kAtkP,
     10.2,
     {}},
    {"above the maximum, right leaves it",
     1,
     [](CalcState& s) { s.stat1atkpercent = 35.0; },
     {{Act::Right, kAtkP}},
     kAtkP,
     35.0,
     {}},
    {"above the maximum, left steps down",
     1,
     [](CalcState& s) { s.stat1atkpercent = 35.0; },
     {{Act::Left, kAtkP}},
     kAtkP,
     34.9,
     {}},
    {"two decimals below the step, left stops at zero",
     1,
     [](CalcState& s) { s.stat1CRpercent = 0.05; },
     {{Act::Left, kCrP}},
     kCrP,
     0.0,
     {}},
    {"two decimals near the maximum, right stops at it",
     1,
     [](CalcState& s) { s.stat1CDpercent = 46.75; },
     {{Act::Right, kCdP}},
     kCdP,
     46.8,
     {}},
    {"slider rounds down to a tenth", 1, {}, {{Act::Slide, kAtkP, 12.34}}, kAtkP, 12.3, {}},
    {"slider rounds up to a tenth", 1, {}, {{Act::Slide, kAtkP, 12.36}}, kAtkP, 12.4, {}},
    {"slider on a flat row cuts toward zero", 1, {}, {{Act::Slide, kAtk, 113.99}}, kAtk, 113, {}},
    {"slider at the end of a flat row", 1, {}, {{Act::Slide, kAtk, 114.0}}, kAtk, 114, {}},
    {"slider from a value above the maximum",
     1,
     [](CalcState& s) { s.stat1atkpercent = 35.0; },
     {{Act::Slide, kAtkP, 20.04}},
     kAtkP,
     20.0,
     {}},
    {"a value changed while unticked counts once ticked",
     3,
     {},
     {{Act::Slide, kEm, 40.5}, {Act::Tick, kEm}},
     kEm,
     40,
     {kEm}},
};

// Each case builds its own default CalcState, so nothing carries over between cases.
TEST(SubstatEditorRules, StepSequences) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    if (c.setup) c.setup(s);
    for (const Step& step : c.steps) run(s, c.piece, step);
    // substatValue returns a double for flat rows too, so flat expectations such as 1794 or 40
    // compare as doubles.
    EXPECT_DOUBLE_EQ(substatValue(s, c.piece, c.row), c.value);
    EXPECT_EQ(tickedRows(s, c.piece), c.ticked);
  }
}

// Compares the whole state against a default one with exactly three members changed, so any write
// to another piece or row breaks equality. A flat step of +1 from 0 gives 1.
TEST(SubstatEditorRules, APieceChangesOnlyItsOwnVariables) {
  CalcState s;
  tickSubstat(s, 2, kAtkP, true);
  stepSubstat(s, 2, kHp, +1);
  slideSubstat(s, 2, kCdP, 20.0);
  CalcState expected;
  expected.stat2atkpercentOn = true;
  expected.stat2hp = 1;
  expected.stat2CDpercent = 20.0;
  EXPECT_TRUE(s == expected);
}

// Percent rows print one decimal even for whole values (10.0); flat rows and Elemental Mastery
// print integers.
TEST(SubstatEditorRules, RowsAndTexts) {
  CalcState s;
  EXPECT_EQ(substatRowText(s, 1, kAtkP), "ATK%:0.0");
  EXPECT_EQ(substatRowText(s, 1, kEm), "Elemental Mastery:0");
  s.stat1atkpercent = 5.8;
  s.stat1hp = 299;
  s.stat1ERpercent = 10.0;
  EXPECT_EQ(substatRowText(s, 1, kAtkP), "ATK%:5.8");
  EXPECT_EQ(substatRowText(s, 1, kHp), "HP:299");
  EXPECT_EQ(substatRowText(s, 1, kErP), "Energy Recharge%:10.0");

  // Flat HP before flat ATK, and each row's maximum.
  const double kMax[] = {34.8, 34.8, 43.8, 23.4, 46.8, 138, 39, 1794, 114, 138};
  // Index r of substatRows() must be the Row enum's r. Index 7 (kHp) has max 1794 and index 8
  // (kAtk) has max 114.
  for (int r = 0; r < kSubstatRowCount; ++r) EXPECT_EQ(substatRows()[r].max, kMax[r]) << r;
  // Flat rows map to the integer member pointer and percent rows to the real one. The check
  // compares pointer identity with the named CalcState members.
  EXPECT_EQ(substatVars(5, kHp).integer, &CalcState::stat5hp);
  EXPECT_EQ(substatVars(5, kAtk).integer, &CalcState::stat5atk);
  EXPECT_EQ(substatVars(3, kCrP).real, &CalcState::stat3CRpercent);
}

// Rounding to a tenth must send exact halves away from zero, so 0.25 becomes 0.3.
TEST(SubstatEditorRules, TenthsRoundTiesAwayFromZero) {
  // 0.25 and 0.75 are exact binary ties; printf would give 0.2 and 0.8.
  EXPECT_DOUBLE_EQ(roundToTenth(0.25), 0.3);
  EXPECT_DOUBLE_EQ(roundToTenth(0.75), 0.8);
  // The sum of 46.7 and 0.1 must land on 46.8, the value the right arrow is expected to produce.
  EXPECT_DOUBLE_EQ(roundToTenth(46.7 + 0.1), 46.8);
}

}  // namespace
}  // namespace vc
