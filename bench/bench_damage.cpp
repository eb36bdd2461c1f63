// The damage formula for one hit, and every damage row of one character (the default "ganyu") as the
// main page computes them on each rebuild: values, texts, colours and bar widths.
#include <benchmark/benchmark.h>

#include <vector>

#include "damage/rows.h"
#include "engine/buildcalc.h"
#include "engine/calcdmg.h"
#include "engine/calcstate.h"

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

// Ganyu's rows: normal-attack panel (plain and Melt twins, the two-part "all" loop), skill, burst and
// the Skyward Harp proc row.
void BM_ganyuAllRows(benchmark::State& st) {
  const CalcState s = defaultBuild();
  const int scale = 10;
  const double melt = *reactionFactor(s, Reaction::melt, Element::cryo);
  for (auto _ : st) {
    std::vector<DamageRowValues> rows;
    rows.reserve(24);
    auto plainAndMelt = [&](const char* label, double ratio, BonusList bonuses, Element e, AttackType t) {
      const HitList hits = {BaseSectionItem(ratio, "allatk")};
      rows.push_back(damageRowB(s, kLabelBlack, label, hits, bonuses, e, t, 1.0, scale));
      if (e == Element::cryo)
        rows.push_back(damageRowB(s, kLabelRed, label, hits, bonuses, e, t, melt, scale));
    };
    plainAndMelt("Charged Aim Shoot Damage", s.ganyuchargedaimshootratio, {}, Element::cryo,
                 AttackType::charged);
    for (double r : {s.normalatk1hitratio, s.normalatk2hitratio, s.normalatk3hitratio, s.normalatk4hitratio,
                     s.normalatk5hitratio, s.normalatk6hitratio, s.aimshootratio}) {
      plainAndMelt("Hit", r, {}, Element::physical, AttackType::normal);
    }
    for (double r : {s.plungeratio, s.lowplungeratio, s.highplungeratio}) {
      plainAndMelt("Plunge", r, {}, Element::physical, AttackType::plunge);
    }
    plainAndMelt("Frostflake Arrow", s.ganyufrostflakeratio, {}, Element::cryo, AttackType::charged);
    plainAndMelt("Frostflake Bloom", s.ganyufrostflakebloomratio, {s.amosfrostflakebloomDMGpercent},
                 Element::cryo, AttackType::charged);
    for (double m : {1.0, melt}) {
      const LoopList all = {LoopEntry{{BaseSectionItem(s.ganyufrostflakeratio, "allatk")}, {}, false, m},
                            LoopEntry{{BaseSectionItem(s.ganyufrostflakebloomratio, "allatk")},
                                      {s.amosfrostflakebloomDMGpercent},
                                      false,
                                      m}};
      rows.push_back(loopDamageRowB(s, m == 1.0 ? kLabelBlack : kLabelRed, "Frostflake Arrow All:", all,
                                    Element::cryo, AttackType::charged, scale));
    }
    plainAndMelt("Trail of the Qilin DMG", s.ganyueqilinratio, {}, Element::cryo, AttackType::skill);
    plainAndMelt("Celestial Shower/per Ice Shard", s.ganyuqcelestialshowerratio, {}, Element::cryo,
                 AttackType::burst);
    rows.push_back(damageRowFromValues(
        "Echoing Ballad Physical AoE:(125%)", elementShades(Element::physical),
        {s.skywardharpprocdmgnoncrit, s.skywardharpprocdmgexp, s.skywardharpprocdmgcrit}, scale));
    benchmark::DoNotOptimize(rows.data());
    st.counters["rows"] = static_cast<double>(rows.size());
  }
}
BENCHMARK(BM_ganyuAllRows);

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
