// The Character tile's reaction row and talent blocks, one table per block in page order.
#include <algorithm>
#include <cmath>

#include "engine/tables_game.h"
#include "mainpage/character_options.h"

namespace vc {
namespace {

using enum NumberForm;

// Values of the composite labels that are more than one variable. The stat pass computes some of the
// same figures; the labels compute them here from the inputs so label and pass agree on each rebuild.
double raidenElectroBonus(const CalcState& s) {
  // No clamp is applied: 250% Energy Recharge gives (250 - 100) × 0.4 = 60.0.
  return (s.allERpercent - 100.0) * 0.4;
}
double nilouBountifulCoresBonus(const CalcState& s) {
  // At or below 30000 Max HP the bonus is zero.
  if (s.allHP <= 30000.0) return 0.0;
  // Each HP above 30000 adds 0.009%, up to 400, which is reached near 74444 HP. For example, 50000
  // HP gives 20000 × 0.009 = 180.0.
  return std::min((s.allHP - 30000.0) * 0.009, 400.0);
}
double nahidaCompassionEm(const CalcState& s) {
  // Returns zero unless Nahida is the selected character and both Illusory Heart and Compassion
  // Illuminated are on, so the label shows 0 in every other case.
  if (s.character != "nahida" || !s.nahidaqillusoryheartOn || !s.nahidacompassionOn) return 0.0;
  // A quarter of the highest EM in use, rounded to a whole number and capped at 250. 800 EM gives
  // 200, and 1000 EM or more gives 250.
  return std::min(std::round(s.nahidahighestemused * 0.25), 250.0);
}
double nahidaTriKarmaBonus(const CalcState& s) {
  // Both Awakening figures count only EM above 200. 500 EM gives a 30 DMG bonus and 9.0 Crit Rate,
  // and both caps (80 and 24) are reached at 1000 EM.
  return s.allEM > 200 ? std::min((s.allEM - 200) * 0.1, 80.0) : 0.0;
}
double nahidaTriKarmaCritRate(const CalcState& s) {
  return s.allEM > 200 ? std::min((s.allEM - 200) * 0.03, 24.0) : 0.0;
}
double alhaithamFettersBonus(const CalcState& s) {
  // 600 EM gives 60.0, and the 100 cap is reached at 1000 EM.
  return std::min(s.allEM * 0.1, 100.0);
}
double baizhuBloomBonus(const CalcState& s) {
  // Below 50000 HP the bonus grows by 2 per 1000 HP, so 40000 gives 80.00. It meets the fixed 100
  // at exactly 50000, so the value has no jump.
  return s.allHP >= 50000.0 ? 100.0 : s.allHP * 2.0 / 1000.0;
}
double baizhuCatalyzeBonus(const CalcState& s) {
  // Same shape at 0.8 per 1000 HP: 40000 gives 32.00, and 50000 or more gives 40.
  return s.allHP >= 50000.0 ? 40.0 : s.allHP * 0.8 / 1000.0;
}

bool showsAggravate(const CalcState& s) {
  // The user-defined "diy" character always sees the row. Any other id must be found by
  // findCharacter with element "electro", so an unknown id hides the row.
  const CharacterInfo* c = findCharacter(s.character);
  return s.character == "diy" || (c && c->element == "electro");
}
bool showsSpread(const CalcState& s) {
  // Same rule for Spread, with the element "dendro".
  const CharacterInfo* c = findCharacter(s.character);
  return s.character == "diy" || (c && c->element == "dendro");
}

// Each row has its own onlyWhen guard, and Spread is marked to continue Aggravate's line.
constexpr OptionRow kReactionRows[] = {
    switchChip("Aggravate On", VC_VAR(aggravateOn)).onlyWhen(showsAggravate),
    switchChip("Spread On", VC_VAR(spreadOn)).onlyWhen(showsSpread).inLine(),
};

// Linked setters, each writing in the order listed.
void yelanAdaptSeconds(CalcState& s, int seconds) {
  // Seconds are stored first because the percent is derived from the stored field. 0 s gives 1%,
  // and 14 s gives 1 + 49 = 50%.
  s.yelanadaptseconds = seconds;
  s.yelanadaptpercent = 1.0 + 3.5 * s.yelanadaptseconds;
}
void baizhuFortunes1(CalcState& s, bool on) {
  // Keeps the two Five Fortunes switches opposite: turning one on clears the other, and turning
  // one off sets the other. After any toggle, exactly one of them is on.
  s.baizhufivefortunes1On = on;
  s.baizhufivefortunes2On = !on;
}
void baizhuFortunes2(CalcState& s, bool on) {
  // Mirror of baizhuFortunes1, with the roles of the two fields swapped.
  s.baizhufivefortunes2On = on;
  s.baizhufivefortunes1On = !on;
}

// Two independent switches with fixed figures; the second continues the first's line.
constexpr OptionRow kGanyu[] = {
    switchChip("Undivided Heart: CRIT Rate + 20%", VC_VAR(ganyuundividedheartOn)),
    switchChip("Harmony between Heaven and Earth: Cryo DMG + 20%", VC_VAR(ganyuharmonyOn)).inLine(),
};

// A slider with a plain string label, so no current value is written into the label.
constexpr OptionRow kYoimiya[] = {
    slider("Tricks of the Trouble-Maker:2% pyro per stack", VC_VAR(yoimiyatricksstack), {0, 10, 10}),
};

// Three switches; the second and third are both marked inLine() after the first.
constexpr OptionRow kAyaka[] = {
    switchChip("Hyouka: Cryo Infusion", VC_VAR(ayakacryoinfusionOn)),
    switchChip("Amatsumi Kunitsumi Sanctification:Normal & Charged Atk DMG +30%", VC_VAR(ayakaamatsumiOn))
        .inLine(),
    switchChip("Kanten Senmyou Blessing:Cryo DMG +18%", VC_VAR(ayakakantenOn)).inLine(),
};

// The restoration figures read fields the stat pass stores, while the Electro bonus is recomputed
// from allERpercent by raidenElectroBonus. The Resolve Stack slider label echoes the raw stack.
constexpr OptionRow kRaiden[] = {
    displayChip(
        label(key("Enlightened One:Musou Isshin Energy restoration +"),
              val([](const CalcState& s) { return s.raidenenergyrestorationbonus; }, OneDecimal), lit("%("),
              val([](const CalcState& s) { return s.raidenenergyrestorationtotal; }, OneDecimal),
              key(") & Electro DMG +"), val(raidenElectroBonus, OneDecimal), lit("%")),
        "raidenenlightenedone", nullptr, HandlerKind::DisplayNothing),
    slider(label(key("Resolve Stack"), lit(": "),
                 val([](const CalcState& s) -> double { return s.raidenqresolvestack; }, Whole)),
           VC_VAR(raidenqresolvestack), {0, 60, 60}),
};

// The first switch writes hpbelow50On, a name without the character prefix the other fields carry.
constexpr OptionRow kHutao[] = {
    switchChip("Sanguine Rouge:When HP is less than 50%, Pyro DMG +33%", VC_VAR(hpbelow50On)),
    switchChip("Paramita Papilio:ATK increase based on Max HP", VC_VAR(hutaoeparamitaOn)).inLine(),
};

// Eula's talents are split into three blocks, all keyed "eula". This one shows
// eulaeicetideresdecrease in Shortest form and is marked tooltipKeyOnly().
constexpr OptionRow kEula1[] = {
    switchChip(label(key("Grimheart1: Physical RES & Cyro RES - "),
                     val([](const CalcState& s) { return s.eulaeicetideresdecrease; }, Shortest), lit("%")),
               VC_VAR(eulaegrimheart1On))
        .tooltipKeyOnly(),
};

// The switch label multiplies the stack by 30, and the slider that sets the stack sits inLine()
// beside it.
constexpr OptionRow kEula2[] = {
    switchChip(
        label(key("Grimheart2: Increase resistance & DEF + "),
              val([](const CalcState& s) -> double { return s.eulaegrimheartstack * 30; }, Whole), lit("%")),
        VC_VAR(eulaegrimheart2On))
        .tooltipKeyOnly(),
    slider(label(key("Grimheart Stack"), lit(": "),
                 val([](const CalcState& s) -> double { return s.eulaegrimheartstack; }, Whole)),
           VC_VAR(eulaegrimheartstack), {1, 2, 30})
        .inLine(),
};

constexpr OptionRow kEula3[] = {
    slider(label(key("Glacial Illumination Stack"), lit(": "),
                 val([](const CalcState& s) -> double { return s.eulaqglacialstack; }, Whole)),
           VC_VAR(eulaqglacialstack), {0, 30, 30}),
};

// Two plain switches, each on its own line.
constexpr OptionRow kItto[] = {
    switchChip("Royal Descent:Behold, Itto the Evil", VC_VAR(ittoqroyaldescentOn)),
    switchChip("Bloodline of the Crimson Oni: Arataki Kesagiri DMG increased by 35% of Itto's DEF",
               VC_VAR(ittobloodlineOn)),
};

// The Bane label shows the pass-computed xiaoqbanedmgbonus. Each display chip is followed by
// choice chips that write the percent field that chip's label reads, and the Conqueror chip also
// carries a pointer to xiaoqbaneOn.
constexpr OptionRow kXiao[] = {
    switchChip(label(key("Bane of All Evil: Normal/Charged/Plunging Attack DMG + "),
                     val([](const CalcState& s) { return s.xiaoqbanedmgbonus; }, Shortest), lit("%")),
               VC_VAR(xiaoqbaneOn)),
    displayChip(label(key("Conqueror of Evil: DMG + "),
                      val([](const CalcState& s) -> double { return s.xiaoconquerorofevilpercent; }, Whole),
                      lit("%")),
                "xiaoconquerorofevil", &CalcState::xiaoqbaneOn),
    choiceChips(VC_VAR(xiaoconquerorofevilpercent), {5, 5, 5}),
    displayChip(
        label(key("Dissolution Eon: Skill DMG + "),
              val([](const CalcState& s) -> double { return s.xiaodissolutioneonpercent; }, Whole), lit("%")),
        "xiaodissolutioneon"),
    choiceChips(VC_VAR(xiaodissolutioneonpercent), {0, 15, 4}),
};

// The Resonant Waves chip binds the same zhonglieOn field as the Jade Shield chip, under its own
// id, so both chips reflect one flag. Its stack slider sits inLine() after it.
constexpr OptionRow kZhongli[] = {
    switchChip("Jade Shield:Enemy All res - 20%", VC_VAR(zhonglieOn)),
    switchChip("Resonant Waves: When Jade Shield takes DMG + 5% Shield Strengh", "zhonglieOn/resonantwaves",
               &CalcState::zhonglieOn),
    slider(label(key("Resonant Waves Stack"), lit(": "),
                 val([](const CalcState& s) -> double { return s.zhongliresonantwavesstack; }, Whole)),
           VC_VAR(zhongliresonantwavesstack), {1, 5, 30})
        .inLine(),
    displayChip("Dominance of Earth: Zhongli deals bonus DMG based on Max HP", "zhonglidominance"),
};

// The skill bonus is 15% of EM, computed in the label: 400 EM reads 60.0%. The slider's range
// switches while yaec2On is set, and yaeC2 in the constellation rows sets a level that fits either
// range.
constexpr OptionRow kYae[] = {
    displayChip(label(key("Enlightened Blessing"), lit(":"), key("Elemental Skill DMG"), lit(" +"),
                      val([](const CalcState& s) { return s.allEM * 0.15; }, OneDecimal), lit("%")),
                "yaeenlightenedblessing"),
    slider(label(key("Sesshou Sakura LV"), lit(": "),
                 val([](const CalcState& s) -> double { return s.yaeesesshousakuralv; }, Whole)),
           VC_VAR(yaeesesshousakuralv), {1, 3, 2})
        .rangeWhile(&CalcState::yaec2On, {2, 4, 2}),
};

// The Namisen stack slider widens its range while ayatoc2On holds, and ayatoC2 forces the stack to
// 4 on each toggle.
constexpr OptionRow kAyato[] = {
    displayChip(label(key("Namisen:Shunsuiken DMG +"),
                      val([](const CalcState& s) { return s.ayatoenamisenbonus; }, OneDecimal),
                      key("% Max HP/Stack")),
                "ayatonamisen"),
    slider(label(key("Namisen Stack"), lit(": "),
                 val([](const CalcState& s) -> double { return s.ayatoenamisenstack; }, Whole)),
           VC_VAR(ayatoenamisenstack), {0, 4, 4})
        .rangeWhile(&CalcState::ayatoc2On, {0, 5, 5}),
    switchChip(
        label(key("Kamisato Art:Suiyuu:Chara within Normal ATK DMG +"),
              val([](const CalcState& s) { return s.ayatoqsuiyuunormalatkbonus; }, OneDecimal), lit("%")),
        VC_VAR(ayatoqsuiyuuOn)),
};

// A single switch.
constexpr OptionRow kXiangling[] = {
    switchChip("Beware,It's Super Hot:Picking up a chili pepper ATK + 10% for 10s",
               VC_VAR(xianglingsuperhotOn)),
};

// A single switch.
constexpr OptionRow kXingqiu[] = {
    switchChip("Blades Amidst Raindrops: Xingqiu gains 20% Hydro DMG Bonus", VC_VAR(xingqiubladesOn)),
};

// The slider writes yelanadaptseconds but shows yelanadaptpercent through showingValue. Its linked
// setter recomputes the percent on each move, so the label and the stored percent never lag the
// seconds.
constexpr OptionRow kYelan[] = {
    displayChip("Turn Control:When the party has 1/2/3/4 Elemental Types, Yelan's Max HP + 6%/12%/18%/30%",
                "yelanturncontrol"),
    dropdown("Party Elemental Types", VC_VAR(yelanpartynum), {1, 1, 4}),
    switchChip("Adapt With Ease:As Exquisite Throw is in play + 1% DMG at first, +3.5% DMG every second, up "
               "to 50% DMG",
               VC_VAR(yelanadaptOn)),
    slider(label(key("DMG Bonus"), lit(": "),
                 val([](const CalcState& s) { return s.yelanadaptpercent; }, Shortest), lit("%")),
           VC_VAR(yelanadaptseconds), {0, 14, 14})
        .showingValue(val([](const CalcState& s) { return s.yelanadaptpercent; }, Shortest))
        .linked(yelanAdaptSeconds),
};

// Song of Pearls is bound to kokomiqnereidsOn, the same field as the Nereid's Ascension chip,
// under its own id.
constexpr OptionRow kKokomi[] = {
    switchChip("Nereid's Ascension", VC_VAR(kokomiqnereidsOn)),
    switchChip("Song of Pearls: during Nereid's Ascension Normal and Charged Attack DMG Bonus increase based "
               "on 15% Healing Bonus",
               "kokomiqnereidsOn/songofpearls", &CalcState::kokomiqnereidsOn),
};

// The Scholarly Blade chip is display-only with a fixed label.
constexpr OptionRow kTighnari[] = {
    switchChip("Keen Sight:EM +50", VC_VAR(tighnarikeensightOn)),
    displayChip("Scholarly Blade: Charged Attack and Elemental Burst DMG Bonus increase based on 0.06% EM",
                "tighnarischolarlyblade"),
};

// The Dreamy Dance label shows nilouBountifulCoresBonus, which is computed from allHP whether or
// not the switch is on.
constexpr OptionRow kNilou[] = {
    switchChip("Court of Dancing Petals:EM +100.Create Bountiful Cores", VC_VAR(niloudancingpetalsOn)),
    switchChip(label(key("Dreamy Dance of Aeons: Bountiful Cores DMG +"),
                     val(nilouBountifulCoresBonus, OneDecimal), lit("%")),
               VC_VAR(niloudreamydanceOn)),
};

constexpr OptionRow kCyno[] = {
    switchChip("Sacred Rite: Wolf’s Swiftness", VC_VAR(cynoqwolfsswiftnessOn)),
    switchChip("Featherfall Judgment: Secret Rite: Chasmic Soulfarer DMG +35% & fire Duststalker Bolts",
               VC_VAR(cynofeatherfallOn)),
    switchChip("Authority Over the Nine Bows: Normal Attack DMG + 150%EM & Duststalker Bolts DMG + 250%EM",
               VC_VAR(cynoninebowsOn)),
};

// The Compassion label reads nahidahighestemused through nahidaCompassionEm rather than the
// integer field directly. The integer field writes nahidapartyhighestem and keeps its controller
// in PageState.
constexpr OptionRow kNahida[] = {
    switchChip("Illusory Heart", VC_VAR(nahidaqillusoryheartOn)),
    dropdown(label(key("party Pyro Chara count"), lit(":")), VC_VAR(nahidaqpyrocount), {0, 1, 3}).inLine(),
    switchChip(
        label(key("Compassion Illuminated"), lit(":"), key("EM"), lit(" + "), val(nahidaCompassionEm, Whole)),
        VC_VAR(nahidacompassionOn)),
    checkbox("use Nahida's EM as Highest", VC_VAR(nahidauseownemOn)),
    integerField("party highest EM", VC_VAR(nahidapartyhighestem), &PageState::nahidapartyhighestemController,
                 4)
        .inLine(),
    displayChip(label(key("Awakening Elucidated"), lit(":"), key("Tri-Karma Purification DMG"), lit(" +"),
                      val(nahidaTriKarmaBonus, Whole), lit("% & "), key("Crit Rate"), lit(" +"),
                      val(nahidaTriKarmaCritRate, OneDecimal), lit("%")),
                "nahidaawakening"),
};

// The Aristocratic Dignity label mixes translated keys with literal figures.
constexpr OptionRow kKeqing[] = {
    switchChip("Thundering Penance: Electro Infusion", VC_VAR(keqingelectroinfusionOn)),
    switchChip(label(key("Aristocratic Dignity"), lit(": "), key("Crit Rate"), lit(" +15% & "),
                     key("Energy Recharge"), lit(" +15%")),
               VC_VAR(keqingdignityOn)),
};

// Two plain switches.
constexpr OptionRow kFischl[] = {
    switchChip("Stellar Predator: Hits Oz with charged Aim Shoot cause 152.7% of the arrow DMG",
               VC_VAR(fischlstellarpredatorOn)),
    switchChip("Undone Be Thy Sinful Hex: Electro-related Elemental Reaction cause 80% ATK DMG",
               VC_VAR(fischlsinfulhexOn)),
};

// The two Jade-Claimed Flower switches write separate flags, so both can be on at once.
constexpr OptionRow kWanderer[] = {
    switchChip(label(key("Jade-Claimed Flower"), lit(": "), key("Pyro"), lit("-"), key("ATK"), lit(" +30%")),
               VC_VAR(wandererjadepyroOn)),
    switchChip(
        label(key("Jade-Claimed Flower"), lit(": "), key("Cryo"), lit("-"), key("Crit Rate"), lit(" +20%")),
        VC_VAR(wandererjadecryoOn)),
    switchChip("Gales of Reverie: cause 35% ATK wind arrow DMG ×4", VC_VAR(wanderergalesOn)),
};

// The mirror slider label echoes the raw count, and the Fetters label shows alhaithamFettersBonus
// from allEM.
constexpr OptionRow kAlhaitham[] = {
    slider(label(key("Chisel-Light Mirror Number"), lit(": "),
                 val([](const CalcState& s) -> double { return s.alhaithamemirrornum; }, Whole)),
           VC_VAR(alhaithamemirrornum), {0, 3, 3}),
    switchChip(
        label(key("Mysteries Laid Bare: Mirror Projection/Particular Field: Fetters of Phenomena DMG +"),
              val(alhaithamFettersBonus, OneDecimal), lit("%")),
        VC_VAR(alhaithammysteriesOn)),
};

// A single switch.
constexpr OptionRow kNoelle[] = {
    switchChip("Sweeping Time", VC_VAR(noelleqsweepingOn)),
};

// A single switch with a literal label.
constexpr OptionRow kJean[] = {
    switchChip(
        "Wind Companion: Jean's Normal Attacks have a 50% chance to regenerate HP equal to 15% of Jean's ATK",
        VC_VAR(jeanwindcompanionOn)),
};

// The two Five Fortunes chips are linked so they stay opposite. The Catalyze chip binds the same
// allthingsareoftheearthOn field as the chip above it, under its own id, while each label shows
// its own HP-derived bonus.
constexpr OptionRow kBaizhu[] = {
    switchChip(label(key("Five Fortunes Forever"), lit("1: "), key("Healing Bonus"), lit("+20%")),
               VC_VAR(baizhufivefortunes1On))
        .linked(baizhuFortunes1),
    switchChip(label(key("Five Fortunes Forever"), lit("2: "), key("Dendro DMG"), lit("+25%")),
               VC_VAR(baizhufivefortunes2On))
        .linked(baizhuFortunes2),
    switchChip(label(key("All Things Are of the Earth"), lit("1: "), key("Burning"), lit(","), key("Bloom"),
                     lit(","), key("Hyperbloom"), lit(","), key("Burgeon"), key("DMG"), lit(" +"),
                     val(baizhuBloomBonus, TwoDecimals), lit("%")),
               VC_VAR(allthingsareoftheearthOn)),
    switchChip(label(key("All Things Are of the Earth"), lit("2: "), key("Aggravate"), lit(","),
                     key("Spread"), key("DMG"), lit(" +"), val(baizhuCatalyzeBonus, TwoDecimals), lit("%")),
               "allthingsareoftheearthOn/catalyze", &CalcState::allthingsareoftheearthOn),
};

// 28 blocks for 26 characters: the three Eula blocks sit next to each other, and Xiao and Zhongli
// appear only here. Dehya has no talent block.
constexpr OptionBlock kTalentBlocks[] = {
    {"ganyu", kGanyu},         {"yoimiya", kYoimiya},     {"ayaka", kAyaka},     {"raiden", kRaiden},
    {"hutao", kHutao},         {"eula", kEula1},          {"eula", kEula2},      {"eula", kEula3},
    {"itto", kItto},           {"xiao", kXiao},           {"zhongli", kZhongli}, {"yae", kYae},
    {"ayato", kAyato},         {"xiangling", kXiangling}, {"xingqiu", kXingqiu}, {"yelan", kYelan},
    {"kokomi", kKokomi},       {"tighnari", kTighnari},   {"nilou", kNilou},     {"cyno", kCyno},
    {"nahida", kNahida},       {"keqing", kKeqing},       {"fischl", kFischl},   {"wanderer", kWanderer},
    {"alhaitham", kAlhaitham}, {"noelle", kNoelle},       {"jean", kJean},       {"baizhu", kBaizhu},
};

}  // namespace

// Returns a view of the static reaction table, valid for the whole run.
std::span<const OptionRow> reactionRows() {
  return kReactionRows;
}

// Returns a view of the static talent table in page order, with repeated character keys kept as
// separate blocks.
std::span<const OptionBlock> talentBlocks() {
  return kTalentBlocks;
}

}  // namespace vc
