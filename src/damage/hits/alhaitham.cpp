// Alhaitham: his strings turn dendro with a mirror; projections and the burst take a mastery bonus.
#include <algorithm>

#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// EA is checked against the current state each time. Any mirror count above zero makes a hit
// dendro; zero or a negative count leaves it physical. Every row in kNormal uses it, so the mirror
// count switches the whole string at once.
constexpr ElementOf EA = [](const C& s) { return s.alhaithamemirrornum > 0 ? dendro : physical; };
// 0.1 DMG% per point of mastery, at most 100.
double MB(const C& s) {
  // For example, 600 EM gives 60.0 and 1500 EM gives 150, which is capped to 100. std::min only
  // caps from above, so a negative EM would pass through as a negative bonus.
  return std::min(0.1 * s.allEM, 100.0);
}

constexpr HitRow kNormal[] = {
    B(1, 1,
      computed("Charged Attack Damage",
               [](const C& s, Translate) { return ":(" + ratioText2(s.chargedatkratio) + "% ×2)"; }),
      {atk(&C::chargedatkratio)}, EA, charged),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, EA, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, EA, normal),
    B(4, 1, {"3-Hit Damage", Rx2}, {atk(&C::normalatk3hitratio)}, EA, normal),
    B(5, 1, {"4-Hit Damage", R}, {atk(&C::normalatk4hitratio)}, EA, normal),
    B(6, 1, {"5-Hit Damage", R}, {atk(&C::normalatk5hitratio)}, EA, normal),
    B(7, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, EA, plunge),
    B(8, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, EA, plunge),
    B(9, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, EA, plunge),
};

constexpr HitRow kSkill[] = {
    B(1, 0,
      computed("Universality: An Elaboration on Form Rush DMG",
               [](const C& s, Translate) {
                 // The label carries both ratios, the ATK share before "%ATK + " and the EM share
                 // before "%EM)", taken from the same two fields the terms below read.
                 return twoRatios(s.alhaithamerushatkratio, "%ATK + ", s.alhaithamerushemratio, "%EM)");
               }),
      {atk(&C::alhaithamerushatkratio), em(&C::alhaithamerushemratio)}, dendro, skill),
    B(2, 0,
      computed("Mirror Projection DMG",
               [](const C& s, Translate) {
                 // The mirror count goes after the closing "×", so a count of 2 gives a label
                 // ending "%EM)×2". The row is gated on a count above zero, the same test EA uses.
                 return twoRatios(s.alhaithamemirroratkratio, "%ATK + ", s.alhaithamemirroremratio, "%EM)×") +
                        std::to_string(s.alhaithamemirrornum);
               }),
      {atk(&C::alhaithamemirroratkratio), em(&C::alhaithamemirroremratio)}, dendro, skill, {MB})
        .when([](const C& s) { return s.alhaithamemirrornum > 0; }),
};

// 4 + 2 x mirrors instances; the reaction addition applies on every third.
void wholeBurst(const C& s, LoopList& out) {
  // With 0 mirrors n is 4, and with 3 mirrors it is 10. The whole-burst row is only shown for
  // counts from 0 to 3. A count of -2 would make n zero and push nothing.
  const int n = 4 + 2 * s.alhaithamemirrornum;
  // The two terms are built once and then copied into each instance that is pushed.
  const HitList hits{BaseSectionItem(s.alhaithamqfieldatkratio, StatWord::allatk),
                     BaseSectionItem(s.alhaithamqfieldemratio, StatWord::allEM)};
  // The flag i % 3 != 0 is false only at i = 0, 3, 6 and 9, so with n = 4 the first and fourth
  // instances are the ones left without it. MB(s) is worked out again on each push, but the state
  // does not change, so every instance gets the same bonus.
  for (int i = 0; i < n; ++i) out.push_back({hits, {MB(s)}, i % 3 != 0, 1.0});
}

constexpr HitRow kBurst[] = {
    // The EM share ends "%EM)", as the skill rows' do.
    B(1, 0,
      computed("Particular Field: Fetters of Phenomena Single Instance DMG",
               [](const C& s, Translate) {
                 return twoRatios(s.alhaithamqfieldatkratio, "%ATK + ", s.alhaithamqfieldemratio, "%EM)");
               }),
      {atk(&C::alhaithamqfieldatkratio), em(&C::alhaithamqfieldemratio)}, dendro, burst, {MB}),
    L(2, 0, lit("Particular Field: Fetters of Phenomena whole DMG", ":"), wholeBurst, dendro, burst)
        .when([](const C& s) { return s.alhaithamemirrornum >= 0 && s.alhaithamemirrornum <= 3; }),
};

}  // namespace

// The tables sit in an anonymous namespace, so this named object is the only way to reach them
// outside this file.
extern const CharacterHits kAlhaithamHits{"alhaitham", kNormal, kSkill, kBurst};

}  // namespace vc
