#pragma once
// Each character's damage rows, one file per character under damage/hits/. The tables are data;
// damage_column.cpp turns them into shown rows.
#include <string>

#include "damage/damage_column.h"
#include "damage/format.h"
#include "damage/hit_table.h"

namespace vc {

extern const CharacterHits kGanyuHits;
extern const CharacterHits kYoimiyaHits;
extern const CharacterHits kAyakaHits;
extern const CharacterHits kRaidenHits;
extern const CharacterHits kHutaoHits;
extern const CharacterHits kIttoHits;
extern const CharacterHits kEulaHits;
extern const CharacterHits kXiaoHits;
extern const CharacterHits kZhongliHits;
extern const CharacterHits kYaeHits;
extern const CharacterHits kAyatoHits;
extern const CharacterHits kXianglingHits;
extern const CharacterHits kXingqiuHits;
extern const CharacterHits kYelanHits;
extern const CharacterHits kTartagliaHits;
extern const CharacterHits kKokomiHits;
extern const CharacterHits kTighnariHits;
extern const CharacterHits kNilouHits;
extern const CharacterHits kCynoHits;
extern const CharacterHits kNahidaHits;
extern const CharacterHits kKeqingHits;
extern const CharacterHits kFischlHits;
extern const CharacterHits kWandererHits;
extern const CharacterHits kAlhaithamHits;
extern const CharacterHits kDehyaHits;
extern const CharacterHits kNoelleHits;
extern const CharacterHits kJeanHits;
extern const CharacterHits kBaizhuHits;
extern const CharacterHits kDiyHits;

// Label pieces the tables share.
// ":(" a "%ATK + " b "%HP)" and the like: two ratios joined by literal pieces.
inline std::string twoRatios(double a, std::string_view mid, double b, std::string_view end) {
  return ":(" + formatShortest(a) + std::string(mid) + formatShortest(b) + std::string(end);
}
// A heal's or shield's amount with two decimals, then its parts: ":" amount "(" p "%DEF+" f ")".
inline std::string amountSuffix(double amount, double p, std::string_view stat, double f) {
  return ":" + formatFixed(amount, 2) + "(" + formatShortest(p) + std::string(stat) + formatShortest(f) + ")";
}
// The factor by which healing bonuses raise a heal.
inline double healFactor(const CalcState& s) {
  return 1 + s.allHBpercent / 100 + s.allincomingHBpercent / 100;
}

}  // namespace vc
