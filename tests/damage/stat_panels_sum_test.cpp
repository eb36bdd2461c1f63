// The stacked bars of the four stat panels add up to the totals the stat pass computed, for every
// character, every catalogue weapon at R1 and R5, and three builds: the default, every switch of
// the panels on, and every stack at its maximum. Where a panel shows a source the bar leaves out,
// the test says so.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "damage/stat_panels.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"

using namespace vc;

namespace {

using C = CalcState;

// Every switch the four panels' tables read.
constexpr bool C::*kSwitches[] = {
    &C::alhaithamc2On,
    &C::alhaithamc4On,
    &C::alhaithamc6On,
    &C::allthingsareoftheearthOn,
    &C::amospassive1On,
    &C::amospassive2On,
    &C::archaic2On,
    &C::ayakaamatsumiOn,
    &C::ayakac6On,
    &C::ayakakantenOn,
    &C::ayatoc2On,
    &C::ayatoqsuiyuuOn,
    &C::baizhuc4On,
    &C::baizhufivefortunes1On,
    &C::baizhufivefortunes2On,
    &C::bennetc1On,
    &C::bennetqOn,
    &C::blackclifflongswordpassiveOn,
    &C::blizzard2On,
    &C::blizzard4cryoOn,
    &C::blizzard4frozenOn,
    &C::blood2On,
    &C::bolide2On,
    &C::bolide4On,
    &C::brokenpinespassive2On,
    &C::cryo2On,
    &C::cynoc2On,
    &C::cynoqwolfsswiftnessOn,
    &C::deathmatchpassive1On,
    &C::deathmatchpassive2On,
    &C::deepwood2On,
    &C::dehyac1On,
    &C::dendro2On,
    &C::dendro2p1On,
    &C::dendro2p2On,
    &C::desert2On,
    &C::desert4On,
    &C::dragonsbanepassiveOn,
    &C::dragonslayerOn,
    &C::echo2On,
    &C::elegyfortheendbuffOn,
    &C::engulfinglightningpassive1On,
    &C::engulfinglightningpassive2On,
    &C::eulac1On,
    &C::eulaegrimheart2On,
    &C::faruzanc6On,
    &C::faruzanqOn,
    &C::flower2On,
    &C::flower4On,
    &C::freedomswornbuffOn,
    &C::ganyuharmonyOn,
    &C::ganyuundividedheartOn,
    &C::geo2On,
    &C::gladiator2On,
    &C::gladiator4On,
    &C::glideddream2On,
    &C::glideddream4On,
    &C::glow2On,
    &C::glow4On,
    &C::gorouc6On,
    &C::goroue1On,
    &C::goroue3On,
    &C::goroutalentOn,
    &C::hamayumienergyfullOn,
    &C::heartofdepth2On,
    &C::heartofdepth4On,
    &C::hpbelow50On,
    &C::husk2On,
    &C::husk4On,
    &C::hutaoc6On,
    &C::hutaoeparamitaOn,
    &C::hydro2On,
    &C::ittoqroyaldescentOn,
    &C::jadecutterpassiveOn,
    &C::kazuhatOn,
    &C::keqingc4On,
    &C::keqingc6On,
    &C::keqingdignityOn,
    &C::khajmaxstackOn,
    &C::kokomic6On,
    &C::kujoeOn,
    &C::kujouc6On,
    &C::magicguidepassiveOn,
    &C::maiden2On,
    &C::maiden4On,
    &C::manualCDpercentOn,
    &C::manualCRpercentOn,
    &C::manualDMGpercentOn,
    &C::manualEMOn,
    &C::manualERpercentOn,
    &C::manualatkOn,
    &C::manualatkpercentOn,
    &C::manualbasicatkOn,
    &C::manualdefpercentOn,
    &C::manualhppercentOn,
    &C::mikasOn,
    &C::mistsplitterreforgedpassive1On,
    &C::mistsplitterreforgedpassive2On,
    &C::monaqOn,
    &C::nahidac4On,
    &C::nahidacompassionOn,
    &C::nahidaqillusoryheartOn,
    &C::nilouc6On,
    &C::niloudancingpetalsOn,
    &C::nob4pOn,
    &C::noellec2On,
    &C::noellec6On,
    &C::noelleqsweepingOn,
    &C::nymph2On,
    &C::nymph4On,
    &C::oceanhued2On,
    &C::pale2On,
    &C::pale4On,
    &C::primordialjadewingedspearpassive1On,
    &C::primordialjadewingedspearpassive2On,
    &C::prototypecrescentpassiveOn,
    &C::pyro2On,
    &C::raideneOn,
    &C::reedseapassive1On,
    &C::reedseapassive2On,
    &C::reedseapassive3On,
    &C::reminiscenceofshime2On,
    &C::reminiscenceofshime4On,
    &C::royal2On,
    &C::royal4On,
    &C::rustpassiveOn,
    &C::shenheeholdOn,
    &C::shenheepressOn,
    &C::shenheqOn,
    &C::skywardbladepassive1On,
    &C::skywardharppassive1On,
    &C::skywardspinepassive1On,
    &C::stat1CDpercentOn,
    &C::stat1CRpercentOn,
    &C::stat1EMOn,
    &C::stat1ERpercentOn,
    &C::stat1atkOn,
    &C::stat1atkpercentOn,
    &C::stat1defOn,
    &C::stat1defpercentOn,
    &C::stat1hpOn,
    &C::stat1hppercentOn,
    &C::stat2CDpercentOn,
    &C::stat2CRpercentOn,
    &C::stat2EMOn,
    &C::stat2ERpercentOn,
    &C::stat2atkpercentOn,
    &C::stat2defOn,
    &C::stat2defpercentOn,
    &C::stat2hpOn,
    &C::stat2hppercentOn,
    &C::stat3CDpercentOn,
    &C::stat3CRpercentOn,
    &C::stat3EMOn,
    &C::stat3ERpercentOn,
    &C::stat3atkOn,
    &C::stat3atkpercentOn,
    &C::stat3defOn,
    &C::stat3defpercentOn,
    &C::stat3hpOn,
    &C::stat3hppercentOn,
    &C::stat4CDpercentOn,
    &C::stat4CRpercentOn,
    &C::stat4EMOn,
    &C::stat4ERpercentOn,
    &C::stat4atkOn,
    &C::stat4atkpercentOn,
    &C::stat4defOn,
    &C::stat4defpercentOn,
    &C::stat4hpOn,
    &C::stat4hppercentOn,
    &C::stat5CDpercentOn,
    &C::stat5CRpercentOn,
    &C::stat5EMOn,
    &C::stat5ERpercentOn,
    &C::stat5atkOn,
    &C::stat5atkpercentOn,
    &C::stat5defOn,
    &C::stat5defpercentOn,
    &C::stat5hpOn,
    &C::stat5hppercentOn,
    &C::tena4pOn,
    &C::tenacity2On,
    &C::tenacity4On,
    &C::theblackswordpassiveOn,
    &C::thunderbird2On,
    &C::thunderbird4On,
    &C::thunderingpulsepassive1On,
    &C::thunderingpulsepassive2On,
    &C::thundersoother4On,
    &C::tighnaric2On,
    &C::tighnaric4p1On,
    &C::tighnaric4p2On,
    &C::tighnarikeensightOn,
    &C::troupe2On,
    &C::troupe4On,
    &C::tsuba2On,
    &C::tsuba4On,
    &C::unforgedshieldOn,
    &C::vermillion2On,
    &C::vermillion4On,
    &C::viridescent2On,
    &C::vortexshieldOn,
    &C::wandererjadecryoOn,
    &C::wandererjadepyroOn,
    &C::witch2On,
    &C::witch4On,
    &C::wolfpassive2On,
    &C::xianglingc6On,
    &C::xianglingsuperhotOn,
    &C::xiaoqbaneOn,
    &C::xingqiubladesOn,
    &C::yaec4On,
    &C::yelanadaptOn,
    &C::yelanc4On,
    &C::yoimiyabonfiresOn,
    &C::yunjinc2On,
    &C::zhonglieOn,
};

struct Stack {
  int C::*count;
  int max;
};
// Every stack and count the panels read, at its largest.
constexpr Stack kStacks[] = {
    {&C::alhaithamc2stack, 4},
    {&C::alhaithamc4stack, 3},
    {&C::amosstack, 5},
    {&C::atfdsameelementnum, 3},
    {&C::ayatoenamisenstack, 4},
    {&C::blackclifflongswordstack, 3},
    {&C::cynoc2stack, 5},
    {&C::eulaegrimheartstack, 2},
    {&C::flower4stack, 4},
    {&C::glideddream4sameelementnum, 3},
    {&C::glow4stack, 3},
    {&C::haranstack, 2},
    {&C::husk4stack, 4},
    {&C::ironstingstack, 2},
    {&C::kagurastack, 3},
    {&C::keqingc6stack, 4},
    {&C::khajstack, 3},
    {&C::lostprayerstack, 4},
    {&C::mikascount, 5},
    {&C::mistsplitterreforgedstack, 3},
    {&C::nahidac4enemycount, 4},
    {&C::nymph4stack, 3},
    {&C::pale4stack, 2},
    {&C::polarstarstack, 4},
    {&C::primordialjadewingedspearstack, 7},
    {&C::scarletsandstack, 3},
    {&C::serpentstack, 4},
    {&C::thunderingpulsestack, 3},
    {&C::tulaytullahstack, 10},
    {&C::unforgedstack, 5},
    {&C::vermillion4stack, 4},
    {&C::vortexstack, 5},
    {&C::whiteblindstack, 4},
    {&C::widsiththeme, 3},
    {&C::witch4stack, 3},
    {&C::yelanc4enemycount, 4},
    {&C::yelanpartynum, 4},
    {&C::yoimiyatricksstack, 10},
    {&C::zhongliresonantwavesstack, 5},
};

enum class Build { Default, EverySwitch, EveryStackAtMax };

CalcState stateFor(std::string_view character, std::string_view weapon, int ref, Build build) {
  CalcState s;
  s.character = std::string(character);
  weaponstatcontrol(s, weapon);
  s.keepweaponOn = true;
  s.weaponref = ref;
  if (build == Build::EverySwitch) {
    for (bool C::*sw : kSwitches) s.*sw = true;
    // Sub-stats with values, and party inputs that are not 0.
    s.stat1atk = s.stat3atk = s.stat4atk = s.stat5atk = 19;
    s.stat1hp = s.stat2hp = s.stat3hp = s.stat4hp = s.stat5hp = 299;
    s.stat1def = s.stat2def = s.stat3def = s.stat4def = s.stat5def = 23;
    s.stat1EM = s.stat2EM = s.stat3EM = s.stat4EM = s.stat5EM = 40;
    s.manualatk = 100;
    s.manualbasicatk = 50;
    s.manualatkpercent = s.manualhppercent = s.manualdefpercent = 10;
    s.manualERpercent = s.manualCRpercent = s.manualCDpercent = s.manualDMGpercent = 7;
    s.manualEM = 33;
    s.xiaodissolutioneonpercent = 5;
    s.baizhuhp = 30001;  // below the cap, so the party Baizhu items scale
  }
  if (build == Build::EveryStackAtMax) {
    for (const Stack& st : kStacks) s.*st.count = st.max;
  }
  buildcalc(s);
  return s;
}

struct Expected {
  std::string id;
  double total;
};

// What each block must add up to, with the panels' exceptions written out.
std::vector<Expected> expectedTotals(const CalcState& s) {
  std::vector<Expected> e = {
      {"atk", s.allatk},
      {"hp", s.allHP},
      {"def", s.alldef},
      {"er", s.allERpercent},
      {"shield", s.allshieldstrengthpercent},
      // The Maiden 4-piece's incoming bonus is drawn with the healing bonus.
      {"healing", s.allHBpercent + s.allincomingHBpercent},
      // Kokomi's -100 is a legend item without a segment.
      {"cr", s.allCRpercent + (s.character == "kokomi" ? 100.0 : 0.0)},
      {"cd", s.allCDpercent},
      {"burst", s.elementalburstCRpercent},
      {"em", double(s.allEM)},
      {"dmg.normal", s.allnormalatkDMGpercent},
      // Rust's -10 is a legend item without a segment.
      {"dmg.charged", s.allchargedatkDMGpercent + (s.rustpassiveOn ? 10.0 : 0.0)},
      {"dmg.plunge", s.allplungeatkDMGpercent},
      {"dmg.physical", s.allPhysicalDMGpercent},
      {"dmg.pyro", s.allPyroDMGpercent},
      {"dmg.hydro", s.allHydroDMGpercent},
      {"dmg.cryo", s.allCryoDMGpercent},
      {"dmg.electro", s.allElectroDMGpercent},
      {"dmg.anemo", s.allAnemoDMGpercent},
      {"dmg.geo", s.allGeoDMGpercent},
      {"dmg.dendro", s.allDendroDMGpercent},
      {"dmg.skill", s.allelementalskillDMGpercent},
      {"dmg.burst", s.allelementalburstDMGpercent},
      {"dmg.all", s.allDMGpercent},
  };
  // A reaction's segments draw a fifth of each raise: five times their sum is the multiplier - 100.
  const std::pair<const char*, double> reactions[] = {
      {"vaporize", s.vaporizemultiplier},
      {"melt", s.meltmultiplier},
      {"aggravate", s.aggravatemultiplier},
      {"spread", s.spreadmultiplier},
      {"superconduct", s.superconductmultiplier},
      {"overloaded", s.overloadedmultiplier},
      {"bloom", s.bloommultiplier},
      {"hyperbloom", s.hyperbloommultiplier},
      {"burgeon", s.burgeonmultiplier},
      {"electrocharged", s.electrochargedmultiplier},
      {"shattered", s.shatteredmultiplier},
      {"swirl", s.swirlmultiplier},
      {"burning", s.burningmultiplier},
  };
  for (const auto& [id, m] : reactions) e.push_back({std::string("react.") + id, (m - 100) / 5});
  return e;
}

// Checks every block; returns the number of failures so a sweep can stop early.
int checkBlocksAddUp(const CalcState& s, const std::string& trace) {
  const StatPanel panels[] = {basicPanel(s, 10), critPanel(s, 10), damageplusPanel(s, 10),
                              reactionPanel(s, 10)};
  int failures = 0;
  for (const Expected& e : expectedTotals(s)) {
    const StatBlock* block = nullptr;
    for (const StatPanel& p : panels) {
      if (block == nullptr) block = p.block(e.id);
    }
    // A block that is not drawn stands for a total of 0.
    const double sum = block != nullptr ? block->segmentSum() : 0.0;
    if (std::fabs(sum - e.total) > 1e-9 * std::max(1.0, std::fabs(e.total))) {
      ADD_FAILURE() << trace << ": " << e.id << " segments add up to " << sum << ", the pass gives "
                    << e.total;
      ++failures;
    }
  }
  return failures;
}

TEST(StatPanelSums, EveryBlockAddsUpToItsTotal) {
  int failures = 0;
  for (const CharacterInfo& c : characterinfo()) {
    for (const WeaponCatalogueEntry& w : weaponCatalogue()) {
      for (int ref : {1, 5}) {
        for (Build b : {Build::Default, Build::EverySwitch, Build::EveryStackAtMax}) {
          const CalcState s = stateFor(c.key, w.key, ref, b);
          failures += checkBlocksAddUp(s, std::string(c.key) + " / " + std::string(w.key) + " R" +
                                              std::to_string(ref) + " build " + std::to_string(int(b)));
          ASSERT_LT(failures, 20) << "stopping after 20 failures";
        }
      }
    }
  }
}

// The artifact main stats feed their own items: each code of each piece, for every character.
TEST(StatPanelSums, EveryMainStatAddsUp) {
  for (const CharacterInfo& c : characterinfo()) {
    for (int code = 1; code <= 12; ++code) {
      CalcState s;
      s.character = std::string(c.key);
      s.artifact3mainstatcat = std::min(code, 5);
      s.artifact4mainstatcat = code;
      s.artifact5mainstatcat = std::min(code, 7);
      buildcalc(s);
      ASSERT_EQ(checkBlocksAddUp(s, std::string(c.key) + " main-stat code " + std::to_string(code)), 0);
    }
  }
}

}  // namespace
