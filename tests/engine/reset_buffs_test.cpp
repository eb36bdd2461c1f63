// "Reset Buffs" turns off the party switches and the manual-adjust switches and nothing else: a
// reset that also cleared a set flag, a stack, a character option or a typed value would silently
// change the user's build.
#include "engine/reset_buffs.h"

#include <gtest/gtest.h>

#include <iterator>

#include "engine/calcstate.h"

using namespace vc;

namespace {

// Pairs a printable name with a pointer to a bool member of CalcState. This lets the tests set and
// read any switch through .* without naming the field each time.
struct Switch {
  const char* name;
  bool CalcState::*field;
};

// Stringizing the argument means a switch's printed name is always the field it points to.
#define SW(f) \
  { #f, &CalcState::f }

// Every boolean of the state's inputs, options and frame, so a reset that touches one too many shows.
const Switch kEverySwitch[] = {
    // Artifact sub-stat switches.
    SW(stat1atkpercentOn), SW(stat1hppercentOn), SW(stat1defpercentOn), SW(stat1EMOn), SW(stat1ERpercentOn),
    SW(stat1CRpercentOn), SW(stat1CDpercentOn), SW(stat1atkOn), SW(stat1hpOn), SW(stat1defOn),
    SW(stat2atkpercentOn), SW(stat2hppercentOn), SW(stat2defpercentOn), SW(stat2EMOn), SW(stat2ERpercentOn),
    SW(stat2CRpercentOn), SW(stat2CDpercentOn), SW(stat2atkOn), SW(stat2hpOn), SW(stat2defOn),
    SW(stat3atkpercentOn), SW(stat3hppercentOn), SW(stat3defpercentOn), SW(stat3EMOn), SW(stat3ERpercentOn),
    SW(stat3CRpercentOn), SW(stat3CDpercentOn), SW(stat3atkOn), SW(stat3hpOn), SW(stat3defOn),
    SW(stat4atkpercentOn), SW(stat4hppercentOn), SW(stat4defpercentOn), SW(stat4EMOn), SW(stat4ERpercentOn),
    SW(stat4CRpercentOn), SW(stat4CDpercentOn), SW(stat4atkOn), SW(stat4hpOn), SW(stat4defOn),
    SW(stat5atkpercentOn), SW(stat5hppercentOn), SW(stat5defpercentOn), SW(stat5EMOn), SW(stat5ERpercentOn),
    SW(stat5CRpercentOn), SW(stat5CDpercentOn), SW(stat5atkOn), SW(stat5hpOn), SW(stat5defOn),
    // Manual adjusts.
    SW(manualatkOn), SW(manualbasicatkOn), SW(manualatkpercentOn), SW(manualhppercentOn),
    SW(manualdefpercentOn), SW(manualERpercentOn), SW(manualCRpercentOn), SW(manualCDpercentOn),
    SW(manualEMOn), SW(manualDMGpercentOn), SW(manualresdebuffOn),
    // Reaction switches and character options.
    SW(aggravateOn), SW(spreadOn), SW(ganyuundividedheartOn), SW(ganyuharmonyOn), SW(ganyuc1On),
    SW(yoimiyasummerscorchOn), SW(yoimiyabonfiresOn), SW(ayakaamatsumiOn), SW(ayakakantenOn),
    SW(ayakacryoinfusionOn), SW(ayakac4On), SW(ayakac6On), SW(raidenc2On), SW(hutaoc2On), SW(hutaoc6On),
    SW(hutaoeparamitaOn), SW(eulac1On), SW(eulac4On), SW(eulaegrimheart1On), SW(eulaegrimheart2On),
    SW(ittoqroyaldescentOn), SW(ittobloodlineOn), SW(ittoc6On), SW(xiaoqbaneOn), SW(yaec2On), SW(yaec4On),
    SW(yaec6On), SW(ayatoc1On), SW(ayatoc2On), SW(ayatoc6On), SW(ayatoqsuiyuuOn), SW(xianglingsuperhotOn),
    SW(xianglingc1On), SW(xianglingc2On), SW(xianglingc6On), SW(xingqiubladesOn), SW(xingqiuc2On),
    SW(xingqiuc4On), SW(yelanadaptOn), SW(yelanc2On), SW(yelanc4On), SW(yelanc6On), SW(kokomiqnereidsOn),
    SW(kokomic1On), SW(kokomic2On), SW(kokomic6On), SW(tighnarikeensightOn), SW(tighnaric1On),
    SW(tighnaric2On), SW(tighnaric4p1On), SW(tighnaric4p2On), SW(tighnaric6On), SW(nilouc1On), SW(nilouc2On),
    SW(nilouc4On), SW(nilouc6On), SW(niloudancingpetalsOn), SW(niloudreamydanceOn), SW(cynoc2On),
    SW(cynoqwolfsswiftnessOn), SW(cynofeatherfallOn), SW(cynoninebowsOn), SW(nahidaqillusoryheartOn),
    SW(nahidacompassionOn), SW(nahidauseownemOn), SW(nahidac4On), SW(nahidac6On), SW(keqingelectroinfusionOn),
    SW(keqingdignityOn), SW(keqingc1On), SW(keqingc4On), SW(keqingc6On), SW(fischlstellarpredatorOn),
    SW(fischlsinfulhexOn), SW(fischlc1On), SW(fischlc2On), SW(fischlc4On), SW(fischlc6On),
    SW(wandererjadepyroOn), SW(wandererjadecryoOn), SW(wanderergalesOn), SW(wandererc1On), SW(wandererc2On),
    SW(wandererc6On), SW(alhaithammysteriesOn), SW(alhaithamc2On), SW(alhaithamc4On), SW(alhaithamc6On),
    SW(dehyac1On), SW(dehyac2On), SW(dehyac6On), SW(noelleqsweepingOn), SW(noellec2On), SW(noellec4On),
    SW(noellec6On), SW(jeanwindcompanionOn), SW(jeanc1On), SW(jeanc4On), SW(baizhufivefortunes1On),
    SW(baizhufivefortunes2On), SW(baizhuc2On), SW(baizhuc4On), SW(baizhuc6On),
    // Frame variables.
    SW(newversionOn), SW(unreleasedmodeOn),
    // Set flags.
    SW(blizzard2On), SW(blizzard4cryoOn), SW(blizzard4frozenOn), SW(troupe2On), SW(troupe4On), SW(royal2On),
    SW(royal4On), SW(gladiator2On), SW(gladiator4On), SW(maiden2On), SW(maiden4On), SW(thunderbird2On),
    SW(thunderbird4On), SW(thundersoother2On), SW(thundersoother4On), SW(reminiscenceofshime2On),
    SW(reminiscenceofshime4On), SW(witch2On), SW(witch4On), SW(tsuba2On), SW(tsuba4On), SW(pale2On),
    SW(pale4On), SW(husk2On), SW(husk4On), SW(blood2On), SW(viridescent2On), SW(tenacity2On), SW(tenacity4On),
    SW(archaic2On), SW(bolide2On), SW(bolide4On), SW(echo2On), SW(echo4On), SW(vermillion2On),
    SW(vermillion4On), SW(heartofdepth2On), SW(heartofdepth4On), SW(oceanhued2On), SW(oceanhued4On),
    SW(glideddream2On), SW(glideddream4On), SW(deepwood2On), SW(deepwood4setOn), SW(desert2On), SW(desert4On),
    SW(flower2On), SW(flower4On), SW(nymph2On), SW(nymph4On), SW(glow2On), SW(glow4On),
    // Weapon settings.
    SW(unforgedshieldOn), SW(vortexshieldOn), SW(hamayumienergyfullOn), SW(hpbelow50On),
    // Party switches.
    SW(vsetOn), SW(pyro2On), SW(hydro2On), SW(cryo2On), SW(geo2On), SW(dendro2On), SW(dendro2p1On),
    SW(dendro2p2On), SW(zhonglieOn), SW(dragonslayerOn), SW(bennetqOn), SW(bennetc1On), SW(kujoeOn),
    SW(kujouc6On), SW(kazuhatOn), SW(superconductOn), SW(tena4pOn), SW(nob4pOn), SW(raideneOn), SW(goroue1On),
    SW(goroue3On), SW(goroutalentOn), SW(gorouc6On), SW(shenheepressOn), SW(shenheeholdOn), SW(shenheqOn),
    SW(yunjinqOn), SW(yunjinc2On), SW(monaqOn), SW(faruzanqOn), SW(faruzantalentOn), SW(faruzanc6On),
    SW(mikasOn), SW(mikac6On), SW(elegyfortheendbuffOn), SW(freedomswornbuffOn), SW(nahidaconstellation2On1),
    SW(nahidaconstellation2On2), SW(allthingsareoftheearthOn), SW(deepwood4On),
    // The stat pass's frame.
    SW(keepweaponOn), SW(anybuffOn)};

// What "Reset Buffs" must turn off: the 40 party switches and the 11 manual-adjust switches.
const Switch kPartySwitches[] = {SW(vsetOn),
                                 SW(pyro2On),
                                 SW(hydro2On),
                                 SW(cryo2On),
                                 SW(geo2On),
                                 SW(dendro2On),
                                 SW(dendro2p1On),
                                 SW(dendro2p2On),
                                 SW(zhonglieOn),
                                 SW(dragonslayerOn),
                                 SW(bennetqOn),
                                 SW(bennetc1On),
                                 SW(kujoeOn),
                                 SW(kujouc6On),
                                 SW(kazuhatOn),
                                 SW(superconductOn),
                                 SW(tena4pOn),
                                 SW(nob4pOn),
                                 SW(raideneOn),
                                 SW(goroue1On),
                                 SW(goroue3On),
                                 SW(goroutalentOn),
                                 SW(gorouc6On),
                                 SW(shenheepressOn),
                                 SW(shenheeholdOn),
                                 SW(shenheqOn),
                                 SW(yunjinqOn),
                                 SW(yunjinc2On),
                                 SW(monaqOn),
                                 SW(faruzanqOn),
                                 SW(faruzantalentOn),
                                 SW(faruzanc6On),
                                 SW(mikasOn),
                                 SW(mikac6On),
                                 SW(elegyfortheendbuffOn),
                                 SW(freedomswornbuffOn),
                                 SW(nahidaconstellation2On1),
                                 SW(nahidaconstellation2On2),
                                 SW(allthingsareoftheearthOn),
                                 SW(deepwood4On)};
// The manual-adjust switches are checked together with the party list, but kept separate so that
// each list's count can be asserted.
const Switch kManualAdjustSwitches[] = {
    SW(manualatkOn),        SW(manualbasicatkOn),   SW(manualatkpercentOn), SW(manualhppercentOn),
    SW(manualdefpercentOn), SW(manualERpercentOn),  SW(manualCRpercentOn),  SW(manualCDpercentOn),
    SW(manualEMOn),         SW(manualDMGpercentOn), SW(manualresdebuffOn)};

#undef SW

// Every switch on and every value that sits behind a switch or beside it away from its default.
CalcState everythingOn() {
  // Starts from the default state and sets every listed switch on. A reset that left any party or
  // manual switch on, or cleared any other switch, then differs from expected.
  CalcState s;
  for (const auto& sw : kEverySwitch) s.*sw.field = true;
  // A character other than the default, so a reset that restored the character would be seen.
  s.character = "raiden";
  // The manual-adjust values are changed away from their defaults. The reset clears only their
  // switches, so these numbers must come through unchanged.
  s.manualatk = 311;
  s.manualbasicatk = 40;
  s.manualatkpercent = 12;
  s.manualhppercent = 9;
  s.manualdefpercent = 7;
  s.manualERpercent = 20;
  s.manualCRpercent = 5;
  s.manualCDpercent = 30;
  s.manualEM = 80;
  s.manualDMGpercent = 15;
  s.manualresdebuff = 10;
  // These values sit beside party switches that the reset turns off, but the values themselves
  // must survive.
  s.bennetbasicatk = 756;
  s.baizhuhp = 42000;
  s.elegyfortheendref = 3;
  // A sub-stat value, whose switch is not in the reset lists.
  s.stat1atkpercent = 5.8;
  // Stack counts are not switches, and the reset must leave them as they are.
  s.witch4stack = 2;
  s.amosstack = 5;
  s.raidenqresolvestack = 60;
  s.yelanadaptpercent = 50.0;
  // Free text on the card, which any reset must keep.
  s.cardnote = "note";
  return s;
}

TEST(ResetBuffs, TurnsOffExactlyThePartyAndManualAdjustSwitches) {
  // Pins the list sizes, so an entry dropped from either list fails here rather than weakening the
  // comparison.
  ASSERT_EQ(std::size(kPartySwitches), 40u);
  ASSERT_EQ(std::size(kManualAdjustSwitches), 11u);

  // expected is derived from the same state by flipping only the listed switches. Every other
  // field, bool or not, must therefore match after the reset.
  const CalcState before = everythingOn();
  CalcState expected = before;
  for (const auto& sw : kPartySwitches) expected.*sw.field = false;
  for (const auto& sw : kManualAdjustSwitches) expected.*sw.field = false;

  CalcState after = before;
  resetBuffs(after);

  // Whole-state equality also catches changes to non-bool fields, such as values, stacks and text,
  // that the per-switch loop cannot see.
  EXPECT_TRUE(after == expected);
  // Name the switches that differ, so a failure says which one.
  for (const auto& sw : kEverySwitch) {
    // Names the switch on each failing comparison, since the equality above only says that
    // something differs.
    SCOPED_TRACE(sw.name);
    EXPECT_EQ(after.*sw.field, expected.*sw.field);
  }
}

TEST(ResetBuffs, LeavesTheDefaultBuildAsItIs) {
  // The default build has no buff on but the Blizzard flags are, and they must stay on.
  CalcState s;
  // On the default state no reset switch is on, so the reset must be a no-op.
  resetBuffs(s);
  EXPECT_TRUE(s == CalcState{});
  // The default has a Blizzard flag on, so this confirms that set flags survive the reset.
  EXPECT_TRUE(s.blizzard4frozenOn);
}

}  // namespace
