// The Character tile's constellation blocks, one table per block in page order. Every switch is
// offered at every constellation level: the user decides which effects apply.
#include <algorithm>

#include "mainpage/character_options.h"

namespace vc {
namespace {

using enum NumberForm;

// Linked setters: the level or stack first, then the switch, so the slider's value lies in its new
// range whichever way the switch goes.
void yaeC2(CalcState& s, bool on) {
  // Resets the level to 3 on every toggle, on or off, so any level the user picked on the talent
  // slider is replaced. 3 is a value the Sesshou Sakura slider accepts both in its base range and
  // in the range it takes while yaec2On is set (the rangeWhile on the kYae talent row).
  s.yaeesesshousakuralv = 3;
  s.yaec2On = on;
}
// Ayato's C2 follows the same pattern: every toggle forces the Namisen stack to 4, a value inside
// both the base range and the wider range the Namisen Stack slider uses while ayatoc2On holds.
void ayatoC2(CalcState& s, bool on) {
  s.ayatoenamisenstack = 4;
  // Setting the switch before the stack would leave a moment where the slider has its new range
  // but the old stack.
  s.ayatoc2On = on;
}

// Each table holds one character's constellation rows in the order drawn. A row with inLine() sits
// on the same line as the row before it, and any other row starts a new line, so Ganyu's single
// chip stands alone.
constexpr OptionRow kGanyu[] = {
    switchChip("Constellation1: Enemy Cryo Res -15%", VC_VAR(ganyuc1On)),
};

constexpr OptionRow kYoimiya[] = {
    switchChip("A Procession of Bonfires: Pyro DMG +25%", VC_VAR(yoimiyabonfiresOn)),
};

// inLine() puts the sixth-constellation chip on the same line as the fourth. Each chip writes only
// its own flag.
constexpr OptionRow kAyaka[] = {
    switchChip("Constellation4: Enemy DEF -30%", VC_VAR(ayakac4On)),
    switchChip("Constellation6: Charged Atk DMG +298%", VC_VAR(ayakac6On)).inLine(),
};

// The whole label is one literal string, so a single translation key covers it.
constexpr OptionRow kRaiden[] = {
    switchChip("Constellation2: Musou no Hitotachi and Musou Isshin ignore 60% of opponents' DEF",
               VC_VAR(raidenc2On)),
};

// Two independent switches on one line. Neither row has a guard or a linked setter.
constexpr OptionRow kHutao[] = {
    switchChip("Constellation2: Blood Blossom DMG +10% Max HP", VC_VAR(hutaoc2On)),
    switchChip("Constellation6: Crit Rate + 100%", VC_VAR(hutaoc6On)).inLine(),
};

// The second chip is wrapped over two source lines but is still one row, marked inLine().
constexpr OptionRow kEula[] = {
    switchChip("Constellation1: Physical DMG +30%", VC_VAR(eulac1On)),
    switchChip("Constellation4: Lightfall SwordsDMG +25% (enemy less than 50% HP)", VC_VAR(eulac4On))
        .inLine(),
};

constexpr OptionRow kItto[] = {
    switchChip("Constellation6: Charged Attacks Crit DMG +70%", VC_VAR(ittoc6On)),
};

// Only the C2 chip is linked. Toggling it goes through yaeC2, which writes the level and then the
// switch. The C4 and C6 chips write their flags directly and do not touch the level.
constexpr OptionRow kYae[] = {
    switchChip("Constellation2: Sesshou Sakura increased to LV2 ~ LV4, range + 60%", VC_VAR(yaec2On))
        .linked(yaeC2),
    switchChip("Constellation4: When Sesshou Sakura hits, Electro DMG + 20% for 5s", VC_VAR(yaec4On)),
    switchChip("Constellation6: Sesshou Sakura ignore 60% DEF", VC_VAR(yaec6On)),
};

// The C2 chip calls ayatoC2 on toggle, so the Namisen stack changes together with ayatoc2On. The
// C1 and C6 chips are plain switches.
constexpr OptionRow kAyato[] = {
    switchChip("Constellation1: Shunsuiken DMG + 40% against enemies with 50%HP or less", VC_VAR(ayatoc1On)),
    switchChip("Constellation2: Namisen Max Stack increase to 5.Max HP +50% when at least 3 Namisen Stacks",
               VC_VAR(ayatoc2On))
        .linked(ayatoC2),
    switchChip("Constellation6: 2 extra Shunsuiken, DMG based on 450% ATK", VC_VAR(ayatoc6On)),
};

// Three plain switches, each on its own line because none is marked inLine().
constexpr OptionRow kXiangling[] = {
    switchChip("Constellation1: Enemies hit by Guoba Attack Pyro RES - 15% for 6s", VC_VAR(xianglingc1On)),
    switchChip("Constellation2: Last Normal Attack applies 75% ATK AoE Pyro DMG", VC_VAR(xianglingc2On)),
    switchChip("Constellation6:For the duration of Pyronado all member + 15% Pyro DMG Bonus",
               VC_VAR(xianglingc6On)),
};

constexpr OptionRow kXingqiu[] = {
    switchChip("Constellation2: sword rain - 15% Hydro RES for 4s", VC_VAR(xingqiuc2On)),
    switchChip(
        "Constellation4:For the duration of Guhua Sword:Raincutter, Guhua Sword:Fatal Rainscreen DMG + 50%",
        VC_VAR(xingqiuc4On)),
};

// The enemy-count dropdown is a separate row with no onlyWhen guard, so it is drawn whether or not
// yelanc4On is set. It writes yelanc4enemycount.
constexpr OptionRow kYelan[] = {
    switchChip("Constellation2: Exquisite Throw fire an additional water arrow with 14% Max HP DMG",
               VC_VAR(yelanc2On)),
    switchChip("Constellation4: Every enemy marked by Lingering Lifeline + 10% HP. up to 40%",
               VC_VAR(yelanc4On)),
    dropdown("Constellation4 Stack", VC_VAR(yelanc4enemycount), {1, 1, 4}),
    switchChip(
        "Constellation6: Mastermind state make Yelan's Normal Attacks be special Breakthrough Barb with "
        "156% normal Breakthrough Barb DMG",
        VC_VAR(yelanc6On)),
};

// The long labels are split into adjacent string literals, which the compiler joins into one key
// per chip.
constexpr OptionRow kKokomi[] = {
    switchChip(
        "Constellation1: During Nereid's Ascension final Normal Attack will unleash a swimming fish as "
        "Hydro DMG with 30% of Max HP",
        VC_VAR(kokomic1On)),
    switchChip("Constellation2: Gains Healing Bonuses when Healing character with 50% or less HP",
               VC_VAR(kokomic2On)),
    switchChip("Constellation6: After heal character with 80% or less HP by Nereid's Ascension Normal and "
               "Charged Attack, Hydro DMG Bonus + 40%",
               VC_VAR(kokomic6On)),
};

// The fourth constellation is split into two switches, tighnaric4p1On and tighnaric4p2On, that the
// user turns on separately.
constexpr OptionRow kTighnari[] = {
    switchChip("Constellation1: Tighnari's Charged Attack Crit Rate + 15%", VC_VAR(tighnaric1On)),
    switchChip("Constellation2: When there are Enemies in Vijnana-Khanda Field +20% Dendro DMG Bonus for 6s",
               VC_VAR(tighnaric2On)),
    switchChip("Constellation4-1: When Fashioner's Tanglevine Shaft unleashed, all members EM + 60 for 8s",
               VC_VAR(tighnaric4p1On)),
    switchChip(
        "Constellation4-2: When Tanglevine Shaft triggers Burning,Bloom,Aggravate or spread reaction, EM "
        "+ 60 and refresh buff duration",
        VC_VAR(tighnaric4p2On)),
    switchChip(
        "Constellation6: Wreath Arrow charing time - 0.9s & produce additional Clusterbloom Arrow with "
        "150% ATK DMG",
        VC_VAR(tighnaric6On)),
};

// The C6 label computes its figures from allHP and caps them. 40000 HP reads 24.0% Crit Rate and
// 48.0% Crit DMG. From 50000 HP upward the label reads 30.0% and 60.0%. The values are shown even
// while nilouc6On is off.
constexpr OptionRow kNilou[] = {
    switchChip("Constellation1: Luminous Illusion DMG + 65%", VC_VAR(nilouc1On)),
    switchChip("Constellation2: Hydro res - 35% & Dendro res - 35%", VC_VAR(nilouc2On)),
    switchChip("Constellation4: Dance of Abzendegi DMG +50%", VC_VAR(nilouc4On)),
    switchChip(
        label(key("Constellation"), lit("6: "), key("Crit Rate"), lit(" +"),
              val([](const CalcState& s) { return std::min(s.allHP * 0.0006, 30.0); }, OneDecimal),
              lit("% & "), key("Crit Damage"), lit(" +"),
              val([](const CalcState& s) { return std::min(s.allHP * 0.0012, 60.0); }, OneDecimal), lit("%")),
        VC_VAR(nilouc6On)),
};

// The explicit double return turns the int product into the type val takes: stack 3 reads 30%. The
// choice chips below write the same cynoc2stack the label reads, so picking a chip changes the
// figure on the switch above.
constexpr OptionRow kCyno[] = {
    switchChip(label(key("Constellation"), lit("2:"), key("Electro Damage"), lit(" + "),
                     val([](const CalcState& s) -> double { return s.cynoc2stack * 10; }, Whole), lit("%")),
               VC_VAR(cynoc2On)),
    choiceChips(VC_VAR(cynoc2stack), {1, 1, 5}),
};

// The first chip writes nahidaconstellation2On2 and the second nahidaconstellation2On1, so the
// label numbering and the field suffixes run opposite. The C4 label is 80 + 20 per Seeds count: 1
// reads 100 and 4 reads 160. The count comes from the dropdown below it.
constexpr OptionRow kNahida[] = {
    switchChip("Constellation2-1: Burning,Bloom,Hyperbloom,Burgeon Reaction DMG can score CRIT Hits by "
               "20%CR,100%CD",
               VC_VAR(nahidaconstellation2On2)),
    switchChip("Constellation2-2: Enemy affected by Quicken,Aggravate,Spread,DEF -30%",
               VC_VAR(nahidaconstellation2On1)),
    switchChip(label(key("Constellation4: Nahida’s EM +"),
                     val([](const CalcState& s) -> double { return 80 + 20 * s.nahidac4enemycount; }, Whole)),
               VC_VAR(nahidac4On)),
    dropdown(label(key("Seeds of Skandha count"), lit(":")), VC_VAR(nahidac4enemycount), {1, 1, 4}),
    switchChip("Constellation6: Normal or Charged Attacks unleash Tri-Karma Purification: Karmic Oblivion",
               VC_VAR(nahidac6On)),
};

// The C6 label multiplies the chosen stack by 6, so stack 3 reads 18%. The C4 label has no
// computed value, only a key and literals.
constexpr OptionRow kKeqing[] = {
    switchChip("Constellation1: Stellar Restoration cause 50% ATK AoE Electro DMG", VC_VAR(keqingc1On)),
    switchChip(label(key("Constellation"), lit("4: "), key("ATK"), lit(" +25%")), VC_VAR(keqingc4On)),
    switchChip(label(key("Constellation"), lit("6: "), key("Electro Damage"), lit(" +"),
                     val([](const CalcState& s) -> double { return s.keqingc6stack * 6; }, Whole), lit("%")),
               VC_VAR(keqingc6On)),
    choiceChips(VC_VAR(keqingc6stack), {1, 1, 3}),
};

// Four plain switches; nothing here is computed or linked.
constexpr OptionRow kFischl[] = {
    switchChip("Constellation1: Raven eyes joint attack with 22% ATK", VC_VAR(fischlc1On)),
    switchChip("Constellation2: Additional Oz’s Summoning DMG with 200% ATK", VC_VAR(fischlc2On)),
    switchChip("Constellation4: Additional Midnight Phantasmagoria DMG with 222% ATK", VC_VAR(fischlc4On)),
    switchChip("Constellation6: Oz’s Joint attack with 30% ATK", VC_VAR(fischlc6On)),
};

// The C2 label multiplies wandererc2stack by 4, so the slider's top stack of 50 reads 200%. The
// slider label shows the raw stack it is writing.
constexpr OptionRow kWanderer[] = {
    switchChip("Constellation1: Wind Arrow cause additional damage with 25% ATK", VC_VAR(wandererc1On)),
    switchChip(
        label(key("Constellation2: Kyougen: Five Ceremonial Plays DMG +"),
              val([](const CalcState& s) -> double { return s.wandererc2stack * 4; }, Whole), lit("%")),
        VC_VAR(wandererc2On)),
    slider(label(key("Stack"), lit(": "),
                 val([](const CalcState& s) -> double { return s.wandererc2stack; }, Whole)),
           VC_VAR(wandererc2stack), {0, 50, 50}),
    switchChip("Constellation6: Kuugo: Fushoudan cause additional DMG with 40% ATK", VC_VAR(wandererc6On)),
};

// Each switch is followed by the choice chips for its own stack field. The C2 label is 50 EM per
// stack (4 reads 200), and the C4 label is 10% per stack (3 reads 30%).
constexpr OptionRow kAlhaitham[] = {
    switchChip(label(key("Constellation"), lit("2: "), key("EM"), lit("+"),
                     val([](const CalcState& s) -> double { return s.alhaithamc2stack * 50; }, Whole)),
               VC_VAR(alhaithamc2On)),
    choiceChips(VC_VAR(alhaithamc2stack), {1, 1, 4}),
    switchChip(
        label(key("Constellation"), lit("4: "), key("Dendro DMG"), lit("+"),
              val([](const CalcState& s) -> double { return s.alhaithamc4stack * 10; }, Whole), lit("%")),
        VC_VAR(alhaithamc4On)),
    choiceChips(VC_VAR(alhaithamc4stack), {1, 1, 3}),
    switchChip(label(key("Constellation"), lit("6: "), key("Crit Rate"), lit(" +10% & "), key("Crit Damage"),
                     lit(" +70%")),
               VC_VAR(alhaithamc6On)),
};

// Only the C6 label computes a value: 15% Crit DMG per dehyac6stack, so 4 reads 60%. Dehya has a
// block here but none among the talent blocks.
constexpr OptionRow kDehya[] = {
    switchChip(label(key("Constellation"), lit("1: "), key("HP"), lit(" +20% & "), key("Molten Inferno DMG"),
                     lit(" +3.6"), key("% of Max HP"), lit(" & "), key("The Lioness' Bite DMG"), lit(" +6"),
                     key("% of Max HP")),
               VC_VAR(dehyac1On)),
    switchChip(label(key("Constellation"), lit("2: "), key("Molten Inferno:Field DMG"), lit(" +50%")),
               VC_VAR(dehyac2On)),
    switchChip(label(key("Constellation"), lit("6: "), key("The Lioness' Bite"), key("Crit Rate"),
                     lit(" +10% & "), key("Crit Damage"), lit(" +"),
                     val([](const CalcState& s) -> double { return s.dehyac6stack * 15; }, Whole), lit("%")),
               VC_VAR(dehyac6On)),
    choiceChips(VC_VAR(dehyac6stack), {1, 1, 4}),
};

// Labels built from key() and lit() parts: keys are translated, while literal parts such as the
// constellation number are shown as written.
constexpr OptionRow kNoelle[] = {
    switchChip(label(key("Constellation"), lit("2: "), key("Charged Attack DMG"), lit(" +15%")),
               VC_VAR(noellec2On)),
    switchChip(
        label(key("Constellation"), lit("4: "), key("Addtional 400%ATK DMG when Breastplate destroyed")),
        VC_VAR(noellec4On)),
    switchChip(
        label(key("Constellation"), lit("6: "), key("Sweeping Time addtionally increases ATK be 50%DEF")),
        VC_VAR(noellec6On)),
};

// Two plain switches with fixed figures in the literals.
constexpr OptionRow kJean[] = {
    switchChip(label(key("Constellation"), lit("1: "), key("Gale Blade DMG"), lit(" +40%")),
               VC_VAR(jeanc1On)),
    switchChip(label(key("Constellation"), lit("4: "), key("Enemies Anemo RES"), lit(" -40%")),
               VC_VAR(jeanc4On)),
};

// Three plain switches; the C2 label has no figure at all.
constexpr OptionRow kBaizhu[] = {
    switchChip(label(key("Constellation"), lit("2: "), key("Gossamer Sprite: Splice")), VC_VAR(baizhuc2On)),
    switchChip(label(key("Constellation"), lit("4: "), key("EM"), lit(" +80")), VC_VAR(baizhuc4On)),
    switchChip(label(key("Constellation"), lit("6: "), key("Spiritvein DMG"), lit(" +8%"), key("HP")),
               VC_VAR(baizhuc6On)),
};

// 25 blocks, one per character, in page order, each keyed by the character id the tile matches
// against the selected character. Xiao and zhongli have talent blocks but none here.
constexpr OptionBlock kConstellationBlocks[] = {
    {"ganyu", kGanyu},         {"yoimiya", kYoimiya},     {"ayaka", kAyaka},     {"raiden", kRaiden},
    {"hutao", kHutao},         {"eula", kEula},           {"itto", kItto},       {"yae", kYae},
    {"ayato", kAyato},         {"xiangling", kXiangling}, {"xingqiu", kXingqiu}, {"yelan", kYelan},
    {"kokomi", kKokomi},       {"tighnari", kTighnari},   {"nilou", kNilou},     {"cyno", kCyno},
    {"nahida", kNahida},       {"keqing", kKeqing},       {"fischl", kFischl},   {"wanderer", kWanderer},
    {"alhaitham", kAlhaitham}, {"dehya", kDehya},         {"noelle", kNoelle},   {"jean", kJean},
    {"baizhu", kBaizhu},
};

}  // namespace

// Returns a view of the static table, so the span stays valid for the whole run and always lists
// the blocks in the order above.
std::span<const OptionBlock> constellationBlocks() {
  return kConstellationBlocks;
}

}  // namespace vc
