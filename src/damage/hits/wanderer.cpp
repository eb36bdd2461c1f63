// Wanderer: a catalyst in anemo; the Kuugo state scales his normal and charged multipliers.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// Every row here is anemo, plunges included. The Kuugo-scaled forms of the three normal hits are
// rows 2 to 7 of the skill panel below.
constexpr HitRow kNormal[] = {
    B(1, 1, {"Charged Attack Damage", R2}, {atk(&C::chargedatkratio)}, anemo, charged),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, anemo, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, anemo, normal),
    B(4, 1, {"3-Hit Damage", Rx2}, {atk(&C::normalatk3hitratio)}, anemo, normal),
    B(5, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, anemo, plunge),
    B(6, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, anemo, plunge),
    B(7, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, anemo, plunge),
};

// A normal hit scaled by the Fushoudan factor, and a share of it.
template <double TalentMultipliers::*N, int SharePercent = 100>
double kuugo(const C& s) {
  // Scales the plain ratio by the Fushoudan factor and then by the share. With a ratio of 80, a
  // factor of 130 and a share of 40: 80 × 130 / 100 = 104, then 104 × 40 / 100 = 41.6. N names a
  // TalentMultipliers member and is applied to a CalcState, so CalcState must derive from
  // TalentMultipliers.
  return s.*N * s.wandererefushoudanratio / 100 * SharePercent / 100;
}
// ":(" F "%" key ")" naming the hit whose multiplier the factor scales.
template <int Hit>
std::string kuugoLabel(const C& s, Translate tr) {
  // Hit indexes this table from 1, so only 1 to 3 are valid. Hit 3 appends ×2, like the Rx2 on the
  // 3-Hit row of kNormal.
  static constexpr std::string_view keys[] = {"1-Hit Damage", "2-Hit Damage", "3-Hit Damage"};
  return ":(" + formatShortest(s.wandererefushoudanratio) + "%" + std::string(tr(keys[Hit - 1])) +
         (Hit == 3 ? "×2)" : ")");
}
// The 40% is printed text only. It must stay equal to the SharePercent of 40 that rows 5 to 7 pass
// to kuugo.
std::string baseShare(const C&, Translate tr) {
  return ":(40%" + std::string(tr("Base Damage")) + ")";
}
// Gates the three additional-DMG rows, 5 to 7, which show only while wandererc6On is set.
constexpr bool c6(const C& s) {
  return s.wandererc6On;
}

// Rows 2 to 7 count as normal attacks although they sit in the skill panel. Row 8 scales the
// charged ratio by the Toufukai factor: 150 × 120 / 100 = 180. Row 9 shows only while
// wanderergalesOn is set.
constexpr HitRow kSkill[] = {
    B(1, 0, {"Hanega: Song of the Wind DMG", R}, {atk(&C::wandererehanegaratio)}, anemo, skill),
    B(2, 0, computed("Kuugo: Fushoudan 1-Hit DMG", kuugoLabel<1>), {atk(kuugo<&C::normalatk1hitratio>)},
      anemo, normal),
    B(3, 0, computed("Kuugo: Fushoudan 2-Hit DMG", kuugoLabel<2>), {atk(kuugo<&C::normalatk2hitratio>)},
      anemo, normal),
    B(4, 0, computed("Kuugo: Fushoudan 3-Hit DMG", kuugoLabel<3>), {atk(kuugo<&C::normalatk3hitratio>)},
      anemo, normal),
    B(5, 0, computed("Kuugo: Fushoudan 1-Hit additional DMG", baseShare),
      {atk(kuugo<&C::normalatk1hitratio, 40>)}, anemo, normal)
        .when(c6),
    B(6, 0, computed("Kuugo: Fushoudan 2-Hit additional DMG", baseShare),
      {atk(kuugo<&C::normalatk2hitratio, 40>)}, anemo, normal)
        .when(c6),
    B(7, 0, computed("Kuugo: Fushoudan 3-Hit additional DMG", baseShare),
      {atk(kuugo<&C::normalatk3hitratio, 40>)}, anemo, normal)
        .when(c6),
    B(8, 0,
      computed("Kuugo: Toufukai DMG",
               [](const C& s, Translate tr) {
                 return ":(" + formatShortest(s.wandereretoufukairatio) + "%" +
                        std::string(tr("Charged Attack Damage")) + ")";
               }),
      {atk([](const C& s) { return s.chargedatkratio * s.wandereretoufukairatio / 100; })}, anemo, charged),
    // One arrow, although the label names four.
    B(9, 0,
      computed("Wind arrow DMG",
               [](const C& s, Translate) { return std::string(s.wandererc1On ? ":(60% ×4)" : ":(35% ×4)"); }),
      {atk([](const C& s) { return s.wandererc1On ? 60.0 : 35.0; })}, anemo, other)
        .when([](const C& s) { return s.wanderergalesOn; }),
};

// The burst row passes an extra function that gives 4 per wandererc2stack while wandererc2On is
// set and 0 otherwise, so three stacks give 12. Its label prints ×5 beside a single ratio.
constexpr HitRow kBurst[] = {
    B(1, 0,
      computed(
          "Kyougen: Five Ceremonial Plays DMG",
          [](const C& s, Translate) { return ":(" + formatShortest(s.wandererqkyougenratio) + "% ×5)"; }),
      {atk(&C::wandererqkyougenratio)}, anemo, burst,
      {[](const C& s) { return s.wandererc2On ? 4.0 * s.wandererc2stack : 0.0; }}),
};

}  // namespace

// Registers the three panels under "wanderer".
extern const CharacterHits kWandererHits{"wanderer", kNormal, kSkill, kBurst};

}  // namespace vc
