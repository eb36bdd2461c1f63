#pragma once
// The talent-multiplier stage of the stat pass: copies the selected character's rows of its talent
// table, at the current talent levels, into the TalentMultipliers variables. It reads only the
// character, the three talent levels, cyno's burst-state switch, yae's Sesshou Sakura level and the
// talent tables, so it can run on its own; buildcalc runs it after the enemy-resistance stage.
#include <span>
#include <string_view>

#include "engine/pass_keys.h"

namespace vc {

struct CalcState;
struct TalentTable;

void stageTalentMultipliers(CalcState& s);
void stageTalentMultipliers(CalcState& s, const PassKeys& k);

// Which talent's level picks the value of a row.
enum class Talent { kNormalAtk, kSkill, kBurst };

// One variable of a branch: variable = table[row] at the level of the row's talent. While the switch
// whenOn is set, rowOn at talentOn is taken instead. With rowNumber set, the row name is built as
// row + the number in decimal digits + rowSuffix.
struct TalentCopy {
  double CalcState::*var;
  std::string_view row;
  Talent talent;
  bool CalcState::*whenOn = nullptr;
  std::string_view rowOn = {};
  Talent talentOn = Talent::kNormalAtk;
  int CalcState::*rowNumber = nullptr;
  std::string_view rowSuffix = {};
};

// The branch of one character: its table and its variables in the order they are assigned.
struct TalentBranch {
  std::string_view character;
  const TalentTable& table;
  std::span<const TalentCopy> copies;
  int index = keyPosition(kCharacterKeys, character);  // the key's position, for the stat pass
};

// Every branch, in the order the stage compares the selected character with their keys.
std::span<const TalentBranch> talentBranches();

}  // namespace vc
