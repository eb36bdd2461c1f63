// The Basic panel: ATK, HP, DEF, Energy Recharge, Shield Strength and Healing Bonus, each a header
// base + bonus = total over a legend of every source and a stacked bar of the same sources.
#include <algorithm>

#include "damage/format.h"
#include "damage/stat_panel_rows.h"
#include "engine/tables_colors.h"
#include "engine/tables_lookup.h"
#include "engine/talent_tables.h"

namespace vc {
namespace {

using namespace statpanel;

// Base ATK as a double, the factor partyWeaponAtk multiplies.
double basicAtk(S s) {
  return s.basicatk;
}
// basic × p / 100 with p a whole percentage: an integer product, then the real division.
template <long long P>
Num atkPercent(S s) {
  return D(s.basicatk * P / 100.0);
}
// Same pattern for base HP: hpPercent<20> with a base of 10000 gives 2000.
template <long long P>
Num hpPercent(S s) {
  return D(s.basichp * P / 100.0);
}
// Same pattern for base DEF: defPercent<30> with a base of 800 gives 240.
template <long long P>
Num defPercent(S s) {
  return D(s.basicdef * P / 100.0);
}

// Engulfing Lightning: ATK% from the Energy Recharge above 100 %, capped at 10R + 70.
Num timelessDream(S s) {
  // Only the Energy Recharge above 100 counts, at (7R + 21) % of it. R = 1 and 200 % ER give 100 ×
  // 28 / 100 = 28, below the cap of 80. At 400 % ER the same formula gives 84, which is capped to
  // 80. The ATK row multiplies this same figure, so the bracket and the amount agree.
  return D(std::min((s.allERpercent - 100) * (7 * R(s) + 21) / 100, 10.0 * R(s) + 70));
}
// Memory of Dust / The Unforged and Vortex: (R + 3) % a stack, doubled while shielded.
Num goldenMajestyUnforged(S s) {
  // Example: R = 1, 5 stacks and the shield on give 4 × 5 × 2 = 40. This is an integer, but the
  // row prints it in Dp1 form as "40.0".
  return I((R(s) + 3) * s.unforgedstack * (s.unforgedshieldOn ? 2 : 1));
}
// The same formula as the Unforged one, over the Vortex stack count and shield switch.
Num goldenMajestyVortex(S s) {
  return I((R(s) + 3) * s.vortexstack * (s.vortexshieldOn ? 2 : 1));
}
// Polar Star: the fourth stack is worth more than the three before it.
Num polarStar(S s) {
  // Stacks 1 to 3 give a real (7.5 + 2.5R) per stack, so R = 1 and 3 stacks give 30.0. Exactly 4
  // stacks switch to the integer 12R + 36, which is 48 at R = 1.
  return s.polarstarstack == 4 ? I(12 * R(s) + 36) : D((7.5 + 2.5 * R(s)) * s.polarstarstack);
}
Num nymph4(S s) {
  // Stacks 1, 2 and 3 map to 7, 16 and 25. Any other count, including 0 or more than 3, gives 0,
  // and so the row shows a zero amount.
  return I(s.nymph4stack == 1 ? 7 : s.nymph4stack == 2 ? 16 : s.nymph4stack == 3 ? 25 : 0);
}
Num ittoDescent(S s) {
  // ATK drawn from total DEF at the ratio the stat pass stored. The row uses this one function for
  // both its bracket and its amount.
  return D(s.alldef * s.ittoqdef2atkratio / 100);
}
Num sweepingTime(S s) {
  // C6 adds 50 points to the ratio before it is applied to total DEF. A bonus of 80 with C6 on
  // gives 130 % of total DEF.
  return D((s.noelleqsweepingatkbonus + (s.noellec6On ? 50 : 0)) * s.alldef / 100);
}
Num paramita(S s) {
  // Total HP times the talent ratio for the current skill level, capped at four times base ATK.
  // With 30000 HP, a ratio of 6 and 400 base ATK, 1800 is capped to 1600.
  return D(std::min(s.allHP * hutaotalentlvtoratio.at("paramita atk increase", s.eskilllv) / 100,
                    4.0 * s.basicatk));
}
// The party's Elegy / Freedom-Sworn: the refinement of the buff that is on, the larger of the two
// only when both are, as the stat pass counts it.
int partyWeaponRef(S s) {
  // With neither buff on this falls through to freedomswornref. Its one use, the Elegy row's bar,
  // is guarded by either buff being on.
  if (s.elegyfortheendbuffOn && s.freedomswornbuffOn) return std::max(s.elegyfortheendref, s.freedomswornref);
  return s.elegyfortheendbuffOn ? s.elegyfortheendref : s.freedomswornref;
}
Num partyWeaponAtk(S s) {
  // The factor 0.05R + 0.15 is 20 % at R = 1 and 40 % at R = 5, times base ATK.
  return D(basicAtk(s) * (0.05 * partyWeaponRef(s) + 0.15));
}

// clang-format off
const Row kAtkRows[] = {
  {always, L("level"), kRed.primary(), field<&C::clevelatk>, Form::Text},
  {always, L("weapon"), kBlue.primary(), field<&C::weaponbasicatk>, Form::Text},
  {nonZero<&C::clevelatkpercent>, P("level", field<&C::clevelatkpercent>, Form::Text), kRed.primary(),
   [](S s) { return D(s.clevelatkpercent * s.basicatk / 100); }, Form::Dp1},
  {on<&C::manualbasicatkOn>, L("Basic ATK"), kPink.shade(900), field<&C::manualbasicatk>, Form::Text},
  // Drawn even at 0, for a weapon without an ATK% stat.
  {nonZero<&C::weaponatkpercent>, P("weapon", field<&C::weaponatkpercent>, Form::Text), kGreen.primary(),
   field<&C::weaponatkfromsub>, Form::Dp1, Bar::Own, always, field<&C::weaponatkfromsub>},
  {on<&C::stat1atkOn>, L("a1"), kYellow.primary(), field<&C::stat1atk>, Form::Dp1},
  {on<&C::stat1atkpercentOn>, P("a1", field<&C::stat1atkpercent>, Form::Text), kYellow.shade(700), field<&C::stat1atkfromsub>, Form::Dp1},
  {always, L("a2"), kPink.primary(), field<&C::stat2mainatk>, Form::Text},
  {on<&C::stat2atkpercentOn>, P("a2", field<&C::stat2atkpercent>, Form::Text), kPink.shade(700), field<&C::stat2atkfromsub>, Form::Dp1},
  {[](S s) { return s.artifact3mainstatcat == 2; }, P("a3", field<&C::stat3mainatkpercent>, Form::Text), kBlueGrey.primary(), field<&C::stat3atkfrommain>, Form::Dp1},
  {on<&C::stat3atkpercentOn>, P("a3", field<&C::stat3atkpercent>, Form::Text), kBlueGrey.primary(), field<&C::stat3atkfromsub>, Form::Dp1},
  {on<&C::stat3atkOn>, L("a3"), kBlueGrey.shade(700), field<&C::stat3atk>, Form::Dp1},
  {[](S s) { return s.artifact4mainstatcat == 2; }, P("a4", field<&C::stat4mainatkpercent>, Form::Text), kPurple.primary(), field<&C::stat4atkfrommain>, Form::Dp1},
  {on<&C::stat4atkpercentOn>, P("a4", field<&C::stat4atkpercent>, Form::Text), kPurple.primary(), field<&C::stat4atkfromsub>, Form::Dp1},
  {on<&C::stat4atkOn>, L("a4"), kPurple.shade(700), field<&C::stat4atk>, Form::Dp1},
  {[](S s) { return s.artifact5mainstatcat == 2; }, P("a5", field<&C::stat5mainatkpercent>, Form::Text), kTeal.primary(), field<&C::stat5atkfrommain>, Form::Dp1},
  {on<&C::stat5atkpercentOn>, P("a5", field<&C::stat5atkpercent>, Form::Text), kTeal.primary(), field<&C::stat5atkfromsub>, Form::Dp1},
  {on<&C::stat5atkOn>, L("a5"), kTeal.shade(700), field<&C::stat5atk>, Form::Dp1},
  {on<&C::pyro2On>, L("2 Pyro", "%(25)"), kRed.primary(), atkPercent<25>, Form::Dp1},
  {on<&C::tena4pOn>, L("Tenacity4", "%(20)"), kYellow.shade(400), atkPercent<20>, Form::Dp1},
  {on<&C::nob4pOn>, L("Noblesse4", "%(20)"), kBlue.shade(400), atkPercent<20>, Form::Dp1},
  {on<&C::gladiator2On>, L("Gladiator2", "%(18)"), kRed.primary(), atkPercent<18>, Form::Dp1},
  {on<&C::echo2On>, L("Echoes2", "%(18)"), kLightGreen.shade(400), atkPercent<18>, Form::Dp1},
  {on<&C::vermillion2On>, L("Vermillion2", "%(18)"), kPurple.shade(400), atkPercent<18>, Form::Dp1},
  {on<&C::vermillion4On>, P("Vermillion4", [](S s) { return I(10 * s.vermillion4stack + 8); }, Form::Text), kDeepPurple.shade(400),
   [](S s) { return D(s.basicatk * (10 * s.vermillion4stack + 8) / 100.0); }, Form::Dp1},
  {on<&C::reminiscenceofshime2On>, L("Reminiscence2", "%(18)"), kRed.primary(), atkPercent<18>, Form::Dp1},
  {on<&C::royal4On>, L("Noblesse4", "%(20)"), kBlue.primary(), atkPercent<20>, Form::Dp1},
  {on<&C::prototypecrescentpassiveOn>, P("Unreturning", [](S s) { return I(9 * R(s) + 27); }, Form::Dp1), kTealAccent.primary(),
   [](S s) { return D((9 * R(s) + 27) * s.basicatk / 100.0); }, Form::Dp1},
  {on<&C::deathmatchpassive1On>, P("Gladiator", [](S s) { return I(4 * R(s) + 12); }, Form::Dp1), kTealAccent.primary(),
   [](S s) { return D(s.basicatk * (4 * R(s) + 12) / 100.0); }, Form::Dp1},
  {on<&C::deathmatchpassive2On>, P("Gladiator", [](S s) { return I(6 * R(s) + 18); }, Form::Dp1), kTealAccent.primary(),
   [](S s) { return D(s.basicatk * (6 * R(s) + 18) / 100.0); }, Form::Dp1},
  {on<&C::primordialjadewingedspearpassive1On>, P("Eagle Spear of Justice", [](S s) { return D(2.5 + 0.7 * R(s)); }, Form::Dp1), kTealAccent.primary(),
   [](S s) { return D(s.basicatk * (2.5 + 0.7 * R(s)) / 100 * s.primordialjadewingedspearstack); }, Form::Dp1},
  {on<&C::dragonslayerOn>, L("Dragon Slayers", "%(48)"), kGrey.primary(), atkPercent<48>, Form::Dp1},
  {on<&C::bennetqOn>, L("Bennet(burst)"), kRed.primary(),
   [](S s) { return D(s.bennetbasicatk * (bennetqlvtoratio.at(s.bennetqlv) + (s.bennetc1On ? 20 : 0)) / 100); }, Form::Dp1},
  {on<&C::kujoeOn>, L("Kujo(skill)"), kPurple.primary(),
   [](S s) { return D(s.kujobasicatk * kujoelvtoratio.at(s.kujoelv) / 100); }, Form::Dp1},
  {on<&C::manualatkOn>, {"Manual", ":", "ATK"}, kRed.shade(300), field<&C::manualatk>, Form::Dp1},
  {on<&C::manualatkpercentOn>, {"Manual", ":", "ATK", "%(", field<&C::manualatkpercent>, Form::Text, ")"}, kRed.shade(300),
   [](S s) { return D(s.basicatk * s.manualatkpercent / 100.0); }, Form::Dp1},
  {on<&C::thunderingpulsepassive1On>, P("Rule by Thunder1", [](S s) { return I(5 * R(s) + 15); }, Form::Dp1), kPurple.primary(),
   [](S s) { return D((5 * R(s) + 15) * s.basicatk / 100.0); }, Form::Dp1},
  {[](S s) { return s.blackclifflongswordpassiveOn && s.blackclifflongswordstack > 0; },
   P("Press the Advantage", [](S s) { return I((3 * R(s) + 9) * s.blackclifflongswordstack); }, Form::Dp1), kPlainBlack,
   [](S s) { return D((3 * R(s) + 9) * s.basicatk * s.blackclifflongswordstack / 100.0); }, Form::Dp1},
  {on<&C::jadecutterpassiveOn>, L("Protector's Virtue"), kGreen.primary(),
   [](S s) { return D(s.allHP * (0.9 + 0.3 * R(s)) / 100); }, Form::Dp1},
  {on<&C::engulfinglightningpassive1On>, P("Timeless Dream", timelessDream, Form::Dp1), kPurple.shade(300),
   [](S s) { return D(s.basicatk / 100.0 * timelessDream(s).value); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "homa"); }, L("Reckless Cinnabar1"), kRed.primary(),
   [](S s) { return D(s.allHP * (0.6 + 0.2 * R(s)) / 100); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "homa") && s.hpbelow50On; }, L("Reckless Cinnabar2"), kAmber.primary(),
   [](S s) { return D(s.allHP * (0.8 + 0.2 * R(s)) / 100); }, Form::Dp1},
  {[](S s) { return isCharacter(s, "hutao") && s.hutaoeparamitaOn; }, L("Paramita Papilio"), kRed.primary(), paramita, Form::Dp1},
  {[](S s) { return isWeapon(s, "brokenpines"); }, P("Rebel's Banner-Hymn1", [](S s) { return I(4 * R(s) + 12); }, Form::Dp1), kLightBlueAccent.primary(),
   [](S s) { return D(s.basicatk * (4 * R(s) + 12) / 100.0); }, Form::Dp1},
  {on<&C::brokenpinespassive2On>, P("Rebel's Banner-Hymn2", [](S s) { return I(5 * R(s) + 15); }, Form::Dp1), kTealAccent.primary(),
   [](S s) { return D((5 * R(s) + 15) * s.basicatk / 100.0); }, Form::Dp1},
  {[](S s) { return s.pale4On && s.pale4stack > 0; }, L("pale4"), kBlueGrey.shade(300),
   [](S s) { return D(s.basicatk * s.pale4stack * 9 / 100.0); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "wolf"); }, P("Wolfish Tracker1", [](S s) { return I(5 * R(s) + 15); }, Form::Dp1), kRed.shade(300),
   [](S s) { return D((5 * R(s) + 15) * s.basicatk / 100.0); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "wolf") && s.wolfpassive2On; }, P("Wolfish Tracker2", [](S s) { return I(10 * R(s) + 30); }, Form::Dp1), kRed.shade(400),
   [](S s) { return D(s.basicatk * (10 * R(s) + 30) / 100.0); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "whiteblind"); }, P("Whiteblind", [](S s) { return D((4.5 + 1.5 * R(s)) * s.whiteblindstack); }, Form::Dp1), kBlue.shade(300),
   [](S s) { return D(s.basicatk * (4.5 + 1.5 * R(s)) * s.whiteblindstack / 100); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "unforged") || (isWeapon(s, "memoryofdust") && s.unforgedstack != 0); },
   P("Golden Majesty", goldenMajestyUnforged, Form::Dp1), kYellow.primary(),
   [](S s) { return D(goldenMajestyUnforged(s).value * s.basicatk / 100); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "vortex") && s.vortexstack != 0; }, P("Golden Majesty", goldenMajestyVortex, Form::Dp1), kYellow.primary(),
   [](S s) { return D(goldenMajestyVortex(s).value * s.basicatk / 100); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "polarstar") && s.polarstarstack != 0; }, P("Polar Star", polarStar, Form::Dp1), kBlue.shade(300),
   [](S s) { return D(s.basicatk * polarStar(s).value / 100); }, Form::Dp1},
  // The bracket repeats the ATK amount, not a percentage.
  {[](S s) { return isCharacter(s, "itto") && s.ittoqroyaldescentOn; },
   F("Royal Descent:Behold, Itto the Evil", "(", ittoDescent, Form::Dp1, ")"), kYellow.primary(), ittoDescent, Form::Dp1},
  {[](S s) { return isWeapon(s, "widsith") && s.widsiththeme == 1; }, L("The Widsith"), kGrey.primary(),
   [](S s) { return D((15 * R(s) + 45) * s.basicatk / 100.0); }, Form::Dp1},
  {[](S s) { return isCharacter(s, "xiangling") && s.xianglingsuperhotOn; }, L("Beware,It's Super Hot", "%(10)"), kRed.primary(),
   [](S s) { return D(s.basicatk * 0.1); }, Form::Dp1},
  // One segment for the three Elegy / Freedom-Sworn items, present while either buff is on.
  {[](S s) { return s.elegyfortheendbuffOn && !s.freedomswornbuffOn; },
   P("Elegy for the End", [](S s) { return I(5 * s.elegyfortheendref + 15); }, Form::Text), kBlue.shade(600),
   [](S s) { return D(s.basicatk * (0.05 * s.elegyfortheendref + 0.15)); }, Form::Dp1,
   Bar::Own, [](S s) { return s.elegyfortheendbuffOn || s.freedomswornbuffOn; }, partyWeaponAtk},
  {[](S s) { return s.freedomswornbuffOn && !s.elegyfortheendbuffOn; },
   P("Freedom-Sworn", [](S s) { return I(5 * s.freedomswornref + 15); }, Form::Text), kBlue.shade(600),
   [](S s) { return D(s.basicatk * (0.05 * s.freedomswornref + 0.15)); }, Form::Dp1, Bar::None},
  {[](S s) { return s.elegyfortheendbuffOn && s.freedomswornbuffOn; },
   P("Millennial Movement", [](S s) { return I(5 * partyWeaponRef(s) + 15); }, Form::Text), kBlue.shade(600),
   partyWeaponAtk, Form::Dp1, Bar::None},
  {on<&C::glideddream4On>, P("glided4", [](S s) { return I(14 * s.glideddream4sameelementnum); }, Form::Text), kBlueGrey.primary(),
   [](S s) { return D(s.basicatk * s.glideddream4sameelementnum * 14 / 100.0); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "scarletsand"); }, L("Staff of the Scarlet Sands"), kYellow.shade(400),
   [](S s) { return D(((13 * R(s) + 39) * s.allEM + (7 * R(s) + 21) * s.allEM * s.scarletsandstack) / 100.0); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "wanderingevenstar"); }, L("Wandering Evenstar"), kTeal.primary(),
   [](S s) { return D((6 * R(s) + 18) * s.allEM / 100.0); }, Form::Dp1},
  {[](S s) { return isCharacter(s, "keqing") && s.keqingc4On; }, L("Keqing(Constellation4)", "%(25)"), kPurple.shade(300),
   [](S s) { return D(s.basicatk * 0.25); }, Form::Dp1},
  {[](S s) { return isCharacter(s, "wanderer") && s.wandererjadepyroOn; }, L("Jade-Claimed Flower(Pyro)", "%(30)"), kRed.shade(300),
   [](S s) { return D(s.basicatk * 0.3); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "reedsea") && s.reedseapassive1On; },
   F("Beacon of the Reed Sea", "1%(", [](S s) { return I(5 * R(s) + 15); }, Form::Dp1, ")"), kBrown.shade(300),
   [](S s) { return D((5 * R(s) + 15) * s.basicatk / 100.0); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "reedsea") && s.reedseapassive2On; },
   F("Beacon of the Reed Sea", "2%(", [](S s) { return I(5 * R(s) + 15); }, Form::Dp1, ")"), kBrown.shade(400),
   [](S s) { return D((5 * R(s) + 15) * s.basicatk / 100.0); }, Form::Dp1},
  {on<&C::nymph4On>, P("Nymph4", nymph4, Form::Text), kGreen.shade(600),
   [](S s) { return D(nymph4(s).value * s.basicatk / 100); }, Form::Dp1},
  // The bracket repeats the ATK amount, not a percentage.
  {[](S s) { return isCharacter(s, "noelle") && s.noelleqsweepingOn; },
   F("Sweeping Time", "%(", sweepingTime, Form::Dp1, ")"), kYellow.shade(400), sweepingTime, Form::Dp1},
};

// The legend lists rows in this order, and each row's index is its place here. Every row uses
// Bar::Same, so the bar follows the legend. The weapon row is guarded by the HP it adds, not by
// its percentage. The a1 main HP row is always shown. Turn Control splits on party size: below 4
// it shows 6 % per member, at 4 a fixed 30 %.
const Row kHpRows[] = {
  {always, L("level"), kRed.primary(), field<&C::basichp>, Form::Text},
  {[](S s) { return s.weaponhpfromsub > 0; }, P("weapon", field<&C::weaponhppercent>, Form::Text), kBlue.primary(), field<&C::weaponhpfromsub>, Form::Dp1},
  {nonZero<&C::clevelhppercent>, P("level", field<&C::clevelhppercent>, Form::Text), kRed.primary(),
   [](S s) { return D(s.clevelhppercent * s.basichp / 100); }, Form::Dp1},
  {on<&C::stat1hpOn>, L("a1"), kYellow.primary(), field<&C::stat1hp>, Form::Dp1},
  {on<&C::stat1hppercentOn>, P("a1", field<&C::stat1hppercent>, Form::Text), kYellow.shade(700), field<&C::stat1hpfromsub>, Form::Dp1},
  {always, L("a1"), kYellow.primary(), field<&C::stat1mainhp>, Form::Text},
  {on<&C::stat2hpOn>, L("a2"), kPink.primary(), field<&C::stat2hp>, Form::Dp1},
  {on<&C::stat2hppercentOn>, P("a2", field<&C::stat2hppercent>, Form::Text), kPink.shade(700), field<&C::stat2hpfromsub>, Form::Dp1},
  {[](S s) { return s.artifact3mainstatcat == 1; }, P("a3", field<&C::stat3mainhppercent>, Form::Text), kBlueGrey.primary(), field<&C::stat3hpfrommain>, Form::Dp1},
  {on<&C::stat3hppercentOn>, P("a3", field<&C::stat3hppercent>, Form::Text), kBlueGrey.primary(), field<&C::stat3hpfromsub>, Form::Dp1},
  {on<&C::stat3hpOn>, L("a3"), kBlueGrey.shade(700), field<&C::stat3hp>, Form::Dp1},
  {[](S s) { return s.artifact4mainstatcat == 1; }, P("a4", field<&C::stat4mainhppercent>, Form::Text), kPurple.primary(), field<&C::stat4hpfrommain>, Form::Dp1},
  {on<&C::stat4hppercentOn>, P("a4", field<&C::stat4hppercent>, Form::Text), kPurple.primary(), field<&C::stat4hpfromsub>, Form::Dp1},
  {on<&C::stat4hpOn>, L("a4"), kPurple.shade(700), field<&C::stat4hp>, Form::Dp1},
  {[](S s) { return s.artifact5mainstatcat == 1; }, P("a5", field<&C::stat5mainhppercent>, Form::Text), kTeal.primary(), field<&C::stat5hpfrommain>, Form::Dp1},
  {on<&C::stat5hppercentOn>, P("a5", field<&C::stat5hppercent>, Form::Text), kTeal.primary(), field<&C::stat5hpfromsub>, Form::Dp1},
  {on<&C::stat5hpOn>, L("a5"), kTeal.shade(700), field<&C::stat5hp>, Form::Dp1},
  {on<&C::jadecutterpassiveOn>, P("Protector's Virtue", [](S s) { return I(5 * R(s) + 15); }, Form::Dp1), kGreen.primary(),
   [](S s) { return D((5 * R(s) + 15) * s.basichp / 100.0); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "homa"); }, P("Reckless Cinnabar1", [](S s) { return I(5 * R(s) + 15); }, Form::Dp1), kRed.primary(),
   [](S s) { return D((5 * R(s) + 15) * s.basichp / 100.0); }, Form::Dp1},
  {on<&C::tenacity2On>, L("Tenacity2", "%(20)"), kYellow.shade(300), hpPercent<20>, Form::Dp1},
  {on<&C::glow2On>, L("Glow2", "%(20)"), kPink.shade(300), hpPercent<20>, Form::Dp1},
  {[](S s) { return isCharacter(s, "ayato") && s.ayatoc2On && s.ayatoenamisenstack >= 3; }, L("Ayato Constellation2", "%(50)"), kBlue.shade(300), hpPercent<50>, Form::Dp1},
  {[](S s) { return isWeapon(s, "aqua"); }, P("Aqua Simulacra", [](S s) { return I(4 * R(s) + 12); }, Form::Dp1), kIndigo.shade(200),
   [](S s) { return D(s.basichp * (4 * R(s) + 12) / 100.0); }, Form::Dp1},
  {[](S s) { return isCharacter(s, "yelan") && s.yelanpartynum < 4; }, P("Turn Control", [](S s) { return I(6 * s.yelanpartynum); }, Form::Dp1), kBlue.shade(300),
   [](S s) { return D(s.basichp * s.yelanpartynum * 6 / 100.0); }, Form::Dp1},
  {[](S s) { return isCharacter(s, "yelan") && s.yelanpartynum == 4; }, L("Turn Control", "%(30)"), kBlue.shade(300), hpPercent<30>, Form::Dp1},
  {[](S s) { return isCharacter(s, "yelan") && s.yelanc4On; }, P("Yelan Constellation4", [](S s) { return I(10 * s.yelanc4enemycount); }, Form::Dp1), kBlue.shade(600),
   [](S s) { return D(s.basichp * s.yelanc4enemycount * 10 / 100.0); }, Form::Dp1},
  {on<&C::hydro2On>, L("2 Hydro", "%(25)"), kBlue.primary(), hpPercent<25>, Form::Dp1},
  {[](S s) { return isWeapon(s, "khaj"); }, P("Key of Khaj-Nisut", [](S s) { return I(5 * R(s) + 15); }, Form::Dp1), kYellow.shade(400),
   [](S s) { return D((5 * R(s) + 15) * s.basichp / 100.0); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "reedsea") && s.reedseapassive3On; }, P("Beacon of the Reed Sea", [](S s) { return I(8 * R(s) + 24); }, Form::Dp1), kYellow.shade(400),
   [](S s) { return D(s.basichp * (8 * R(s) + 24) / 100.0); }, Form::Dp1},
  {[](S s) { return isCharacter(s, "dehya") && s.dehyac1On; }, L("Constellation1", "%(20)"), kRed.shade(300), hpPercent<20>, Form::Dp1},
  {on<&C::manualhppercentOn>, {"Manual", ":", "HP", "%(", field<&C::manualhppercent>, Form::Text, ")"}, kRed.shade(300),
   [](S s) { return D(s.basichp * s.manualhppercent / 100.0); }, Form::Dp1},
};

// Every row uses Bar::Same, so the HP bar and this one both follow their legends. The weapon row
// is guarded by the DEF it adds but shows the percentage in its bracket. Husk4 gives 6 % per stack
// and Grimheart 30 % per stack, both on base DEF. The Gorou skill row is a flat amount from the
// level table, an integer printed with one decimal.
const Row kDefRows[] = {
  {always, L("level"), kRed.primary(), field<&C::basicdef>, Form::Text},
  {nonZero<&C::cleveldefpercent>, P("level", field<&C::cleveldefpercent>, Form::Text), kRed.primary(),
   [](S s) { return D(s.cleveldefpercent * s.basicdef / 100); }, Form::Dp1},
  {nonZero<&C::weapondeffromsub>, P("weapon", field<&C::weapondefpercent>, Form::Text), kBlue.primary(), field<&C::weapondeffromsub>, Form::Dp1},
  {on<&C::stat1defOn>, L("a1"), kYellow.primary(), field<&C::stat1def>, Form::Dp1},
  {on<&C::stat1defpercentOn>, P("a1", field<&C::stat1defpercent>, Form::Text), kYellow.shade(700), field<&C::stat1deffromsub>, Form::Dp1},
  {on<&C::stat2defOn>, L("a2"), kPink.primary(), field<&C::stat2def>, Form::Dp1},
  {on<&C::stat2defpercentOn>, P("a2", field<&C::stat2defpercent>, Form::Text), kPink.shade(700), field<&C::stat2deffromsub>, Form::Dp1},
  {[](S s) { return s.artifact3mainstatcat == 3; }, P("a3", field<&C::stat3maindefpercent>, Form::Text), kBlueGrey.primary(), field<&C::stat3deffrommain>, Form::Dp1},
  {on<&C::stat3defpercentOn>, P("a3", field<&C::stat3defpercent>, Form::Text), kBlueGrey.primary(), field<&C::stat3deffromsub>, Form::Dp1},
  {on<&C::stat3defOn>, L("a3"), kBlueGrey.shade(700), field<&C::stat3def>, Form::Dp1},
  {[](S s) { return s.artifact4mainstatcat == 3; }, P("a4", field<&C::stat4maindefpercent>, Form::Text), kPurple.primary(), field<&C::stat4deffrommain>, Form::Dp1},
  {on<&C::stat4defpercentOn>, P("a4", field<&C::stat4defpercent>, Form::Text), kPurple.primary(), field<&C::stat4deffromsub>, Form::Dp1},
  {on<&C::stat4defOn>, L("a4"), kPurple.shade(700), field<&C::stat4def>, Form::Dp1},
  {[](S s) { return s.artifact5mainstatcat == 3; }, P("a5", field<&C::stat5maindefpercent>, Form::Text), kTeal.primary(), field<&C::stat5deffrommain>, Form::Dp1},
  {on<&C::stat5defpercentOn>, P("a5", field<&C::stat5defpercent>, Form::Text), kTeal.primary(), field<&C::stat5deffromsub>, Form::Dp1},
  {on<&C::stat5defOn>, L("a5"), kTeal.shade(700), field<&C::stat5def>, Form::Dp1},
  {on<&C::deathmatchpassive1On>, P("Gladiator", [](S s) { return I(4 * R(s) + 12); }, Form::Dp1), kTealAccent.primary(),
   [](S s) { return D(s.basicdef * (4 * R(s) + 12) / 100.0); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "redhorn"); }, P("Gokadaiou Otogibanashi", [](S s) { return I(7 * R(s) + 21); }, Form::Dp1), kBrown.shade(200),
   [](S s) { return D((7 * R(s) + 21) * s.basicdef / 100.0); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "whiteblind"); }, P("Whiteblind", [](S s) { return D((4.5 + 1.5 * R(s)) * s.whiteblindstack); }, Form::Dp1), kBlue.shade(300),
   [](S s) { return D(s.basicdef * (4.5 + 1.5 * R(s)) * s.whiteblindstack / 100); }, Form::Dp1},
  {on<&C::husk2On>, L("husk2", "%(30)"), kYellow.shade(800), defPercent<30>, Form::Dp1},
  {[](S s) { return s.husk4On && s.husk4stack > 0; }, P("husk4", [](S s) { return I(6 * s.husk4stack); }, Form::Dp1), kYellow.shade(900),
   [](S s) { return D(s.basicdef * s.husk4stack * 6 / 100.0); }, Form::Dp1},
  // Eula's own switch: shown only while she is selected, as the stat pass counts it.
  {[](S s) { return isCharacter(s, "eula") && s.eulaegrimheart2On && s.eulaegrimheartstack > 0; },
   P("Grimheart", [](S s) { return I(30 * s.eulaegrimheartstack); }, Form::Dp1), kYellow.shade(900),
   [](S s) { return D(s.basicdef * s.eulaegrimheartstack * 30 / 100.0); }, Form::Dp1},
  {on<&C::goroue1On>, L("Gorou(skill:1 geo)"), kYellow.shade(800), [](S s) { return I(gorouelvtodef.atInt(s.gorouelv)); }, Form::Dp1},
  {on<&C::goroutalentOn>, L("Gorou(talent)", "%(25)"), kYellow.shade(700), defPercent<25>, Form::Dp1},
  {on<&C::manualdefpercentOn>, {"Manual", ":", "DEF", "%(", field<&C::manualdefpercent>, Form::Text, ")"}, kRed.shade(300),
   [](S s) { return D(s.basicdef * s.manualdefpercent / 100.0); }, Form::Dp1},
};

// Values are percentage points and are not converted, and the Percent kind draws each as value × 2
// at any stat scale. Timeless Dream gives 5R + 25, so 30 at R = 1. The base row prints in Text
// form, so a real base of 100 prints as "100.0".
const Row kErRows[] = {
  {always, L("baseER", "%"), kRed.primary(), field<&C::basicERpercent>, Form::Text},
  {nonZero<&C::weaponERpercent>, L("weapon", "%"), kBlue.primary(), field<&C::weaponERpercent>, Form::Text},
  {on<&C::stat1ERpercentOn>, L("a1", "%"), kYellow.shade(700), field<&C::stat1ERpercent>, Form::Text},
  {on<&C::stat2ERpercentOn>, L("a2", "%"), kPink.shade(700), field<&C::stat2ERpercent>, Form::Text},
  {[](S s) { return s.artifact3mainstatcat == 5; }, L("a3", "%"), kBlueGrey.primary(), field<&C::stat3mainERpercent>, Form::Text},
  {on<&C::stat3ERpercentOn>, L("a3", "%"), kBlueGrey.primary(), field<&C::stat3ERpercent>, Form::Text},
  {on<&C::stat4ERpercentOn>, L("a4", "%"), kPurple.primary(), field<&C::stat4ERpercent>, Form::Text},
  {on<&C::stat5ERpercentOn>, L("a5", "%"), kTeal.primary(), field<&C::stat5ERpercent>, Form::Text},
  {on<&C::tsuba2On>, L("Emblem of Severed Fate", "%"), kDeepPurple.primary(), fixed<20>, Form::Text},
  {on<&C::engulfinglightningpassive2On>, L("Timeless Dream"), kAmber.primary(), [](S s) { return I(5 * R(s) + 25); }, Form::Text},
  {[](S s) { return isCharacter(s, "keqing") && s.keqingdignityOn; }, L("Aristocratic Dignity"), kPurple.shade(300), fixed<15>, Form::Text},
  {on<&C::manualERpercentOn>, L("Manual"), kRed.shade(300), field<&C::manualERpercent>, Form::Dp1},
};

// These rows are read only when total shield strength is non-zero, because basicPanel guards the
// section. Golden Majesty gives 5R + 15, so 20 at R = 1.
const Row kShieldRows[] = {
  {on<&C::tenacity4On>, L("Tenacity4"), kYellow.shade(300), fixed<30>, Form::Text},
  {on<&C::bolide2On>, L("Bolide2"), kOrange.shade(300), fixed<35>, Form::Text},
  {[](S s) { return isWeapon(s, "vortex"); }, L("Golden Majesty"), kYellow.primary(), [](S s) { return I(5 * R(s) + 15); }, Form::Text},
  {on<&C::geo2On>, L("2 Geo"), kYellow.shade(300), fixed<15>, Form::Text},
  {[](S s) { return isCharacter(s, "zhongli") && s.zhonglieOn; }, L("Resonant Waves"), kAmber.primary(),
   [](S s) { return I(5 * s.zhongliresonantwavesstack); }, Form::Text},
};

// These rows are read only when the healing bonus is non-zero. Moonglow's 7.5 + 2.5R is a real
// number, so at R = 1 it prints as "10.0" even in Text form.
const Row kHealingRows[] = {
  {nonZero<&C::clevelHBpercent>, L("character"), kRed.primary(), field<&C::clevelHBpercent>, Form::Text},
  {[](S s) { return isCharacter(s, "kokomi"); }, L("kokomi"), kBlue.shade(300), fixed<25>, Form::Text},
  {on<&C::maiden2On>, L("Maiden2"), kPink.shade(300), fixed<15>, Form::Text},
  {on<&C::oceanhued2On>, L("Ocean2"), kBlue.shade(700), fixed<15>, Form::Text},
  {[](S s) { return isWeapon(s, "moonglow"); }, L("moonglow"), kPurple.shade(300), [](S s) { return D(7.5 + 2.5 * R(s)); }, Form::Text},
  {[](S s) { return s.artifact5mainstatcat == 7; }, L("a5", "%"), kTeal.primary(), field<&C::stat5mainHBpercent>, Form::Text},
  {[](S s) { return isCharacter(s, "baizhu") && s.baizhufivefortunes1On; }, L("Five Fortunes Forever"), kGreen.shade(500), fixed<20>, Form::Text},
  // The incoming healing bonus, drawn with the healing bonus sources.
  {on<&C::maiden4On>, L("Maiden4"), kPink.shade(400), fixed<20>, Form::Text},
};
// clang-format on

// "base + bonus = total", each with its own unit suffix.
std::string sumText(const std::string& base, double bonus, double total, std::string_view unit) {
  // The caller formats the base itself, while bonus and total always get one decimal. Base "500",
  // bonus 1234.56, total 1734.56 and no unit give ":500 + 1234.6 = 1734.6". The leading ":"
  // follows the translated header key.
  std::string t = ":" + base;
  t.append(unit).append(" + ").append(formatOneDecimal(bonus)).append(unit).append(" = ");
  t.append(formatOneDecimal(total)).append(unit);
  return t;
}

}  // namespace

// ATK, HP, DEF and Energy Recharge are always present, in that order. Shield Strength and Healing
// Bonus are added only when their totals are non-zero, so a panel holds four to six sections, the
// most that reserve(6) covers. Only the ATK section sets a gap after it (10 pixels), and the
// others keep the default 0. The later section order shifts when shield strength is zero.
StatPanel basicPanel(const CalcState& s, int statScale) {
  StatPanel p{"Basic Panel", {}};
  p.sections.reserve(6);
  p.sections.push_back({PanelText{"ATK", sumText(std::to_string(s.basicatk), s.bonusatk, s.allatk, "")},
                        makeBlock("atk", StatBarKind::Flat, s, kAtkRows, statScale), 10.0f});
  p.sections.push_back({PanelText{"HP", sumText(std::to_string(s.basichp), s.bonushp, s.allHP, "")},
                        makeBlock("hp", StatBarKind::Hp, s, kHpRows, statScale)});
  p.sections.push_back({PanelText{"DEF", sumText(std::to_string(s.basicdef), s.bonusdef, s.alldef, "")},
                        makeBlock("def", StatBarKind::Flat, s, kDefRows, statScale)});
  // The ER base is a real printed in Text form, so 100 gives ":100.0% + …% = …%". Every part
  // carries the "%" unit.
  p.sections.push_back({PanelText{"Energy Recharge", sumText(formatNumber(D(s.basicERpercent), Form::Text),
                                                             s.bonusERpercent, s.allERpercent, "%")},
                        makeBlock("er", StatBarKind::Percent, s, kErRows, statScale)});
  if (s.allshieldstrengthpercent != 0) {
    p.sections.push_back(
        {PanelText{"Shield Strength", ":" + formatOneDecimal(s.allshieldstrengthpercent) + "%"},
         makeBlock("shield", StatBarKind::Percent, s, kShieldRows, statScale)});
  }
  // The section depends on allHBpercent alone, so incoming healing alone never shows it. With 25
  // and 20 the tail reads ":25.0% +20.0% =45.0%" after the two translated keys joined by "+".
  if (s.allHBpercent != 0) {
    // The separators "% +" and "% =" carry no space after the sign.
    p.sections.push_back(
        {PanelText{"Healing Bonus", "+", "Incoming Healing Bonus",
                   ":" + formatOneDecimal(s.allHBpercent) + "% +" + formatOneDecimal(s.allincomingHBpercent) +
                       "% =" + formatOneDecimal(s.allincomingHBpercent + s.allHBpercent) + "%"},
         makeBlock("healing", StatBarKind::Percent, s, kHealingRows, statScale)});
  }
  return p;
}

namespace statpanel {
// Collects the keys of all six tables, even the shield and healing tables a panel may not show. It
// also adds the title and the header keys basicPanel writes as literals, so a header key added
// there must be added here too. Duplicates are left for statPanelKeys to remove.
void basicPanelKeys(std::vector<std::string_view>& keys) {
  for (auto rows : {std::span<const Row>(kAtkRows), std::span<const Row>(kHpRows),
                    std::span<const Row>(kDefRows), std::span<const Row>(kErRows),
                    std::span<const Row>(kShieldRows), std::span<const Row>(kHealingRows)}) {
    addKeys(keys, rows);
  }
  for (std::string_view k : {"Basic Panel", "ATK", "HP", "DEF", "Energy Recharge", "Shield Strength",
                             "Healing Bonus", "Incoming Healing Bonus"}) {
    keys.push_back(k);
  }
}
}  // namespace statpanel

}  // namespace vc
