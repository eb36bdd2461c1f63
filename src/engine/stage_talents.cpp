/*
 * Copies the selected character's talent-level values from its talent table into CalcState fields.
 * stageTalentMultipliers maps the pass's character key to a branch position, then calls the
 * unrolled runBranch for that position through kBranchRuns, handing it the rows resolvedRows found
 * for that branch on the first call. Each copy's value comes from its switched row while its
 * switch is on, else from a name built from a state number, else from its fixed row, always at the
 * level of the talent the copy names. Fields a branch does not list are left untouched, so they
 * keep whatever an earlier pass or stage wrote.
 */
#include "engine/stage_talents.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/calcstate.h"
#include "engine/talent_tables.h"

namespace vc {

namespace {

using S = CalcState;
using enum Talent;

// A variable whose row and talent follow a switch: rowOn at talentOn while it is on, else rowOff.
constexpr TalentCopy whileOn(double S::*var, bool S::*sw, std::string_view rowOn, Talent talentOn,
                             std::string_view rowOff, Talent talentOff) {
  // The off case fills the ordinary row and talent fields, so with the switch off the copy reads
  // like a plain entry; resolvedRows finds both rows, and copyValue tests the switch first. For
  // Cyno's first hit, switch on reads "Wolfs Swiftness 1hitDMG" at eburstlv, switch off reads
  // "1hitDMG" at normalatklv.
  return {.var = var, .row = rowOff, .talent = talentOff, .whenOn = sw, .rowOn = rowOn, .talentOn = talentOn};
}

// A variable whose row name is built at each pass: prefix, the number in decimal digits, suffix.
constexpr TalentCopy builtRow(double S::*var, std::string_view prefix, int S::*number,
                              std::string_view suffix, Talent talent) {
  // The prefix sits in the row field, but because rowNumber is set, resolvedRows looks nothing up
  // for it and copyValue sends the copy to builtRowValue; the number is read from the state at
  // each pass, so the name follows it.
  return {.var = var, .row = prefix, .talent = talent, .rowNumber = number, .rowSuffix = suffix};
}

// One table per character: the shared variables its talent table has rows for, then its own, each
// with its row and the talent whose level picks the value.
constexpr TalentCopy kYoimiya[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::aimshootratio, "AimShootDMG", kNormalAtk},
    {&S::yoimiyachargedaimshootratio, "ChargedAimShootDMG", kNormalAtk},
    {&S::yoimiyakindlingarrowratio, "KindlingArrowDMG", kNormalAtk},
    {&S::yoimiyaefiredancebonus, "Teika Fire Dance Bonus", kSkill},
    {&S::yoimiyaqryukinratio, "Ryukin Saxifrage DMG", kBurst},
    {&S::yoimiyaqaurousblazeratio, "Aurous Blaze DMG", kBurst},
};

// The Frostflake arrow and bloom rows belong to the normal-attack table, so they follow
// normalatklv, not the skill level; the Qilin HP row is copied like any damage row.
constexpr TalentCopy kGanyu[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::normalatk6hitratio, "6hitDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::aimshootratio, "AimShootDMG", kNormalAtk},
    {&S::ganyuchargedaimshootratio, "ChargedAimShootDMG", kNormalAtk},
    {&S::ganyufrostflakeratio, "Frostflake Arrow DMG", kNormalAtk},
    {&S::ganyufrostflakebloomratio, "Frostflake Arrow Bloom DMG", kNormalAtk},
    {&S::ganyueqilinratio, "Trail of the Qilin DMG", kSkill},
    {&S::ganyueqilinhpratio, "Trail of the Qilin HP", kSkill},
    {&S::ganyuqcelestialshowerratio, "Celestial Shower DMG", kBurst},
};

// Both burst rows, cutting and bloom, follow eburstlv; the defence shred tied to ayakac4On is set
// by runPassFrame, not here.
constexpr TalentCopy kAyaka[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::ayakaehyoukaratio, "Kamisato Art: Hyouka DMG", kSkill},
    {&S::ayakaqsoumetsucuttingratio, "Kamisato Art: Soumetsu(Cutting) DMG", kBurst},
    {&S::ayakaqsoumetsubloomratio, "Kamisato Art: Soumetsu(Bloom) DMG", kBurst},
};

// runPassFrame also reads transcendencebuff at eskilllv for stages that run before this one; this
// copy writes the same row at the same level into the same field, so the two agree. The Musou rows
// go to their own fields, while the shared normal-attack fields still take the plain rows.
constexpr TalentCopy kRaiden[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::raidenetranscendenceratio, "transcendence", kSkill},
    {&S::raidenetranscendencebuff, "transcendencebuff", kSkill},
    {&S::raidenetranscendencecoratio, "transcendenceco", kSkill},
    {&S::raidenqhitotachiratio, "Secret Art: Musoushinsetsu Musounohitotachi DMG", kBurst},
    {&S::raidenqmusou1hitratio, "Secret Art: Musoushinsetsu 1hitDMG", kBurst},
    {&S::raidenqmusou2hitratio, "Secret Art: Musoushinsetsu 2hitDMG", kBurst},
    {&S::raidenqmusou3hitratio, "Secret Art: Musoushinsetsu 3hitDMG", kBurst},
    {&S::raidenqmusou4hitratio, "Secret Art: Musoushinsetsu 4hitDMG", kBurst},
    {&S::raidenqmusou5hitratio, "Secret Art: Musoushinsetsu 5hitDMG", kBurst},
    {&S::raidenqmusouchargedatkratio, "Secret Art: Musoushinsetsu ChargedAttackDMG", kBurst},
    {&S::raidenqmusouplungeratio, "Secret Art: Musoushinsetsu PlungeDMG", kBurst},
    {&S::raidenqmusoulowplungeratio, "Secret Art: Musoushinsetsu LPlungeDMG", kBurst},
    {&S::raidenqmusouhighplungeratio, "Secret Art: Musoushinsetsu HPlungeDMG", kBurst},
    {&S::raidenqresolveinitbonus, "Resolve Bonus Init", kBurst},
    {&S::raidenqresolvebonus, "Resolve Bonus", kBurst},
    {&S::raidenqenergyrestorationbase, "Musou Isshin Energy Restoration", kBurst},
};

// The ordinary and low-HP burst rows go to separate fields; this stage does not choose between
// them.
constexpr TalentCopy kHutao[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::normalatk6hitratio, "6hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::hutaoebloodblossomratio, "Blood Blossom DMG", kSkill},
    {&S::hutaoqspiritsootherratio, "Spirit Soother DMG", kBurst},
    {&S::hutaoqspiritsootherlowhpratio, "Spirit Soother Low HP DMG", kBurst},
};

// runPassFrame also writes Icetide RES Decrease for Eula at eskilllv; this copy repeats it with
// the same row and level. Her spinning and final charged rows fill the same two fields that Dehya
// and Noelle fill.
constexpr TalentCopy kEula[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::chargedatkspinningratio, "ChargedAttackSpinningDMG", kNormalAtk},
    {&S::chargedatkfinalratio, "ChargedAttackFinalDMG", kNormalAtk},
    {&S::eulaeicetidepressratio, "Icetide Vortex Press DMG", kSkill},
    {&S::eulaeicetideholdratio, "Icetide Vortex Hold DMG", kSkill},
    {&S::eulaeicewhirlbrandratio, "Icewhirl Brand DMG", kSkill},
    {&S::eulaeicetideresdecrease, "Icetide RES Decrease", kSkill},
    {&S::eulaqglacialilluminationratio, "Glacial Illumination DMG", kBurst},
    {&S::eulaqlightfallbaseratio, "Lightfall Sword Base DMG", kBurst},
    {&S::eulaqlightfallperstackratio, "Lightfall Sword Per Stack DMG", kBurst},
};

// Itto's burst DEF-to-ATK ratio is not listed: runPassFrame reads it into ittoqdef2atkratio. His
// Kesagiri and Saichimonji rows follow normalatklv.
constexpr TalentCopy kItto[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::ittokesagiricomboratio, "Arataki Kesagiri Combo Slash DMG", kNormalAtk},
    {&S::ittokesagirifinalratio, "Arataki Kesagiri Final Slash DMG", kNormalAtk},
    {&S::ittosaichimonjiratio, "Saichimonji Slash DMG", kNormalAtk},
    {&S::ittoeakaushiratio, "Masatsu Zetsugi:Akaushi Burst DMG", kSkill},
};

// Xiao's burst bonus comes from runPassFrame (xiaoqbanedmgbonus), so this table holds only
// normal-attack and skill rows.
constexpr TalentCopy kXiao[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::normalatk6hitratio, "6hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::xiaoelemniscaticratio, "Lemniscatic Wind Cycling DMG", kSkill},
};

// Shield rows sit beside damage rows; every entry is copied alike, whatever unit its row holds.
constexpr TalentCopy kZhongli[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::normalatk6hitratio, "6hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::zhongliestelepressratio, "Stone Stele Press DMG", kSkill},
    {&S::zhongliesteleholdratio, "Stone Stele Hold DMG", kSkill},
    {&S::zhonglieresonanceratio, "Resonance DMG", kSkill},
    {&S::zhonglieshieldbaseabsorption, "Shield Base Absorption", kSkill},
    {&S::zhonglieadditionalshieldabsorption, "Additional Shield Absorption", kSkill},
    {&S::zhongliqplanetbefallratio, "Planet Befall DMG", kBurst},
};

// The Sesshou Sakura entry is the only built name in these tables: its level number comes from
// yaeesesshousakuralv at each pass.
constexpr TalentCopy kYae[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    builtRow(&S::yaeesesshousakuraratio, "Sesshou Sakura LV", &S::yaeesesshousakuralv, " DMG", kSkill),
    {&S::yaeqtenkokenshinratio, "Tenko Kenshin DMG", kBurst},
    {&S::yaeqtenkothunderboltratio, "Tenko Thunderbolt DMG", kBurst},
};

// Ayato's Namisen and Suiyuu bonuses are read by runPassFrame; here only his Shunsuiken hits,
// Water Illusion and burst blade are copied, the hits and illusion at eskilllv.
constexpr TalentCopy kAyato[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::ayatoeshunsuiken1hitratio, "Shunsuiken 1hit DMG", kSkill},
    {&S::ayatoeshunsuiken2hitratio, "Shunsuiken 2hit DMG", kSkill},
    {&S::ayatoeshunsuiken3hitratio, "Shunsuiken 3hit DMG", kSkill},
    {&S::ayatoewaterillusionratio, "Water Illusion DMG", kSkill},
    {&S::ayatoqbloomwaterratio, "Bloomwater Blade DMG", kBurst},
};

// The three Pyronado swings and the Pyronado spin all follow eburstlv; Guoba follows eskilllv.
constexpr TalentCopy kXiangling[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::xianglingeguobaratio, "Guoba Attack DMG", kSkill},
    {&S::xianglingqpyronado1hitratio, "Pyronado 1hit Swing DMG", kBurst},
    {&S::xianglingqpyronado2hitratio, "Pyronado 2hit Swing DMG", kBurst},
    {&S::xianglingqpyronado3hitratio, "Pyronado 3hit Swing DMG", kBurst},
    {&S::xianglingqpyronadoratio, "Pyronado DMG", kBurst},
};

// The rainscreen's two hits go to separate fields, both at eskilllv.
constexpr TalentCopy kXingqiu[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::xingqiuerainscreen1hitratio, "Guhua Sword:Fatal Rainscreen 1hit DMG", kSkill},
    {&S::xingqiuerainscreen2hitratio, "Guhua Sword:Fatal Rainscreen 2hit DMG", kSkill},
    {&S::xingqiuqraincutterratio, "Guhua Sword:Raincutter DMG", kBurst},
};

// Breakthrough Barb is a normal-attack row, so it is read at normalatklv, not at the skill level.
constexpr TalentCopy kYelan[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::aimshootratio, "AimShootDMG", kNormalAtk},
    {&S::yelanchargedaimshootratio, "ChargedAimShootDMG", kNormalAtk},
    {&S::yelanbreakthroughbarbratio, "Breakthrough Barb DMG", kNormalAtk},
    {&S::yelanelifelineratio, "Lingering Lifeline DMG", kSkill},
    {&S::yelanqdepthclarionratio, "Depth-Clarion Dice DMG", kBurst},
    {&S::yelanqexquisitethrowratio, "Exquisite Throw DMG", kBurst},
};

// Riptide Flash and Burst follow normalatklv, the melee-stance rows and Riptide Slash follow
// eskilllv, and the Havoc rows and Riptide Blast follow eburstlv; the stance hits go to their own
// fields, not to the shared normal-attack ones.
constexpr TalentCopy kTartaglia[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::normalatk6hitratio, "6hitDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::aimshootratio, "AimShootDMG", kNormalAtk},
    {&S::tartagliachargedaimshootratio, "ChargedAimShootDMG", kNormalAtk},
    {&S::tartagliariptideflashratio, "Riptide Flash DMG", kNormalAtk},
    {&S::tartagliariptideburstratio, "Riptide Burst DMG", kNormalAtk},
    {&S::tartagliaestancechangeratio, "Raging Tide Stance Change DMG", kSkill},
    {&S::tartagliaeragingtide1hitratio, "Raging Tide 1hitDMG", kSkill},
    {&S::tartagliaeragingtide2hitratio, "Raging Tide 2hitDMG", kSkill},
    {&S::tartagliaeragingtide3hitratio, "Raging Tide 3hitDMG", kSkill},
    {&S::tartagliaeragingtide4hitratio, "Raging Tide 4hitDMG", kSkill},
    {&S::tartagliaeragingtide5hitratio, "Raging Tide 5hitDMG", kSkill},
    {&S::tartagliaeragingtide6hitratio, "Raging Tide 6hitDMG", kSkill},
    {&S::tartagliaeragingtidechargedatkratio, "Raging Tide ChargedAttackDMG", kSkill},
    {&S::tartagliaeriptideslashratio, "Riptide Slash DMG", kSkill},
    {&S::tartagliaqhavocmeleeratio, "Havoc:Obliteration Melee DMG", kBurst},
    {&S::tartagliaqhavocrangedratio, "Havoc:Obliteration Ranged DMG", kBurst},
    {&S::tartagliaqriptideblastratio, "Riptide Blast DMG", kBurst},
};

// Each healing source comes as a ratio row and a flat "Plus" row in separate fields; the burst's
// per-attack bonuses are copied at eburstlv.
constexpr TalentCopy kKokomi[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::kokomiekurageratio, "Kurage DMG", kSkill},
    {&S::kokomiekurageregenratio, "Kurage Regeneration", kSkill},
    {&S::kokomiekurageregenplus, "Kurage Regeneration Plus", kSkill},
    {&S::kokomiqnereidsratio, "Nereids Ascension DMG", kBurst},
    {&S::kokomiqnormalatkbonus, "Nereids Ascension Normal Attack DMG Bonus", kBurst},
    {&S::kokomiqchargedatkbonus, "Nereids Ascension Charged Attack DMG Bonus", kBurst},
    {&S::kokomiqkuragebonus, "Nereids Ascension Kurage DMG Bonus", kBurst},
    {&S::kokomiqregenratio, "Nereids Ascension Regeneration", kBurst},
    {&S::kokomiqregenplus, "Nereids Ascension Regeneration Plus", kBurst},
};

// The Wreath and Clusterbloom arrows are normal-attack rows and follow normalatklv.
constexpr TalentCopy kTighnari[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::aimshootratio, "AimShootDMG", kNormalAtk},
    {&S::tighnarichargedaimshootratio, "ChargedAimShootDMG", kNormalAtk},
    {&S::tighnariwreatharrowratio, "Wreath Arrow DMG", kNormalAtk},
    {&S::tighnariclusterbloomratio, "Clusterbloom Arrow DMG", kNormalAtk},
    {&S::tighnarievijnanamineratio, "Vijnana-Phala Mine DMG", kSkill},
    {&S::tighnariqtanglevineratio, "Tanglevine Shaft DMG", kBurst},
    {&S::tighnariqsecondarytanglevineratio, "Secondary Tanglevine Shaft DMG", kBurst},
};

// Row names must match the table's spelling exactly, "1Hit" included; an unmatched name leaves a
// null row, and the field becomes 0.0.
constexpr TalentCopy kNilou[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::nilouehaftkarsvarratio, "Dance of Haftkarsvar DMG", kSkill},
    {&S::nilouesworddance1hitratio, "Sword Dance 1Hit DMG", kSkill},
    {&S::nilouesworddance2hitratio, "Sword Dance 2Hit DMG", kSkill},
    {&S::nilouewhirlingsteps1hitratio, "Whirling Steps 1Hit DMG", kSkill},
    {&S::nilouewhirlingsteps2hitratio, "Whirling Steps 2Hit DMG", kSkill},
    {&S::niloueluminousillusionratio, "Luminous Illusion DMG", kSkill},
    {&S::nilouewaterwheelratio, "Water Wheel DMG", kSkill},
    {&S::nilouqabzendegiratio, "Dance of Abzendegi DMG", kBurst},
    {&S::nilouqlingeringaeonratio, "Lingering Aeon DMG", kBurst},
};

// Cyno's normal and charged attack take the burst-state row at the burst level while his burst
// state is on, his ordinary row at the normal-attack level while it is off.
constexpr bool S::*kWolfs = &S::cynoqwolfsswiftnessOn;
// Five of these eleven copies switch on cynoqwolfsswiftnessOn; the plunges and both skill rows are
// fixed.
constexpr TalentCopy kCyno[] = {
    whileOn(&S::normalatk1hitratio, kWolfs, "Wolfs Swiftness 1hitDMG", kBurst, "1hitDMG", kNormalAtk),
    whileOn(&S::normalatk2hitratio, kWolfs, "Wolfs Swiftness 2hitDMG", kBurst, "2hitDMG", kNormalAtk),
    whileOn(&S::normalatk3hitratio, kWolfs, "Wolfs Swiftness 3hitDMG", kBurst, "3hitDMG", kNormalAtk),
    whileOn(&S::normalatk4hitratio, kWolfs, "Wolfs Swiftness 4hitDMG", kBurst, "4hitDMG", kNormalAtk),
    // The table has no "5hitDMG": the fifth hit is the burst-state row whatever the switch.
    {&S::normalatk5hitratio, "Wolfs Swiftness 5hitDMG", kBurst},
    whileOn(&S::chargedatkratio, kWolfs, "Wolfs Swiftness ChargedAttackDMG", kBurst, "ChargedAttackDMG",
            kNormalAtk),
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::cynoechasmicsoulfarerratio, "Chasmic Soulfarer DMG", kSkill},
    {&S::cynoemortuaryriteratio, "Mortuary Rite DMG", kSkill},
};

// Tri-Karma Purification has an ATK row and an EM row, copied into two fields; the two Illusory
// Heart bonuses are burst rows.
constexpr TalentCopy kNahida[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::nahidaepressratio, "All Schemes to Know Press DMG", kSkill},
    {&S::nahidaeholdratio, "All Schemes to Know Hold DMG", kSkill},
    {&S::nahidaetrikarmaatkratio, "Tri-Karma Purification ATK DMG", kSkill},
    {&S::nahidaetrikarmaemratio, "Tri-Karma Purification EM DMG", kSkill},
    {&S::nahidaq1pyrobonus, "Illusory Heart 1 Pyro DMG Bonus", kBurst},
    {&S::nahidaq2pyrobonus, "Illusory Heart 2 Pyro DMG Bonus", kBurst},
};

// Three skill rows and three burst rows follow the normal-attack block; each burst row follows
// eburstlv.
constexpr TalentCopy kKeqing[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::keqingestilettoratio, "Lightning Stiletto DMG", kSkill},
    {&S::keqingeslashingratio, "Stellar Restoration Slashing DMG", kSkill},
    {&S::keqingethunderclapratio, "Thunderclap Slash DMG", kSkill},
    {&S::keqingqfirstattackratio, "Starward Sword First Attack DMG", kBurst},
    {&S::keqingqconsecutiveslashratio, "Starward Sword Consecutive Slash DMG", kBurst},
    {&S::keqingqlastattackratio, "Starward Sword Last Attack DMG", kBurst},
};

// The Oz row names hold a typographic apostrophe; the lookup matches only if the table spells them
// the same byte for byte, else the field is 0.0.
constexpr TalentCopy kFischl[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::aimshootratio, "AimShootDMG", kNormalAtk},
    {&S::fischlchargedaimshootratio, "ChargedAimShootDMG", kNormalAtk},
    {&S::fischleozratio, "Oz’s ATK DMG", kSkill},
    {&S::fischleozsummoningratio, "Oz’s Summoning DMG", kSkill},
    {&S::fischlqfallingthunderratio, "Falling Thunder DMG", kBurst},
};

// Both Kuugo rows are skill rows and follow eskilllv, like Hanega.
constexpr TalentCopy kWanderer[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::wandererehanegaratio, "Hanega: Song of the Wind DMG", kSkill},
    {&S::wandererefushoudanratio, "Kuugo: Fushoudan DMG", kSkill},
    {&S::wandereretoufukairatio, "Kuugo: Toufukai DMG", kSkill},
    {&S::wandererqkyougenratio, "Kyougen: Five Ceremonial Plays DMG", kBurst},
};

// Each of his three scaling hits has an ATK row and an EM row, giving six fields.
constexpr TalentCopy kAlhaitham[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::alhaithamerushatkratio, "Universality:An Elaboration on Form Rush ATK DMG", kSkill},
    {&S::alhaithamerushemratio, "Universality:An Elaboration on Form Rush EM DMG", kSkill},
    {&S::alhaithamemirroratkratio, "Mirror Projection ATK DMG", kSkill},
    {&S::alhaithamemirroremratio, "Mirror Projection EM DMG", kSkill},
    {&S::alhaithamqfieldatkratio, "Particular Field:Fetters of Phenomena Instance ATK DMG", kBurst},
    {&S::alhaithamqfieldemratio, "Particular Field:Fetters of Phenomena Instance EM DMG", kBurst},
};

// The charged rows are named "Cyclic" but land in the spinning field that Eula fills from a
// "Spinning" row; the ATK and HP parts of each skill and burst hit go to separate fields.
constexpr TalentCopy kDehya[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::chargedatkspinningratio, "ChargedAttackCyclicDMG", kNormalAtk},
    {&S::chargedatkfinalratio, "ChargedAttackFinalDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::dehyaeindomitableflameratio, "Molten Inferno:Indomitable Flame DMG", kSkill},
    {&S::dehyaerangingflameratio, "Molten Inferno:Ranging Flame DMG", kSkill},
    {&S::dehyaefieldatkratio, "Molten Inferno:Field ATK DMG", kSkill},
    {&S::dehyaefieldhpratio, "Molten Inferno:Field HP Bonus", kSkill},
    {&S::dehyaqfistatkratio, "The Lioness' Bite: Flame-Mane's Fist ATK DMG", kBurst},
    {&S::dehyaqfisthpratio, "The Lioness' Bite: Flame-Mane's Fist HP Bonus", kBurst},
    {&S::dehyaqincinerationatkratio, "The Lioness' Bite: Incineration Drive ATK DMG", kBurst},
    {&S::dehyaqincinerationhpratio, "The Lioness' Bite: Incineration Drive HP Bonus", kBurst},
};

// Absorption and healing each come as a ratio row and a "Fix" row, both at eskilllv; the burst ATK
// bonus is copied at eburstlv.
constexpr TalentCopy kNoelle[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::chargedatkspinningratio, "ChargedAttackCyclicDMG", kNormalAtk},
    {&S::chargedatkfinalratio, "ChargedAttackFinalDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::noelleebreastplateratio, "Breastplate DMG", kSkill},
    {&S::noelleebreastplateabsorption, "Breastplate Absorption", kSkill},
    {&S::noelleebreastplateabsorptionfix, "Breastplate Absorption Fix", kSkill},
    {&S::noelleebreastplatehealing, "Breastplate Healing", kSkill},
    {&S::noelleebreastplatehealingfix, "Breastplate Healing Fix", kSkill},
    {&S::noelleqsweepingburstratio, "Sweeping Time Burst DMG", kBurst},
    {&S::noelleqsweepingskillratio, "Sweeping Time Skill DMG", kBurst},
    {&S::noelleqsweepingatkbonus, "Sweeping Time ATK Bonus", kBurst},
};

// Field healing and continuous regeneration each come as a ratio row and a "Fix" row, at eburstlv.
constexpr TalentCopy kJean[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::normalatk5hitratio, "5hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::jeanegalebladeratio, "Gale Blade DMG", kSkill},
    {&S::jeanqdandelionburstratio, "Dandelion Breeze Burst DMG", kBurst},
    {&S::jeanqdandelionfieldratio, "Dandelion Breeze Field DMG", kBurst},
    {&S::jeanqfieldactivationhealing, "Field Activation Healing", kBurst},
    {&S::jeanqfieldactivationhealingfix, "Field Activation Healing Fix", kBurst},
    {&S::jeanqcontinuousregen, "Continuous Regeneration", kBurst},
    {&S::jeanqcontinuousregenfix, "Continuous Regeneration Fix", kBurst},
};

// Healing and shield values each pair a ratio row with a "Fix" row; the HP-scaled reaction buff in
// stageReactions reads allHP or baizhuhp, not these rows.
constexpr TalentCopy kBaizhu[] = {
    {&S::normalatk1hitratio, "1hitDMG", kNormalAtk},
    {&S::normalatk2hitratio, "2hitDMG", kNormalAtk},
    {&S::normalatk3hitratio, "3hitDMG", kNormalAtk},
    {&S::normalatk4hitratio, "4hitDMG", kNormalAtk},
    {&S::chargedatkratio, "ChargedAttackDMG", kNormalAtk},
    {&S::plungeratio, "PlungeDMG", kNormalAtk},
    {&S::lowplungeratio, "LPlungeDMG", kNormalAtk},
    {&S::highplungeratio, "HPlungeDMG", kNormalAtk},
    {&S::baizhuediagnosisratio, "Universal Diagnosis DMG", kSkill},
    {&S::baizhuediagnosishealing, "Universal Diagnosis Healing", kSkill},
    {&S::baizhuediagnosishealingfix, "Universal Diagnosis Healing Fix", kSkill},
    {&S::baizhuqspiritveinratio, "Spiritvein DMG", kBurst},
    {&S::baizhuqshieldabsorption, "Seamless Shield Absorption", kBurst},
    {&S::baizhuqshieldabsorptionfix, "Seamless Shield Absorption Fix", kBurst},
    {&S::baizhuqshieldhealing, "Seamless Shield Healing", kBurst},
    {&S::baizhuqshieldhealingfix, "Seamless Shield Healing Fix", kBurst},
};

// Every branch is a character's, so comparing key positions finds what comparing keys finds.
constexpr bool branchKeysKnown();

// Position in this array is the branch number: kBranchRuns, resolvedRows and kBranchOfCharacter
// all index by it, and they line up because all three are built from this one array. Each row
// pairs a character key with that character's talent table and its copy list.
constexpr TalentBranch kTalentBranches[] = {
    {"yoimiya", yoimiyatalentlvtoratio, kYoimiya},
    {"ganyu", ganyutalentlvtoratio, kGanyu},
    {"ayaka", ayakatalentlvtoratio, kAyaka},
    {"raiden", raidentalentlvtoratio, kRaiden},
    {"hutao", hutaotalentlvtoratio, kHutao},
    {"eula", eulatalentlvtoratio, kEula},
    {"itto", ittotalentlvtoratio, kItto},
    {"xiao", xiaotalentlvtoratio, kXiao},
    {"zhongli", zhonglitalentlvtoratio, kZhongli},
    {"yae", yaetalentlvtoratio, kYae},
    {"ayato", ayatotalentlvtoratio, kAyato},
    {"xiangling", xianglingtalentlvtoratio, kXiangling},
    {"xingqiu", xingqiutalentlvtoratio, kXingqiu},
    {"yelan", yelantalentlvtoratio, kYelan},
    {"tartaglia", tartagliatalentlvtoratio, kTartaglia},
    {"kokomi", kokomitalentlvtoratio, kKokomi},
    {"tighnari", tighnaritalentlvtoratio, kTighnari},
    {"nilou", niloutalentlvtoratio, kNilou},
    {"cyno", cynotalentlvtoratio, kCyno},
    {"nahida", nahidatalentlvtoratio, kNahida},
    {"keqing", keqingtalentlvtoratio, kKeqing},
    {"fischl", fischltalentlvtoratio, kFischl},
    {"wanderer", wanderertalentlvtoratio, kWanderer},
    {"alhaitham", alhaithamtalentlvtoratio, kAlhaitham},
    {"dehya", dehyatalentlvtoratio, kDehya},
    {"noelle", noelletalentlvtoratio, kNoelle},
    {"jean", jeantalentlvtoratio, kJean},
    {"baizhu", baizhutalentlvtoratio, kBaizhu},
};

// Run at compile time by the static_assert below, so a key spelled wrongly here stops the build
// instead of leaving that character without a branch.
constexpr bool branchKeysKnown() {
  for (const TalentBranch& b : kTalentBranches) {
    if (b.index == kNoKey) return false;
  }
  return true;
}
static_assert(branchKeysKnown());

// Maps a copy's talent to the state's level field; the final return is reached only by a Talent
// value the switch does not name.
int talentLevel(const CalcState& s, Talent t) {
  switch (t) {
    case kNormalAtk:
      return s.normalatklv;
    case kSkill:
      return s.eskilllv;
    case kBurst:
      return s.eburstlv;
  }
  return 0;
}

// A copy's fixed rows, found once: the pass then reads them without comparing names.
struct ResolvedRows {
  // Null for a built row, whose name is known only at each pass, and for a fixed name the table
  // lacks.
  const TalentRow* row = nullptr;
  // Set only for copies with a switch; null otherwise.
  const TalentRow* rowOn = nullptr;
};

// Per branch, per copy: built at the first pass (the tables never change).
const std::vector<std::vector<ResolvedRows>>& resolvedRows() {
  // A function-local static, so the lookups run once, on the first call, and the language makes
  // that initialization happen once even with concurrent callers. The outer vector follows
  // kTalentBranches and each inner one follows its branch's copies, so rows[C] in runBranch lines
  // up with copy C.
  static const std::vector<std::vector<ResolvedRows>> rows = [] {
    std::vector<std::vector<ResolvedRows>> all;
    for (const TalentBranch& b : kTalentBranches) {
      // emplace_back returns the new inner vector, which the copy loop fills in copy order.
      auto& rs = all.emplace_back();
      for (const TalentCopy& c : b.copies) {
        rs.push_back(
            {c.rowNumber ? nullptr : b.table.findRow(c.row), c.whenOn ? b.table.findRow(c.rowOn) : nullptr});
      }
    }
    return all;
  }();
  return rows;
}

// A null row gives 0.0, so a copy whose name the table lacks writes zero instead of failing.
double rowAt(const TalentRow* row, int level) {
  return row ? row->at(level) : 0.0;
}

// A built row's value: its name ("Sesshou Sakura LV" + 3 + " DMG") is formed in a stack buffer, as
// the stage runs on every pass and never allocates.
double builtRowValue(const CalcState& s, const TalentTable& table, const TalentCopy& c) {
  // Room for prefix, digits and suffix on the stack, with no heap allocation.
  char buf[96];
  // Twelve bytes cover any int in decimal, sign included, so once this check passes to_chars
  // cannot run out of room; a name that could overflow returns 0.0. For "Sesshou Sakura LV" (17
  // bytes) and " DMG" (4) the need is 33.
  if (c.row.size() + c.rowSuffix.size() + 12 > sizeof buf) return 0.0;
  char* p = std::copy(c.row.begin(), c.row.end(), buf);
  // to_chars writes the digits with no leading zeros and a '-' for a negative number; .ptr points
  // just past them.
  p = std::to_chars(p, buf + sizeof buf, s.*c.rowNumber).ptr;
  p = std::copy(c.rowSuffix.begin(), c.rowSuffix.end(), p);
  // The built name is looked up at each pass, unlike the fixed rows cached in resolvedRows.
  return table.at(std::string_view(buf, static_cast<size_t>(p - buf)), talentLevel(s, c.talent));
}

// The value of copy C of branch B at the state's current levels; 0.0 when its row or level is not in
// the table. The copy is a constant, so only the switch and the level are read at run time.
template <std::size_t B, std::size_t C>
double copyValue(const CalcState& s, const ResolvedRows& r) {
  // A constexpr reference into the constant table, so each if constexpr below is decided per copy
  // at compile time.
  constexpr const TalentCopy& c = kTalentBranches[B].copies[C];
  // Only switched copies test a switch at run time.
  if constexpr (c.whenOn != nullptr) {
    // Switch on: the on row at the on talent's level; switch off falls through to the off row.
    if (s.*c.whenOn) return rowAt(r.rowOn, talentLevel(s, c.talentOn));
  }
  // Fixed names use the row cached by resolvedRows; built names are formed and looked up afresh.
  if constexpr (c.rowNumber == nullptr) {
    return rowAt(r.row, talentLevel(s, c.talent));
  } else {
    return builtRowValue(s, kTalentBranches[B].table, c);
  }
}

// Branch B's copies in order, unrolled.
template <std::size_t B>
void runBranch(CalcState& s, const std::vector<ResolvedRows>& rows) {
  // An immediately called template lambda expands C over the copy count; the comma fold assigns
  // the fields left to right, in table order.
  [&]<std::size_t... C>(std::index_sequence<C...>) {
    ((s.*kTalentBranches[B].copies[C].var = copyValue<B, C>(s, rows[C])), ...);
  }
  (std::make_index_sequence<kTalentBranches[B].copies.size()>{});
}

using BranchRun = void (*)(CalcState&, const std::vector<ResolvedRows>&);
// One function pointer per branch, each a separate instantiation of runBranch; the array is built
// at compile time so a branch number known only at run time can pick the unrolled code.
constexpr auto kBranchRuns = []<std::size_t... B>(std::index_sequence<B...>) {
  return std::array<BranchRun, sizeof...(B)>{&runBranch<B>...};
}
(std::make_index_sequence<std::size(kTalentBranches)>{});

// The first branch of each character key: the stage looks it up instead of comparing keys.
constexpr auto kBranchOfCharacter = characterRowPositions(std::span<const TalentBranch>(kTalentBranches));

}  // namespace

// Gives code outside this file the whole table in branch order; the span views the static array,
// so it stays valid for the program's life.
std::span<const TalentBranch> talentBranches() {
  return kTalentBranches;
}

// Runs once per pass for the selected character. For "cyno" the branch is position 18, so
// kBranchRuns[18] runs with resolvedRows()[18].
void stageTalentMultipliers(CalcState& s, const PassKeys& k) {
  // The first branch whose key equals the character runs; "diy" has none and writes nothing.
  const int branch = characterRowPosition(kBranchOfCharacter, k.character);
  // A negative position means no branch: nothing is written, and the resolved-row cache is not
  // built on this path.
  if (branch < 0) return;
  // Cast only after the sign check, so the unsigned index is never formed from a negative value.
  const auto b = static_cast<std::size_t>(branch);
  // The same index selects the unrolled function and its resolved rows, which line up because both
  // follow kTalentBranches; the first call here also builds the row cache.
  kBranchRuns[b](s, resolvedRows()[b]);
}

}  // namespace vc
