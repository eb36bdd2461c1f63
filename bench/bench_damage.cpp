// The damage formula for one hit, and every damage row of one character as the damage column computes
// them from its tables on each rebuild: values, labels, colours and bar widths.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "damage/damage_column.h"
#include "damage/rows.h"
#include "engine/buildcalc.h"
#include "engine/calcdmg.h"
#include "engine/calcstate.h"
#include "engine/weapon_catalogue.h"

using namespace vc;

namespace {

CalcState defaultBuild() {
  CalcState s;
  buildcalc(s);
  return s;
}

void BM_calcDMG(benchmark::State& st) {
  const CalcState s = defaultBuild();
  const HitList hits = {BaseSectionItem(s.ganyufrostflakeratio, "allatk")};
  const BonusList bonuses = {s.amosfrostflakebloomDMGpercent};
  const auto mode = static_cast<CritMode>(st.range(0));
  for (auto _ : st) {
    benchmark::DoNotOptimize(calcDMG(s, hits, bonuses, Element::cryo, AttackType::charged, mode));
  }
}
BENCHMARK(BM_calcDMG)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode");

// A normal-attack hit with every flat addition that can apply at once.
void BM_calcDMGAllAdditions(benchmark::State& st) {
  CalcState s = defaultBuild();
  s.yunjinqOn = s.echo4On = s.foliarpassive2On = true;
  s.weapon = "foliar";
  const HitList hits = {BaseSectionItem(100, "allatk"), BaseSectionItem(50, "allEM")};
  for (auto _ : st) {
    benchmark::DoNotOptimize(calcDMG(s, hits, {}, Element::physical, AttackType::normal, CritMode::exp,
                                     {.bonusstring = BonusString::em100}));
  }
}
BENCHMARK(BM_calcDMGAllAdditions);

std::string_view english(std::string_view key) {
  return key;
}

// Every row one character shows, as the damage column computes them on each rebuild: its three
// panels from their tables (twins expanded) and the weapon extra hits.
void allRows(benchmark::State& st, std::string_view character, std::string_view weapon) {
  CalcState s;
  s.character = std::string(character);
  buildcalc(s);
  weaponstatcontrol(s, weapon);
  s.keepweaponOn = true;
  buildcalc(s);
  const CharacterHits* hits = characterHits(character);
  std::size_t rows = 0;
  for (auto _ : st) {
    rows = 0;
    for (DamagePanel p : {DamagePanel::normal, DamagePanel::skill, DamagePanel::burst}) {
      for (const ColumnGroup& g : buildGroups(s, hits->rows(p), 10, english)) rows += g.rows.size();
    }
    for (const ColumnGroup& g : weaponExtraHitGroups(s, 10, english)) rows += g.rows.size();
    benchmark::DoNotOptimize(rows);
  }
  st.counters["rows"] = static_cast<double>(rows);
}

// Ganyu with the Skyward Harp: her 23 rows and the harp's extra hit.
void BM_ganyuAllRows(benchmark::State& st) {
  allRows(st, "ganyu", "skywardharp");
}
BENCHMARK(BM_ganyuAllRows);

// Tartaglia's 29 rows (one loop of six hits among them).
void BM_tartagliaAllRows(benchmark::State& st) {
  allRows(st, "tartaglia", "amos");
}
BENCHMARK(BM_tartagliaAllRows);

// The whole column model of the selected character, reactions included.
void BM_damageColumnModel(benchmark::State& st) {
  CalcState s;
  s.character = "raiden";
  buildcalc(s);
  for (auto _ : st) benchmark::DoNotOptimize(buildDamageColumn(s, 10, english));
}
BENCHMARK(BM_damageColumnModel);

// The analysis block of one attack: five stat rows, nine increments, eighteen formula calls.
void BM_ganyuAnalysisRows(benchmark::State& st) {
  const CalcState s = defaultBuild();
  const HitList hits = {BaseSectionItem(s.ganyufrostflakeratio, "allatk")};
  for (auto _ : st) {
    for (AnalysisStat stat : {AnalysisStat::atk, AnalysisStat::critRate, AnalysisStat::critDamage,
                              AnalysisStat::damageBonus, AnalysisStat::em}) {
      benchmark::DoNotOptimize(analysisRow(s, stat, hits, {}, Element::cryo, AttackType::charged));
    }
  }
}
BENCHMARK(BM_ganyuAnalysisRows);

}  // namespace
