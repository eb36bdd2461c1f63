/*
 * Turns the hit tables into the plain values of the damage column. buildDamageColumn picks the
 * character's CharacterHits, and for each panel buildGroups walks the rows in table order. It
 * skips rows whose guard fails, gathers consecutive rows with the same non-zero tile into one
 * group and computes each row with computeRow. computeRow dispatches on the row's kind: B and L
 * rows go through the damage formula, a twin reuses its base row with a reaction factor, and P, S
 * and X rows show values the state already holds. damageColumnKeys collects every key for the
 * translation check.
 */
#include "damage/damage_column.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "damage/format.h"
#include "engine/tables_colors.h"

namespace vc {

namespace {

// Each term's ratio is evaluated against the current state, giving one BaseSectionItem per term.
HitList hitList(const CalcState& s, const Terms& terms) {
  HitList hits;
  hits.reserve(terms.count);
  for (const Term& t : terms) hits.emplace_back(BaseSectionItem(t.ratio(s), t.stat));
  return hits;
}

BonusList bonusList(const CalcState& s, const Extras& extra) {
  BonusList bonuses;
  bonuses.reserve(extra.count);
  for (const Num& e : extra) bonuses.emplace_back(e(s));
  return bonuses;
}

DamageOptions damageOptions(const CalcState& s, const HitOptions& o) {
  return {.alonebonusCD = o.alonebonusCD(s), .alonebonusCR = o.alonebonusCR(s), .ignoreDef = o.ignoreDef(s)};
}

// A row's entriesFn replaces its fixed entries entirely. Otherwise each EntryDef is evaluated once
// and copied times times: times 4 adds four equal entries, and times 0 or less adds none.
LoopList loopEntries(const CalcState& s, const HitRow& row) {
  LoopList entries;
  if (row.entriesFn) {
    row.entriesFn(s, entries);
    return entries;
  }
  for (const EntryDef& e : row.entries) {
    const LoopEntry entry{hitList(s, e.terms), bonusList(s, e.extra), e.ignorereaction, e.multiplier(s)};
    for (int i = 0; i < e.times; ++i) entries.push_back(entry);
  }
  return entries;
}

std::uint32_t labelColorOf(const HitRow& row) {
  // A colour of 0 means unset and falls back to black.
  return row.color != 0 ? row.color : kLabelBlack;
}

// A hit row (B or L) with its multiplier; a twin passes the reaction factor.
DamageRowValues hitRow(const CalcState& s, const HitRow& row, std::string label, std::uint32_t labelColor,
                       std::optional<double> factor, int dmgScale) {
  const Element e = row.element(s);
  if (row.kind == HitKind::L) {
    LoopList entries = loopEntries(s, row);
    if (factor) {
      // A twin's reaction factor replaces every loop entry's own multiplier; for a B row it
      // replaces the row multiplier through value_or below.
      for (LoopEntry& entry : entries) entry.multiplier = *factor;
    }
    return loopDamageRowB(s, labelColor, std::move(label), entries, e, row.attack, dmgScale);
  }
  return damageRowB(s, labelColor, std::move(label), hitList(s, row.terms), bonusList(s, row.extra), e,
                    row.attack, factor.value_or(row.multiplier(s)), dmgScale, damageOptions(s, row.options));
}

// Only a row that is not itself a twin can be a base, so twins never chain. On nullptr, computeRow
// returns an empty TextBarRow.
const HitRow* findRow(std::span<const HitRow> table, int number) {
  for (const HitRow& r : table) {
    if (r.number == number && r.twinOf == 0) return &r;
  }
  return nullptr;
}

double firstRatio(const CalcState& s, const HitRow& row) {
  // Num::isSet is false for a constant 0, so a label ratio of 0 falls back to the first term's
  // ratio, and a row with no terms shows 0.
  if (row.label.ratio.isSet()) return row.label.ratio(s);
  if (row.terms.count > 0) return row.terms.items[0].ratio(s);
  return 0.0;
}

}  // namespace

RowContent computeRow(const CalcState& s, std::span<const HitRow> table, const HitRow& row, int dmgScale,
                      Translate tr) {
  if (row.twinOf != 0) {
    const HitRow* base = findRow(table, row.twinOf);
    if (!base) return TextBarRow{};
    const Element e = base->element(s);
    // The element comes from the base row. A reaction with no factor gives 0.0, and the twin gets
    // its own red label from twinLabel.
    const double factor = reactionFactor(s, row.reaction, e).value_or(0.0);
    return hitRow(s, *base, twinLabel(s, row, e, tr), kLabelRed, factor, dmgScale);
  }
  switch (row.kind) {
    case HitKind::B:
    case HitKind::L:
      return hitRow(s, row, rowLabel(s, row, tr), labelColorOf(row), std::nullopt, dmgScale);
    case HitKind::P: {
      // The three values are non-crit, expectation and crit, drawn in grey shades 500, 700 and
      // 900.
      const MaterialSwatch& grey = kGrey;
      return damageRowFromValues(rowLabel(s, row, tr), {grey.shade(500), grey.shade(700), grey.shade(900)},
                                 {row.values[0](s), row.values[1](s), row.values[2](s)}, dmgScale);
    }
    case HitKind::S:
      return statValueBar(rowLabel(s, row, tr), row.color, row.values[0](s), dmgScale);
    case HitKind::X: {
      const double v = row.values[0](s);
      // With an xScale, the bar is value / xScale pixels, so 30000 with xScale 100 gives 300. A
      // NaN, infinite or non-positive width becomes 0.
      const double w = row.xScale > 0 ? v / row.xScale : damageBarWidth(v, dmgScale);
      return TextBarRow{rowLabel(s, row, tr), row.color, std::isfinite(w) && w > 0 ? w : 0.0};
    }
  }
  // Reached only for a kind value outside the enum.
  return TextBarRow{};
}

std::string ratioText2(double ratio) {
  return formatRounded(ratio, 2);
}

std::string rowLabel(const CalcState& s, const HitRow& row, Translate tr) {
  const HitLabel& l = row.label;
  std::string out;
  out.reserve(64);
  if (!l.key.empty()) out.append(tr(l.key));
  if (!l.key2.empty()) out.append(tr(l.key2));
  // formatShortest always writes a decimal, so a ratio of 24 gives ":(24.0%)" and 5.8 gives
  // ":(5.8%)".
  auto ratio = [&](std::string_view end) {
    out.append(":(").append(formatShortest(firstRatio(s, row))).append(end);
  };
  switch (l.form) {
    case Suffix::R:
      ratio("%)");
      break;
    case Suffix::R2:
      // R2 differs from R only in the number's text, which is rounded to two decimals by
      // ratioText2.
      out.append(":(").append(ratioText2(firstRatio(s, row))).append("%)");
      break;
    case Suffix::Rx2:
      ratio("% ×2)");
      break;
    case Suffix::Rx3:
      ratio("% ×3)");
      break;
    case Suffix::Rx4:
      ratio("% ×4)");
      break;
    case Suffix::RHP:
      ratio("%HP)");
      break;
    case Suffix::Literal:
      out.append(l.literal);
      break;
    case Suffix::PerLoop:
      out.append("/").append(tr("per loop")).append(":");
      break;
    case Suffix::Computed:
      // A Computed row with no function ends after its keys.
      if (l.computed) out.append(l.computed(s, tr));
      break;
  }
  return out;
}

std::string twinLabel(const CalcState& s, const HitRow& twin, Element element, Translate tr) {
  const bool melt = twin.reaction == Reaction::melt;
  // The shown percent is k times the state's melt or vaporize multiplier at one decimal: k 2 and
  // multiplier 1.2 give ":(2.4%)". A reaction without times gives "0.0".
  const double k = reactionTimes(twin.reaction, element).value_or(0.0);
  const double m = melt ? s.meltmultiplier : s.vaporizemultiplier;
  std::string out;
  if (!twin.label.key.empty()) out.append(tr(twin.label.key));
  out.append(tr(melt ? "Melt" : "Vaporize")).append(":(").append(formatOneDecimal(k * m)).append("%)");
  return out;
}
// A tile-0 row always forms its own group. Other rows join only the group directly before them, so
// the same tile number appearing again after a break starts a new group. The group's startsOpen
// and gapAfter come from its first shown row. titleRows starts at 1 for that heading row, and each
// later joining row marked titleRow adds one.
std::vector<ColumnGroup> buildGroups(const CalcState& s, std::span<const HitRow> table, int dmgScale,
                                     Translate tr) {
  std::vector<ColumnGroup> groups;
  groups.reserve(table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const HitRow& row = table[i];
    // Hidden rows are skipped before the join test, so when a tile's first row is hidden, the next
    // shown row heads the tile.
    if (row.shown && !row.shown(s)) continue;
    const bool joins = row.tile != 0 && !groups.empty() && groups.back().tile == row.tile;
    if (!joins) {
      groups.push_back({row.tile, 1, row.startsOpen, {}, row.gapAfter});
      groups.back().rows.reserve(row.tile == 0 ? 1 : table.size() - i);
    } else if (row.titleRow) {
      ++groups.back().titleRows;
    }
    groups.back().rows.push_back({row.number, computeRow(s, table, row, dmgScale, tr)});
  }
  return groups;
}

std::vector<ColumnGroup> weaponExtraHitGroups(const CalcState& s, int dmgScale, Translate tr) {
  std::vector<ColumnGroup> groups = buildGroups(s, weaponExtraHitRows(), dmgScale, tr);
  // Their identities follow the character's rows in the same panel.
  for (ColumnGroup& g : groups) {
    // The offset keeps weapon rows apart from the character's row numbers: weapon row 1 becomes
    // 101.
    for (ColumnRow& r : g.rows) r.number += kWeaponRowIds;
  }
  return groups;
}

std::vector<std::string_view> damageColumnKeys() {
  // Keys the tables' label functions and the reactions panel use besides the rows' own keys.
  static constexpr std::string_view kOther[] = {
      "Normal ATK DMG Panel",
      "Elemental Skill Panel",
      "Elemental Burst Panel",
      "Elemental Reactions Panel",
      "Melt",
      "Vaporize",
      "per loop",
      "Resolve Bonus",
      "Base Damage",
      "Electro",
      "Physical",
      "1-Hit Damage",
      "2-Hit Damage",
      "3-Hit Damage",
      "Charged Attack Damage",
      "Charged Aim Shoot Damage",
      "Plunge Damage",
      "Non-Crit",
      "Expectation",
      "Crit",
  };
  std::vector<std::string_view> keys(std::begin(kOther), std::end(kOther));
  auto add = [&](std::span<const HitRow> table) {
    for (const HitRow& r : table) {
      for (std::string_view k : {r.label.key, r.label.key2}) {
        if (!k.empty()) keys.push_back(k);
      }
    }
  };
  for (const CharacterHits* h : allCharacterHits()) {
    add(h->normal);
    add(h->skill);
    add(h->burst);
  }
  add(weaponExtraHitRows());
  for (std::string_view k : reactionKeys()) keys.push_back(k);
  // Sorting then erasing adjacent duplicates leaves each key once, since rows share keys.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

bool hasBurstPanel(std::string_view character) {
  // These four characters get no burst panel; every other name, unknown ones included, does.
  for (std::string_view k : {"itto", "xiao", "cyno", "nahida"}) {
    if (character == k) return false;
  }
  return true;
}

DamageColumnModel buildDamageColumn(const CalcState& s, int dmgScale, Translate tr) {
  DamageColumnModel m;
  // For an unknown character hits is null, and the panels are still built, each with no groups.
  const CharacterHits* hits = characterHits(s.character);
  auto panel = [&](DamagePanel p, std::string_view title) {
    DamagePanelModel pm{p, title, {}};
    if (hits) pm.groups = buildGroups(s, hits->rows(p), dmgScale, tr);
    return pm;
  };
  m.panels.push_back(panel(DamagePanel::normal, "Normal ATK DMG Panel"));
  // Weapon extra-hit groups come after the character's own normal-attack groups in the same panel.
  for (ColumnGroup& g : weaponExtraHitGroups(s, dmgScale, tr)) m.panels.back().groups.push_back(std::move(g));
  m.panels.push_back(panel(DamagePanel::skill, "Elemental Skill Panel"));
  // The skill panel's frame: ganyu's Qilin HP line (the first row of her table), then a 10-pixel
  // gap for every character, then the character's skill block.
  std::vector<ColumnGroup>& skill = m.panels.back().groups;
  std::size_t block = 0;
  // Only when ganyu's first skill group stands alone (tile 0) does the 10-pixel gap move to the
  // second group. For everyone else it goes before the first group, and an empty skill panel gets
  // no gap.
  if (s.character == "ganyu" && !skill.empty() && skill.front().tile == 0) {
    skill.front().gapAfter = 0.0f;
    block = 1;
  }
  if (block < skill.size()) skill[block].gapBefore = 10.0f;
  if (hasBurstPanel(s.character)) m.panels.push_back(panel(DamagePanel::burst, "Elemental Burst Panel"));
  m.reactions = reactionRows(s, dmgScale, tr);
  return m;
}

}  // namespace vc
