// DMG bonus by element: per element the character's ascension bonus, the weapon's secondary stat
// and the goblet, then the set, weapon, character and party bonuses. R is the refinement.
#include <span>
#include <string_view>

#include "engine/calcstate.h"
#include "engine/stat_stages.h"
#include "engine/stat_terms.h"
#include "engine/tables_game.h"
#include "engine/tables_level.h"
#include "engine/tables_lookup.h"

namespace vc {

namespace {

using S = const CalcState&;
using K = const PassKeys&;
using C = CalcState;

// Refinement as an int; rows that write 2.0 * R(s) and the like turn it into a double.
int R(S s) {
  return s.weaponref;
}

// ---- Terms shared by the seven elements ----

constexpr TermGate mistsplitterOn = when(&C::mistsplitterreforgedpassive1On);
// Each of these gates is shared by every elemental table that lists it; the Physical table lists
// none of them.
constexpr TermGate haranOn = whenWeapon("haran");
constexpr TermGate hunterOn = whenWeapon("hunter");
constexpr TermGate kazuhaOn = when(&C::kazuhatOn);
// Shared value of the Mistsplitter, Haran and Hunter rows: 12 at R1, 24 at R5. Their gates are
// separate, so two of them on add the value twice.
double weaponElementBonus(S s) {
  return 3.0 * R(s) + 9;
}
// 0.04 per point of kazuhaem, so 800 EM gives 32. Only the Pyro, Hydro, Cryo and Electro tables
// list it.
double kazuhaBonus(S s) {
  return 0.04 * s.kazuhaem;
}

// The emblem only strengthens the selected character's own element.
bool emblemOn(S s, K k, std::string_view element) {
  // With no character info the emblem counts for no element.
  return s.mistsplitterreforgedpassive2On && k.info != nullptr && k.info->element == element;
}
// One stack gives 8 at R1, two give 16 and three give 28; at R5 they give 16, 32 and 56.
double emblemBonus(S s) {
  switch (s.mistsplitterreforgedstack) {
    case 1:
      return 2.0 * R(s) + 6;
    case 2:
      return 4.0 * R(s) + 12;
    default:
      return 7.0 * R(s) + 21;
  }
}

// The Pale Flame 2-piece row also carries the 4-piece: 25, or 50 when pale4On is set with exactly
// two stacks. Mikas adds 10 per count.
constexpr StatTerm<double> kPhysicalTerms[] = {
    {when(&C::pale2On), [](S s) { return 25.0 + (s.pale4On && s.pale4stack == 2 ? 25 : 0); }},
    {whenCharacter("eula", &C::eulac1On), [](S) { return 30.0; }},
    {when(&C::blood2On), [](S) { return 25.0; }},
    {when(&C::mikasOn), [](S s) { return 10.0 * s.mikascount; }},
};

// Yoimiya's tricks give 2 per stack. The Witch row holds both set bonuses: 15, plus 7.5 per stack
// while witch4On, so 37.5 at three stacks.
constexpr StatTerm<double> kPyroTerms[] = {
    /* 1 */ {whenCharacter("yoimiya"), [](S s) { return 2.0 * s.yoimiyatricksstack; }},
    /* 2 */ {whenCharacter("yoimiya", &C::yoimiyabonfiresOn), [](S) { return 25.0; }},
    /* 3 */ {mistsplitterOn, weaponElementBonus},
    /* 4 */ {haranOn, weaponElementBonus},
    /* 5 */ {when([](S s, K k) { return emblemOn(s, k, "pyro"); }), emblemBonus},
    /* 6 */
    {when(&C::witch2On), [](S s) { return 15 + (s.witch4On ? 7.5 * s.witch4stack : 0.0); }},
    /* 7 */ {whenCharacter("hutao", &C::hpbelow50On), [](S) { return 33.0; }},
    /* 8 */ {kazuhaOn, kazuhaBonus},
    /* 9 */ {whenCharacter("xiangling", &C::xianglingc6On), [](S) { return 15.0; }},
    /* 10 */ {hunterOn, weaponElementBonus},
};

// Stacks map to 4, 9 and 15, not in even steps; any other count gives 0.
double nymphStacks(S s) {
  switch (s.nymph4stack) {
    case 1:
      return 4;
    case 2:
      return 9;
    case 3:
      return 15;
    default:
      return 0;
  }
}

// Heart of Depth and the Nymph 2-piece each add 15 on their own gates; with the Nymph 4-piece at
// three stacks the set gives Hydro 30.
constexpr StatTerm<double> kHydroTerms[] = {
    /* 1 */ {mistsplitterOn, weaponElementBonus},
    /* 2 */ {haranOn, weaponElementBonus},
    /* 3 */ {kazuhaOn, kazuhaBonus},
    /* 4 */ {when(&C::heartofdepth2On), [](S) { return 15.0; }},
    /* 5 */ {when(&C::nymph2On), [](S) { return 15.0; }},
    /* 6 */ {when(&C::nymph4On), nymphStacks},
    /* 7 */ {when([](S s, K k) { return emblemOn(s, k, "hydro"); }), emblemBonus},
    /* 8 */ {whenCharacter("xingqiu", &C::xingqiubladesOn), [](S) { return 20.0; }},
    /* 9 */ {whenCharacter("kokomi", &C::kokomic6On), [](S) { return 40.0; }},
    /* 10 */ {hunterOn, weaponElementBonus},
};

// Shenhe's burst row is gated on shenheqOn alone, not on her being selected.
constexpr StatTerm<double> kCryoTerms[] = {
    /* 1 */ {when(&C::blizzard2On), [](S) { return 15.0; }},
    /* 2 */ {kazuhaOn, kazuhaBonus},
    /* 3 */ {whenCharacter("ganyu", &C::ganyuharmonyOn), [](S) { return 20.0; }},
    /* 4 */ {whenCharacter("ayaka", &C::ayakakantenOn), [](S) { return 18.0; }},
    /* 5 */ {when(&C::shenheqOn), [](S) { return 15.0; }},
    /* 6 */ {mistsplitterOn, weaponElementBonus},
    /* 7 */ {haranOn, weaponElementBonus},
    /* 8 */ {when([](S s, K k) { return emblemOn(s, k, "cryo"); }), emblemBonus},
    /* 9 */ {hunterOn, weaponElementBonus},
};

// Raiden's row is (ER - 100) × 0.4: 250 % ER gives 60, and below 100 % it turns negative, so
// allERpercent must be set before this stage. Cyno gives 10 and Keqing 6 per stack.
constexpr StatTerm<double> kElectroTerms[] = {
    /* 1 */ {kazuhaOn, kazuhaBonus},
    /* 2 */ {when(&C::thunderbird2On), [](S) { return 15.0; }},
    /* 3 */ {mistsplitterOn, weaponElementBonus},
    /* 4 */ {haranOn, weaponElementBonus},
    /* 5 */ {when([](S s, K k) { return emblemOn(s, k, "electro"); }), emblemBonus},
    /* 6 */ {whenCharacter("raiden"), [](S s) { return (s.allERpercent - 100) * 0.4; }},
    /* 7 */ {whenCharacter("yae", &C::yaec4On), [](S) { return 20.0; }},
    /* 8 */ {hunterOn, weaponElementBonus},
    /* 9 */
    {whenCharacter("cyno", &C::cynoc2On), [](S s) { return 10.0 * s.cynoc2stack; }},
    /* 10 */
    {whenCharacter("keqing", &C::keqingc6On), [](S s) { return 6.0 * s.keqingc6stack; }},
};

// Faruzan's burst value is read from faruzanqlvtoratio at faruzanqlv.
constexpr StatTerm<double> kAnemoTerms[] = {
    /* 1 */ {when(&C::viridescent2On), [](S) { return 15.0; }},
    /* 2 */ {when(&C::desert2On), [](S) { return 15.0; }},
    /* 3 */ {mistsplitterOn, weaponElementBonus},
    /* 4 */ {haranOn, weaponElementBonus},
    /* 5 */ {when([](S s, K k) { return emblemOn(s, k, "anemo"); }), emblemBonus},
    /* 6 */ {hunterOn, weaponElementBonus},
    /* 7 */ {when(&C::faruzanqOn), [](S s) { return faruzanqlvtoratio.at(s.faruzanqlv); }},
};

// Husk gives 6 per stack, so 24 at four stacks.
constexpr StatTerm<double> kGeoTerms[] = {
    /* 1 */ {mistsplitterOn, weaponElementBonus},
    /* 2 */ {haranOn, weaponElementBonus},
    /* 3 */ {when([](S s, K k) { return emblemOn(s, k, "geo"); }), emblemBonus},
    /* 4 */ {when(&C::husk4On), [](S s) { return 6.0 * s.husk4stack; }},
    /* 5 */ {when(&C::goroue3On), [](S) { return 15.0; }},
    /* 6 */ {when(&C::archaic2On), [](S) { return 15.0; }},
    /* 7 */ {hunterOn, weaponElementBonus},
};

// Alhaitham's row gives 10 per alhaithamc4stack.
constexpr StatTerm<double> kDendroTerms[] = {
    /* 1 */ {mistsplitterOn, weaponElementBonus},
    /* 2 */ {haranOn, weaponElementBonus},
    /* 3 */ {when([](S s, K k) { return emblemOn(s, k, "dendro"); }), emblemBonus},
    /* 4 */ {hunterOn, weaponElementBonus},
    /* 5 */ {when(&C::deepwood2On), [](S) { return 15.0; }},
    /* 6 */ {whenCharacter("tighnari", &C::tighnaric2On), [](S) { return 20.0; }},
    /* 7 */
    {whenCharacter("alhaitham", &C::alhaithamc4On), [](S s) { return 10.0 * s.alhaithamc4stack; }},
    /* 8 */ {whenCharacter("baizhu", &C::baizhufivefortunes2On), [](S) { return 25.0; }},
};

// One element block. The character's ascension bonus comes either from a level table (an entry for
// the level replaces the value, none keeps it) or from a per-character table (0 for a character
// without a row).
struct ElementBlock {
  // Each row sets exactly one of these two pointers; Hydro, Geo and Dendro use the per-character
  // table.
  const LookupTable* levelTable;
  const CharLevelTable* characterTable;
  // Written from one of the two tables, then read back as part of the total.
  double CalcState::*clevel;
  // Curve of this element's weapon secondary stat, queried at k.weaponLevelIndex.
  WeaponCurveHolder CalcState::*weaponCurve;
  double CalcState::*weapon;
  // Physical has its own goblet table; the seven elements share a4ElementDMGpercentbyLVL.
  const ArtifactMainStatTable* goblet;
  // Codes run 5 for Physical, then 6 to 12 in row order from Pyro to Dendro.
  int gobletCode;  // artifact4mainstatcat of a goblet of this element
  // Written for every block from gstar and glv, whatever goblet is worn.
  double CalcState::*gobletMain;
  // Equals gobletMain only in the block whose gobletCode matches, and 0 in the others.
  double CalcState::*fromGoblet;
  double (*addTerms)(S, K, double);  // the element's own terms, added to what comes before
  double CalcState::*total;
};

// Row order matches goblet codes 5 to 12. Each row's member pointers name that element's own
// fields, so a new row needs its own fields and its own goblet code.
constexpr ElementBlock kElementBlocks[] = {
    {&cleveltoPhysicalDMGpercent, nullptr, &CalcState::clevelPhysicalDMGpercent,
     &CalcState::weapontoPhysicalDMGpercent, &CalcState::weaponPhysicalDMGpercent, &a4PhysicalDMGpercentbyLVL,
     5, &CalcState::stat4mainPhysicalDMGpercent, &CalcState::stat4PhysicalDMGpercentfrommain,
     sumTerms<kPhysicalTerms>, &CalcState::allPhysicalDMGpercent},
    {&cleveltoPyroDMGpercent, nullptr, &CalcState::clevelPyroDMGpercent, &CalcState::weapontoPyroDMGpercent,
     &CalcState::weaponPyroDMGpercent, &a4ElementDMGpercentbyLVL, 6, &CalcState::stat4mainPyroDMGpercent,
     &CalcState::stat4PyroDMGpercentfrommain, sumTerms<kPyroTerms>, &CalcState::allPyroDMGpercent},
    {nullptr, &cleveltoHydroDMGpercentbychar, &CalcState::clevelHydroDMGpercent,
     &CalcState::weapontoHydroDMGpercent, &CalcState::weaponHydroDMGpercent, &a4ElementDMGpercentbyLVL, 7,
     &CalcState::stat4mainHydroDMGpercent, &CalcState::stat4HydroDMGpercentfrommain, sumTerms<kHydroTerms>,
     &CalcState::allHydroDMGpercent},
    {&cleveltoCryoDMGpercent, nullptr, &CalcState::clevelCryoDMGpercent, &CalcState::weapontoCryoDMGpercent,
     &CalcState::weaponCryoDMGpercent, &a4ElementDMGpercentbyLVL, 8, &CalcState::stat4mainCryoDMGpercent,
     &CalcState::stat4CryoDMGpercentfrommain, sumTerms<kCryoTerms>, &CalcState::allCryoDMGpercent},
    {&cleveltoElectroDMGpercent, nullptr, &CalcState::clevelElectroDMGpercent,
     &CalcState::weapontoElectroDMGpercent, &CalcState::weaponElectroDMGpercent, &a4ElementDMGpercentbyLVL, 9,
     &CalcState::stat4mainElectroDMGpercent, &CalcState::stat4ElectroDMGpercentfrommain,
     sumTerms<kElectroTerms>, &CalcState::allElectroDMGpercent},
    {&cleveltoAnemoDMGpercent, nullptr, &CalcState::clevelAnemoDMGpercent,
     &CalcState::weapontoAnemoDMGpercent, &CalcState::weaponAnemoDMGpercent, &a4ElementDMGpercentbyLVL, 10,
     &CalcState::stat4mainAnemoDMGpercent, &CalcState::stat4AnemoDMGpercentfrommain, sumTerms<kAnemoTerms>,
     &CalcState::allAnemoDMGpercent},
    {nullptr, &cleveltoGeoDMGpercentbychar, &CalcState::clevelGeoDMGpercent,
     &CalcState::weapontoGeoDMGpercent, &CalcState::weaponGeoDMGpercent, &a4ElementDMGpercentbyLVL, 11,
     &CalcState::stat4mainGeoDMGpercent, &CalcState::stat4GeoDMGpercentfrommain, sumTerms<kGeoTerms>,
     &CalcState::allGeoDMGpercent},
    {nullptr, &cleveltoDendroDMGpercentbychar, &CalcState::clevelDendroDMGpercent,
     &CalcState::weapontoDendroDMGpercent, &CalcState::weaponDendroDMGpercent, &a4ElementDMGpercentbyLVL, 12,
     &CalcState::stat4mainDendroDMGpercent, &CalcState::stat4DendroDMGpercentfrommain, sumTerms<kDendroTerms>,
     &CalcState::allDendroDMGpercent},
};

}  // namespace

// Each block writes only its own fields and reads no other block's total, so the order of the
// blocks doesn't change the results. The term rows read state such as allERpercent and kazuhaem,
// which must be set before this stage.
void stageElementBonus(CalcState& s, const PassKeys& k) {
  // Unrolled: each block's fields and tables are fixed when compiled.
  forEachFixedRow<kElementBlocks>([&](auto i) {
    // i is a compile-time index, so e is a constant row and its member pointers are fixed.
    constexpr const ElementBlock& e = kElementBlocks[i];
    // A plain test: the address of a table defined elsewhere is no constant under the sanitizers,
    // and the optimiser folds it all the same.
    if (const auto* byLevel = e.levelTable) {
      // The level table is keyed by s.level, not by the cstar and clv that the CRIT stage uses.
      if (const auto v = byLevel->find(s.level)) s.*e.clevel = *v;
    } else if (const auto* byCharacter = e.characterTable) {
      s.*e.clevel = byCharacter->at(k);
    }
    // A weapon without this secondary stat leaves what the weapon catalogue set.
    if (const auto v = (s.*e.weaponCurve).findAt(k.weaponLevelIndex)) s.*e.weapon = *v;
    s.*e.gobletMain = e.goblet->at(s.gstar, s.glv);
    // For example, artifact4mainstatcat 6 puts the goblet value in the Pyro block only; a code
    // outside 5 to 12 gives 0 in every block.
    s.*e.fromGoblet = s.artifact4mainstatcat == e.gobletCode ? s.*e.gobletMain : 0.0;

    // For example, Pyro with clevel 24, no weapon stat and a 46.6 goblet starts at 70.6;
    // Mistsplitter passive 1 at R1 adds 12, giving 82.6.
    s.*e.total = e.addTerms(s, k, s.*e.clevel + s.*e.weapon + s.*e.fromGoblet);
  });
}

}  // namespace vc
