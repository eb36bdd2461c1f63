// ATK: base (character + weapon), the artifact and weapon parts, then every bonus source.
#include <algorithm>

#include "engine/calcstate.h"
#include "engine/stat_stages.h"
#include "engine/stat_terms.h"
#include "engine/tables_level.h"
#include "engine/tables_lookup.h"
#include "engine/talent_tables.h"

namespace vc {

namespace {

using S = const CalcState&;
using K = const PassKeys&;
using C = CalcState;

// Hu Tao's Paramita Papilio: a share of max HP, capped at four times the base ATK.
double paramitaTerm(S s) {
  // Reads allHP, so the HP stage must already have run this pass. The ratio is looked up by the
  // Elemental Skill level.
  double h = s.allHP * hutaotalentlvtoratio.at("paramita atk increase", s.eskilllv) / 100;
  // Example: 12000 HP at a ratio of 6 gives 720, which stays under the cap of 3200 for a base ATK
  // of 800. The cap binds only once the HP share exceeds 4 × basicatk.
  return h > 4 * s.basicatk ? 4 * s.basicatk : h;
}

// Engulfing Lightning: ATK from the energy recharge above 100 %, capped; below 100 % it turns negative.
double engulfingTerm(S s) {
  int r = s.weaponref;
  // The ER above 100 is scaled by 7R + 21 percent. At R1 with 200 % ER, e = 100 × 28 / 100 = 28.
  // Below 100 % ER, e is negative and no lower bound applies.
  double e = (s.allERpercent - 100) * (7 * r + 21) / 100;
  // The cap is 10R + 70 percent of base ATK: 80 at R1 and 120 at R5. At R1 it binds from about 386
  // % ER.
  if (e >= 10 * r + 70) e = 10 * r + 70;
  // Dividing by 100.0 keeps the integer base ATK from truncating.
  return (s.basicatk / 100.0) * e;
}

// The party's Elegy for the End / Freedom-Sworn ATK bonus: the two never stack. The refinement is
// that of the buff that is on, the larger one only when both are on.
double partyWeaponTerm(S s) {
  // Term 38 is guarded so that at least one buff is on. When only Freedom-Sworn is on, the last
  // branch supplies its refinement.
  int q = s.elegyfortheendbuffOn && s.freedomswornbuffOn ? std::max(s.elegyfortheendref, s.freedomswornref)
          : s.elegyfortheendbuffOn                       ? s.elegyfortheendref
                                                         : s.freedomswornref;
  // 5q + 15 percent of base ATK: 20 % at refinement 1, 40 % at refinement 5.
  return (5 * q + 15) * s.basicatk / 100.0;
}

// Polar Star: the fourth stack is worth more than the three before it.
double polarStarTerm(S s) {
  int r = s.weaponref;
  // Four stacks give 12R + 36, which is 48 % at R1, against 3 × 10 = 30 % for three stacks at R1.
  if (s.polarstarstack == 4) return s.basicatk * (12 * r + 36) / 100.0;
  // Below four, each stack is worth 7.5 + 2.5R percent, and zero stacks give 0.
  return s.basicatk * ((7.5 + 2.5 * r) * s.polarstarstack) / 100;
}

// Nymph's Dream 4-piece: 7, 16 or 25 % by stack.
double nymphTerm(S s) {
  // Any stack value other than 1, 2 or 3, including 0, adds nothing.
  int p = s.nymph4stack == 1 ? 7 : s.nymph4stack == 2 ? 16 : s.nymph4stack == 3 ? 25 : 0;
  return p * s.basicatk / 100.0;
}

// Noelle's Sweeping Time: ATK from DEF; looked up here because the talent stage runs later.
double sweepingTerm(S s) {
  // The ratio is keyed by the Elemental Burst level. The ATK stage must therefore follow the DEF
  // stage, since alldef is read next.
  double n = noelletalentlvtoratio.at("Sweeping Time ATK Bonus", s.eburstlv);
  // C6 adds 50 percentage points before the share is taken. Example: a ratio of 80 with C6 on,
  // against 2000 DEF, adds 130 × 2000 / 100 = 2600 ATK.
  return (n + (s.noellec6On ? 50 : 0)) * s.alldef / 100;
}

// Artifact, weapon and ascension terms, in the order they are added.
constexpr StatTerm<double> kArtifactATKTerms[] = {
    {kAlways, &C::weaponatkfromsub},
    {kAlways, &C::stat1atkfromsub},
    {when(&C::stat1atkOn), [](S s) { return double(s.stat1atk); }},
    {kAlways, [](S s) { return double(s.stat2mainatk); }},
    {kAlways, &C::stat2atkfromsub},
    {kAlways, &C::stat3atkfrommain},
    {kAlways, &C::stat3atkfromsub},
    {when(&C::stat3atkOn), [](S s) { return double(s.stat3atk); }},
    {kAlways, &C::stat4atkfrommain},
    {kAlways, &C::stat4atkfromsub},
    {when(&C::stat4atkOn), [](S s) { return double(s.stat4atk); }},
    {kAlways, &C::stat5atkfrommain},
    {kAlways, &C::stat5atkfromsub},
    {when(&C::stat5atkOn), [](S s) { return double(s.stat5atk); }},
    {kAlways, [](S s) { return s.basicatk * s.clevelatkpercent / 100; }},
};

// Bonus terms, added after the artifact terms. R is the refinement.
constexpr StatTerm<double> kBonusATKTerms[] = {
    /* 1 */ {when(&C::prototypecrescentpassiveOn),
             [](S s) { return s.basicatk * (9 * s.weaponref + 27) / 100.0; }},
    /* 2 */
    {when(&C::deathmatchpassive1On), [](S s) { return s.basicatk * (4 * s.weaponref + 12) / 100.0; }},
    /* 3 */
    {when(&C::deathmatchpassive2On), [](S s) { return s.basicatk * (6 * s.weaponref + 18) / 100.0; }},
    /* 4 */ {when(&C::pyro2On), [](S s) { return s.basicatk * 25 / 100.0; }},
    /* 5 */ {when(&C::tena4pOn), [](S s) { return s.basicatk * 20 / 100.0; }},
    /* 6 */ {when(&C::nob4pOn), [](S s) { return s.basicatk * 20 / 100.0; }},
    /* 7 */ {when(&C::gladiator2On), [](S s) { return s.basicatk * 18 / 100.0; }},
    /* 8 */ {when(&C::reminiscenceofshime2On), [](S s) { return s.basicatk * 18 / 100.0; }},
    /* 9 */ {when(&C::echo2On), [](S s) { return s.basicatk * 18 / 100.0; }},
    /* 10 */ {when(&C::vermillion2On), [](S s) { return s.basicatk * 18 / 100.0; }},
    /* 11 */
    {when(&C::vermillion4On), [](S s) { return s.basicatk * (10 * s.vermillion4stack + 8) / 100.0; }},
    /* 12 */
    {whenWeapon("whiteblind"),
     [](S s) { return s.basicatk * ((4.5 + 1.5 * s.weaponref) * s.whiteblindstack) / 100; }},
    /* 13 */ {when(&C::royal4On), [](S s) { return s.basicatk * 20 / 100.0; }},
    /* 14 */ {when(&C::dragonslayerOn), [](S s) { return s.basicatk * 48 / 100.0; }},
    /* 15 */
    {when(&C::bennetqOn),
     [](S s) {
       // Scales the party member's own base ATK, not this character's. C1 adds 20 points to the
       // level ratio.
       return s.bennetbasicatk * (bennetqlvtoratio.at(s.bennetqlv) + (s.bennetc1On ? 20 : 0)) / 100;
     }},
    /* 16 */
    {when(&C::kujoeOn), [](S s) { return s.kujobasicatk * kujoelvtoratio.at(s.kujoelv) / 100; }},
    /* 17 */ {when(&C::manualatkOn), [](S s) { return double(s.manualatk); }},
    /* 18 */
    {when(&C::manualatkpercentOn), [](S s) { return s.basicatk * s.manualatkpercent / 100.0; }},
    /* 19 */
    {when(&C::blackclifflongswordpassiveOn),
     [](S s) { return (3 * s.weaponref + 9) * s.basicatk / 100.0 * s.blackclifflongswordstack; }},
    /* 20 */
    {when(&C::primordialjadewingedspearpassive1On),
     [](S s) { return s.basicatk * (2.5 + 0.7 * s.weaponref) / 100 * s.primordialjadewingedspearstack; }},
    /* 21 */
    {when(&C::thunderingpulsepassive1On), [](S s) { return (5 * s.weaponref + 15) * s.basicatk / 100.0; }},
    /* 22 */
    {when(&C::jadecutterpassiveOn), [](S s) { return s.allHP * (0.9 + 0.3 * s.weaponref) / 100; }},
    /* 23 */
    {whenWeapon("homa"), [](S s) { return s.allHP * (0.6 + 0.2 * s.weaponref) / 100; }},
    /* 24 */
    {whenWeapon("homa", &C::hpbelow50On), [](S s) { return s.allHP * (0.8 + 0.2 * s.weaponref) / 100; }},
    /* 25 */
    {whenWeapon("widsith", [](S s, K) { return s.widsiththeme == 1; }),
     [](S s) { return (15 * s.weaponref + 45) * s.basicatk / 100.0; }},
    /* 26 */ {whenCharacter("hutao", &C::hutaoeparamitaOn), paramitaTerm},
    /* 27 */ {when(&C::engulfinglightningpassive1On), engulfingTerm},
    /* 28 */
    {whenWeapon("brokenpines"), [](S s) { return s.basicatk * (4 * s.weaponref + 12) / 100.0; }},
    /* 29 */
    {when(&C::brokenpinespassive2On), [](S s) { return (5 * s.weaponref + 15) * s.basicatk / 100.0; }},
    /* 30 */ {when(&C::pale4On), [](S s) { return s.basicatk * (9 * s.pale4stack) / 100.0; }},
    /* 31 */
    {whenWeapon("wolf"), [](S s) { return (5 * s.weaponref + 15) * s.basicatk / 100.0; }},
    /* 32 */
    {whenWeapon("wolf", &C::wolfpassive2On),
     [](S s) { return s.basicatk * (10 * s.weaponref + 30) / 100.0; }},
    /* 33 */
    {when([](S, K k) { return k.isWeapon("unforged") || k.isWeapon("memoryofdust"); }),
     [](S s) {
       // This one term serves both weapon keys. The shield doubles the per-stack value: at R1 with
       // 5 stacks and 700 base ATK, 4 × 700 × 5 × 2 / 100 = 280.
       return (s.weaponref + 3) * s.basicatk * s.unforgedstack * (s.unforgedshieldOn ? 2 : 1) / 100.0;
     }},
    /* 34 */
    {whenWeapon("vortex"),
     [](S s) { return (s.weaponref + 3) * s.basicatk * s.vortexstack * (s.vortexshieldOn ? 2 : 1) / 100.0; }},
    /* 35 */ {whenWeapon("polarstar"), polarStarTerm},
    /* 36 */
    {whenCharacter("itto", &C::ittoqroyaldescentOn),
     [](S s) { return s.alldef * s.ittoqdef2atkratio / 100; }},
    /* 37 */
    {whenCharacter("xiangling", &C::xianglingsuperhotOn), [](S s) { return s.basicatk * 10 / 100.0; }},
    /* 38 */ {when([](S s, K) { return s.elegyfortheendbuffOn || s.freedomswornbuffOn; }), partyWeaponTerm},
    /* 39 */
    {when(&C::glideddream4On), [](S s) { return s.basicatk * 14 * s.glideddream4sameelementnum / 100.0; }},
    /* 40 */
    {whenWeapon("scarletsand"),
     [](S s) {
       // Needs the final allEM, so the EM stage has to run before this one.
       int r = s.weaponref;
       // Adds a flat share of EM plus a share per stack. At R1 with 300 EM and 3 stacks: (52 × 300
       // + 28 × 300 × 3) / 100 = 408.
       return ((13 * r + 39) * s.allEM + (7 * r + 21) * s.allEM * s.scarletsandstack) / 100.0;
     }},
    /* 41 */
    {whenWeapon("wanderingevenstar"), [](S s) { return (6 * s.weaponref + 18) * s.allEM / 100.0; }},
    /* 42 */
    {whenCharacter("keqing", &C::keqingc4On), [](S s) { return s.basicatk * 25 / 100.0; }},
    /* 43 */
    {whenCharacter("wanderer", &C::wandererjadepyroOn), [](S s) { return s.basicatk * 30 / 100.0; }},
    /* 44 */
    {whenWeapon("reedsea", &C::reedseapassive1On),
     [](S s) { return (5 * s.weaponref + 15) * s.basicatk / 100.0; }},
    /* 45 */
    {whenWeapon("reedsea", &C::reedseapassive2On),
     [](S s) { return (5 * s.weaponref + 15) * s.basicatk / 100.0; }},
    /* 46 */ {when(&C::nymph4On), nymphTerm},
    /* 47 */ {whenCharacter("noelle", &C::noelleqsweepingOn), sweepingTerm},
};

// Returns a percentage of base while the sub-stat's switch is on, otherwise 0, so a stored
// percentage survives being switched off.
double fromSub(int base, double percent, bool on) {
  return on ? base * percent / 100 : 0.0;
}
// Main-stat code 2 selects ATK%. The base-stat stages use 1, 3, 4 and 5 for HP%, DEF%, EM and ER,
// and any code but 2 yields 0 here.
double fromMain(int base, double value, int code) {
  return code == 2 ? base * value / 100 : 0.0;
}

}  // namespace

// The bonus terms read allERpercent, allHP, alldef and allEM, so the ER, HP, DEF and EM stages of
// the same pass must run first.
void stageATK(CalcState& s, const PassKeys& k) {
  s.clevelatk = cleveltobaseATKbychar.at(k);
  // A weapon level off the grid yields no value, and the weapon then adds 0 base ATK.
  s.weaponbasicatk = static_cast<int>(s.weapontoatk.findAt(k.weaponLevelIndex).value_or(0.0));
  // basicatk has to be settled before everything below, since every sub, main and bonus percentage
  // multiplies it.
  s.basicatk = s.clevelatk + s.weaponbasicatk + (s.manualbasicatkOn ? s.manualbasicatk : 0);
  s.stat1atkfromsub = fromSub(s.basicatk, s.stat1atkpercent, s.stat1atkpercentOn);
  s.stat2atkfromsub = fromSub(s.basicatk, s.stat2atkpercent, s.stat2atkpercentOn);
  s.stat3atkfromsub = fromSub(s.basicatk, s.stat3atkpercent, s.stat3atkpercentOn);
  s.stat4atkfromsub = fromSub(s.basicatk, s.stat4atkpercent, s.stat4atkpercentOn);
  s.stat5atkfromsub = fromSub(s.basicatk, s.stat5atkpercent, s.stat5atkpercentOn);
  s.clevelatkpercent = cleveltoatkpercentbychar.at(k);
  if (auto v = s.weapontoatkpercent.findAt(k.weaponLevelIndex)) {
    s.weaponatkpercent = *v;
    s.weaponatkfromsub = s.basicatk * s.weaponatkpercent / 100;
  } else {
    // With no ATK% at this weapon level, the percentage falls back to 0.
    s.weaponatkpercent = 0.0;
  }
  // Each main stat is looked up by its piece's star and level fields. The piece-2 value is read as
  // an integer and added flat by the artifact terms.
  s.stat2mainatk = a2atkbyLVL.atInt(s.pstar, s.plv);
  s.stat3mainatkpercent = a3atkpercentbyLVL.at(s.sstar, s.slv);
  s.stat4mainatkpercent = a4atkpercentbyLVL.at(s.gstar, s.glv);
  s.stat5mainatkpercent = a5atkpercentbyLVL.at(s.cstar, s.clv);
  // Only pieces whose main-stat code is 2 contribute here.
  s.stat3atkfrommain = fromMain(s.basicatk, s.stat3mainatkpercent, s.artifact3mainstatcat);
  s.stat4atkfrommain = fromMain(s.basicatk, s.stat4mainatkpercent, s.artifact4mainstatcat);
  s.stat5atkfrommain = fromMain(s.basicatk, s.stat5mainatkpercent, s.artifact5mainstatcat);
  // The artifact sum is the starting value of the bonus sum. Artifact terms are therefore added
  // first and bonus terms after, each in table order, which fixes the floating-point rounding of
  // the total.
  s.bonusatk = sumTerms<kBonusATKTerms>(s, k, sumTerms<kArtifactATKTerms>(s, k));
  s.allatk = s.basicatk + s.bonusatk;
}

}  // namespace vc
