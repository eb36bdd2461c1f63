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

using namespace vc;
using ::testing::ElementsAre;

namespace {

std::string english(std::string_view key) {
  return std::string(key);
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

const DamageRowValues& damageRow(const CalcState& s, std::string_view character, DamagePanel p, int number) {
  static std::vector<DamageRowValues> keep;
  const CharacterHits* h = characterHits(character);
  for (const HitRow& r : h->rows(p)) {
    if (r.number == number) {
      keep.push_back(std::get<DamageRowValues>(computeRow(s, h->rows(p), r, 10, english)));
      return keep.back();
    }
  }
  ADD_FAILURE() << "no row " << number;
  keep.emplace_back();
  return keep.back();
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

TEST(DamageColumnLabels, RatiosPrintAsNumbers) {
  EXPECT_EQ(ratioText(230.4), "230.4");
  EXPECT_EQ(ratioText(100.0), "100.0");
  EXPECT_EQ(ratioText(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(ratioText2(123.404), "123.4");
  EXPECT_EQ(ratioText2(120.0), "120.0");
  EXPECT_EQ(fixedText(300.0, 2), "300.00");
  EXPECT_EQ(fixedText(-0.001, 2), "0.00");
  EXPECT_EQ(ratioText(std::nan("")), "-");
}

TEST(DamageColumnLabels, GanyuRows) {
  CalcState s = built("ganyu");
  s.meltmultiplier = 100;
  const DamageColumnModel m = buildDamageColumn(s, 10, english);
  ASSERT_EQ(m.panels.size(), 3u);
  const auto normal = shownRows(m.panels[0]);
  const auto& first = std::get<DamageRowValues>(normal[0]->content);
  EXPECT_EQ(first.label, "Charged Aim Shoot Damage:(" + ratioText(s.ganyuchargedaimshootratio) + "%)");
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
