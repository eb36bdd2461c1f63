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
#include "support/stat_panel_builds.h"

using namespace vc;

namespace {

enum class Build { Default, EverySwitch, EveryStackAtMax };

CalcState stateFor(std::string_view character, std::string_view weapon, int ref, Build build) {
  CalcState s;
  s.character = std::string(character);
  weaponstatcontrol(s, weapon);
  s.keepweaponOn = true;
  s.weaponref = ref;
  if (build == Build::EverySwitch) switchEverySourceOn(s);
  if (build == Build::EveryStackAtMax) everyStackAtMax(s);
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
