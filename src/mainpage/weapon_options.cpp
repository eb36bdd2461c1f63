// The "Weapon" tile: the table of weapon blocks and its drawing.
#include "mainpage/weapon_options.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <string>

#include "mainpage/gear_rows.h"
#include "mainpage/options_tiles.h"
#include "mainpage/page_context.h"
#include "platform/localization.h"

namespace vc {

namespace {

using S = CalcState;
using H = HandlerKind;
using F = double (*)(const S&);

using Row = LinedRow;

// Row builders, named after what the chip does.
Row always(std::initializer_list<LabelPiece> label, int line = 1) {
  // A displayChip given only its label. Its empty id, like the empty id of each builder below, is
  // overwritten in makeBlocks by a name made from the block key and the row index.
  return {displayChip(pieces(label), {}), line};
}
// The same display chip with flag handed to it as well. For Primordial Jade's and Khaj's
// full-stack lines, that flag is written by their stack rows' writes functions.
Row shows(std::initializer_list<LabelPiece> label, bool S::*flag, int line = 1) {
  return {displayChip(pieces(label), {}, flag), line};
}
// A switchChip on flag, the same kind the Usual Buffs chips use, so a tap writes flag.
Row setter(std::initializer_list<LabelPiece> label, bool S::*flag, int line = 1) {
  return {switchChip(pieces(label), {}, flag), line};
}
Row linkedChip(std::initializer_list<LabelPiece> label, bool S::*flag, void (*writes)(S&, bool), int line) {
  return {switchChip(pieces(label), {}, flag).linked(writes), line};
}
// Choice chips for count from 1 to last under the given handler. line defaults to 2, under the
// line-1 chips before it.
Row stackRow(int S::*count, H handler, int last, int line = 2, void (*writes)(S&, int) = nullptr) {
  OptionRow r = choiceChips({}, count, IntItems{1, 1, last}, handler);
  // Only the two LinkedSetter rows, Primordial Jade's and Khaj's, pass writes. Every other stack
  // row keeps what choiceChips made.
  if (writes) r = r.linked(writes);
  return {r, line};
}
// The themes have a selected colour of their own.
constexpr ChipColors kThemeColors{0xFF64B5F6, 0xFFBBDEFB};

// A theme: selected while the count holds k; tapping it toggles k.
Row themeChip(std::initializer_list<LabelPiece> label, int S::*count, int k) {
  // Built with no flag: selection comes from selectedWhile(count, k), and the tap goes through the
  // handler set below. The three Widsith themes share widsiththeme with k equal to 1, 2 and 3, so
  // at most one of them shows selected at a time.
  OptionRow r = switchChip(pieces(label), {}, nullptr).selectedWhile(count, k).colored(&kThemeColors);
  // Set after the builder calls, so it replaces whatever handler switchChip gave the row.
  r.handler = H::StackToggle;
  return {r, 1};
}
// texts supplies the words shown for the row's choices, one entry per choice. kAmosTexts' five
// entries match Amos's stack row, whose last is 5.
Row withTexts(Row r, const std::string_view* texts) {
  r.row = r.row.texts(texts);
  return r;
}
// The row is drawn only while shown holds. Polar Star pairs two such rows with opposite tests
// (stack == 4 and stack != 4), so exactly one of its ATK lines appears.
Row when(Row r, bool (*shown)(const S&)) {
  r.row = r.row.onlyWhen(shown);
  return r;
}

// One entry per Amos stack choice from 1 to 5, in order.
constexpr std::string_view kAmosTexts[] = {"0.1s", "0.2s", "0.3s", "0.4s", "0.5s"};

// Label pieces.
constexpr LabelPiece K(std::string_view k) {
  // K gives a translation key and T gives text printed as written. W, Real and Dec1 compose a
  // value from the state in whole, shortest or one-decimal form.
  return key(k);
}
constexpr LabelPiece T(std::string_view t) {
  return lit(t);
}
constexpr LabelPiece W(F f) {
  return val(f, NumberForm::Whole);
}
constexpr LabelPiece Real(F f) {
  return val(f, NumberForm::Shortest);
}
constexpr LabelPiece Dec1(F f) {
  return val(f, NumberForm::OneDecimal);
}
// Rounded to a whole number.
constexpr LabelPiece Dec0(F f) {
  // Gives the same form as W. Khaj's EM values use it.
  return val(f, NumberForm::Whole);
}

// Thunder Seal and Mistsplitter's Emblem: the bonus by level, the last amount from level 3 on.
int byLevel(int n, int one, int two, int more) {
  // Any n other than 1 or 2, 0 included, takes more. Example: Thundering Pulse at weaponref 1
  // reads 12% with stack 1 (3·1+9), 24% with stack 2 (6·1+18) and 40% with stack 3 (10·1+30).
  return n == 1 ? one : n == 2 ? two : more;
}

// One block before it becomes a WeaponBlock. key is matched against the selected weapon, and so is
// otherKey when it is not empty. A non-null guard replaces both tests. Only Amos, Skyward Harp,
// Thundering Pulse and Mistsplitter have a guard.
struct BlockSource {
  int number;
  std::string_view key;
  std::string_view otherKey;
  bool S::*guard;
  std::vector<Row> rows;
};

// Builds the 53 blocks in number order, then names every joined row. Each value lambda runs
// against the state whenever its label is composed. At weaponref 1, Amos's two lines read 12%
// (3·1+9) and 8% (2·1+6); at 5 they read 24% and 16%.
std::vector<WeaponBlock> makeBlocks() {
  // The capped values go through std::min. Engulfing Lightning at weaponref 1 and 200% ER gives
  // min(100·28/100, 80) = 28, and Jadefall at weaponref 1 and 30000 HP gives min(30·0.3, 12) = 9.
  // For the atfd block at weaponref 1 with atfdsameelementnum 2, the line reads DMG +20 (10·2) and
  // EM +32 (32·1). Polar Star at weaponref 1 reads 48% at 4 stacks and 20% at 2 ((7.5+2.5)·2).
  const std::vector<BlockSource> src = {
      {1,
       "amos",
       {},
       &S::amospassive1On,
       
       {always({K("Strong-Willed1: Normal and Charged Attack DMG + "), W([](const S& s) -> double { return 3 * s.weaponref + 9; }), T("%")}),
        always({K("Strong-Willed2: "), W([](const S& s) -> double { return 2 * s.weaponref + 6; }),
                K("% every 0.1s the arrow is in the air for up to 5 times.")}),
        withTexts(stackRow(&S::amosstack, H::ConstantSetter, 5), kAmosTexts)}},
      {2,
       "skywardharp",
       {},
       &S::skywardharppassive1On,
       
       {always({K("Echoing Ballad1: Crit DMG + "), W([](const S& s) -> double { return 5 * s.weaponref + 15; }), T("%")}),
        always({K("Echoing Ballad2: "), W([](const S& s) -> double { return 10 * s.weaponref + 50; }),
                K("% chance get a 125% Physical ATK AoE DMG every "), Real([](const S& s) -> double { return 4.5 - 0.5 * s.weaponref; }),
                K("s")})}},
      {3,
       "prototypecrescent",
       {},
       nullptr,
       
       {setter({K("Unreturning: Charged Attack hits on weak points + 10% Movement SPD & "),
                W([](const S& s) -> double { return 9 * s.weaponref + 27; }), K("% ATK for 10s")},
               &S::prototypecrescentpassiveOn)}},
      // One decimal, so R3 reads 1.8 rather than the sum's binary tail.
      {4,
       "jadecutter",
       {},
       nullptr,
       
       {shows({K("Protector's Virtue: HP +"), W([](const S& s) -> double { return 5 * s.weaponref + 15; }), K("% & ATK + "),
               Dec1([](const S& s) -> double { return 0.9 + 0.3 * s.weaponref; }), K("% of Max HP")},
              &S::jadecutterpassiveOn)}},
      {5, "freedomsworn", {}, nullptr, 
       {always({K("DMG"), T(" "), Real([](const S& s) -> double { return 7.5 + 2.5 * s.weaponref; }), T("%")})}},
      {6,
       "foliar",
       {},
       nullptr,
       
       {always({K("Crit Rate"), T(" + "), W([](const S& s) -> double { return s.weaponref + 3; }), T("%")}),
        setter({K("Normal Attack DMG"), T("&"), K("Elemental Skill DMG"), T(" + "),
                W([](const S& s) -> double { return 30 * s.weaponref + 90; }), T("%"), K("EM"), T("("),
                Dec1([](const S& s) -> double { return s.allEM * (30.0 * s.weaponref + 90) / 100; }), T(")")},
               &S::foliarpassive2On)}},
      {7, "magicguide", {}, nullptr, 
       {setter({K("DMG"), T(" "), W([](const S& s) -> double { return 3 * s.weaponref + 9; }), T("%")}, &S::magicguidepassiveOn)}},
      {8, "wanderingevenstar", {}, nullptr, 
       {always({K("ATK"), T(" + "), Dec1([](const S& s) -> double { return (6.0 * s.weaponref + 18) * s.allEM / 100; })})}},
      {9, "rust", {}, nullptr, 
       {setter({K("Rapid Firing: Normal ATK DMG + "), W([](const S& s) -> double { return 10 * s.weaponref + 30; }),
                K("% & Charged ATK DMG - 10%")},
               &S::rustpassiveOn)}},
      {10, "harbinger", {}, nullptr, 
       {always({K("Crit Rate"), T(" "), Real([](const S& s) -> double { return 10.5 + 3.5 * s.weaponref; }), T("%")})}},
      {11, "slingshot", {}, nullptr, 
       {always({K("Normal Attack DMG"), T("&"), K("Charged Attack DMG"), T(" + "),
                W([](const S& s) -> double { return 6 * s.weaponref + 30; }), T("%")})}},
      {12, "moonglow", {}, nullptr, 
       {always({K("Healing Bonus"), T(" +"), Real([](const S& s) -> double { return 7.5 + 2.5 * s.weaponref; }), T("%/"),
                K("Normal Attack DMG"), T(" +"), Real([](const S& s) -> double { return 0.5 + 0.5 * s.weaponref; }), K("% of Max HP")})}},
      {13, "jadefall", {}, nullptr, 
       {always({K("Damage Bonus"), T(" +"),
                Dec1([](const S& s) -> double { return std::min(s.allHP / 1000 * (0.1 + 0.2 * s.weaponref), 8.0 * s.weaponref + 4); }),
                T("%")})}},
      {14,
       "thunderingpulse",
       {},
       &S::thunderingpulsepassive1On,
       
       {always({K("Rule by thunder1: ATK + "), W([](const S& s) -> double { return 5 * s.weaponref + 15; }), T("%")}),
        setter({K("Rule-by-thunder2: Normal ATK DMG +"),
                W([](const S& s) -> double { return byLevel(s.thunderingpulsestack, 3 * s.weaponref + 9, 6 * s.weaponref + 18, 10 * s.weaponref + 30); }),
                K("% Thunder Seal stack lv"), W([](const S& s) -> double { return s.thunderingpulsestack; })},
               &S::thunderingpulsepassive2On),
        stackRow(&S::thunderingpulsestack, H::ConstantSetter, 3)}},
      {15,
       "atfd",
       {},
       nullptr,
       
       {always({K("DMG"), T(" +"), W([](const S& s) -> double { return (4 * s.weaponref + 6) * (4 - s.atfdsameelementnum); }), T("% "), K("EM"), T(" +"),
                W([](const S& s) -> double { return (8 * s.weaponref + 24) * (s.atfdsameelementnum - 1); })}),
        stackRow(&S::atfdsameelementnum, H::ConstantSetter, 4)}},
      {16,
       "mistsplitterreforged",
       {},
       &S::mistsplitterreforgedpassive1On,
       
       {always({K("Mistsplitter's Edge1: Element DMG + "), W([](const S& s) -> double { return 3 * s.weaponref + 9; }), T("%")}),
        setter({K("Mistsplitter's Edge2: Character Element DMG +"),
                W([](const S& s) -> double { return byLevel(s.mistsplitterreforgedstack, 2 * s.weaponref + 6, 4 * s.weaponref + 12, 7 * s.weaponref + 21); }),
                K("% Mistsplitter's Emblem lv"), W([](const S& s) -> double { return s.mistsplitterreforgedstack; })},
               &S::mistsplitterreforgedpassive2On),
        stackRow(&S::mistsplitterreforgedstack, H::ConstantSetter, 3)}},
      {17,
       "hunter",
       {},
       nullptr,
       
       {always({K("All Element DMG + "), W([](const S& s) -> double { return 3 * s.weaponref + 9; }), T("%")}),
        setter({K("Charged Attack DMG +"), W([](const S& s) -> double { return 40 * s.weaponref + 120; }), K("% of EM")},
               &S::hunterpassive2On)}},
      {18,
       "haran",
       {},
       nullptr,
       
       {always({K("Honed Flow1: Element DMG + "), W([](const S& s) -> double { return 3 * s.weaponref + 9; }), T("%")}),
        always({K("Honed Flow2: Normal Atk DMG +"), W([](const S& s) -> double { return (5 * s.weaponref + 15) * s.haranstack; }),
                K("% Wavespike stack"), W([](const S& s) -> double { return s.haranstack; })}),
        stackRow(&S::haranstack, H::StackToggle, 2)}},
      {19,
       "skywardblade",
       {},
       nullptr,
       
       {shows({K("Sky-Piercing Fang1: Crit Rate + "), W([](const S& s) -> double { return s.weaponref + 3; }), T("%")},
              &S::skywardbladepassive1On),
        shows({K("Sky-Piercing Fang2: Movement/ATK SPD + 10% & Normal/Charged hit deal additional DMG equal to "),
               W([](const S& s) -> double { return 5 * s.weaponref + 15; }), K("% ATK for 12s after Elemental Burst")},
              &S::skywardbladepassive2On)}},
      {20,
       "hamayumi",
       {},
       nullptr,
       
       {always({K("Normal Attack DMG"), T(" +"),
                W([](const S& s) -> double { return s.hamayumienergyfullOn ? 8 * s.weaponref + 24 : 4 * s.weaponref + 12; }), T("% &"),
                K("Charged Attack DMG"), T(" +"),
                W([](const S& s) -> double { return s.hamayumienergyfullOn ? 6 * s.weaponref + 18 : 3 * s.weaponref + 9; }), T("%")}),
        setter({K("Energy reaches 100%")}, &S::hamayumienergyfullOn)}},
      // hpbelow50On is also the Hu Tao talent chip of the Character tile.
      {21,
       "homa",
       {},
       nullptr,
       
       {always({K("Reckless Cinnabar1: HP + "), W([](const S& s) -> double { return 5 * s.weaponref + 15; }), K("% ATK + "),
                Dec1([](const S& s) -> double { return 0.6 + 0.2 * s.weaponref; }), K("% of Max HP")}),
        setter({K("Reckless Cinnabar2: When HP is less than 50%, ATK + "),
                Dec1([](const S& s) -> double { return 0.8 + 0.2 * s.weaponref; }), K("% of Max HP")},
               &S::hpbelow50On)}},
      {22, "amenomakageuchi", {}, nullptr, 
       {shows({K("Iwakura Succession: Gain 1 Succession Seed by Elemental Skill up to 3.After Elmental Burst "
                 "regenerates "),
               Real([](const S& s) -> double { return 4.5 + 1.5 * s.weaponref; }), K("Energy for each Seed.")},
              &S::amenomakageuchipassiveOn)}},
      {23, "theblacksword", {}, nullptr, 
       {shows({K("Justice: Normal and Charged Attacks DMG + "), W([](const S& s) -> double { return 5 * s.weaponref + 15; }), T("%")},
              &S::theblackswordpassiveOn)}},
      {24, "whitetassel", {}, nullptr, 
       {always({K("Normal Attack DMG"), T(" +"), W([](const S& s) -> double { return 6 * s.weaponref + 18; }), T("%")})}},
      {25, "thestringless", {}, nullptr, 
       {always({K("Elemental Skill DMG"), T("&"), K("Elemental Burst DMG"), T(" +"),
                W([](const S& s) -> double { return 6 * s.weaponref + 18; }), T("%")})}},
      {26,
       "blackclifflongsword",
       {},
       nullptr,
       
       {setter({K("Press the Advantage: ATK + "), W([](const S& s) -> double { return (3 * s.weaponref + 9) * s.blackclifflongswordstack; }), T("%")},
               &S::blackclifflongswordpassiveOn),
        stackRow(&S::blackclifflongswordstack, H::ConstantSetter, 3)}},
      {27,
       "widsith",
       {},
       nullptr,
       
       {themeChip({K("ATK"), T(" + "), W([](const S& s) -> double { return 15 * s.weaponref + 45; }), T("%")}, &S::widsiththeme, 1),
        themeChip({K("DMG"), T(" + "), W([](const S& s) -> double { return 12 * s.weaponref + 36; }), T("%")}, &S::widsiththeme, 2),
        themeChip({K("EM"), T(" + "), W([](const S& s) -> double { return 60 * s.weaponref + 180; })}, &S::widsiththeme, 3)}},
      {28,
       "kagura",
       {},
       nullptr,
       
       {always({K("Elemental Skill DMG"), T(" + "), W([](const S& s) -> double { return (3 * s.weaponref + 9) * s.kagurastack; }), T("%")}),
        Row{displayChip(pieces({K("DMG"), T(" + "), W([](const S& s) -> double { return 3 * s.weaponref + 9; }), T("%")}), {}).selectedWhile(&S::kagurastack, 3), 1},
        stackRow(&S::kagurastack, H::ConstantSetter, 3)}},
      {29,
       "engulfinglightning",
       {},
       nullptr,
       
       {shows({K("Timeless Dream-Eternal Stove1: ATK+"),
               Dec1([](const S& s) -> double { return std::min((s.allERpercent - 100) * (7 * s.weaponref + 21) / 100, 10.0 * s.weaponref + 70); }),
               K("% (MAX "), W([](const S& s) -> double { return 10 * s.weaponref + 70; }), T("%)")},
              &S::engulfinglightningpassive1On),
        setter({K("Timeless Dream-Eternal Stove2: ER +"), W([](const S& s) -> double { return 5 * s.weaponref + 25; }),
                K("% after Elemental Burst")},
               &S::engulfinglightningpassive2On)}},
      {30,
       "skywardspine",
       {},
       nullptr,
       
       {shows({K("Black Wing1: Crit Rate + "), W([](const S& s) -> double { return 2 * s.weaponref + 6; }), K("% & Normal ATK SPD + 10%")},
              &S::skywardspinepassive1On),
        shows({K("Black Wing2: Normal/Charged hit have 50% chance to deal additional AoE DMG equal to "),
               W([](const S& s) -> double { return 15 * s.weaponref + 25; }), K("% ATK")},
              &S::skywardspinepassive2On)}},
      {31,
       "catch",
       {},
       nullptr,
       
       {always({K("Elemental Burst Damage"), T(" + "), W([](const S& s) -> double { return 4 * s.weaponref + 12; }), T("%")}),
        always({K("Elemental Burst Critical Rate"), T(" + "), Real([](const S& s) -> double { return 4.5 + 1.5 * s.weaponref; }), T("%")},
               2)}},
      // Exclusive pair: after any tap exactly one of the two is on.
      {32,
       "deathmatch",
       {},
       nullptr,
       
       {linkedChip({K("Gladiator1: At least 2 opponents nearby,ATK & DEF increased by "), T(" + "),
                    W([](const S& s) -> double { return 4 * s.weaponref + 12; }), T("%")},
                   &S::deathmatchpassive1On,
                   [](S& s, bool v) {
                     // Tapping Gladiator1 on turns Gladiator2 off, and tapping it off turns
                     // Gladiator2 on.
                     s.deathmatchpassive1On = v;
                     s.deathmatchpassive2On = !v;
                   },
                   1),
        linkedChip({K("Gladiator2: Fewer than 2 opponents nearby,ATK increased by "), T(" + "),
                    W([](const S& s) -> double { return 6 * s.weaponref + 18; }), T("%")},
                   &S::deathmatchpassive2On,
                   [](S& s, bool v) {
                     // The mirror of the first pair: with Gladiator1 on, tapping Gladiator2 on
                     // turns passive2 on and passive1 off.
                     s.deathmatchpassive2On = v;
                     s.deathmatchpassive1On = !v;
                   },
                   2)}},
      {33, "dragonsbane", {}, nullptr, 
       {setter({K("Bane of Flame and Water: Increased DMG against opponents affected by Hydro or Pyro by "),
                W([](const S& s) -> double { return 4 * s.weaponref + 16; }), T("%")},
               &S::dragonsbanepassiveOn)}},
      {34, "lionroar", {}, nullptr, 
       {always({K("DMG"), T(" + "), W([](const S& s) -> double { return 4 * s.weaponref + 16; }), T("%")})}},
      // The max-stack switch follows the count: on exactly while it is 7.
      {35,
       "primordialjadewingedspear",
       {},
       nullptr,
       
       {setter({K("Eagle Spear of Justice1: on hit increases ATK by"), Real([](const S& s) -> double { return 2.5 + 0.7 * s.weaponref; }),
                K("% for 6s")},
               &S::primordialjadewingedspearpassive1On),
        stackRow(&S::primordialjadewingedspearstack, H::LinkedSetter, 7, 2,
                 [](S& s, int k) {
                   // Each choice stores k. Picking 7 turns the max-stack switch on, and picking
                   // any lower count turns it off.
                   s.primordialjadewingedspearstack = k;
                   s.primordialjadewingedspearpassive2On = k == 7;
                 }),
        shows({K("Eagle Spear of Justice2: While in maximum stacks, DMG increased by"),
               W([](const S& s) -> double { return 3 * s.weaponref + 9; }), T("%")},
              &S::primordialjadewingedspearpassive2On, 3)}},
      {36,
       "tulaytullah",
       {},
       nullptr,
       
       {always({K("Normal Attack DMG"), Dec1([](const S& s) -> double { return (3.6 + 1.2 * s.weaponref) * s.tulaytullahstack; }), T("%")}),
        stackRow(&S::tulaytullahstack, H::ConstantSetter, 10)}},
      {37,
       "brokenpines",
       {},
       nullptr,
       
       {always({K("Rebel's Banner-Hymn1: ATK + "), W([](const S& s) -> double { return 4 * s.weaponref + 12; }), T("% ")}),
        setter({K("Rebel's Banner-Hymn2: Normal ATK SPD + "), W([](const S& s) -> double { return 3 * s.weaponref + 9; }), T("% & "),
                K("ATK"), T(" +"), W([](const S& s) -> double { return 5 * s.weaponref + 15; }), T("%")},
               &S::brokenpinespassive2On)}},
      {38,
       "redhorn",
       {},
       nullptr,
       
       {always({K("Gokadaiou Otogibanashi: DEF + "), W([](const S& s) -> double { return 7 * s.weaponref + 21; }), T("% ")}),
        always({K("Gokadaiou Otogibanashi:Normal and Charged Attack DMG +"), W([](const S& s) -> double { return 10 * s.weaponref + 30; }),
                K("% of DEF"), T("("), Dec1([](const S& s) -> double { return s.alldef * ((10.0 * s.weaponref + 30) / 100); }),
                T(")")})}},
      // A tap on these two does nothing at all, not even a rebuild.
      {39,
       "aqua",
       {},
       nullptr,
       
       {Row{displayChip(pieces({K("HP"), T(" + "), W([](const S& s) -> double { return 4 * s.weaponref + 12; }), T("% ")}), {}, nullptr, H::DisplayNothing), 1},
        Row{displayChip(pieces({K("DMG"), T(" + "), W([](const S& s) -> double { return 5 * s.weaponref + 15; }), T("%")}), {}, nullptr, H::DisplayNothing), 1}}},
      {40,
       "wolf",
       {},
       nullptr,
       
       {always({K("Wolfish Tracker1: ATK + "), W([](const S& s) -> double { return 5 * s.weaponref + 15; }), T("% ")}),
        setter({K("Wolfish Tracker2:Party Attack +"), W([](const S& s) -> double { return 10 * s.weaponref + 30; }), T("%")},
               &S::wolfpassive2On)}},
      {41,
       "reedsea",
       {},
       nullptr,
       
       {setter({K("ATK"), T(" + "), W([](const S& s) -> double { return 5 * s.weaponref + 15; }), T("% ")}, &S::reedseapassive1On),
        setter({K("ATK"), T(" + "), W([](const S& s) -> double { return 5 * s.weaponref + 15; }), T("%")}, &S::reedseapassive2On),
        setter({K("HP"), T(" + "), W([](const S& s) -> double { return 8 * s.weaponref + 24; }), T("%")}, &S::reedseapassive3On)}},
      {42,
       "skywardpride",
       {},
       nullptr,
       
       {always({K("Sky-ripping Dragon Spine1: DMG + "), W([](const S& s) -> double { return 2 * s.weaponref + 6; }), T("%")}),
        always({K("Sky-ripping Dragon Spine2: vacuum blade DMG equal to "), W([](const S& s) -> double { return 20 * s.weaponref + 60; }),
                K("% ATK")})}},
      {43, "skywardatlas", {}, nullptr, 
       {always({K("DMG"), T(" + "), W([](const S& s) -> double { return 3 * s.weaponref + 9; }), T("%")})}},
      {44,
       "unforged",
       "memoryofdust",
       nullptr,
       
       {always({K("Golden Majesty: on hit increases ATK by"), W([](const S& s) -> double { return s.weaponref + 3; }), T("%")}),
        stackRow(&S::unforgedstack, H::StackToggle, 5),
        setter({K("Golden Majesty: While protected by a shield, this ATK increase effect + 100%")},
               &S::unforgedshieldOn, 3)}},
      {45,
       "vortex",
       {},
       nullptr,
       
       {always({K("Golden Majesty: on hit increases ATK by"), W([](const S& s) -> double { return s.weaponref + 3; }), T("%"),
                K("Shield Strength"), W([](const S& s) -> double { return 5 * s.weaponref + 15; }), T("%")}),
        stackRow(&S::vortexstack, H::StackToggle, 5),
        setter({K("Golden Majesty: While protected by a shield, this ATK increase effect + 100%")},
               &S::vortexshieldOn, 3)}},
      // Full stacks print the whole bonus; fewer print the real multiple.
      {46,
       "polarstar",
       {},
       nullptr,
       
       {when(always({K("ATK"), T("+"), W([](const S& s) -> double { return 12 * s.weaponref + 36; }), T("%")}),
             [](const S& s) { return s.polarstarstack == 4; }),
        when(always({K("ATK"), T("+"), Real([](const S& s) { return (7.5 + 2.5 * s.weaponref) * s.polarstarstack; }),
                     T("%")}),
             [](const S& s) { return s.polarstarstack != 4; }),
        stackRow(&S::polarstarstack, H::StackToggle, 4),
        always({K("Elemental Skill Damage"), T("&"), K("Elemental Burst Damage"), T(" +"),
                W([](const S& s) -> double { return 3 * s.weaponref + 9; }), T("%")},
               3)}},
      // The full-stack switch follows the count: on exactly while it is 3.
      {47,
       "khaj",
       {},
       nullptr,
       
       {always({K("HP"), T("+"), W([](const S& s) -> double { return 5 * s.weaponref + 15; }), T("% "), K("EM"), T("+"),
                Dec0([](const S& s) -> double { return s.allHP * (0.09 + 0.03 * s.weaponref) * s.khajstack / 100; })}),
        stackRow(&S::khajstack, H::LinkedSetter, 3, 2,
                 [](S& s, int k) {
                   // Tapping the chosen count again clears it to 0; any other tap stores k.
                   // Example: at stack 3, tapping 3 gives 0 and the max switch off, and tapping 3
                   // again gives 3 and the switch on. At weaponref 1 with 20000 HP and stack 2,
                   // the EM line reads 20000·0.12·2/100 = 48.
                   s.khajstack = s.khajstack == k ? 0 : k;
                   s.khajmaxstackOn = s.khajstack == 3;
                 }),
        shows({K("EM"), T(" +"), Dec0([](const S& s) -> double { return s.allHP * (0.15 + 0.05 * s.weaponref) / 100; })},
              &S::khajmaxstackOn, 3)}},
      {48,
       "scarletsand",
       {},
       nullptr,
       
       {always({K("ATK"), T(" + "), Dec1([](const S& s) -> double { return (13.0 * s.weaponref + 39) * s.allEM / 100; }), T(" "),
                K("ATK"), T("+"), Dec1([](const S& s) -> double { return (7.0 * s.weaponref + 21) * s.allEM * s.scarletsandstack / 100; })}),
        stackRow(&S::scarletsandstack, H::StackToggle, 3)}},
      {49,
       "ironsting",
       {},
       nullptr,
       
       {always({K("DMG"), T(" + "), Dec1([](const S& s) -> double { return (4.5 + 1.5 * s.weaponref) * s.ironstingstack; }), T("%")}),
        stackRow(&S::ironstingstack, H::StackToggle, 2)}},
      {50,
       "lostprayer",
       {},
       nullptr,
       
       {always({K("DMG"), T("+"), W([](const S& s) -> double { return (2 * s.weaponref + 6) * s.lostprayerstack; }), T("%")}),
        stackRow(&S::lostprayerstack, H::StackToggle, 4)}},
      {51,
       "whiteblind",
       {},
       nullptr,
       
       {always({K("ATK"), T("&"), K("DEF"), T("+"), Real([](const S& s) -> double { return (4.5 + 1.5 * s.weaponref) * s.whiteblindstack; }), T("%")}),
        stackRow(&S::whiteblindstack, H::StackToggle, 4)}},
      {52,
       "serpent",
       {},
       nullptr,
       
       {always({K("Wavesplitter: (per stack)Deal DMG +"), W([](const S& s) -> double { return s.weaponref + 5; }), T("%")}),
        stackRow(&S::serpentstack, H::StackToggle, 5)}},
      {53, "sealord", {}, nullptr, 
       {always({K("Oceanic Victory:Elemental Burst DMG + "), W([](const S& s) -> double { return 3 * s.weaponref + 9; }), T("%")})}},
  };
  // Each control is keyed by its block and place, never by its label.
  static std::deque<std::string> ids;
  // The names are held in a static deque because push_back on a deque never moves earlier
  // elements. Each stored string therefore stays where it was put for the rest of the program.
  std::vector<WeaponBlock> blocks;
  for (const BlockSource& b : src) {
    // joinLines turns the rows and their line numbers into the block's controls. The loop below
    // walks those joined rows, so the index counts them rather than the source rows.
    WeaponBlock block{b.number, b.key, b.otherKey, b.guard, joinLines(b.rows)};
    for (std::size_t i = 0; i < block.rows.size(); ++i) {
      // The first joined row of the Amos block, for example, gets the name weapon/amos/0. All 53
      // keys differ, so no name repeats across blocks.
      ids.push_back("weapon/" + std::string(b.key) + "/" + std::to_string(i));
      block.rows[i].name = ids.back();
    }
    blocks.push_back(std::move(block));
  }
  return blocks;
}

// A guard decides alone: the Amos block shows while amospassive1On is set, whatever the weapon,
// and at no other time. A block without a guard follows the weapon; the Unforged block, for
// example, holds for "unforged" and for "memoryofdust".
bool holds(const WeaponBlock& b, const CalcState& s) {
  if (b.guard) return s.*(b.guard);
  return s.weapon == b.key || (!b.otherKey.empty() && s.weapon == b.otherKey);
}

}  // namespace

// Built on the first call and kept, so the span and the pointers that shownWeaponBlocks hands out
// stay valid.
std::span<const WeaponBlock> weaponBlocks() {
  static const std::vector<WeaponBlock> kBlocks = makeBlocks();
  return kBlocks;
}

// Returns blocks in table order. More than one block can hold at once, such as a guarded block
// whose flag is set next to the block of the selected weapon.
std::vector<const WeaponBlock*> shownWeaponBlocks(const CalcState& s) {
  std::vector<const WeaponBlock*> shown;
  // Each block is tested by itself, not as a chain of alternatives.
  for (const WeaponBlock& b : weaponBlocks()) {
    if (holds(b, s)) shown.push_back(&b);
  }
  return shown;
}

// The tile title's key comes first, then the keys of every block, held or not, so the list does
// not change with the selected weapon.
std::vector<std::string_view> weaponOptionKeys() {
  std::vector<std::string_view> keys = {"Weapon bonus"};
  for (const WeaponBlock& b : weaponBlocks()) collectKeys(b.rows, keys);
  return keys;
}

// Applies the same holds test as shownWeaponBlocks while walking the static table, and draws each
// held block's rows in the default colours.
void drawWeaponOptionsTile(PageContext& ctx, CalcState& state, PageState& page) {
  // The tile title's style: size 15 on a line 1.1 high.
  selectableText(tr("Weapon bonus"), 15.0f, kBlack, 1.1f);
  // A 10-high gap separates the title from the first block.
  itemGap(10.0f);
  // Each row of a block is followed by a 10-high gap: the rows' own between lines, this after the last.
  for (const WeaponBlock& b : weaponBlocks()) {
    // A block that does not hold draws nothing and adds no gap.
    if (!holds(b, state)) continue;
    drawOptionRows(ctx, state, page, b.rows, RowColors{});
    itemGap(kOptionLineGap);
  }
}

}  // namespace vc
