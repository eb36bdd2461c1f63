// Eula: physical strings and Lightfall Sword with its stacks; the Icetide skill in cryo.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// Only the third and fifth entries carry the trailing 2. They are the hits whose rows below are
// labelled Rx2.
constexpr EntryDef kLoop[] = {
    {{atk(&C::normalatk1hitratio)}},
    {{atk(&C::normalatk2hitratio)}},
    {{atk(&C::normalatk3hitratio)}, {}, false, 1.0, 2},
    {{atk(&C::normalatk4hitratio)}},
    {{atk(&C::normalatk5hitratio)}, {}, false, 1.0, 2},
};

// Every normal, charged and plunge row is physical, and none of them is conditional.
constexpr HitRow kNormal[] = {
    L(1, 1, perLoop("Normal Attack Damage"), kLoop, physical, normal),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, physical, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, physical, normal),
    B(4, 1, {"3-Hit Damage", Rx2}, {atk(&C::normalatk3hitratio)}, physical, normal),
    B(5, 1, {"4-Hit Damage", R}, {atk(&C::normalatk4hitratio)}, physical, normal),
    B(6, 1, {"5-Hit Damage", Rx2}, {atk(&C::normalatk5hitratio)}, physical, normal),
    B(7, 1, {"Charged Attack Spinning Damage", R}, {atk(&C::chargedatkspinningratio)}, physical, charged),
    B(8, 1, {"Charged Attack Final Damage", R}, {atk(&C::chargedatkfinalratio)}, physical, charged),
    B(9, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, physical, plunge),
    B(10, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, physical, plunge),
    B(11, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, physical, plunge),
};

// K4 gives 25 while c4 is on. It is attached to both hits computed from the Lightfall base ratio.
constexpr double K4(const C& s) {
  return s.eulac4On ? 25.0 : 0.0;
}
// This is half the base ratio with no stacks, so a base of 400 gives 200 whatever the stack count.
constexpr double roilingRime(const C& s) {
  return s.eulaqlightfallbaseratio / 2;
}
// For example, a base of 400 plus 80 per stack with 10 stacks gives 1200. With zero stacks it
// gives just the base, twice Roiling Rime.
constexpr double lightfall(const C& s) {
  return s.eulaqlightfallbaseratio + s.eulaqlightfallperstackratio * s.eulaqglacialstack;
}

// The three Icetide rows are cryo skill hits, while row 4 is a physical burst hit.
constexpr HitRow kSkill[] = {
    B(1, 1, {"IceTide Vortex(press)", R}, {atk(&C::eulaeicetidepressratio)}, cryo, skill),
    B(2, 1, {"IceTide Vortex(hold)", R}, {atk(&C::eulaeicetideholdratio)}, cryo, skill),
    B(3, 1, {"Icewhirl Brand", R}, {atk(&C::eulaeicewhirlbrandratio)}, cryo, skill),
    // Half a Lightfall Sword without stacks: a burst hit that stands in the skill panel.
    B(4, 0, {"Roiling Rime", R2}, {atk(roilingRime)}, physical, burst, {K4}),
};

// Glacial Illumination is cryo and takes no bonus. Lightfall Sword is physical and takes K4.
constexpr HitRow kBurst[] = {
    // One hit of the whole ratio, the value its label shows.
    B(1, 0, {"Glacial Illumination", R}, {atk(&C::eulaqglacialilluminationratio)}, cryo, burst),
    B(2, 0, {"Lightfall Sword", R2}, {atk(lightfall)}, physical, burst, {K4}),
};

}  // namespace

// The registration follows the same shape as the other characters.
extern const CharacterHits kEulaHits{"eula", kNormal, kSkill, kBurst};

}  // namespace vc
