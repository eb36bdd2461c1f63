// The "Weapon" tile: the table of weapon blocks and its drawing.
#include "mainpage/weapon_options.h"

#include <algorithm>
#include <deque>
#include <string>

#include "mainpage/options_tiles.h"
#include "mainpage/page_context.h"
#include "platform/localization.h"

namespace vc {

namespace {

using A = const LabelArgs&;
using S = CalcState;
using H = HandlerKind;

// Row builders, named after what the chip does.
OptionControl always(Label label, int line = 1) {
  return {
      .kind = ControlKind::FilterChip, .label = std::move(label), .handler = H::DisplayOnly, .line = line};
}
OptionControl shows(Label label, bool S::*flag, int line = 1) {
  return {.kind = ControlKind::FilterChip,
          .label = std::move(label),
          .handler = H::DisplayOnly,
          .flag = flag,
          .line = line};
}
OptionControl setter(Label label, bool S::*flag, int line = 1) {
  return {.kind = ControlKind::FilterChip,
          .label = std::move(label),
          .handler = H::ValueSetter,
          .flag = flag,
          .line = line};
}
OptionControl linkedChip(Label label, bool S::*flag, void (*writes)(S&, int), int line) {
  return {.kind = ControlKind::FilterChip,
          .label = std::move(label),
          .handler = H::Linked,
          .flag = flag,
          .linked = writes,
          .line = line};
}
OptionControl stackRow(int S::*count, H handler, std::vector<ChoiceItem> items, int line = 2,
                       void (*writes)(S&, int) = nullptr) {
  return {.kind = ControlKind::ChoiceChips,
          .handler = handler,
          .count = count,
          .items = std::move(items),
          .linked = writes,
          .line = line};
}
OptionControl themeChip(Label label, int S::*count, int k) {
  return {.kind = ControlKind::ThemeChip,
          .label = std::move(label),
          .handler = H::StackToggle,
          .count = count,
          .k = k};
}
std::vector<ChoiceItem> upTo(int last) {
  return numberItems(1, last);
}

// Label pieces.
constexpr LabelPiece K(std::string_view k) {
  return key(k);
}
constexpr LabelPiece T(std::string_view t) {
  return text(t);
}
constexpr LabelPiece W(int (*f)(A)) {
  return whole(f);
}
constexpr LabelPiece Real(double (*f)(A)) {
  return shortest(f);
}
constexpr LabelPiece Dec1(double (*f)(A)) {
  return oneDecimal(f);
}
constexpr LabelPiece Dec0(double (*f)(A)) {
  return noDecimals(f);
}

// Thunder Seal and Mistsplitter's Emblem: the bonus by level, the last amount from level 3 on.
int byLevel(int n, int one, int two, int more) {
  return n == 1 ? one : n == 2 ? two : more;
}

std::vector<WeaponBlock> makeBlocks() {
  std::vector<WeaponBlock> b = {
      {1,
       "amos",
       {},
       &S::amospassive1On,
       &S::amosstack,
       {always({K("Strong-Willed1: Normal and Charged Attack DMG + "), W([](A a) { return 3 * a.r + 9; }), T("%")}),
        always({K("Strong-Willed2: "), W([](A a) { return 2 * a.r + 6; }),
                K("% every 0.1s the arrow is in the air for up to 5 times.")}),
        stackRow(&S::amosstack, H::ConstantSetter,
                 {{"0.1s", 1}, {"0.2s", 2}, {"0.3s", 3}, {"0.4s", 4}, {"0.5s", 5}})}},
      {2,
       "skywardharp",
       {},
       &S::skywardharppassive1On,
       nullptr,
       {always({K("Echoing Ballad1: Crit DMG + "), W([](A a) { return 5 * a.r + 15; }), T("%")}),
        always({K("Echoing Ballad2: "), W([](A a) { return 10 * a.r + 50; }),
                K("% chance get a 125% Physical ATK AoE DMG every "), Real([](A a) { return 4.5 - 0.5 * a.r; }),
                K("s")})}},
      {3,
       "prototypecrescent",
       {},
       nullptr,
       nullptr,
       {setter({K("Unreturning: Charged Attack hits on weak points + 10% Movement SPD & "),
                W([](A a) { return 9 * a.r + 27; }), K("% ATK for 10s")},
               &S::prototypecrescentpassiveOn)}},
      // One decimal, so R3 reads 1.8 rather than the sum's binary tail.
      {4,
       "jadecutter",
       {},
       nullptr,
       nullptr,
       {shows({K("Protector's Virtue: HP +"), W([](A a) { return 5 * a.r + 15; }), K("% & ATK + "),
               Dec1([](A a) { return 0.9 + 0.3 * a.r; }), K("% of Max HP")},
              &S::jadecutterpassiveOn)}},
      {5, "freedomsworn", {}, nullptr, nullptr,
       {always({K("DMG"), T(" "), Real([](A a) { return 7.5 + 2.5 * a.r; }), T("%")})}},
      {6,
       "foliar",
       {},
       nullptr,
       nullptr,
       {always({K("Crit Rate"), T(" + "), W([](A a) { return a.r + 3; }), T("%")}),
        setter({K("Normal Attack DMG"), T("&"), K("Elemental Skill DMG"), T(" + "),
                W([](A a) { return 30 * a.r + 90; }), T("%"), K("EM"), T("("),
                Dec1([](A a) { return a.s.allEM * (30.0 * a.r + 90) / 100; }), T(")")},
               &S::foliarpassive2On)}},
      {7, "magicguide", {}, nullptr, nullptr,
       {setter({K("DMG"), T(" "), W([](A a) { return 3 * a.r + 9; }), T("%")}, &S::magicguidepassiveOn)}},
      {8, "wanderingevenstar", {}, nullptr, nullptr,
       {always({K("ATK"), T(" + "), Dec1([](A a) { return (6.0 * a.r + 18) * a.s.allEM / 100; })})}},
      {9, "rust", {}, nullptr, nullptr,
       {setter({K("Rapid Firing: Normal ATK DMG + "), W([](A a) { return 10 * a.r + 30; }),
                K("% & Charged ATK DMG - 10%")},
               &S::rustpassiveOn)}},
      {10, "harbinger", {}, nullptr, nullptr,
       {always({K("Crit Rate"), T(" "), Real([](A a) { return 10.5 + 3.5 * a.r; }), T("%")})}},
      {11, "slingshot", {}, nullptr, nullptr,
       {always({K("Normal Attack DMG"), T("&"), K("Charged Attack DMG"), T(" + "),
                W([](A a) { return 6 * a.r + 30; }), T("%")})}},
      {12, "moonglow", {}, nullptr, nullptr,
       {always({K("Healing Bonus"), T(" +"), Real([](A a) { return 7.5 + 2.5 * a.r; }), T("%/"),
                K("Normal Attack DMG"), T(" +"), Real([](A a) { return 0.5 + 0.5 * a.r; }), K("% of Max HP")})}},
      {13, "jadefall", {}, nullptr, nullptr,
       {always({K("Damage Bonus"), T(" +"),
                Dec1([](A a) { return std::min(a.s.allHP / 1000 * (0.1 + 0.2 * a.r), 8.0 * a.r + 4); }),
                T("%")})}},
      {14,
       "thunderingpulse",
       {},
       &S::thunderingpulsepassive1On,
       &S::thunderingpulsestack,
       {always({K("Rule by thunder1: ATK + "), W([](A a) { return 5 * a.r + 15; }), T("%")}),
        setter({K("Rule-by-thunder2: Normal ATK DMG +"),
                W([](A a) { return byLevel(a.n, 3 * a.r + 9, 6 * a.r + 18, 10 * a.r + 30); }),
                K("% Thunder Seal stack lv"), W([](A a) { return a.n; })},
               &S::thunderingpulsepassive2On),
        stackRow(&S::thunderingpulsestack, H::ConstantSetter, upTo(3))}},
      {15,
       "atfd",
       {},
       nullptr,
       &S::atfdsameelementnum,
       {always({K("DMG"), T(" +"), W([](A a) { return (4 * a.r + 6) * (4 - a.n); }), T("% "), K("EM"), T(" +"),
                W([](A a) { return (8 * a.r + 24) * (a.n - 1); })}),
        stackRow(&S::atfdsameelementnum, H::ConstantSetter, upTo(4))}},
      {16,
       "mistsplitterreforged",
       {},
       &S::mistsplitterreforgedpassive1On,
       &S::mistsplitterreforgedstack,
       {always({K("Mistsplitter's Edge1: Element DMG + "), W([](A a) { return 3 * a.r + 9; }), T("%")}),
        setter({K("Mistsplitter's Edge2: Character Element DMG +"),
                W([](A a) { return byLevel(a.n, 2 * a.r + 6, 4 * a.r + 12, 7 * a.r + 21); }),
                K("% Mistsplitter's Emblem lv"), W([](A a) { return a.n; })},
               &S::mistsplitterreforgedpassive2On),
        stackRow(&S::mistsplitterreforgedstack, H::ConstantSetter, upTo(3))}},
      {17,
       "hunter",
       {},
       nullptr,
       nullptr,
       {always({K("All Element DMG + "), W([](A a) { return 3 * a.r + 9; }), T("%")}),
        setter({K("Charged Attack DMG +"), W([](A a) { return 40 * a.r + 120; }), K("% of EM")},
               &S::hunterpassive2On)}},
      {18,
       "haran",
       {},
       nullptr,
       &S::haranstack,
       {always({K("Honed Flow1: Element DMG + "), W([](A a) { return 3 * a.r + 9; }), T("%")}),
        always({K("Honed Flow2: Normal Atk DMG +"), W([](A a) { return (5 * a.r + 15) * a.n; }),
                K("% Wavespike stack"), W([](A a) { return a.n; })}),
        stackRow(&S::haranstack, H::StackToggle, upTo(2))}},
      {19,
       "skywardblade",
       {},
       nullptr,
       nullptr,
       {shows({K("Sky-Piercing Fang1: Crit Rate + "), W([](A a) { return a.r + 3; }), T("%")},
              &S::skywardbladepassive1On),
        shows({K("Sky-Piercing Fang2: Movement/ATK SPD + 10% & Normal/Charged hit deal additional DMG equal to "),
               W([](A a) { return 5 * a.r + 15; }), K("% ATK for 12s after Elemental Burst")},
              &S::skywardbladepassive2On)}},
      {20,
       "hamayumi",
       {},
       nullptr,
       nullptr,
       {always({K("Normal Attack DMG"), T(" +"),
                W([](A a) { return a.s.hamayumienergyfullOn ? 8 * a.r + 24 : 4 * a.r + 12; }), T("% &"),
                K("Charged Attack DMG"), T(" +"),
                W([](A a) { return a.s.hamayumienergyfullOn ? 6 * a.r + 18 : 3 * a.r + 9; }), T("%")}),
        setter({K("Energy reaches 100%")}, &S::hamayumienergyfullOn)}},
      // hpbelow50On is also the Hu Tao talent chip of the Character tile.
      {21,
       "homa",
       {},
       nullptr,
       nullptr,
       {always({K("Reckless Cinnabar1: HP + "), W([](A a) { return 5 * a.r + 15; }), K("% ATK + "),
                Dec1([](A a) { return 0.6 + 0.2 * a.r; }), K("% of Max HP")}),
        setter({K("Reckless Cinnabar2: When HP is less than 50%, ATK + "),
                Dec1([](A a) { return 0.8 + 0.2 * a.r; }), K("% of Max HP")},
               &S::hpbelow50On)}},
      {22, "amenomakageuchi", {}, nullptr, nullptr,
       {shows({K("Iwakura Succession: Gain 1 Succession Seed by Elemental Skill up to 3.After Elmental Burst "
                 "regenerates "),
               Real([](A a) { return 4.5 + 1.5 * a.r; }), K("Energy for each Seed.")},
              &S::amenomakageuchipassiveOn)}},
      {23, "theblacksword", {}, nullptr, nullptr,
       {shows({K("Justice: Normal and Charged Attacks DMG + "), W([](A a) { return 5 * a.r + 15; }), T("%")},
              &S::theblackswordpassiveOn)}},
      {24, "whitetassel", {}, nullptr, nullptr,
       {always({K("Normal Attack DMG"), T(" +"), W([](A a) { return 6 * a.r + 18; }), T("%")})}},
      {25, "thestringless", {}, nullptr, nullptr,
       {always({K("Elemental Skill DMG"), T("&"), K("Elemental Burst DMG"), T(" +"),
                W([](A a) { return 6 * a.r + 18; }), T("%")})}},
      {26,
       "blackclifflongsword",
       {},
       nullptr,
       &S::blackclifflongswordstack,
       {setter({K("Press the Advantage: ATK + "), W([](A a) { return (3 * a.r + 9) * a.n; }), T("%")},
               &S::blackclifflongswordpassiveOn),
        stackRow(&S::blackclifflongswordstack, H::ConstantSetter, upTo(3))}},
      {27,
       "widsith",
       {},
       nullptr,
       &S::widsiththeme,
       {themeChip({K("ATK"), T(" + "), W([](A a) { return 15 * a.r + 45; }), T("%")}, &S::widsiththeme, 1),
        themeChip({K("DMG"), T(" + "), W([](A a) { return 12 * a.r + 36; }), T("%")}, &S::widsiththeme, 2),
        themeChip({K("EM"), T(" + "), W([](A a) { return 60 * a.r + 180; })}, &S::widsiththeme, 3)}},
      {28,
       "kagura",
       {},
       nullptr,
       &S::kagurastack,
       {always({K("Elemental Skill DMG"), T(" + "), W([](A a) { return (3 * a.r + 9) * a.n; }), T("%")}),
        {.kind = ControlKind::FilterChip,
         .label = {K("DMG"), T(" + "), W([](A a) { return 3 * a.r + 9; }), T("%")},
         .handler = H::DisplayOnly,
         .count = &S::kagurastack,
         .k = 3},
        stackRow(&S::kagurastack, H::ConstantSetter, upTo(3))}},
      {29,
       "engulfinglightning",
       {},
       nullptr,
       nullptr,
       {shows({K("Timeless Dream-Eternal Stove1: ATK+"),
               Dec1([](A a) {
                 return std::min((a.s.allERpercent - 100) * (7 * a.r + 21) / 100, 10.0 * a.r + 70);
               }),
               K("% (MAX "), W([](A a) { return 10 * a.r + 70; }), T("%)")},
              &S::engulfinglightningpassive1On),
        setter({K("Timeless Dream-Eternal Stove2: ER +"), W([](A a) { return 5 * a.r + 25; }),
                K("% after Elemental Burst")},
               &S::engulfinglightningpassive2On)}},
      {30,
       "skywardspine",
       {},
       nullptr,
       nullptr,
       {shows({K("Black Wing1: Crit Rate + "), W([](A a) { return 2 * a.r + 6; }), K("% & Normal ATK SPD + 10%")},
              &S::skywardspinepassive1On),
        shows({K("Black Wing2: Normal/Charged hit have 50% chance to deal additional AoE DMG equal to "),
               W([](A a) { return 15 * a.r + 25; }), K("% ATK")},
              &S::skywardspinepassive2On)}},
      {31,
       "catch",
       {},
       nullptr,
       nullptr,
       {always({K("Elemental Burst Damage"), T(" + "), W([](A a) { return 4 * a.r + 12; }), T("%")}),
        always({K("Elemental Burst Critical Rate"), T(" + "), Real([](A a) { return 4.5 + 1.5 * a.r; }), T("%")},
               2)}},
      // Exclusive pair: after any tap exactly one of the two is on.
      {32,
       "deathmatch",
       {},
       nullptr,
       nullptr,
       {linkedChip({K("Gladiator1: At least 2 opponents nearby,ATK & DEF increased by "), T(" + "),
                    W([](A a) { return 4 * a.r + 12; }), T("%")},
                   &S::deathmatchpassive1On,
                   [](S& s, int v) {
                     s.deathmatchpassive1On = v != 0;
                     s.deathmatchpassive2On = v == 0;
                   },
                   1),
        linkedChip({K("Gladiator2: Fewer than 2 opponents nearby,ATK increased by "), T(" + "),
                    W([](A a) { return 6 * a.r + 18; }), T("%")},
                   &S::deathmatchpassive2On,
                   [](S& s, int v) {
                     s.deathmatchpassive2On = v != 0;
                     s.deathmatchpassive1On = v == 0;
                   },
                   2)}},
      {33, "dragonsbane", {}, nullptr, nullptr,
       {setter({K("Bane of Flame and Water: Increased DMG against opponents affected by Hydro or Pyro by "),
                W([](A a) { return 4 * a.r + 16; }), T("%")},
               &S::dragonsbanepassiveOn)}},
      {34, "lionroar", {}, nullptr, nullptr,
       {always({K("DMG"), T(" + "), W([](A a) { return 4 * a.r + 16; }), T("%")})}},
      // The max-stack switch follows the count: on exactly while it is 7.
      {35,
       "primordialjadewingedspear",
       {},
       nullptr,
       &S::primordialjadewingedspearstack,
       {setter({K("Eagle Spear of Justice1: on hit increases ATK by"), Real([](A a) { return 2.5 + 0.7 * a.r; }),
                K("% for 6s")},
               &S::primordialjadewingedspearpassive1On),
        stackRow(&S::primordialjadewingedspearstack, H::Linked, upTo(7), 2,
                 [](S& s, int k) {
                   s.primordialjadewingedspearstack = k;
                   s.primordialjadewingedspearpassive2On = k == 7;
                 }),
        shows({K("Eagle Spear of Justice2: While in maximum stacks, DMG increased by"),
               W([](A a) { return 3 * a.r + 9; }), T("%")},
              &S::primordialjadewingedspearpassive2On, 3)}},
      {36,
       "tulaytullah",
       {},
       nullptr,
       &S::tulaytullahstack,
       {always({K("Normal Attack DMG"), Dec1([](A a) { return (3.6 + 1.2 * a.r) * a.n; }), T("%")}),
        stackRow(&S::tulaytullahstack, H::ConstantSetter, upTo(10))}},
      {37,
       "brokenpines",
       {},
       nullptr,
       nullptr,
       {always({K("Rebel's Banner-Hymn1: ATK + "), W([](A a) { return 4 * a.r + 12; }), T("% ")}),
        setter({K("Rebel's Banner-Hymn2: Normal ATK SPD + "), W([](A a) { return 3 * a.r + 9; }), T("% & "),
                K("ATK"), T(" +"), W([](A a) { return 5 * a.r + 15; }), T("%")},
               &S::brokenpinespassive2On)}},
      {38,
       "redhorn",
       {},
       nullptr,
       nullptr,
       {always({K("Gokadaiou Otogibanashi: DEF + "), W([](A a) { return 7 * a.r + 21; }), T("% ")}),
        always({K("Gokadaiou Otogibanashi:Normal and Charged Attack DMG +"), W([](A a) { return 10 * a.r + 30; }),
                K("% of DEF"), T("("), Dec1([](A a) { return a.s.alldef * ((10.0 * a.r + 30) / 100); }),
                T(")")})}},
      // A tap on these two does nothing at all, not even a rebuild.
      {39,
       "aqua",
       {},
       nullptr,
       nullptr,
       {{.kind = ControlKind::FilterChip,
         .label = {K("HP"), T(" + "), W([](A a) { return 4 * a.r + 12; }), T("% ")},
         .handler = H::DisplayNoRebuild},
        {.kind = ControlKind::FilterChip,
         .label = {K("DMG"), T(" + "), W([](A a) { return 5 * a.r + 15; }), T("%")},
         .handler = H::DisplayNoRebuild}}},
      {40,
       "wolf",
       {},
       nullptr,
       nullptr,
       {always({K("Wolfish Tracker1: ATK + "), W([](A a) { return 5 * a.r + 15; }), T("% ")}),
        setter({K("Wolfish Tracker2:Party Attack +"), W([](A a) { return 10 * a.r + 30; }), T("%")},
               &S::wolfpassive2On)}},
      {41,
       "reedsea",
       {},
       nullptr,
       nullptr,
       {setter({K("ATK"), T(" + "), W([](A a) { return 5 * a.r + 15; }), T("% ")}, &S::reedseapassive1On),
        setter({K("ATK"), T(" + "), W([](A a) { return 5 * a.r + 15; }), T("%")}, &S::reedseapassive2On),
        setter({K("HP"), T(" + "), W([](A a) { return 8 * a.r + 24; }), T("%")}, &S::reedseapassive3On)}},
      {42,
       "skywardpride",
       {},
       nullptr,
       nullptr,
       {always({K("Sky-ripping Dragon Spine1: DMG + "), W([](A a) { return 2 * a.r + 6; }), T("%")}),
        always({K("Sky-ripping Dragon Spine2: vacuum blade DMG equal to "), W([](A a) { return 20 * a.r + 60; }),
                K("% ATK")})}},
      {43, "skywardatlas", {}, nullptr, nullptr,
       {always({K("DMG"), T(" + "), W([](A a) { return 3 * a.r + 9; }), T("%")})}},
      {44,
       "unforged",
       "memoryofdust",
       nullptr,
       &S::unforgedstack,
       {always({K("Golden Majesty: on hit increases ATK by"), W([](A a) { return a.r + 3; }), T("%")}),
        stackRow(&S::unforgedstack, H::StackToggle, upTo(5)),
        setter({K("Golden Majesty: While protected by a shield, this ATK increase effect + 100%")},
               &S::unforgedshieldOn, 3)}},
      {45,
       "vortex",
       {},
       nullptr,
       &S::vortexstack,
       {always({K("Golden Majesty: on hit increases ATK by"), W([](A a) { return a.r + 3; }), T("%"),
                K("Shield Strength"), W([](A a) { return 5 * a.r + 15; }), T("%")}),
        stackRow(&S::vortexstack, H::StackToggle, upTo(5)),
        setter({K("Golden Majesty: While protected by a shield, this ATK increase effect + 100%")},
               &S::vortexshieldOn, 3)}},
      // Full stacks print the whole bonus; fewer print the real multiple.
      {46,
       "polarstar",
       {},
       nullptr,
       &S::polarstarstack,
       {always({K("ATK"), T("+"), custom([](A a) {
                  return a.n == 4 ? std::to_string(12 * a.r + 36)
                                  : numberText((7.5 + 2.5 * a.r) * a.n, PieceKind::Shortest);
                }),
                T("%")}),
        stackRow(&S::polarstarstack, H::StackToggle, upTo(4)),
        always({K("Elemental Skill Damage"), T("&"), K("Elemental Burst Damage"), T(" +"),
                W([](A a) { return 3 * a.r + 9; }), T("%")},
               3)}},
      // The full-stack switch follows the count: on exactly while it is 3.
      {47,
       "khaj",
       {},
       nullptr,
       &S::khajstack,
       {always({K("HP"), T("+"), W([](A a) { return 5 * a.r + 15; }), T("% "), K("EM"), T("+"),
                Dec0([](A a) { return a.s.allHP * (0.09 + 0.03 * a.r) * a.n / 100; })}),
        stackRow(&S::khajstack, H::Linked, upTo(3), 2,
                 [](S& s, int k) {
                   s.khajstack = s.khajstack == k ? 0 : k;
                   s.khajmaxstackOn = s.khajstack == 3;
                 }),
        shows({K("EM"), T(" +"), Dec0([](A a) { return a.s.allHP * (0.15 + 0.05 * a.r) / 100; })},
              &S::khajmaxstackOn, 3)}},
      {48,
       "scarletsand",
       {},
       nullptr,
       &S::scarletsandstack,
       {always({K("ATK"), T(" + "), Dec1([](A a) { return (13.0 * a.r + 39) * a.s.allEM / 100; }), T(" "),
                K("ATK"), T("+"), Dec1([](A a) { return (7.0 * a.r + 21) * a.s.allEM * a.n / 100; })}),
        stackRow(&S::scarletsandstack, H::StackToggle, upTo(3))}},
      {49,
       "ironsting",
       {},
       nullptr,
       &S::ironstingstack,
       {always({K("DMG"), T(" + "), Dec1([](A a) { return (4.5 + 1.5 * a.r) * a.n; }), T("%")}),
        stackRow(&S::ironstingstack, H::StackToggle, upTo(2))}},
      {50,
       "lostprayer",
       {},
       nullptr,
       &S::lostprayerstack,
       {always({K("DMG"), T("+"), W([](A a) { return (2 * a.r + 6) * a.n; }), T("%")}),
        stackRow(&S::lostprayerstack, H::StackToggle, upTo(4))}},
      {51,
       "whiteblind",
       {},
       nullptr,
       &S::whiteblindstack,
       {always({K("ATK"), T("&"), K("DEF"), T("+"), Real([](A a) { return (4.5 + 1.5 * a.r) * a.n; }), T("%")}),
        stackRow(&S::whiteblindstack, H::StackToggle, upTo(4))}},
      {52,
       "serpent",
       {},
       nullptr,
       &S::serpentstack,
       {always({K("Wavesplitter: (per stack)Deal DMG +"), W([](A a) { return a.r + 5; }), T("%")}),
        stackRow(&S::serpentstack, H::StackToggle, upTo(5))}},
      {53, "sealord", {}, nullptr, nullptr,
       {always({K("Oceanic Victory:Elemental Burst DMG + "), W([](A a) { return 3 * a.r + 9; }), T("%")})}},
  };
  // Each control is keyed by its block and place, never by its label.
  static std::deque<std::string> ids;
  for (WeaponBlock& block : b) {
    for (std::size_t i = 0; i < block.rows.size(); ++i) {
      ids.push_back("weapon/" + std::string(block.key) + "/" + std::to_string(i));
      block.rows[i].id = ids.back();
    }
  }
  return b;
}

bool holds(const WeaponBlock& b, const CalcState& s) {
  if (b.guard) return s.*(b.guard);
  return s.weapon == b.key || (!b.otherKey.empty() && s.weapon == b.otherKey);
}

}  // namespace

std::span<const WeaponBlock> weaponBlocks() {
  static const std::vector<WeaponBlock> kBlocks = makeBlocks();
  return kBlocks;
}

std::vector<const WeaponBlock*> shownWeaponBlocks(const CalcState& s) {
  std::vector<const WeaponBlock*> shown;
  // Each block is tested by itself, not as a chain of alternatives.
  for (const WeaponBlock& b : weaponBlocks()) {
    if (holds(b, s)) shown.push_back(&b);
  }
  return shown;
}

LabelArgs weaponLabelArgs(const WeaponBlock& b, const CalcState& s) {
  return {s, s.weaponref, b.count ? s.*(b.count) : 0};
}

std::vector<std::string> weaponOptionKeys() {
  std::vector<std::string> keys = {"Weapon bonus"};
  for (const WeaponBlock& b : weaponBlocks()) collectKeys(b.rows, keys);
  return keys;
}

void drawWeaponOptionsTile(PageContext& ctx, CalcState& state, PageState& page) {
  sizedText(tr("Weapon bonus"), 15.0f);
  ImGui::Dummy({0, px(10.0f)});
  for (const WeaponBlock* b : shownWeaponBlocks(state)) {
    std::vector<const OptionControl*> rows;
    for (const OptionControl& c : b->rows) rows.push_back(&c);
    drawControls(ctx, state, page, rows, weaponLabelArgs(*b, state));
  }
}

}  // namespace vc
