/*
 * Builds the damage lines on the card for the character in the calc state. A fixed table pairs
 * each character with row builders, and each builder turns the state into a CardLine with a label,
 * bars and three values. Most builders go through single or loop: these hand hit parts, bonus
 * percents, element, attack type and a factor to the damage-row functions, then reshape the result
 * with fromRow. The chain helpers build the per-hit entries for multi-hit loops, while the heal
 * and bloom lines are assembled by hand. cardDamageLines walks the table in order into groups, and
 * cardDamageLineKeys lists the label keys for translation.
 */
#include "card/card_damage_lines.h"

#include <algorithm>
#include <string>

#include "damage/format.h"
#include "engine/calcstate.h"
#include "engine/hit.h"
#include "engine/tables_game.h"
#include "platform/localization.h"

namespace vc {

namespace {

// ---- Label pieces ----

std::string T(std::string_view key) {
  // Copies the key into a std::string for tr, so every label piece below is already in the card's
  // language when it is joined.
  return tr(std::string(key));
}
// A value's plain text.
std::string plain(double v) {
  // Used for ratios in labels, where the value is shown as stored rather than rounded to a fixed
  // count of places.
  return formatShortest(v);
}
// Rounded to one decimal, one digit after the point.
std::string place1(double v) {
  return formatOneDecimal(v);
}
// Rounded to two decimals, then its plain text (358.46, 358.4, 200.0).
std::string places2(double v) {
  // The fixed text is parsed back to a double before formatShortest, so the rounding to two places
  // happens first and trailing zeros that fixed2 would keep can drop off (358.40 shows as 358.4).
  return formatShortest(std::stod(formatFixed(v, 2)));
}
// Keeps both decimals whatever they are, as for the Raiden resolve bonus and the Baizhu heal
// amount.
std::string fixed2(double v) {
  return formatFixed(v, 2);
}

// ---- Hit parts ----

HitPart atk(double r) {
  // Each of these four builds a hit part of r percent of one total stat (ATK, HP, DEF or EM);
  // hp(3.6) adds 3.6 % of total HP to the hit.
  return BaseSectionItem(r, StatWord::allatk);
}
HitPart hp(double r) {
  return BaseSectionItem(r, StatWord::allHP);
}
HitPart def(double r) {
  return BaseSectionItem(r, StatWord::alldef);
}
HitPart em(double r) {
  return BaseSectionItem(r, StatWord::allEM);
}
// An off switch gives an empty part in the hit list instead of dropping the slot, so a list keeps
// the same shape whatever the switches are.
HitPart when(bool on, HitPart part) {
  return on ? part : std::nullopt;
}

// The amplifying factors of the Part's table.
double m15(const CalcState& s) {
  // The multiplier is a percent, so a meltmultiplier of 120 gives 1.5 × 120 / 100 = 1.8; the
  // labels show the same figure as 1.5 × 120 = 180.0 %.
  return 1.5 * s.meltmultiplier / 100;
}
double v15(const CalcState& s) {
  return 1.5 * s.vaporizemultiplier / 100;
}
double v2(const CalcState& s) {
  return 2 * s.vaporizemultiplier / 100;
}

// Reshapes a computed damage row into a card line; the columns keep their order (0 non-crit, 1
// expectation, 2 crit) while the bars are pushed from column 2 down to 0, so bar 0 belongs to
// column 2.
CardLine fromRow(const DamageRowValues& row) {
  CardLine line;
  line.label = row.label;
  // Back to front: crit, expectation, non-crit.
  for (int i = 2; i >= 0; --i) line.bars.push_back({row.columns[i].barWidth, 10, row.columns[i].color});
  line.values = row.columns;
  // raw holds the three plain numbers in column order next to the formatted columns in values.
  line.raw = {row.columns[0].value, row.columns[1].value, row.columns[2].value};
  return line;
}

// factor is the amplifying factor (1 when there is no reaction); o carries per-line extras such as
// ignoreDef and the one-line crit bonuses.
CardLine single(const CalcState& s, std::string label, HitList hits, BonusList bonuses, Element e,
                AttackType a, double factor = 1.0, DamageOptions o = {}) {
  return fromRow(damageRowC(s, std::move(label), hits, bonuses, e, a, factor, o));
}

CardLine loop(const CalcState& s, std::string label, const LoopList& entries, Element e, AttackType a) {
  return fromRow(loopDamageRowC(s, std::move(label), entries, e, a));
}

// Fields in LoopEntry order: the hit parts, the bonus percents, the ignorereaction switch and the
// per-hit factor.
LoopEntry entry(HitList hits, BonusList bonuses = {}, bool ignorereaction = false, double factor = 1.0) {
  return {std::move(hits), std::move(bonuses), ignorereaction, factor};
}

// ---- Chains ----

LoopList chainG(const CalcState& s, double factor) {
  // Two entries, the frostflake arrow and its bloom; only the bloom gets the extra bonus percent,
  // and both take the same factor, 1.0 for the plain line or m15 for the melt line.
  return {entry({atk(s.ganyufrostflakeratio)}, {}, false, factor),
          entry({atk(s.ganyufrostflakebloomratio)}, {s.amosfrostflakebloomDMGpercent}, false, factor)};
}

LoopList chainY(const CalcState& s, bool vaporize) {
  // The fire dance bonus is a percent that scales each hit's ratio; with a bonus of 150 a 1-hit
  // ratio of 60 becomes a 90 % ATK part.
  const double b = s.yoimiyaefiredancebonus / 100;
  // The seven hits of one loop in order: the 1-hit and the 4-hit are listed twice, so the array
  // holds hits 1, 1, 2, 3, 4, 4, 5.
  const double ratios[] = {s.normalatk1hitratio, s.normalatk1hitratio, s.normalatk2hitratio,
                           s.normalatk3hitratio, s.normalatk4hitratio, s.normalatk4hitratio,
                           s.normalatk5hitratio};
  LoopList out;
  for (int i = 0; i < 7; ++i) {
    // Only positions 0, 3 and 6 (the first, fourth and seventh hits) take the vaporize factor; the
    // rest keep 1.0. This is the pattern the "147Type" label names.
    const bool amplified = vaporize && (i == 0 || i == 3 || i == 6);
    out.push_back(entry({atk(ratios[i] * b)}, {}, false, amplified ? v15(s) : 1.0));
  }
  return out;
}

LoopList chainC(const CalcState& s) {
  // With the burst off the loop is five plain hits (the 3-hit twice), and each one is set to
  // ignore the reaction.
  if (!s.cynoqwolfsswiftnessOn) {
    LoopList out;
    for (double r : {s.normalatk1hitratio, s.normalatk2hitratio, s.normalatk3hitratio, s.normalatk3hitratio,
                     s.normalatk4hitratio})
      out.push_back(entry({atk(r)}, {}, true));
    return out;
  }
  struct Hit {
    double ratio;
    bool ignorereaction;
  };
  // With the burst on there are six hits; only the 1-hit and the first 4-hit leave ignorereaction
  // false.
  const Hit hits[] = {{s.normalatk1hitratio, false}, {s.normalatk2hitratio, true},
                      {s.normalatk3hitratio, true},  {s.normalatk4hitratio, false},
                      {s.normalatk4hitratio, true},  {s.normalatk5hitratio, true}};
  LoopList out;
  for (const Hit& h : hits)
    out.push_back(entry({atk(h.ratio), when(s.cynoninebowsOn, em(150))}, {}, h.ignorereaction));
  return out;
}

LoopList chainK(const CalcState& s) {
  LoopList out;
  for (int i = 1; i <= 10; ++i) {
    // Ten slashes in all: slash 1 and slash 10 use their own ratios, and slashes 2 to 9 share the
    // consecutive ratio.
    const double r = i == 1    ? s.keqingqfirstattackratio
                     : i == 10 ? s.keqingqlastattackratio
                               : s.keqingqconsecutiveslashratio;
    // Slashes 1, 4, 7 and 10 take the reaction; the other six are marked to ignore it.
    const bool carries = i == 1 || i == 4 || i == 7 || i == 10;
    out.push_back(entry({atk(r)}, {}, !carries));
  }
  return out;
}

LoopList chainN(const CalcState& s) {
  LoopList out;
  // Four normal hits with no bonus, no ignored reaction and factor 1.
  for (double r : {s.normalatk1hitratio, s.normalatk2hitratio, s.normalatk3hitratio, s.normalatk4hitratio})
    out.push_back(entry({atk(r)}));
  return out;
}

// ---- Special lines ----

CardLine kokomiHeal(const CalcState& s) {
  CardLine line;
  // A label and one bar with no values or raw numbers: the regeneration figure is shown in the
  // label only, rounded to one place.
  line.label = T("Bake Kurage Regeneration") + ":(" + place1(s.kokomiekurageregen) + ")";
  line.bars = {{400, 10, kAccentGreen400}};
  return line;
}

CardLine baizhuHeal(const CalcState& s) {
  // (percent of total HP + flat part) scaled by the healing bonuses; ratio 1, HP 40000, flat 1000
  // and 20 % healing bonus give (400 + 1000) × 1.2 = 1680, shown as 1680.00.
  const double h = (s.baizhuqshieldhealing * s.allHP / 100 + s.baizhuqshieldhealingfix) *
                   (1 + s.allHBpercent / 100 + s.allincomingHBpercent / 100);
  CardLine line;
  line.label = T("Seamless Shield Healing") + ":" + fixed2(h) + "(" + plain(s.baizhuqshieldhealing) + "%HP+" +
               plain(s.baizhuqshieldhealingfix) + ")";
  // Unlike the other bars here, the second value is 20 rather than 10.
  line.bars = {{400, 20, kAccentGreen400}};
  line.gapAfter = false;
  return line;
}

CardLine nilouBloom(const CalcState& s) {
  CardLine line;
  // The label shows four times the bloom multiplier as a percent, with the damage rounded to one
  // place.
  line.label = T("Bountiful Cores Bloom") + ":(" + place1(4 * s.bountifulcoresmultiplier) + "%) " + T("DMG") +
               ":" + place1(s.bountifulcoresdmg);
  // Without the switch the line is a single bar and no value columns.
  if (!s.nahidaconstellation2On2) {
    line.bars = {{800, 10, kGreen500}};
    return line;
  }
  const auto shades = elementShades(Element::dendro);  // 500, 700, 900
  // Bars go from shade 900 down to shade 500 with widths 800, 480 and 400. Column i takes shade i
  // and the width of bar 2 − i, so each column's width matches the bar of the same shade: column 0
  // gets 400 and column 2 gets 800.
  line.bars = {{800, 10, shades[2]}, {480, 10, shades[1]}, {400, 10, shades[0]}};
  // The three values are the damage, 1.2 times it and 2 times it; each column picks its value
  // through its crit mode.
  const ThreeValues v{s.bountifulcoresdmg, 1.2 * s.bountifulcoresdmg, 2 * s.bountifulcoresdmg};
  std::array<ResultColumn, 3> cols;
  for (int i = 0; i < 3; ++i) {
    const CritMode m = kCritModes[i];
    cols[i] = {critModeLabel(m), v[m], formatOneDecimal(v[m]), shades[i], line.bars[2 - i].width};
  }
  line.values = cols;
  line.raw = v;
  line.valuesAfterGap = true;
  line.gapAfter = false;
  return line;
}

double nahidaFirstBonus(const CalcState& s) {
  // Zero stands for no bonus: the illusory heart is off, or the pyro count is neither 1 nor 2.
  if (!s.nahidaqillusoryheartOn) return 0;
  return s.nahidaqpyrocount == 1 ? s.nahidaq1pyrobonus : s.nahidaqpyrocount == 2 ? s.nahidaq2pyrobonus : 0;
}

// ---- The table: one row per line, in the order the box checks the characters ----

struct LineRow {
  // Character names are compared with the state's character, so a row whose name never matches is
  // never built.
  std::string_view character;
  // Copied into the group's flag when a group starts, so only the first row of a run decides it.
  bool centred;
  CardLine (*build)(const CalcState&);
};

using E = Element;
using A = AttackType;

// Row order matters: rows for one character must be next to each other to form a single group, and
// the order here is the order the lines show on the card.
const LineRow kLines[] = {
    {"ganyu", true,
     [](const CalcState& s) {
       return loop(s, T("Frostflake Arrow All") + ":", chainG(s, 1.0), E::cryo, A::charged);
     }},
    {"ganyu", true,
     [](const CalcState& s) {
       // The same arrow chain as the row above, with every entry scaled by the melt factor.
       return loop(s, T("Frostflake Arrow All") + T("Melt") + ":(" + place1(1.5 * s.meltmultiplier) + "%)",
                   chainG(s, m15(s)), E::cryo, A::charged);
     }},
    {"yoimiya", true,
     [](const CalcState& s) {
       return loop(s, T("Teika Fire Dance") + "/" + T("per loop") + ":", chainY(s, false), E::pyro,
                   A::normal);
     }},
    {"yoimiya", true,
     [](const CalcState& s) {
       return loop(s, T("Teika Fire Dance") + "/" + T("per loop") + T("Vaporize") + ":147Type",
                   chainY(s, true), E::pyro, A::normal);
     }},
    {"ayaka", true,
     [](const CalcState& s) {
       return single(s, T("Charged Attack Damage") + ":(" + plain(s.chargedatkratio) + "% ×3)",
                     {atk(s.chargedatkratio)}, {}, s.ayakacryoinfusionOn ? E::cryo : E::physical, A::charged);
     }},
    {"ayaka", true,
     [](const CalcState& s) {
       return single(s, T("Soumetsu(Cutting)") + ":(" + plain(s.ayakaqsoumetsucuttingratio) + "%)",
                     {atk(s.ayakaqsoumetsucuttingratio)}, {}, E::cryo, A::burst);
     }},
    {"raiden", true,
     [](const CalcState& s) {
       // The resolve bonus is added straight onto the burst ratio as one ATK part; with C2 on, the
       // hit also ignores 60 % of DEF.
       const double resolve = s.raidenqresolveinitbonus * s.raidenqresolvestack;
       return single(s,
                     T("Musounohitotachi") + ":(" + plain(s.raidenqhitotachiratio) + "%) + " +
                         T("Resolve Bonus") + ":(" + fixed2(resolve) + "%)",
                     {atk(s.raidenqhitotachiratio + resolve)}, {}, E::electro, A::burst, 1.0,
                     {.ignoreDef = s.raidenc2On ? 60.0 : 0.0});
     }},
    {"eula", true,
     [](const CalcState& s) {
       // Base ratio plus the per-stack ratio times the glacial stacks; base 500 with 100 per stack
       // at 10 stacks gives 1500 %.
       const double r = s.eulaqlightfallbaseratio + s.eulaqlightfallperstackratio * s.eulaqglacialstack;
       return single(s, T("Lightfall Sword") + ":(" + places2(r) + "%)", {atk(r)}, {s.eulac4On ? 25.0 : 0.0},
                     E::physical, A::burst);
     }},
    {"hutao", true,
     [](const CalcState& s) {
       return single(s,
                     T("Charged Attack Damage") + ":(" + plain(s.chargedatkratio) + "%) " + T("Vaporize") +
                         ":(" + place1(1.5 * s.vaporizemultiplier) + "%)",
                     {atk(s.chargedatkratio)}, {}, E::pyro, A::charged, v15(s));
     }},
    {"hutao", true,
     [](const CalcState& s) {
       // The low-HP switch picks the other ratio, and the label shows whichever one was used.
       const double r = s.hpbelow50On ? s.hutaoqspiritsootherlowhpratio : s.hutaoqspiritsootherratio;
       return single(s,
                     T("Spirit Soother DMG") + ":(" + plain(r) + "%)" + T("Vaporize") + ":(" +
                         place1(1.5 * s.vaporizemultiplier) + "%)",
                     {atk(r)}, {}, E::pyro, A::burst, v15(s));
     }},
    {"itto", true,
     [](const CalcState& s) {
       return single(s, T("Arataki Kesagiri Combo Slash") + ":(" + plain(s.ittokesagiricomboratio) + "%)",
                     {atk(s.ittokesagiricomboratio), when(s.ittobloodlineOn, def(35))}, {},
                     s.ittoqroyaldescentOn ? E::geo : E::physical, A::charged);
     }},
    {"xiao", true,
     [](const CalcState& s) {
       return single(s, T("High Plunge Damage") + ":(" + plain(s.highplungeratio) + "%)",
                     {atk(s.highplungeratio)}, {}, s.xiaoqbaneOn ? E::anemo : E::physical, A::plunge);
     }},
    {"xiao", true,
     [](const CalcState& s) {
       return single(s, T("Lemniscatic Wind Cycling DMG") + ":(" + places2(s.xiaoelemniscaticratio) + "%)",
                     {atk(s.xiaoelemniscaticratio)}, {}, E::anemo, A::skill);
     }},
    {"zhongli", true,
     [](const CalcState& s) {
       return single(s, T("Planet Befall DMG") + ":(" + plain(s.zhongliqplanetbefallratio) + "%)",
                     {atk(s.zhongliqplanetbefallratio), hp(s.zhongliqhpratio)}, {}, E::geo, A::burst);
     }},
    {"yae", true,
     [](const CalcState& s) {
       return single(s,
                     T("Yakan Evocation: Sesshou Sakura DMG") + ":(" + plain(s.yaeesesshousakuraratio) + "%)",
                     {atk(s.yaeesesshousakuraratio)}, {}, E::electro, A::skill, 1.0,
                     {.ignoreDef = s.yaec6On ? 60.0 : 0.0});
     }},
    {"yae", true,
     [](const CalcState& s) {
       return single(s, T("Tenko Thunderbolt DMG") + ":(" + plain(s.yaeqtenkothunderboltratio) + "%)",
                     {atk(s.yaeqtenkothunderboltratio)}, {}, E::electro, A::burst);
     }},
    {"ayato", true,
     [](const CalcState& s) {
       return single(s, T("Shunsuiken 1-Hit Damage") + ":(" + plain(s.ayatoeshunsuiken1hitratio) + "%)",
                     {atk(s.ayatoeshunsuiken1hitratio), hp(s.ayatoenamisenbonus * s.ayatoenamisenstack)},
                     {s.ayatoc1On ? 40.0 : 0.0}, E::hydro, A::normal);
     }},
    {"xingqiu", true,
     [](const CalcState& s) {
       return single(
           s, T("Guhua Sword:Raincutter rain sword Damage") + ":(" + plain(s.xingqiuqraincutterratio) + "%)",
           {atk(s.xingqiuqraincutterratio)}, {}, E::hydro, A::burst);
     }},
    {"xiangling", true,
     [](const CalcState& s) {
       return single(s,
                     T("Pyronado Damage") + ":(" + plain(s.xianglingqpyronadoratio) + "%) " + T("Vaporize") +
                         ":(" + place1(1.5 * s.vaporizemultiplier) + "%)",
                     {atk(s.xianglingqpyronadoratio)}, {}, E::pyro, A::burst, v15(s));
     }},
    {"yelan", true,
     [](const CalcState& s) {
       return single(s,
                     T("Lingering Lifeline Damage") + ":(" + plain(s.yelanelifelineratio) + "%)" +
                         T("Vaporize") + ":(" + place1(2 * s.vaporizemultiplier) + "%)",
                     {hp(s.yelanelifelineratio)}, {}, E::hydro, A::skill, v2(s));
     }},
    {"yelan", true,
     [](const CalcState& s) {
       return single(s, T("Exquisite Throw Damage") + ":(" + plain(s.yelanqexquisitethrowratio) + "% × 3)",
                     {hp(s.yelanqexquisitethrowratio)}, {}, E::hydro, A::burst);
     }},
    {"tartaglia", true,
     [](const CalcState& s) {
       return single(s,
                     T("Havoc:Obliteration Melee Damage") + ":(" + plain(s.tartagliaqhavocmeleeratio) +
                         "%) " + T("Vaporize") + ":(" + place1(2 * s.vaporizemultiplier) + "%)",
                     {atk(s.tartagliaqhavocmeleeratio)}, {}, E::hydro, A::burst, v2(s));
     }},
    {"kokomi", true,
     [](const CalcState& s) {
       return single(s, T("Charged Attack Damage") + ":(" + plain(s.chargedatkratio) + "%)",
                     {atk(s.chargedatkratio),
                      when(s.kokomiqnereidsOn, hp(s.kokomiqchargedatkbonus + 0.15 * s.allHBpercent))},
                     {}, E::hydro, A::charged);
     }},
    {"kokomi", true, kokomiHeal},
    {"tighnari", true,
     [](const CalcState& s) {
       return single(s, T("Clusterbloom Arrow DMG") + ":(" + plain(s.tighnariclusterbloomratio) + "%) ×4",
                     {atk(s.tighnariclusterbloomratio)}, {}, E::dendro, A::charged, 1.0,
                     {.alonebonusCR = s.tighnaric1On ? 15.0 : 0.0});
     }},
    {"cyno", true,
     [](const CalcState& s) {
       return loop(s, T("Normal Attack Damage") + "/" + T("per loop") + ":", chainC(s),
                   s.cynoqwolfsswiftnessOn ? E::electro : E::physical, A::normal);
     }},
    {"nilou", true, nilouBloom},
    {"nahida", true,
     [](const CalcState& s) {
       // Above 200 EM both extra terms apply; at exactly 200 or less, neither one does.
       const bool over = s.allEM > 200;
       // A zero first bonus is passed as an empty slot rather than a 0 % bonus.
       const std::optional<double> first =
           nahidaFirstBonus(s) != 0 ? std::optional<double>(nahidaFirstBonus(s)) : std::nullopt;
       const std::optional<double> second =
           over ? std::optional<double>(std::min((s.allEM - 200) * 0.1, 80.0)) : std::nullopt;
       return single(s, T("Tri-Karma Purification DMG"),
                     {atk(s.nahidaetrikarmaatkratio), em(s.nahidaetrikarmaemratio)}, {first, second},
                     E::dendro, A::skill, 1.0,
                     {.alonebonusCR = over ? std::min((s.allEM - 200) * 0.03, 24.0) : 0.0});
     }},
    {"keqing", true,
     [](const CalcState& s) {
       return single(s, T("Stellar Restoration Slashing DMG") + ":(" + plain(s.keqingeslashingratio) + "%)",
                     {atk(s.keqingeslashingratio)}, {}, E::electro, A::skill);
     }},
    {"keqing", true,
     [](const CalcState& s) {
       return loop(s, T("Starward Sword whole DMG") + ":", chainK(s), E::electro, A::burst);
     }},
    {"fischl", true,
     [](const CalcState& s) {
       return single(s, T("Oz’s ATK DMG") + ":(" + plain(s.fischleozratio) + "%)", {atk(s.fischleozratio)},
                     {}, E::electro, A::skill);
     }},
    {"wanderer", true,
     [](const CalcState& s) {
       return single(s,
                     T("Kuugo: Fushoudan 1-Hit DMG") + ":(" + plain(s.wandererefushoudanratio) + "%" +
                         T("1-Hit Damage") + ")",
                     {atk(s.normalatk1hitratio * s.wandererefushoudanratio / 100)}, {}, E::anemo, A::normal);
     }},
    {"alhaitham", true,
     [](const CalcState& s) {
       return single(s,
                     T("Universality: An Elaboration on Form Rush DMG") + ":(" +
                         plain(s.alhaithamerushatkratio) + "%ATK + " + plain(s.alhaithamerushemratio) +
                         "%EM)",
                     {atk(s.alhaithamerushatkratio), em(s.alhaithamerushemratio)}, {}, E::dendro, A::skill);
     }},
    {"alhaitham", true,
     [](const CalcState& s) {
       CardLine line =
           single(s,
                  T("Particular Field: Fetters of Phenomena Single Instance DMG") + ":(" +
                      plain(s.alhaithamqfieldatkratio) + "%ATK + " + plain(s.alhaithamqfieldemratio) + "%)",
                  {atk(s.alhaithamqfieldatkratio), em(s.alhaithamqfieldemratio)},
                  {std::min(0.1 * s.allEM, 100.0)}, E::dendro, A::burst);
       // Gives this line extra space above it, apart from the first line of the group; the Dehya
       // burst line below does the same.
       line.gapAbove = 10;
       return line;
     }},
    {"wanderer", true,
     [](const CalcState& s) {
       return single(
           s, T("Kyougen: Five Ceremonial Plays DMG") + ":(" + plain(s.wandererqkyougenratio) + "% ×5)",
           {atk(s.wandererqkyougenratio)},
           {s.wandererc2On ? std::optional<double>(4.0 * s.wandererc2stack) : std::nullopt}, E::anemo,
           A::burst);
     }},
    {"dehya", false,
     [](const CalcState& s) {
       return single(s,
                     T("Molten Inferno:Field DMG") + ":(" + plain(s.dehyaefieldatkratio) + "%ATK + " +
                         plain(s.dehyaefieldhpratio) + "%HP)",
                     {atk(s.dehyaefieldatkratio), hp(s.dehyaefieldhpratio), when(s.dehyac1On, hp(3.6))},
                     {s.dehyac2On ? 50.0 : 0.0}, E::pyro, A::skill);
     }},
    {"dehya", false,
     [](const CalcState& s) {
       CardLine line =
           single(s,
                  T("The Lioness' Bite: Flame-Mane's Fist DMG") + ":(" + plain(s.dehyaqfistatkratio) +
                      "%ATK + " + plain(s.dehyaqfisthpratio) + "%HP)",
                  {atk(s.dehyaqfistatkratio), hp(s.dehyaqfisthpratio), when(s.dehyac1On, hp(6))}, {}, E::pyro,
                  A::burst, 1.0,
                  {.alonebonusCD = s.dehyac6On ? 15.0 * s.dehyac6stack : 0.0,
                   .alonebonusCR = s.dehyac6On ? 10.0 : 0.0});
       line.gapAbove = 10;
       return line;
     }},
    {"baizhu", false,
     [](const CalcState& s) {
       return single(s,
                     T("Spiritvein DMG") + ":(" + plain(s.baizhuqspiritveinratio) + "%" +
                         (s.baizhuc6On ? "+8%HP" : "") + ")",
                     {atk(s.baizhuqspiritveinratio), when(s.baizhuc6On, hp(8))}, {}, E::dendro, A::burst);
     }},
    {"baizhu", false, baizhuHeal},
    {"jean", false,
     [](const CalcState& s) {
       return single(s, T("Gale Blade DMG") + ":(" + plain(s.jeanegalebladeratio) + "%)",
                     {atk(s.jeanegalebladeratio)}, {s.jeanc1On ? 40.0 : 0.0}, E::anemo, A::skill);
     }},
    {"jean", false,
     [](const CalcState& s) {
       return single(s, T("Dandelion Breeze Burst DMG") + ":(" + plain(s.jeanqdandelionburstratio) + "%)",
                     {atk(s.jeanqdandelionburstratio)}, {}, E::anemo, A::burst);
     }},
    {"noelle", false,
     [](const CalcState& s) {
       return single(s, T("4-Hit Damage") + ":(" + plain(s.normalatk4hitratio) + "%)",
                     {atk(s.normalatk4hitratio)}, {}, s.noelleqsweepingOn ? E::geo : E::physical, A::normal);
     }},
    {"noelle", false,
     [](const CalcState& s) {
       return loop(s, T("Normal Attack Damage") + "/" + T("per loop") + ":", chainN(s),
                   s.noelleqsweepingOn ? E::geo : E::physical, A::normal);
     }},
};

}  // namespace

// A new group starts at each run of matching rows, and any non-matching row ends the run. So a
// character whose rows are split in the table gets one group per run: wanderer's two rows sit on
// either side of the alhaitham rows, which gives two groups. A character with no rows gives an
// empty vector.
std::vector<CardLineGroup> cardDamageLines(const CalcState& s) {
  std::vector<CardLineGroup> groups;
  bool inGroup = false;
  for (const LineRow& row : kLines) {
    if (row.character != s.character) {
      inGroup = false;
      continue;
    }
    // Groups are only appended, so back() is always the group this run opened.
    if (!inGroup) groups.push_back({row.centred, {}});
    inGroup = true;
    // The builder runs at the moment it is used, so every line reflects the state as passed in.
    groups.back().lines.push_back(row.build(s));
  }
  return groups;
}

// The label keys this file passes to T, followed by the three column names; the keys are English
// text that tr looks up.
std::vector<std::string_view> cardDamageLineKeys() {
  return {"Frostflake Arrow All",
          "Melt",
          "Teika Fire Dance",
          "per loop",
          "Vaporize",
          "Charged Attack Damage",
          "Soumetsu(Cutting)",
          "Musounohitotachi",
          "Resolve Bonus",
          "Lightfall Sword",
          "Spirit Soother DMG",
          "Arataki Kesagiri Combo Slash",
          "High Plunge Damage",
          "Lemniscatic Wind Cycling DMG",
          "Planet Befall DMG",
          "Yakan Evocation: Sesshou Sakura DMG",
          "Tenko Thunderbolt DMG",
          "Shunsuiken 1-Hit Damage",
          "Guhua Sword:Raincutter rain sword Damage",
          "Pyronado Damage",
          "Lingering Lifeline Damage",
          "Exquisite Throw Damage",
          "Havoc:Obliteration Melee Damage",
          "Bake Kurage Regeneration",
          "Clusterbloom Arrow DMG",
          "Normal Attack Damage",
          "Bountiful Cores Bloom",
          "DMG",
          "Tri-Karma Purification DMG",
          "Stellar Restoration Slashing DMG",
          "Starward Sword whole DMG",
          "Oz’s ATK DMG",
          "Kuugo: Fushoudan 1-Hit DMG",
          "1-Hit Damage",
          "Universality: An Elaboration on Form Rush DMG",
          "Particular Field: Fetters of Phenomena Single Instance DMG",
          "Kyougen: Five Ceremonial Plays DMG",
          "Molten Inferno:Field DMG",
          "The Lioness' Bite: Flame-Mane's Fist DMG",
          "Spiritvein DMG",
          "Seamless Shield Healing",
          "Gale Blade DMG",
          "Dandelion Breeze Burst DMG",
          "4-Hit Damage",
          "Non-Crit",
          "Expectation",
          "Crit"};
}

}  // namespace vc
