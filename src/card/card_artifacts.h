#pragma once
// The five artifact pieces as the card and its rating request read them: each piece's rarity,
// level and main-stat code, and its ten sub-stats (value and switch) in the order the state keeps
// them: ATK%, HP%, DEF%, EM, ER%, CR%, CD%, ATK, HP, DEF.
#include <array>
#include <string_view>

#include "engine/calcstate.h"

namespace vc {

enum class SubStatKind {
  atkPercent,
  hpPercent,
  defPercent,
  em,
  erPercent,
  crPercent,
  cdPercent,
  atk,
  hp,
  def
};

struct PieceSubStat {
  SubStatKind kind;
  std::string_view key;     // the state variable's name, also the rating service's key
  double CalcState::*real;  // set for the percent values
  int CalcState::*integer;  // set for EM and the flat values
  bool CalcState::*on;      // the switch
};

struct PieceStats {
  int number;                                // 1 flower ... 5 circlet
  std::string_view starKey, lvKey, codeKey;  // codeKey empty for the flower and the plume
  int CalcState::*star;
  int CalcState::*lv;
  int CalcState::*code;  // null for the flower and the plume
  std::array<PieceSubStat, 10> subs;
};

const std::array<PieceStats, 5>& cardPieces();

// A sub-stat's value as it goes out or shows: the real or the integer.
inline double subStatValue(const CalcState& s, const PieceSubStat& sub) {
  return sub.real ? s.*(sub.real) : static_cast<double>(s.*(sub.integer));
}

}  // namespace vc
