// Every character's hit rows against figures worked out by hand from the talent sheet, and the
// attack type each row takes its damage bonus from.
//
// The fixed state of every figure: all three talent levels 10 (the lv10 column of the talent sheet),
// the stat pass run, then the weapon amos (which adds no flat damage to a hit), ATK 2000, max HP
// 30000, DEF 1000, EM 100, no DMG bonus of any kind, no healing bonus, no reaction or party
// additions, and an enemy of the character's level 90 with no RES (every RES multiplier 1) and no DEF
// reduction, so the DEF multiplier is (90 + 100) / ((90 + 100) + 90 + 100) = 0.5. A non-crit hit is
//   DEF multiplier x (ratio % x stat + ...) / 100 x (1 + the row's own extra DMG% / 100).
// Where a row ignores 60 % of the enemy's DEF, the multiplier is 190 / (190 x 0.4 + 190).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "damage/damage_column.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"

using namespace vc;

namespace {

using Setup = std::function<void(CalcState&)>;

std::string_view untranslated(std::string_view key) {
  return key;
}

// The pass at talent levels 10 with the switches `set` turns on, then the simple stats above.
CalcState figureState(std::string_view character, const Setup& set) {
  CalcState s;
  s.character = std::string(character);
  s.normalatklv = s.eskilllv = s.eburstlv = 10;
  if (set) set(s);
  buildcalc(s);
  s.level = s.enemylv = 90;
  s.enemydefdebuff = 0;
  s.allatk = 2000;
  s.allHP = 30000;
  s.alldef = 1000;
  s.allEM = 100;
  s.allHBpercent = s.allincomingHBpercent = 0;
  s.aggravateflatdmg = s.spreadflatdmg = 0;
  s.echo4On = s.yunjinqOn = s.shenheepressOn = s.shenheeholdOn = s.faruzantalentOn = false;
  s.amosfrostflakebloomDMGpercent = 0;
  s.weapon = "amos";  // whatever the character's own weapon adds to hits, amos adds nothing
  for (double* bonus :
       {&s.allnormalatkDMGpercent, &s.allchargedatkDMGpercent, &s.allplungeatkDMGpercent,
        &s.allelementalskillDMGpercent, &s.allelementalburstDMGpercent, &s.allDMGpercent,
        &s.allPhysicalDMGpercent, &s.allPyroDMGpercent, &s.allHydroDMGpercent, &s.allCryoDMGpercent,
        &s.allElectroDMGpercent, &s.allAnemoDMGpercent, &s.allGeoDMGpercent, &s.allDendroDMGpercent}) {
    *bonus = 0;
  }
  for (double* res :
       {&s.enemyphysicalresmult, &s.enemypyroresmult, &s.enemyhydroresmult, &s.enemyelectroresmult,
        &s.enemycryoresmult, &s.enemyanemoresmult, &s.enemygeoresmult, &s.enemydendroresmult}) {
    *res = 1;
  }
  return s;
}

const HitRow* tableRow(std::string_view character, DamagePanel panel, int number) {
  const CharacterHits* h = characterHits(character);
  if (!h) return nullptr;
  for (const HitRow& r : h->rows(panel)) {
    if (r.number == number) return &r;
  }
  return nullptr;
}

constexpr DamagePanel kNormalPanel = DamagePanel::normal;
constexpr DamagePanel kSkillPanel = DamagePanel::skill;
constexpr DamagePanel kBurstPanel = DamagePanel::burst;
// The DEF multiplier of a row that ignores 60 % of the enemy's DEF.
constexpr double kIgnore60 = 190.0 / (190 * 0.4 + 190);

struct Figure {
  const char* name;
  std::string_view character;
  Setup set;  // switches, before the pass
  DamagePanel panel;
  int row;
  Element element;
  double noncrit;
};

}  // namespace

TEST(HitFigures, EveryCharacterWorkedByHand) {
  using enum Element;
  const Figure kFigures[] = {
      // ganyu
      {"Frostflake Arrow", "ganyu", {}, kNormalPanel, 13, cryo, 0.5 * 2000 * 230.4 / 100},
      {"Trail of the Qilin", "ganyu", {}, kSkillPanel, 2, cryo, 0.5 * 2000 * 237.6 / 100},
      {"Celestial Shower", "ganyu", {}, kBurstPanel, 1, cryo, 0.5 * 2000 * 126.49 / 100},
      // yoimiya: a Teika hit is her normal ratio times the dance's factor
      {"Kindling Arrow", "yoimiya", {}, kNormalPanel, 11, pyro, 0.5 * 2000 * 29.52 / 100},
      {"Teika 1-Hit", "yoimiya", {}, kSkillPanel, 3, pyro, 0.5 * 2000 * (63.58 * 161.74 / 100) / 100},
      {"Ryukin Saxifrage", "yoimiya", {}, kBurstPanel, 1, pyro, 0.5 * 2000 * 228.96 / 100},
      // ayaka
      {"1-Hit, no infusion", "ayaka", [](CalcState& s) { s.ayakacryoinfusionOn = false; }, kNormalPanel, 2, physical, 0.5 * 2000 * 90.39 / 100},
      {"1-Hit, cryo infusion", "ayaka", [](CalcState& s) { s.ayakacryoinfusionOn = true; }, kNormalPanel, 2,
       cryo, 0.5 * 2000 * 90.39 / 100},
      {"Hyouka", "ayaka", {}, kSkillPanel, 1, cryo, 0.5 * 2000 * 430.56 / 100},
      {"Soumetsu bloom", "ayaka", {}, kBurstPanel, 3, cryo, 0.5 * 2000 * 303.21 / 100},
      // raiden: 7 % per Resolve stack on the initial slash, 1.31 % on each later hit (twice on the
      // charged attack)
      {"Transcendence", "raiden", {}, kSkillPanel, 1, electro, 0.5 * 2000 * 210.96 / 100},
      {"Musounohitotachi, no Resolve", "raiden", [](CalcState& s) { s.raidenqresolvestack = 0; }, kBurstPanel, 1, electro, 0.5 * 2000 * 721.44 / 100},
      {"Musounohitotachi, 60 Resolve", "raiden", [](CalcState& s) { s.raidenqresolvestack = 60; },
       kBurstPanel, 1, electro, 0.5 * 2000 * (721.44 + 60 * 7) / 100},
      {"Musou charged, 60 Resolve, C2", "raiden",
       [](CalcState& s) {
         s.raidenqresolvestack = 60;
         s.raidenc2On = true;
       },
       kBurstPanel, 7, electro, kIgnore60 * 2000 * (242.56 + 2 * 60 * 1.31) / 100},
      // hutao
      {"Charged, no Paramita", "hutao", [](CalcState& s) { s.hutaoeparamitaOn = false; }, kNormalPanel, 1, physical, 0.5 * 2000 * 242.56 / 100},
      {"Charged, Paramita", "hutao", [](CalcState& s) { s.hutaoeparamitaOn = true; }, kNormalPanel, 1, pyro,
       0.5 * 2000 * 242.56 / 100},
      {"Blood Blossom, C2", "hutao", [](CalcState& s) { s.hutaoc2On = true; }, kSkillPanel, 1, pyro,
       0.5 * (2000 * 115.2 + 30000 * 10) / 100},
      {"Spirit Soother", "hutao", [](CalcState& s) { s.hpbelow50On = false; }, kBurstPanel, 1, pyro, 0.5 * 2000 * 493.95 / 100},
      {"Spirit Soother, low HP", "hutao", [](CalcState& s) { s.hpbelow50On = true; }, kBurstPanel, 1, pyro,
       0.5 * 2000 * 617.44 / 100},
      // itto: Bloodline adds 35 % of DEF to his charged slashes
      {"Kesagiri combo, Bloodline, Royal Descent", "itto",
       [](CalcState& s) { s.ittobloodlineOn = s.ittoqroyaldescentOn = true; }, kNormalPanel, 1, geo,
       0.5 * (2000 * 180.2 + 1000 * 35) / 100},
      {"1-Hit, no Royal Descent", "itto", [](CalcState& s) { s.ittoqroyaldescentOn = false; }, kNormalPanel, 4, physical, 0.5 * 2000 * 156.62 / 100},
      {"Akaushi Burst", "itto", {}, kSkillPanel, 1, geo, 0.5 * 2000 * 552.96 / 100},
      // eula: Roiling Rime is half a Lightfall Sword; the sword adds 148.24 % per stack, C4 25 DMG%
      {"Icetide press", "eula", {}, kSkillPanel, 1, cryo, 0.5 * 2000 * 263.52 / 100},
      {"Roiling Rime", "eula", {}, kSkillPanel, 4, physical, 0.5 * 2000 * (725.56 / 2) / 100},
      {"Lightfall Sword, 10 stacks, C4", "eula",
       [](CalcState& s) {
         s.eulaqglacialstack = 10;
         s.eulac4On = true;
       },
       kBurstPanel, 2, physical, 0.5 * 2000 * (725.56 + 10 * 148.24) / 100 * 1.25},
      // xiao
      {"1-Hit, no Bane", "xiao", [](CalcState& s) { s.xiaoqbaneOn = false; }, kNormalPanel, 2, physical, 0.5 * 2000 * 49.14 / 100},
      {"1-Hit, Bane", "xiao", [](CalcState& s) { s.xiaoqbaneOn = true; }, kNormalPanel, 2, anemo,
       0.5 * 2000 * 49.14 / 100},
      {"Lemniscatic Wind Cycling", "xiao", {}, kSkillPanel, 1, anemo, 0.5 * 2000 * 455.04 / 100},
      // zhongli: 1.39 %, 1.9 % and 33 % of max HP join his ATK parts
      {"1-Hit", "zhongli", {}, kNormalPanel, 2, physical, 0.5 * (2000 * 60.82 + 30000 * 1.39) / 100},
      {"Stone Stele press", "zhongli", {}, kSkillPanel, 1, geo, 0.5 * (2000 * 28.8 + 30000 * 1.9) / 100},
      {"Planet Befall", "zhongli", {}, kBurstPanel, 1, geo, 0.5 * (2000 * 899.72 + 30000 * 33) / 100},
      // yae
      {"Charged", "yae", {}, kNormalPanel, 1, electro, 0.5 * 2000 * 257.21 / 100},
      {"Sesshou Sakura level 4", "yae",
       [](CalcState& s) {
         s.yaeesesshousakuralv = 4;
         s.yaec6On = false;
       }, kSkillPanel, 1,
       electro, 0.5 * 2000 * 213.3 / 100},
      {"Sesshou Sakura level 4, C6", "yae",
       [](CalcState& s) {
         s.yaeesesshousakuralv = 4;
         s.yaec6On = true;
       },
       kSkillPanel, 1, electro, kIgnore60 * 2000 * 213.3 / 100},
      {"Tenko Kenshin", "yae", {}, kBurstPanel, 1, electro, 0.5 * 2000 * 468 / 100},
      // ayato: each Namisen stack adds 1.11 % of max HP; C1 40 DMG%
      {"Shunsuiken 1-Hit, 4 Namisen", "ayato",
       [](CalcState& s) {
         s.ayatoenamisenstack = 4;
         s.ayatoc1On = false;
       }, kSkillPanel, 1,
       hydro, 0.5 * (2000 * 104.55 + 30000 * 4 * 1.11) / 100},
      {"Shunsuiken 1-Hit, 4 Namisen, C1", "ayato",
       [](CalcState& s) {
         s.ayatoenamisenstack = 4;
         s.ayatoc1On = true;
       },
       kSkillPanel, 1, hydro, 0.5 * (2000 * 104.55 + 30000 * 4 * 1.11) / 100 * 1.4},
      {"Water Illusion", "ayato", {}, kSkillPanel, 9, hydro, 0.5 * 2000 * 200.6 / 100},
      {"Bloomwater Blade", "ayato", {}, kBurstPanel, 1, hydro, 0.5 * 2000 * 119.62 / 100},
      // xiangling
      {"Oil Meets Fire", "xiangling", [](CalcState& s) { s.xianglingc2On = true; }, kNormalPanel, 11, pyro,
       0.5 * 2000 * 75 / 100},
      {"Guoba", "xiangling", {}, kSkillPanel, 1, pyro, 0.5 * 2000 * 200.3 / 100},
      {"Pyronado", "xiangling", {}, kBurstPanel, 1, pyro, 0.5 * 2000 * 201.6 / 100},
      // xingqiu: C4 makes the rain screen 1.5 times as strong
      {"Rainscreen 1-Hit", "xingqiu", [](CalcState& s) { s.xingqiuc4On = false; }, kSkillPanel, 1, hydro, 0.5 * 2000 * 302.4 / 100},
      {"Rainscreen 1-Hit, C4", "xingqiu", [](CalcState& s) { s.xingqiuc4On = true; }, kSkillPanel, 1, hydro,
       0.5 * 2000 * (302.4 * 1.5) / 100},
      {"Raincutter", "xingqiu", {}, kBurstPanel, 1, hydro, 0.5 * 2000 * 97.69 / 100},
      // yelan: her barb, skill and burst scale with max HP
      {"Breakthrough Barb", "yelan", {}, kNormalPanel, 1, hydro, 0.5 * 30000 * 20.84 / 100},
      {"Charged aimed shot", "yelan", {}, kNormalPanel, 11, hydro, 0.5 * 2000 * 223.2 / 100},
      {"Lingering Lifeline", "yelan", {}, kSkillPanel, 1, hydro, 0.5 * 30000 * 40.7 / 100},
      {"Depth-Clarion Dice", "yelan", {}, kBurstPanel, 1, hydro, 0.5 * 30000 * 13.15 / 100},
      // tartaglia
      {"Riptide Flash", "tartaglia", {}, kNormalPanel, 12, hydro, 0.5 * 2000 * 22.32 / 100},
      {"Stance Change", "tartaglia", {}, kSkillPanel, 2, hydro, 0.5 * 2000 * 129.6 / 100},
      {"Havoc melee", "tartaglia", {}, kBurstPanel, 1, hydro, 0.5 * 2000 * 835.2 / 100},
      // kokomi: during her burst, 8.71 % of max HP on each normal hit, 12.77 % on the Kurage
      {"1-Hit", "kokomi", [](CalcState& s) { s.kokomiqnereidsOn = false; }, kNormalPanel, 2, hydro, 0.5 * 2000 * 123.08 / 100},
      {"1-Hit, Nereids", "kokomi", [](CalcState& s) { s.kokomiqnereidsOn = true; }, kNormalPanel, 2, hydro,
       0.5 * (2000 * 123.08 + 30000 * 8.71) / 100},
      {"Kurage, Nereids", "kokomi", [](CalcState& s) { s.kokomiqnereidsOn = true; }, kSkillPanel, 1, hydro,
       0.5 * (2000 * 196.54 + 30000 * 12.77) / 100},
      {"Nereid's Ascension", "kokomi", {}, kBurstPanel, 1, hydro, 0.5 * 30000 * 18.75 / 100},
      // tighnari
      {"Wreath Arrow", "tighnari", {}, kNormalPanel, 10, dendro, 0.5 * 2000 * 156.96 / 100},
      {"Vijnana-Phala Mine", "tighnari", {}, kSkillPanel, 1, dendro, 0.5 * 2000 * 269.28 / 100},
      {"Tanglevine Shaft", "tighnari", {}, kBurstPanel, 1, dendro, 0.5 * 2000 * 100.12 / 100},
      // nilou: her skill and burst scale with max HP
      {"1-Hit", "nilou", {}, kNormalPanel, 2, physical, 0.5 * 2000 * 99.44 / 100},
      {"Luminous Illusion, C1", "nilou", [](CalcState& s) { s.nilouc1On = true; }, kSkillPanel, 6, hydro,
       0.5 * 30000 * 12.9 / 100 * 1.65},
      {"Abzendegi, C4", "nilou", [](CalcState& s) { s.nilouc4On = true; }, kBurstPanel, 1, hydro,
       0.5 * 30000 * 33.18 / 100 * 1.5},
      // cyno: in his burst his hits take the Wolf's Swiftness ratios at the burst level, Nine Bows
      // adds 150 % of EM to them
      {"1-Hit", "cyno", [](CalcState& s) { s.cynoqwolfsswiftnessOn = false; }, kNormalPanel, 2, physical, 0.5 * 2000 * 97.37 / 100},
      {"1-Hit, Wolf's Swiftness, Nine Bows", "cyno",
       [](CalcState& s) { s.cynoqwolfsswiftnessOn = s.cynoninebowsOn = true; }, kNormalPanel, 2, electro,
       0.5 * (2000 * 154.75 + 100 * 150) / 100},
      {"Mortuary Rite, Featherfall", "cyno",
       [](CalcState& s) { s.cynoqwolfsswiftnessOn = s.cynofeatherfallOn = true; }, kSkillPanel, 2, electro,
       0.5 * 2000 * 282.24 / 100 * 1.35},
      // nahida: at EM 100 her mastery adds nothing; Illusory Heart with one pyro member 26.78 DMG%
      {"Charged", "nahida", {}, kNormalPanel, 1, dendro, 0.5 * 2000 * 237.6 / 100},
      {"Tri-Karma", "nahida", [](CalcState& s) { s.nahidaqillusoryheartOn = false; }, kSkillPanel, 3, dendro, 0.5 * (2000 * 185.76 + 100 * 371.52) / 100},
      {"Tri-Karma, Illusory Heart, 1 pyro", "nahida",
       [](CalcState& s) {
         s.nahidaqillusoryheartOn = true;
         s.nahidaqpyrocount = 1;
       },
       kSkillPanel, 3, dendro, 0.5 * (2000 * 185.76 + 100 * 371.52) / 100 * 1.2678},
      // keqing
      {"1-Hit, no infusion", "keqing", [](CalcState& s) { s.keqingelectroinfusionOn = false; }, kNormalPanel, 2, physical, 0.5 * 2000 * 81.09 / 100},
      {"1-Hit, electro infusion", "keqing", [](CalcState& s) { s.keqingelectroinfusionOn = true; },
       kNormalPanel, 2, electro, 0.5 * 2000 * 81.09 / 100},
      {"Lightning Stiletto", "keqing", {}, kSkillPanel, 1, electro, 0.5 * 2000 * 90.72 / 100},
      {"Starward Sword last", "keqing", {}, kBurstPanel, 4, electro, 0.5 * 2000 * 339.84 / 100},
      // fischl: C2 adds 200 % to Oz's summoning
      {"Charged aimed shot", "fischl", {}, kNormalPanel, 11, electro, 0.5 * 2000 * 223.2 / 100},
      {"Oz summoning", "fischl", [](CalcState& s) { s.fischlc2On = false; }, kSkillPanel, 2, electro, 0.5 * 2000 * 207.79 / 100},
      {"Oz summoning, C2", "fischl", [](CalcState& s) { s.fischlc2On = true; }, kSkillPanel, 2, electro,
       0.5 * 2000 * (207.79 + 200) / 100},
      {"Falling Thunder", "fischl", {}, kBurstPanel, 1, electro, 0.5 * 2000 * 374.4 / 100},
      // wanderer: Kuugo scales his normal ratios by 153.72 % and his charged ratio by 142.98 %; C2
      // 4 DMG% per stack
      {"Kuugo 1-Hit", "wanderer", {}, kSkillPanel, 2, anemo, 0.5 * 2000 * (135.83 * 153.72 / 100) / 100},
      {"Kuugo Toufukai", "wanderer", {}, kSkillPanel, 8, anemo, 0.5 * 2000 * (237.74 * 142.98 / 100) / 100},
      {"Kyougen, C2 10 stacks", "wanderer",
       [](CalcState& s) {
         s.wandererc2On = true;
         s.wandererc2stack = 10;
       },
       kBurstPanel, 1, anemo, 0.5 * 2000 * 264.96 / 100 * 1.4},
      // alhaitham: his mirrors turn his hits dendro; EM x 0.1 DMG% on mirror and burst hits
      {"1-Hit, no mirror", "alhaitham", [](CalcState& s) { s.alhaithamemirrornum = 0; }, kNormalPanel, 2, physical, 0.5 * 2000 * 97.9 / 100},
      {"1-Hit, 1 mirror", "alhaitham", [](CalcState& s) { s.alhaithamemirrornum = 1; }, kNormalPanel, 2,
       dendro, 0.5 * 2000 * 97.9 / 100},
      {"Rush", "alhaitham", {}, kSkillPanel, 1, dendro, 0.5 * (2000 * 348.48 + 100 * 278.78) / 100},
      {"Fetters instance", "alhaitham", {}, kBurstPanel, 1, dendro,
       0.5 * (2000 * 218.88 + 100 * 175.1) / 100 * 1.1},
      // dehya: C1 adds 6 % of max HP to her burst hits
      {"Charged spinning", "dehya", {}, kNormalPanel, 6, physical, 0.5 * 2000 * 111.35 / 100},
      {"Field", "dehya", [](CalcState& s) { s.dehyac2On = false; }, kSkillPanel, 7, pyro, 0.5 * (2000 * 108.36 + 30000 * 1.86) / 100},
      {"Flame-Mane's Fist", "dehya", [](CalcState& s) { s.dehyac1On = false; }, kBurstPanel, 1, pyro, 0.5 * (2000 * 177.66 + 30000 * 3.05) / 100},
      {"Flame-Mane's Fist, C1", "dehya", [](CalcState& s) { s.dehyac1On = true; }, kBurstPanel, 1, pyro,
       0.5 * (2000 * 177.66 + 30000 * (3.05 + 6)) / 100},
      // noelle: her Breastplate hit scales with DEF
      {"1-Hit", "noelle", [](CalcState& s) { s.noelleqsweepingOn = false; }, kNormalPanel, 2, physical, 0.5 * 2000 * 156.4 / 100},
      {"1-Hit, Sweeping Time", "noelle", [](CalcState& s) { s.noelleqsweepingOn = true; }, kNormalPanel, 2, geo,
       0.5 * 2000 * 156.4 / 100},
      {"Breastplate", "noelle", {}, kSkillPanel, 1, geo, 0.5 * 1000 * 216 / 100},
      {"Sweeping Time burst", "noelle", {}, kBurstPanel, 1, geo, 0.5 * 2000 * 120.96 / 100},
      // jean: C1 40 DMG% on the Gale Blade
      {"Charged", "jean", {}, kNormalPanel, 7, physical, 0.5 * 2000 * 320.28 / 100},
      {"Gale Blade, C1", "jean", [](CalcState& s) { s.jeanc1On = true; }, kSkillPanel, 1, anemo,
       0.5 * 2000 * 525.6 / 100 * 1.4},
      {"Dandelion Breeze", "jean", {}, kBurstPanel, 1, anemo, 0.5 * 2000 * 764.64 / 100},
      // baizhu: C6 adds 8 % of max HP to the Spiritvein
      {"Universal Diagnosis", "baizhu", {}, kSkillPanel, 1, dendro, 0.5 * 2000 * 142.56 / 100},
      {"Spiritvein", "baizhu", [](CalcState& s) { s.baizhuc6On = false; }, kBurstPanel, 1, dendro, 0.5 * 2000 * 174.72 / 100},
      {"Spiritvein, C6", "baizhu", [](CalcState& s) { s.baizhuc6On = true; }, kBurstPanel, 1, dendro,
       0.5 * (2000 * 174.72 + 30000 * 8) / 100},
      // diy: the typed multipliers
      {"Cryo normal", "diy", [](CalcState& s) { s.manualnormalatk = 100; }, kNormalPanel, 2, cryo,
       0.5 * 2000 * 100 / 100},
      {"Physical charged", "diy", [](CalcState& s) { s.manualchargedatk = 200; }, kNormalPanel, 13, physical,
       0.5 * 2000 * 200 / 100},
      {"Dendro skill", "diy", [](CalcState& s) { s.manualelementalskill = 300; }, kSkillPanel, 12, dendro,
       0.5 * 2000 * 300 / 100},
      {"Electro burst", "diy", [](CalcState& s) { s.manualelementalburst = 500; }, kBurstPanel, 8, electro,
       0.5 * 2000 * 500 / 100},
  };

  // Every character has its figures.
  for (const CharacterHits* h : allCharacterHits()) {
    bool found = false;
    for (const Figure& f : kFigures) found = found || f.character == h->character;
    EXPECT_TRUE(found) << h->character << " has no worked figures";
  }

  for (const Figure& f : kFigures) {
    SCOPED_TRACE(std::string(f.character) + ": " + f.name);
    const HitRow* row = tableRow(f.character, f.panel, f.row);
    ASSERT_NE(row, nullptr);
    const CalcState s = figureState(f.character, f.set);
    const RowContent content =
        computeRow(s, characterHits(f.character)->rows(f.panel), *row, 10, untranslated);
    const auto* values = std::get_if<DamageRowValues>(&content);
    ASSERT_NE(values, nullptr);
    EXPECT_NEAR(values->columns[0].value, f.noncrit, 1e-9 * f.noncrit);
    EXPECT_EQ(values->columns[0].color, elementShades(f.element)[0]) << "not " << elementWord(f.element);
  }
}

namespace {

// The attack type of each row of a panel, one letter per row in order: N normal, C charged,
// P plunge, E skill, Q burst, O a hit that takes no attack-type bonus, "-" a line that is no hit
// (a heal, a shield, an HP). A Melt or Vaporize twin has its base row's letter.
struct PanelTypes {
  std::string_view character;
  std::string_view normal, skill, burst;
};
constexpr PanelTypes kPanelTypes[] = {
    {"ganyu", "CCNNNNNNNPPPCCCCCC", "-EE", "QQ"},
    {"yoimiya", "CNNNNNNPPPC", "NNNNNNN", "QQQQQQ"},
    {"ayaka", "CNNNNNPPP", "EE", "QQQQ"},
    {"raiden", "NNNNNNCPPP", "EE", "QQQQQQQQQQ"},
    {"hutao", "CCCNNNNNNPPP", "E", "QQQ"},
    {"itto", "CCCNNNNPPP", "E-", ""},
    {"eula", "NNNNNNCCPPP", "EEEQ", "QQ"},
    {"xiao", "PNNNNNNCPP", "E", ""},
    {"zhongli", "NNNNNNNCPPP", "EEE-", "Q"},
    {"yae", "CNNNPPP", "E", "QQ"},
    {"ayato", "NNNNNNCPPP", "NNNNNNNNEE", "QQ"},
    {"xiangling", "NNNNNNCPPPOO", "EE", "QQQQQQQQ"},
    {"xingqiu", "NNNNNNCPPP", "EEEE", "QQ"},
    {"yelan", "CCNNNNNPPPCCCC", "EE", "QQQQQQ"},
    {"tartaglia", "CNNNNNNNPPPNN", "NENNNNNNCE", "QQQQQQ"},
    {"kokomi", "CNNNPPPO", "E-", "Q-"},
    {"tighnari", "CNNNNNPPPCCC", "E", "QQ"},
    {"nilou", "CNNNPPP", "EEEEEEE", "QQQQ"},
    {"cyno", "NNNNNNCPPP", "EEE", ""},
    {"nahida", "CNNNNPPP", "EEEE", ""},
    {"keqing", "CNNNNNPPP", "EEEE", "QQQQ"},
    {"fischl", "NNNNNNNPPPCN", "EEEEE", "QQ"},
    {"wanderer", "CNNNPPP", "ENNNNNNCO", "Q"},
    {"alhaitham", "CNNNNNPPP", "EE", "QQ"},
    {"dehya", "NNNNNCCPPP", "EEEEEEEEE", "QQQQQQ"},
    {"noelle", "NNNNNCCPPP", "E--E", "QQ"},
    {"jean", "NNNNNNCPPP-", "E", "QQ--"},
    {"baizhu", "CNNNNPPP", "E-E-", "Q--"},
    {"diy", "NNNNNNNNNNNNCCCCCCCCCCCCPPPPPPPPPPPP", "EEEEEEEEEEEE", "QQQQQQQQQQQQ"},
};

struct TypeBonus {
  char letter;
  double CalcState::*bonus;
};
constexpr TypeBonus kTypeBonuses[] = {
    {'N', &CalcState::allnormalatkDMGpercent},      {'C', &CalcState::allchargedatkDMGpercent},
    {'P', &CalcState::allplungeatkDMGpercent},      {'E', &CalcState::allelementalskillDMGpercent},
    {'Q', &CalcState::allelementalburstDMGpercent},
};

// Every switch that turns a row's element to one its twins apply to, and every guarded row on.
void everyRowOn(CalcState& s) {
  s.hutaoeparamitaOn = s.ayatoc6On = s.xianglingc2On = s.yelanc6On = s.yelanc2On = true;
  s.kokomic1On = s.tighnaric6On = s.noellec4On = s.jeanwindcompanionOn = s.baizhuc2On = true;
  s.fischlc1On = s.fischlc4On = s.fischlc6On = s.fischlstellarpredatorOn = s.fischlsinfulhexOn = true;
  s.keqingc1On = s.nahidac6On = s.cynofeatherfallOn = s.wanderergalesOn = s.wandererc6On = true;
  s.alhaithamemirrornum = 1;
}

}  // namespace

// A DMG bonus of one attack type changes every row of that type and no other row, for every
// character.
TEST(HitFigures, ATypeBonusMovesExactlyItsRows) {
  int moved = 0;
  for (const CharacterHits* h : allCharacterHits()) {
    const PanelTypes* types = nullptr;
    for (const PanelTypes& t : kPanelTypes) {
      if (t.character == h->character) types = &t;
    }
    if (!types) {
      ADD_FAILURE() << h->character << " has no attack types written down";
      continue;
    }
    const CalcState plain = figureState(h->character, everyRowOn);
    for (DamagePanel panel : {kNormalPanel, kSkillPanel, kBurstPanel}) {
      const std::string_view letters = panel == kNormalPanel  ? types->normal
                                       : panel == kSkillPanel ? types->skill
                                                              : types->burst;
      const auto table = h->rows(panel);
      if (table.size() != letters.size()) {
        ADD_FAILURE() << h->character << " panel " << static_cast<int>(panel) << " has " << table.size()
                      << " rows, " << letters.size() << " written down";
        continue;
      }
      for (const TypeBonus& b : kTypeBonuses) {
        CalcState raised = plain;
        raised.*b.bonus = 50;
        for (std::size_t i = 0; i < table.size(); ++i) {
          SCOPED_TRACE(std::string(h->character) + " panel " + std::to_string(static_cast<int>(panel)) +
                       " row " + std::to_string(table[i].number) + " (" + letters[i] + "), bonus " +
                       b.letter);
          const RowContent before = computeRow(plain, table, table[i], 10, untranslated);
          const RowContent after = computeRow(raised, table, table[i], 10, untranslated);
          if (letters[i] != b.letter) {
            EXPECT_EQ(after, before);
            continue;
          }
          const auto* v0 = std::get_if<DamageRowValues>(&before);
          const auto* v1 = std::get_if<DamageRowValues>(&after);
          ASSERT_TRUE(v0 && v1);
          ASSERT_GT(v0->columns[0].value, 0.0) << "a row without damage shows no bonus";
          EXPECT_GT(v1->columns[0].value, v0->columns[0].value);
          ++moved;
        }
      }
    }
  }
  EXPECT_GT(moved, 0);
}
