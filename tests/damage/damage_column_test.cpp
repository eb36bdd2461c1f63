// The damage column's model: which rows each character shows, their labels, and the relations
// between rows that the tables promise (twins, loops, switches reaching exactly their rows).
#include "damage/damage_column.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "damage/format.h"
#include "engine/buildcalc.h"
#include "engine/calcdmg.h"
#include "engine/calcstate.h"
#include "engine/weapon_catalogue.h"

using namespace vc;
using ::testing::ElementsAre;

namespace {

std::string_view english(std::string_view key) {
  return key;
}

CalcState built(std::string_view character, const std::function<void(CalcState&)>& set = {}) {
  CalcState s;
  s.character = std::string(character);
  buildcalc(s);
  if (set) {
    set(s);
    buildcalc(s);
  }
  return s;
}

// Every row shown in a panel, in order, with its number.
std::vector<const ColumnRow*> shownRows(const DamagePanelModel& p) {
  std::vector<const ColumnRow*> out;
  for (const ColumnGroup& g : p.groups) {
    for (const ColumnRow& r : g.rows) out.push_back(&r);
  }
  return out;
}

int shownCount(const CalcState& s, DamagePanel p) {
  const CharacterHits* h = characterHits(s.character);
  int n = 0;
  for (const ColumnGroup& g : buildGroups(s, h->rows(p), 10, english)) n += static_cast<int>(g.rows.size());
  return n;
}

DamageRowValues damageRow(const CalcState& s, std::string_view character, DamagePanel p, int number) {
  const CharacterHits* h = characterHits(character);
  for (const HitRow& r : h->rows(p)) {
    if (r.number == number) return std::get<DamageRowValues>(computeRow(s, h->rows(p), r, 10, english));
  }
  ADD_FAILURE() << "no row " << number;
  return {};
}

// The switches under which every guarded twin shows.
void guardsOn(CalcState& s) {
  s.hutaoeparamitaOn = s.ayatoc6On = s.xianglingc2On = s.yelanc6On = s.yelanc2On = true;
}

std::array<double, 3> values(const DamageRowValues& r) {
  return {r.columns[0].value, r.columns[1].value, r.columns[2].value};
}

void expectRatio(const DamageRowValues& a, const DamageRowValues& b, double k) {
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(a.columns[i].value, k * b.columns[i].value, 1e-9 * (1 + std::abs(a.columns[i].value)));
}

}  // namespace

// ---- Sizes: every character's tables, guarded rows included ----

struct TableSize {
  std::string_view character;
  int normal, skill, burst;
};

TEST(DamageColumnTables, EveryCharacterHasItsRows) {
  const TableSize sizes[] = {
      {"dehya", 10, 9, 6},    {"noelle", 10, 4, 2},  {"jean", 11, 1, 4},       {"baizhu", 8, 4, 3},
      {"ganyu", 18, 3, 2},    {"yoimiya", 11, 7, 6}, {"ayaka", 9, 2, 4},       {"raiden", 10, 2, 10},
      {"hutao", 12, 1, 3},    {"itto", 10, 2, 0},    {"eula", 11, 4, 2},       {"xiao", 10, 1, 0},
      {"zhongli", 11, 4, 1},  {"yae", 7, 1, 2},      {"ayato", 10, 10, 2},     {"xiangling", 12, 2, 8},
      {"xingqiu", 10, 4, 2},  {"yelan", 14, 2, 6},   {"tartaglia", 13, 10, 6}, {"kokomi", 8, 2, 2},
      {"tighnari", 12, 1, 2}, {"nilou", 7, 7, 4},    {"cyno", 10, 3, 0},       {"nahida", 8, 4, 0},
      {"keqing", 9, 4, 4},    {"fischl", 12, 5, 2},  {"wanderer", 7, 9, 1},    {"alhaitham", 9, 2, 2},
      {"diy", 36, 12, 12},
  };
  int total = 0;
  for (const TableSize& t : sizes) {
    const CharacterHits* h = characterHits(t.character);
    if (!h) {
      ADD_FAILURE() << t.character << " has no rows";
      continue;
    }
    SCOPED_TRACE(std::string(t.character));
    EXPECT_EQ(h->normal.size(), static_cast<std::size_t>(t.normal));
    EXPECT_EQ(h->skill.size(), static_cast<std::size_t>(t.skill));
    EXPECT_EQ(h->burst.size(), static_cast<std::size_t>(t.burst));
    EXPECT_EQ(hasBurstPanel(t.character), t.burst > 0);
    if (t.character != "diy") total += t.normal + t.skill + t.burst;
    // Row numbers run 1, 2, 3 ... in display order.
    for (DamagePanel p : {DamagePanel::normal, DamagePanel::skill, DamagePanel::burst}) {
      int n = 0;
      for (const HitRow& r : h->rows(p)) EXPECT_EQ(r.number, ++n);
    }
  }
  EXPECT_EQ(total, 485);
}

// Row counts shown with the guards off and on.
struct GuardCase {
  std::string_view character;
  std::function<void(CalcState&)> set;
  int normal, skill, burst;
};

TEST(DamageColumnTables, GuardsHideAndShowTheirRows) {
  const GuardCase cases[] = {
      {"ganyu", {}, 18, 3, 2},
      {"hutao", [](CalcState& s) { s.hutaoeparamitaOn = false; }, 10, 1, 3},
      {"hutao", [](CalcState& s) { s.hutaoeparamitaOn = true; }, 12, 1, 3},
      {"ayato", [](CalcState& s) { s.ayatoc6On = false; }, 10, 8, 2},
      {"ayato", [](CalcState& s) { s.ayatoc6On = true; }, 10, 10, 2},
      {"xiangling", [](CalcState& s) { s.xianglingc2On = false; }, 10, 2, 8},
      {"xiangling", [](CalcState& s) { s.xianglingc2On = true; }, 12, 2, 8},
  };
  for (const GuardCase& c : cases) {
    if (!characterHits(c.character)) continue;
    SCOPED_TRACE(std::string(c.character));
    const CalcState s = built(c.character, c.set);
    EXPECT_EQ(shownCount(s, DamagePanel::normal), c.normal);
    EXPECT_EQ(shownCount(s, DamagePanel::skill), c.skill);
    if (hasBurstPanel(c.character)) {
      EXPECT_EQ(shownCount(s, DamagePanel::burst), c.burst);
    }
  }
}

// ---- Twins: k x the base row in all three modes, over every character ----

TEST(DamageColumnTables, EveryTwinIsItsBaseRowTimesTheReactionFactor) {
  int twins = 0;
  for (const CharacterHits* h : allCharacterHits()) {
    CalcState s = built(h->character, guardsOn);
    s.meltmultiplier = 123.4;
    s.vaporizemultiplier = 111.1;
    for (DamagePanel p : {DamagePanel::normal, DamagePanel::skill, DamagePanel::burst}) {
      const auto table = h->rows(p);
      for (const HitRow& r : table) {
        if (r.twinOf == 0) continue;
        EXPECT_TRUE(!r.shown || r.shown(s)) << h->character << " row " << r.number << " stays hidden";
        SCOPED_TRACE(std::string(h->character) + " row " + std::to_string(r.number));
        const HitRow* base = nullptr;
        for (const HitRow& b : table) {
          if (b.number == r.twinOf) base = &b;
        }
        ASSERT_NE(base, nullptr);
        const Element e = base->element(s);
        const double k = reactionTimes(r.reaction, e).value_or(0.0);
        ASSERT_GT(k, 0.0) << "a twin on an element its reaction does not apply to";
        const double m = r.reaction == Reaction::melt ? s.meltmultiplier : s.vaporizemultiplier;
        const auto twin = std::get<DamageRowValues>(computeRow(s, table, r, 10, english));
        const auto plain = std::get<DamageRowValues>(computeRow(s, table, *base, 10, english));
        expectRatio(twin, plain, k * m / 100);
        EXPECT_EQ(twin.labelColor, kLabelRed);
        const std::string prefix = r.label.key.empty() ? "" : std::string(r.label.key);
        const std::string reaction = r.reaction == Reaction::melt ? "Melt" : "Vaporize";
        EXPECT_EQ(twin.label, prefix + reaction + ":(" + formatOneDecimal(k * m) + "%)");
        ++twins;
      }
    }
  }
  EXPECT_GT(twins, 0);
}

// ---- Labels ----

TEST(DamageColumnLabels, R2RoundsToTwoDecimalsThenPrintsAsANumber) {
  EXPECT_EQ(ratioText2(123.404), "123.4");
  EXPECT_EQ(ratioText2(120.0), "120.0");
}

TEST(DamageColumnLabels, GanyuRows) {
  CalcState s = built("ganyu");
  s.meltmultiplier = 100;
  const DamageColumnModel m = buildDamageColumn(s, 10, english);
  ASSERT_EQ(m.panels.size(), 3u);
  const auto normal = shownRows(m.panels[0]);
  const auto& first = std::get<DamageRowValues>(normal[0]->content);
  EXPECT_EQ(first.label, "Charged Aim Shoot Damage:(" + formatShortest(s.ganyuchargedaimshootratio) + "%)");
  EXPECT_EQ(std::get<DamageRowValues>(normal[1]->content).label, "Melt:(150.0%)");
  EXPECT_EQ(std::get<DamageRowValues>(normal[16]->content).label, "Frostflake Arrow All:");
  // Four tiles; the first holds the charged shot, its twin and the physical hits.
  ASSERT_EQ(m.panels[0].groups.size(), 4u);
  EXPECT_EQ(m.panels[0].groups[0].rows.size(), 12u);
  // The Qilin's HP stands alone before the skill tile, its bar 500 times narrower than the HP.
  const auto& qilin = std::get<TextBarRow>(shownRows(m.panels[1])[0]->content);
  EXPECT_EQ(qilin.text, "Trail of the Qilin HP:(" + formatOneDecimal(s.ganyueqilinhp) + ")");
  EXPECT_DOUBLE_EQ(qilin.barWidth, s.ganyueqilinhp / 500);
}

// ---- Relations the tables promise ----

TEST(DamageColumnRelations, GanyuFrostflakeAllIsArrowPlusBloom) {
  const CalcState s = built("ganyu");
  ASSERT_GT(s.amosfrostflakebloomDMGpercent, 0.0);
  const auto all = values(damageRow(s, "ganyu", DamagePanel::normal, 17));
  const auto arrow = values(damageRow(s, "ganyu", DamagePanel::normal, 13));
  const auto bloom = values(damageRow(s, "ganyu", DamagePanel::normal, 15));
  const auto allMelt = values(damageRow(s, "ganyu", DamagePanel::normal, 18));
  const auto arrowMelt = values(damageRow(s, "ganyu", DamagePanel::normal, 14));
  const auto bloomMelt = values(damageRow(s, "ganyu", DamagePanel::normal, 16));
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(all[i], arrow[i] + bloom[i]);
    EXPECT_DOUBLE_EQ(allMelt[i], arrowMelt[i] + bloomMelt[i]);
  }
}

namespace {

// All three values of a row.
std::array<double, 3> rowValues(const CalcState& s, std::string_view character, DamagePanel p, int number) {
  return values(damageRow(s, character, p, number));
}

std::string rowText(const CalcState& s, std::string_view character, DamagePanel p, int number) {
  const CharacterHits* h = characterHits(character);
  for (const HitRow& r : h->rows(p)) {
    if (r.number == number) {
      const RowContent c = computeRow(s, h->rows(p), r, 10, english);
      if (const auto* d = std::get_if<DamageRowValues>(&c)) return d->label;
      if (const auto* b = std::get_if<StatValueBar>(&c)) return b->label;
      return std::get<TextBarRow>(c).text;
    }
  }
  return "no row";
}

void setNormalRatios(CalcState& s, double v) {
  s.normalatk1hitratio = s.normalatk2hitratio = s.normalatk3hitratio = s.normalatk4hitratio =
      s.normalatk5hitratio = s.normalatk6hitratio = v;
}

}  // namespace

TEST(DamageColumnRelations, YoimiyaFireDanceLoopAndItsVaporize) {
  CalcState s = built("yoimiya");
  setNormalRatios(s, 100);
  s.yoimiyaefiredancebonus = 150;
  s.vaporizemultiplier = 100;
  const auto loop = rowValues(s, "yoimiya", DamagePanel::skill, 1);
  const auto vaporized = rowValues(s, "yoimiya", DamagePanel::skill, 2);
  const auto hit1 = rowValues(s, "yoimiya", DamagePanel::skill, 3);
  const auto plain150 = values(damageRowB(s, kLabelBlack, "", {BaseSectionItem(150, StatWord::allatk)}, {},
                                          Element::pyro, AttackType::normal, 1.0, 10));
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(hit1[i], plain150[i], 1e-9);
    EXPECT_NEAR(loop[i], 7 * hit1[i], 1e-9);
    EXPECT_NEAR(vaporized[i], 8.5 / 7 * loop[i], 1e-9);
  }
  EXPECT_EQ(rowText(s, "yoimiya", DamagePanel::skill, 3), "1-Hit Damage:(100.0%*150.0% ×2)");
}

TEST(DamageColumnRelations, LoopsSumTheirHits) {
  struct Loop {
    std::string_view character;
    DamagePanel panel;
    int loopRow, hitRow;
    double times;
  };
  const Loop loops[] = {
      {"xingqiu", DamagePanel::normal, 1, 2, 7},   {"zhongli", DamagePanel::normal, 1, 2, 9},
      {"raiden", DamagePanel::normal, 1, 2, 6},    {"eula", DamagePanel::normal, 1, 2, 7},
      {"xiangling", DamagePanel::normal, 1, 2, 9}, {"ayato", DamagePanel::normal, 1, 2, 6},
      {"fischl", DamagePanel::normal, 1, 2, 5},    {"jean", DamagePanel::normal, 1, 2, 5},
      {"dehya", DamagePanel::normal, 1, 2, 4},     {"noelle", DamagePanel::normal, 1, 2, 4},
  };
  for (const Loop& l : loops) {
    SCOPED_TRACE(std::string(l.character));
    CalcState s = built(l.character);
    setNormalRatios(s, 100);
    const auto sum = rowValues(s, l.character, l.panel, l.loopRow);
    const auto one = rowValues(s, l.character, l.panel, l.hitRow);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(sum[i], l.times * one[i], 1e-6 * sum[i]);
  }
}

TEST(DamageColumnRelations, ReactionAdditionOnlyOnUnflaggedEntries) {
  // With aggravate on, the flat addition counts on every third hit of keqing's burst and of
  // alhaitham's whole burst (4 or 10 instances), and not at all with it off.
  auto extraOver = [](std::string_view character, DamagePanel p, int loopRow, int hitRow,
                      const std::function<void(CalcState&)>& set) {
    CalcState off = built(character, set);
    off.aggravateflatdmg = 0;
    off.spreadflatdmg = 0;
    CalcState on = off;
    on.aggravateflatdmg = on.spreadflatdmg = 1000;
    const double d = rowValues(on, character, p, loopRow)[0] - rowValues(off, character, p, loopRow)[0];
    const double one = rowValues(on, character, p, hitRow)[0] - rowValues(off, character, p, hitRow)[0];
    return d / one;
  };
  const auto keqing = [](CalcState& s) { s.aggravateOn = true; };
  EXPECT_NEAR(extraOver("keqing", DamagePanel::burst, 1, 2, keqing), 4.0, 1e-9);
  const auto alhaitham0 = [](CalcState& s) { s.spreadOn = true, s.alhaithamemirrornum = 0; };
  const auto alhaitham3 = [](CalcState& s) { s.spreadOn = true, s.alhaithamemirrornum = 3; };
  EXPECT_NEAR(extraOver("alhaitham", DamagePanel::burst, 2, 1, alhaitham0), 2.0, 1e-9);
  EXPECT_NEAR(extraOver("alhaitham", DamagePanel::burst, 2, 1, alhaitham3), 4.0, 1e-9);
  // And the loop's instances: 4 + 2 x mirrors.
  CalcState s = built("alhaitham", alhaitham3);
  s.aggravateflatdmg = s.spreadflatdmg = 0;
  const auto whole = rowValues(s, "alhaitham", DamagePanel::burst, 2);
  const auto single = rowValues(s, "alhaitham", DamagePanel::burst, 1);
  EXPECT_NEAR(whole[0], 10 * single[0], 1e-6 * whole[0]);
}

TEST(DamageColumnRelations, ElementSwitchesTurnWholeTiles) {
  struct Switch {
    std::string_view character;
    std::function<void(CalcState&, bool)> set;
    Element on, off;
    DamagePanel panel;
  };
  const Switch switches[] = {
      {"ayaka", [](CalcState& s, bool v) { s.ayakacryoinfusionOn = v; }, Element::cryo, Element::physical,
       DamagePanel::normal},
      {"noelle", [](CalcState& s, bool v) { s.noelleqsweepingOn = v; }, Element::geo, Element::physical,
       DamagePanel::normal},
      {"hutao", [](CalcState& s, bool v) { s.hutaoeparamitaOn = v; }, Element::pyro, Element::physical,
       DamagePanel::normal},
      {"itto", [](CalcState& s, bool v) { s.ittoqroyaldescentOn = v; }, Element::geo, Element::physical,
       DamagePanel::normal},
      {"xiao", [](CalcState& s, bool v) { s.xiaoqbaneOn = v; }, Element::anemo, Element::physical,
       DamagePanel::normal},
      {"keqing", [](CalcState& s, bool v) { s.keqingelectroinfusionOn = v; }, Element::electro,
       Element::physical, DamagePanel::normal},
      {"cyno", [](CalcState& s, bool v) { s.cynoqwolfsswiftnessOn = v; }, Element::electro, Element::physical,
       DamagePanel::normal},
      {"alhaitham", [](CalcState& s, bool v) { s.alhaithamemirrornum = v ? 1 : 0; }, Element::dendro,
       Element::physical, DamagePanel::normal},
  };
  for (const Switch& w : switches) {
    for (bool v : {false, true}) {
      SCOPED_TRACE(std::string(w.character) + (v ? " on" : " off"));
      const CalcState s = built(w.character, [&](CalcState& st) { w.set(st, v); });
      const auto shades = elementShades(v ? w.on : w.off);
      const CharacterHits* h = characterHits(w.character);
      for (const ColumnGroup& g : buildGroups(s, h->rows(w.panel), 10, english)) {
        for (const ColumnRow& r : g.rows) {
          const auto* d = std::get_if<DamageRowValues>(&r.content);
          if (!d || d->labelColor == kLabelRed) continue;
          EXPECT_EQ(d->columns[0].color, shades[0]) << "row " << r.number;
        }
      }
    }
  }
}

TEST(DamageColumnRelations, OptionsReachExactlyTheirRows) {
  // Which rows of a panel change when one switch flips.
  auto changed = [](std::string_view character, DamagePanel p, const std::function<void(CalcState&)>& flip) {
    const CalcState a = built(character);
    const CalcState b = built(character, flip);
    std::vector<int> out;
    for (const HitRow& r : characterHits(character)->rows(p)) {
      const auto va = computeRow(a, characterHits(character)->rows(p), r, 10, english);
      const auto vb = computeRow(b, characterHits(character)->rows(p), r, 10, english);
      const auto* da = std::get_if<DamageRowValues>(&va);
      const auto* db = std::get_if<DamageRowValues>(&vb);
      if (da && db && values(*da) != values(*db)) out.push_back(r.number);
    }
    return out;
  };
  EXPECT_THAT(changed("raiden", DamagePanel::burst, [](CalcState& s) { s.raidenc2On = true; }),
              ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  EXPECT_THAT(changed("raiden", DamagePanel::normal, [](CalcState& s) { s.raidenc2On = true; }),
              ElementsAre());
  EXPECT_THAT(changed("yae", DamagePanel::skill, [](CalcState& s) { s.yaec6On = true; }), ElementsAre(1));
  EXPECT_THAT(changed("yae", DamagePanel::burst, [](CalcState& s) { s.yaec6On = true; }), ElementsAre());
  EXPECT_THAT(changed("dehya", DamagePanel::burst, [](CalcState& s) { s.dehyac6On = true; }),
              ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_THAT(changed("dehya", DamagePanel::skill, [](CalcState& s) { s.dehyac2On = true; }),
              ElementsAre(7, 8, 9));
  EXPECT_THAT(changed("itto", DamagePanel::normal, [](CalcState& s) { s.ittoc6On = true; }),
              ElementsAre(1, 2, 3));
  EXPECT_THAT(changed("tighnari", DamagePanel::normal, [](CalcState& s) { s.tighnaric1On = true; }),
              ElementsAre(1, 10, 11, 12));
  // Itto's constellation 6 raises crit and expectation, never the non-crit value.
  const CalcState a = built("itto"), b = built("itto", [](CalcState&s) { s.ittoc6On = true; });
  EXPECT_EQ(rowValues(a, "itto", DamagePanel::normal, 1)[0], rowValues(b, "itto", DamagePanel::normal, 1)[0]);
  EXPECT_GT(rowValues(b, "itto", DamagePanel::normal, 1)[2], rowValues(a, "itto", DamagePanel::normal, 1)[2]);
}

TEST(DamageColumnRelations, NahidaMasteryBonusesStartAbove200AndCap) {
  struct Case {
    double em, bonus, cr;
  };
  for (const Case c : {Case{200, 0, 0}, Case{201, 0.1, 0.03}, Case{1000, 80, 24}, Case{1500, 80, 24}}) {
    SCOPED_TRACE(c.em);
    CalcState s = built("nahida");
    s.allEM = c.em;
    const auto got = rowValues(s, "nahida", DamagePanel::skill, 3);
    const HitList hits = {BaseSectionItem(s.nahidaetrikarmaatkratio, StatWord::allatk),
                          BaseSectionItem(s.nahidaetrikarmaemratio, StatWord::allEM)};
    const auto want = values(damageRowB(s, kLabelBlack, "", hits, {0.0, c.bonus}, Element::dendro,
                                        AttackType::skill, 1.0, 10, {.alonebonusCR = c.cr}));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-9 * want[i]);
  }
}

// ---- Mends ----

TEST(DamageColumnMends, NoelleBreastplateScalesWithDef) {
  CalcState s = built("noelle");
  const auto before = rowValues(s, "noelle", DamagePanel::skill, 1);
  s.alldef *= 2;
  const auto after = rowValues(s, "noelle", DamagePanel::skill, 1);
  EXPECT_NEAR(after[0], 2 * before[0], 1e-6 * after[0]);
  s.allatk *= 3;
  EXPECT_EQ(rowValues(s, "noelle", DamagePanel::skill, 1), after);
  EXPECT_EQ(rowText(s, "noelle", DamagePanel::skill, 1),
            "Breastplate DMG:(" + formatShortest(s.noelleebreastplateratio) + "%)");
}

TEST(DamageColumnMends, LabelsSayWhatTheRowComputes) {
  const CalcState dehya = built("dehya");
  EXPECT_EQ(rowText(dehya, "dehya", DamagePanel::normal, 4),
            "3-Hit Damage:(" + formatShortest(dehya.normalatk3hitratio) + "%)");
  const CalcState noelle = built("noelle");
  EXPECT_EQ(rowText(noelle, "noelle", DamagePanel::normal, 4),
            "3-Hit Damage:(" + formatShortest(noelle.normalatk3hitratio) + "%)");
  const CalcState cynoOff = built("cyno", [](CalcState& s) { s.cynoqwolfsswiftnessOn = false; });
  const CalcState cynoOn = built("cyno", [](CalcState& s) { s.cynoqwolfsswiftnessOn = true; });
  EXPECT_THAT(rowText(cynoOff, "cyno", DamagePanel::normal, 7),
              ::testing::StartsWith("PhysicalCharged Attack Damage:("));
  EXPECT_THAT(rowText(cynoOn, "cyno", DamagePanel::normal, 8),
              ::testing::StartsWith("ElectroPlunge Damage:("));
  EXPECT_THAT(rowText(cynoOff, "cyno", DamagePanel::normal, 4), ::testing::EndsWith("% ×2)"));
  EXPECT_THAT(rowText(cynoOn, "cyno", DamagePanel::normal, 5), ::testing::EndsWith("% ×2)"));
  const CalcState al = built("alhaitham");
  EXPECT_THAT(rowText(al, "alhaitham", DamagePanel::burst, 1), ::testing::EndsWith("%EM)"));
  // Eula's Glacial Illumination: one hit of the whole ratio.
  const CalcState eula = built("eula");
  const auto glacial = rowValues(eula, "eula", DamagePanel::burst, 1);
  const auto whole = values(damageRowB(
      eula, kLabelBlack, "", {BaseSectionItem(eula.eulaqglacialilluminationratio, StatWord::allatk)}, {},
      Element::cryo, AttackType::burst, 1.0, 10));
  EXPECT_EQ(glacial, whole);
}

TEST(DamageColumnLabels, RaidenResolveAndStacks) {
  CalcState s = built("raiden", [](CalcState& st) { st.raidenqresolvestack = 0; });
  EXPECT_THAT(rowText(s, "raiden", DamagePanel::burst, 1), ::testing::EndsWith(") + Resolve Bonus:(0.00%)"));
  s.raidenqresolvestack = 60;
  EXPECT_THAT(rowText(s, "raiden", DamagePanel::burst, 7),
              ::testing::EndsWith(":(" + formatFixed(60 * s.raidenqresolvebonus, 2) + "% ×2)"));
}

TEST(DamageColumnLabels, HealAmountsPrintTwoDecimals) {
  CalcState s = built("jean", [](CalcState& st) { st.jeanwindcompanionOn = true; });
  s.allatk = 2000;
  s.allHBpercent = s.allincomingHBpercent = 0;
  EXPECT_EQ(rowText(s, "jean", DamagePanel::normal, 11), "Wind Companion Healing:300.00(15%ATK)");
  CalcState b = built("baizhu", [](CalcState& st) { st.baizhuc2On = true; });
  const auto heal = std::get<StatValueBar>(
      computeRow(b, characterHits("baizhu")->skill, characterHits("baizhu")->skill[1], 10, english));
  const auto splice = std::get<StatValueBar>(
      computeRow(b, characterHits("baizhu")->skill, characterHits("baizhu")->skill[3], 10, english));
  EXPECT_NEAR(splice.barWidth * 5, heal.barWidth, 1e-9);
  EXPECT_THAT(splice.label, ::testing::EndsWith(")×20％"));
}

// ---- Weapon extra hits ----

TEST(DamageColumnWeapons, LabelsFollowTheRefinement) {
  struct Case {
    std::string_view weapon;
    int ref;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"snowtomb", 1, {"Everfrost Icicle:(80%)", "Everfrost Icicle(Affected by Cryo):(200%)"}},
      {"snowtomb", 5, {"Everfrost Icicle:(140%)", "Everfrost Icicle(Affected by Cryo):(360%)"}},
      {"skywardharp", 5, {"Echoing Ballad Physical AoE:(125%)"}},
      {"skywardatlas", 1, {"Skyward AtlasPhysical DMG:(160%)"}},
      {"theviridescenthunt", 5, {"The Viridescent HuntDMG:(80%)"}},
      {"dragonspine", 1, {"Dragon Spine:(80%)", "Dragon SpineCryo:(200%)"}},
      {"crescentpike", 5, {"Crescent Pike:(40%)"}},
      {"amos", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.weapon) + " R" + std::to_string(c.ref));
    CalcState s;
    s.character = "ganyu";
    buildcalc(s);
    weaponstatcontrol(s, c.weapon);
    s.weaponref = c.ref;
    std::vector<std::string> got;
    for (const ColumnGroup& g : weaponExtraHitGroups(s, 10, english)) {
      for (const ColumnRow& r : g.rows) got.push_back(std::get<DamageRowValues>(r.content).label);
    }
    EXPECT_EQ(got, c.labels);
  }
}

// ---- Reactions ----

TEST(DamageColumnReactions, PlainRowsAndTheThreeValueForm) {
  CalcState s = built("ganyu");
  s.electrochargedmultiplier = 100;
  s.shatteredmultiplier = 100;
  s.bloomdmg = 1000;
  auto labels = [](const std::vector<ReactionRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.three ? r.three->label : r.label);
    return out;
  };
  const auto plain = reactionRows(s, 5, english);
  ASSERT_EQ(plain.size(), 9u);
  EXPECT_EQ(labels(plain)[5], "Electro-Charged:(240.0% × 2)");
  EXPECT_THAT(plain[5].lines[0].text, ::testing::EndsWith(" × 2"));
  EXPECT_EQ(labels(plain)[6], "Shattered:(100.0%)");
  // Swirl on four elements, each caption over its own damage and a bar of damage / 50.
  s.swirlcryodmg = 111.1, s.swirlpyrodmg = 222.2, s.swirlhydrodmg = 333.3, s.swirlelectrodmg = 444.4;
  struct SwirlLine {
    const char* caption;
    const char* text;
    double bar;
  };
  const SwirlLine kSwirl[] = {{"DMG on Cryo:", "111.1", 2.222},
                              {"DMG on Pyro:", "222.2", 4.444},
                              {"DMG on Hydro:", "333.3", 6.666},
                              {"DMG on Electro:", "444.4", 8.888}};
  const auto swirl = reactionRows(s, 5, english)[7];
  EXPECT_EQ(swirl.label.rfind("Swirl:(", 0), 0u);
  ASSERT_EQ(swirl.lines.size(), std::size(kSwirl));
  for (std::size_t i = 0; i < std::size(kSwirl); ++i) {
    SCOPED_TRACE(kSwirl[i].caption);
    EXPECT_EQ(swirl.lines[i].caption, kSwirl[i].caption);
    EXPECT_EQ(swirl.lines[i].text, kSwirl[i].text);
    EXPECT_NEAR(swirl.lines[i].barWidth, kSwirl[i].bar, 1e-9);
  }
  // A plain bar is damage / 50 whatever the damage scale.
  EXPECT_DOUBLE_EQ(plain[2].lines[0].barWidth, 20.0);

  s.nahidaconstellation2On2 = true;
  const auto c2 = reactionRows(s, 5, english);
  int three = 0;
  for (const auto& r : c2) {
    if (!r.three) continue;
    ++three;
    EXPECT_EQ(r.three->columns[1].value, 1.2 * r.three->columns[0].value);
    EXPECT_EQ(r.three->columns[2].value, 2 * r.three->columns[0].value);
  }
  EXPECT_EQ(three, 4);
  EXPECT_DOUBLE_EQ(c2[2].three->columns[0].barWidth, 10.0);  // follows the damage scale

  s.character = "nilou";
  s.oceanhued4On = true;
  const auto nilou = reactionRows(s, 10, english);
  EXPECT_EQ(nilou.size(), 11u);
  EXPECT_EQ(labels(nilou)[0], "Sea-Dyed Foam:(30000HP)");
  EXPECT_EQ(nilou[4].three->label.rfind("Bountiful Cores Bloom:(", 0), 0u);
}

// ---- The custom character ----

TEST(DamageColumnDiy, TilesLabelsAndTwins) {
  CalcState s = built("diy");
  s.meltmultiplier = s.vaporizemultiplier = 100;
  const DamageColumnModel m = buildDamageColumn(s, 10, english);
  ASSERT_EQ(m.panels.size(), 3u);
  std::vector<std::string> titles;
  for (const auto& p : m.panels) {
    for (const auto& g : p.groups) titles.push_back(std::get<DamageRowValues>(g.rows[0].content).label);
  }
  EXPECT_THAT(titles,
              ElementsAre("PhysicalNormal Attack Damage:(100.0%)", "PhysicalCharged Attack Damage:(200.0%)",
                          "PhysicalPlunge Damage:(200.0%)", "PhysicalElemental Skill Damage:(300.0%)",
                          "PhysicalElemental Burst Damage:(500.0%)"));
  const auto& tile = m.panels[0].groups[0].rows;
  EXPECT_EQ(std::get<DamageRowValues>(tile[2].content).label, "CryoMelt:(150.0%)");
  EXPECT_EQ(std::get<DamageRowValues>(tile[4].content).label, "PyroVaporize:(150.0%)");
  EXPECT_EQ(std::get<DamageRowValues>(tile[5].content).label, "PyroMelt:(200.0%)");
  EXPECT_EQ(std::get<DamageRowValues>(tile[10].content).label, "HydroVaporize:(200.0%)");
  // A multiplier that was no number is stored as 0.
  s.manualnormalatk = 0;
  const DamageColumnModel zero = buildDamageColumn(s, 10, english);
  const auto& first = std::get<DamageRowValues>(zero.panels[0].groups[0].rows[0].content);
  EXPECT_EQ(first.label, "PhysicalNormal Attack Damage:(0.0%)");
  EXPECT_EQ(first.columns[0].text, "0.0");
}

TEST(DamageColumnModel, TileTitlesAndStarts) {
  // Itto's tile is headed by his two charged slashes; keqing's burst tile starts open, all others
  // closed.
  const auto itto = buildGroups(built("itto"), characterHits("itto")->normal, 10, english);
  ASSERT_EQ(itto.size(), 1u);
  EXPECT_EQ(itto[0].titleRows, 2);
  for (const CharacterHits* h : allCharacterHits()) {
    const CalcState s = built(h->character, guardsOn);
    for (DamagePanel p : {DamagePanel::normal, DamagePanel::skill, DamagePanel::burst}) {
      for (const ColumnGroup& g : buildGroups(s, h->rows(p), 10, english)) {
        const bool keqingBurst = h->character == "keqing" && p == DamagePanel::burst;
        EXPECT_EQ(g.startsOpen, keqingBurst) << h->character;
        if (g.tile == 0) {
          EXPECT_EQ(g.rows.size(), 1u) << h->character;
        }
      }
    }
  }
}

TEST(DamageColumnModel, TheDamageScaleHalvesDamageBars) {
  const CalcState s = built("ganyu");
  const auto at10 = buildDamageColumn(s, 10, english);
  const auto at5 = buildDamageColumn(s, 5, english);
  const auto& a = std::get<DamageRowValues>(at10.panels[0].groups[0].rows[0].content);
  const auto& b = std::get<DamageRowValues>(at5.panels[0].groups[0].rows[0].content);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(b.columns[i].barWidth, a.columns[i].barWidth / 2);
    EXPECT_EQ(b.columns[i].text, a.columns[i].text);
  }
  // Plain reaction bars keep damage / 50.
  EXPECT_EQ(at5.reactions[0].lines[0].barWidth, at10.reactions[0].lines[0].barWidth);
}

TEST(DamageColumnModel, OddValuesPrintWithoutABar) {
  CalcState s = built("ganyu");
  s.allatk = std::nan("");
  const auto nan =
      std::get<DamageRowValues>(buildDamageColumn(s, 10, english).panels[0].groups[0].rows[0].content);
  s.allatk = -1000;
  const auto negative =
      std::get<DamageRowValues>(buildDamageColumn(s, 10, english).panels[0].groups[0].rows[0].content);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(nan.columns[i].text, "-");
    EXPECT_EQ(nan.columns[i].barWidth, 0.0);
    EXPECT_EQ(negative.columns[i].text.front(), '-');
    EXPECT_EQ(negative.columns[i].barWidth, 0.0);
  }
}

TEST(DamageColumnModel, UnknownCharacterLeavesTitlesAlone) {
  CalcState s = built("ganyu");
  s.character = "nobody";
  const DamageColumnModel m = buildDamageColumn(s, 10, english);
  ASSERT_EQ(m.panels.size(), 3u);
  for (const auto& p : m.panels) EXPECT_TRUE(p.groups.empty());
  EXPECT_EQ(buildDamageColumn(built("xiao"), 10, english).panels.size(), 2u);
}
