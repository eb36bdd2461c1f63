/*
 * Checks the weapon options tile. weaponstatcontrol(s, key) sets the state's weapon, and
 * shownWeaponBlocks returns the block whose key or otherKey matches it. rowShown filters the
 * block's rows, labelText renders a row's label from the state, and chipTapped and choiceTapped
 * write the state and report rebuilds to a RebuildRecorder. The helpers number rows among the rows
 * the state shows, while kChipSwitches and direct rows[i] lookups number them within the whole
 * block with choice-chip rows counted, so the two numberings can differ when a row is hidden.
 */
#include "mainpage/weapon_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>

#include "engine/weapon_catalogue.h"
#include "rebuild_recorder.h"

namespace vc {
namespace {

// Expects exactly one block for the state's weapon. With none, at(0) throws after the failed
// expectation, which ends the test instead of returning a bad reference.
const WeaponBlock& shownBlock(const CalcState& s) {
  const auto shown = shownWeaponBlocks(s);
  EXPECT_EQ(shown.size(), 1u) << s.weapon;
  return *shown.at(0);
}

// The block's rows that the state shows.
std::vector<const OptionRow*> shownRows(const CalcState& s) {
  // Keeps block order, so index i here is the i-th shown row, not rows[i] of the block.
  std::vector<const OptionRow*> rows;
  for (const OptionRow& r : shownBlock(s).rows) {
    if (rowShown(r, s)) rows.push_back(&r);
  }
  return rows;
}

// at() throws when a case names a row past the shown ones.
std::string labelOf(const CalcState& s, std::size_t row) {
  return labelText(shownRows(s).at(row)->label, s);
}

// weaponref is set after weaponstatcontrol, so the requested refinement overrides whatever the
// weapon change left; r defaults to 1.
CalcState withWeapon(const char* key, int r = 1) {
  CalcState s;
  weaponstatcontrol(s, key);
  s.weaponref = r;
  return s;
}

// Taps choice chip k of the block's row.
void tapChoice(CalcState& s, std::size_t row, int k) {
  // k is the chip's number, passed straight to the handler, and every choice tap must ask for one
  // rebuild.
  RebuildRecorder r;
  choiceTapped(r, s, *shownRows(s).at(row), k);
  EXPECT_EQ(r.count, 1);
}

// Toggles from what the chip shows now, not from a stored flag. No rebuild count is checked here,
// since display-only chips differ in that.
void tapChip(CalcState& s, std::size_t row) {
  RebuildRecorder r;
  const OptionRow& c = *shownRows(s).at(row);
  chipTapped(r, s, c, !chipSelected(c, s));
}

// Every key a block names as key or otherKey must show that very block. Any other key shows none,
// and each such key that hasWeapon knows must be one of the 14 in kWithout.
TEST(WeaponOptions, EveryPickerKeyShowsItsOwnBlockOrNone) {
  std::set<std::string> withBlock;
  for (const WeaponBlock& b : weaponBlocks()) {
    withBlock.insert(std::string(b.key));
    if (!b.otherKey.empty()) withBlock.insert(std::string(b.otherKey));
  }
  // 53 blocks. The keys below are the 5 generic weapon types plus the catalogue's entries, 73 in
  // all.
  ASSERT_EQ(weaponBlocks().size(), 53u);
  const std::set<std::string> kWithout = {
      "theviridescenthunt", "amber",       "ttds",           "elegyfortheend",       "favoniuslance",
      "sacrificialbow",     "dragonspine", "crescentpike",   "sacrificialfragments", "blacktassel",
      "snowtomb",           "sacrificial", "favoniuswarbow", "favoniussword"};
  std::vector<std::string> keys = {"bow", "sword", "claymore", "polearm", "catalyst"};
  for (const auto& e : weaponCatalogue()) keys.emplace_back(e.key);
  ASSERT_EQ(keys.size(), 73u);
  // Counts the catalogue weapons with no block; it must come to 14, the size of kWithout.
  int blockless = 0;
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    CalcState s;
    weaponstatcontrol(s, key);
    const auto shown = shownWeaponBlocks(s);
    if (withBlock.count(key)) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_TRUE(shown[0]->key == key || shown[0]->otherKey == key);
    } else {
      EXPECT_TRUE(shown.empty());
      if (hasWeapon(key)) {
        EXPECT_TRUE(kWithout.count(key));
        ++blockless;
      }
    }
  }
  EXPECT_EQ(blockless, 14);
}

TEST(WeaponOptions, LabelsReadAsTheTilesCasesSay) {
  struct Case {
    const char* weapon;
    int r;
    std::function<void(CalcState&)> setup;
    std::size_t row;
    const char* label;
  };
  // row counts shown rows. setup runs after withWeapon, so the stats it sets override the weapon
  // change.
  const auto none = [](CalcState&) {};
  // Stat-driven cases trace the formulas. Engulfing Lightning at R1 prints 0.28 per ER percent
  // above 100: 200 gives 28.0, 90 gives -2.8, and 400 is capped at 80.0. Jadefall prints 9.0 at
  // 30000 HP and 12.0 at both 50000 and 100000. Polar Star prints 10 per stack, but 48 with no
  // decimal at 4. ATFD moves from DMG 30 at one same element to EM 96 at four.
  const Case kCases[] = {
      {"amos", 1, none, 0, "Strong-Willed1: Normal and Charged Attack DMG + 12%"},
      {"amos", 1, none, 1, "Strong-Willed2: 8% every 0.1s the arrow is in the air for up to 5 times."},
      {"skywardharp", 1, none, 1, "Echoing Ballad2: 60% chance get a 125% Physical ATK AoE DMG every 4.0s"},
      {"skywardharp", 5, none, 1, "Echoing Ballad2: 100% chance get a 125% Physical ATK AoE DMG every 2.0s"},
      {"jadecutter", 1, none, 0, "Protector's Virtue: HP +20% & ATK + 1.2% of Max HP"},
      {"jadecutter", 3, none, 0, "Protector's Virtue: HP +30% & ATK + 1.8% of Max HP"},
      {"freedomsworn", 1, none, 0, "DMG 10.0%"},
      {"freedomsworn", 2, none, 0, "DMG 12.5%"},
      {"harbinger", 1, none, 0, "Crit Rate 14.0%"},
      {"moonglow", 1, none, 0, "Healing Bonus +10.0%/Normal Attack DMG +1.0% of Max HP"},
      {"jadefall", 1, [](CalcState& s) { s.allHP = 30000; }, 0, "Damage Bonus +9.0%"},
      {"jadefall", 1, [](CalcState& s) { s.allHP = 50000; }, 0, "Damage Bonus +12.0%"},
      {"jadefall", 1, [](CalcState& s) { s.allHP = 100000; }, 0, "Damage Bonus +12.0%"},
      {"engulfinglightning", 1, [](CalcState& s) { s.allERpercent = 100; }, 0,
       "Timeless Dream-Eternal Stove1: ATK+0.0% (MAX 80%)"},
      {"engulfinglightning", 1, [](CalcState& s) { s.allERpercent = 200; }, 0,
       "Timeless Dream-Eternal Stove1: ATK+28.0% (MAX 80%)"},
      {"engulfinglightning", 1, [](CalcState& s) { s.allERpercent = 400; }, 0,
       "Timeless Dream-Eternal Stove1: ATK+80.0% (MAX 80%)"},
      {"engulfinglightning", 1, [](CalcState& s) { s.allERpercent = 90; }, 0,
       "Timeless Dream-Eternal Stove1: ATK+-2.8% (MAX 80%)"},
      {"thunderingpulse", 1, [](CalcState& s) { s.thunderingpulsestack = 1; }, 1,
       "Rule-by-thunder2: Normal ATK DMG +12% Thunder Seal stack lv1"},
      {"thunderingpulse", 1, [](CalcState& s) { s.thunderingpulsestack = 2; }, 1,
       "Rule-by-thunder2: Normal ATK DMG +24% Thunder Seal stack lv2"},
      {"thunderingpulse", 1, [](CalcState& s) { s.thunderingpulsestack = 3; }, 1,
       "Rule-by-thunder2: Normal ATK DMG +40% Thunder Seal stack lv3"},
      {"mistsplitterreforged", 2, [](CalcState& s) { s.mistsplitterreforgedstack = 2; }, 1,
       "Mistsplitter's Edge2: Character Element DMG +20% Mistsplitter's Emblem lv2"},
      {"polarstar", 1, [](CalcState& s) { s.polarstarstack = 1; }, 0, "ATK+10.0%"},
      {"polarstar", 1, [](CalcState& s) { s.polarstarstack = 2; }, 0, "ATK+20.0%"},
      {"polarstar", 1, [](CalcState& s) { s.polarstarstack = 3; }, 0, "ATK+30.0%"},
      {"polarstar", 1, [](CalcState& s) { s.polarstarstack = 4; }, 0, "ATK+48%"},
      {"polarstar", 1, [](CalcState& s) { s.polarstarstack = 0; }, 0, "ATK+0.0%"},
      {"tulaytullah", 1, none, 0, "Normal Attack DMG48.0%"},
      {"atfd", 1, [](CalcState& s) { s.atfdsameelementnum = 1; }, 0, "DMG +30% EM +0"},
      {"atfd", 1, [](CalcState& s) { s.atfdsameelementnum = 4; }, 0, "DMG +0% EM +96"},
      {"haran", 1, [](CalcState& s) { s.haranstack = 0; }, 1,
       "Honed Flow2: Normal Atk DMG +0% Wavespike stack0"},
      // A count an import left outside the chips prints from that count.
      {"haran", 1, [](CalcState& s) { s.haranstack = 7; }, 1,
       "Honed Flow2: Normal Atk DMG +140% Wavespike stack7"},
      {"ironsting", 1, [](CalcState& s) { s.ironstingstack = 0; }, 0, "DMG + 0.0%"},
      {"ironsting", 1, none, 0, "DMG + 12.0%"},
      {"khaj", 1, [](CalcState& s) { s.allHP = 30000; }, 0, "HP+20% EM+108"},
      {"khaj", 1, [](CalcState& s) { s.allHP = 30000; }, 2, "EM +60"},
      // 20833 x 0.12 x 3 / 100 = 74.9988 and 20834 x 0.2 / 100 = 41.668: rounded, not cut.
      {"khaj", 1, [](CalcState& s) { s.allHP = 20833; }, 0, "HP+20% EM+75"},
      {"khaj", 1, [](CalcState& s) { s.allHP = 20834; }, 2, "EM +42"},
      {"hamayumi", 1, none, 0, "Normal Attack DMG +32% &Charged Attack DMG +24%"},
      {"hamayumi", 1, [](CalcState& s) { s.hamayumienergyfullOn = false; }, 0,
       "Normal Attack DMG +16% &Charged Attack DMG +12%"},
      {"homa", 1, none, 0, "Reckless Cinnabar1: HP + 20% ATK + 0.8% of Max HP"},
      {"homa", 1, none, 1, "Reckless Cinnabar2: When HP is less than 50%, ATK + 1.0% of Max HP"},
      {"foliar", 1, [](CalcState& s) { s.allEM = 200; }, 1,
       "Normal Attack DMG&Elemental Skill DMG + 120%EM(240.0)"},
      {"redhorn", 1, [](CalcState& s) { s.alldef = 2000; }, 1,
       "Gokadaiou Otogibanashi:Normal and Charged Attack DMG +40% of DEF(800.0)"},
      {"scarletsand", 1, [](CalcState& s) { s.allEM = 100; }, 0, "ATK + 52.0 ATK+84.0"},
      {"whiteblind", 1, none, 0, "ATK&DEF+24.0%"},
      {"lostprayer", 1, none, 0, "DMG+32%"},
      {"widsith", 1, none, 0, "ATK + 60%"},
      {"widsith", 1, none, 1, "DMG + 48%"},
      {"widsith", 1, none, 2, "EM + 240"},
      {"kagura", 1, none, 0, "Elemental Skill DMG + 36%"},
      {"catch", 1, none, 1, "Elemental Burst Critical Rate + 6.0%"},
      {"amenomakageuchi", 1, none, 0,
       "Iwakura Succession: Gain 1 Succession Seed by Elemental Skill up to 3.After Elmental Burst "
       "regenerates "
       "6.0Energy for each Seed."},
      {"primordialjadewingedspear", 1, none, 0,
       "Eagle Spear of Justice1: on hit increases ATK by3.2% for 6s"},
      {"deathmatch", 1, none, 0, "Gladiator1: At least 2 opponents nearby,ATK & DEF increased by  + 16%"},
      {"vortex", 1, none, 0, "Golden Majesty: on hit increases ATK by4%Shield Strength20%"},
      {"memoryofdust", 1, none, 0, "Golden Majesty: on hit increases ATK by4%"},
      {"brokenpines", 1, none, 1, "Rebel's Banner-Hymn2: Normal ATK SPD + 12% & ATK +20%"},
      {"sealord", 5, none, 0, "Oceanic Victory:Elemental Burst DMG + 24%"},
  };
  // Each case gets a fresh state, so no stat or refinement carries over from one case to the next.
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.weapon) + " R" + std::to_string(c.r));
    CalcState s = withWeapon(c.weapon, c.r);
    c.setup(s);
    EXPECT_EQ(labelOf(s, c.row), c.label);
  }
}

// Every real of every label at every refinement prints short: no binary tails, no "-0".
TEST(WeaponOptions, EveryLabelAtEveryRefinementPrintsShortNumbers) {
  // Matches a digit, a point and three or more digits, such as 1.2000, so a label passes only with
  // at most two decimals per number.
  const std::regex longTail(R"(\d\.\d{3,})");
  for (const WeaponBlock& b : weaponBlocks()) {
    for (int r = 1; r <= 5; ++r) {
      // Every block at refinements 1 to 5, with fixed HP, EM, DEF and ER values so stat-based
      // labels print real numbers; all rows are checked, shown or not.
      CalcState s;
      weaponstatcontrol(s, b.key);
      s.weaponref = r;
      s.allHP = 20000;
      s.allEM = 150;
      s.alldef = 900;
      s.allERpercent = 150;
      for (const OptionRow& c : b.rows) {
        const std::string label = labelText(c.label, s);
        SCOPED_TRACE(std::string(b.key) + " R" + std::to_string(r) + ": " + label);
        // Choice-chip rows may have an empty label; every other row must print text.
        if (c.kind != RowKind::ChoiceChips) {
          EXPECT_FALSE(label.empty());
        }
        EXPECT_FALSE(std::regex_search(label, longTail));
        // A plain substring search, so it rejects -0.0 and also any -0 inside a longer number.
        EXPECT_EQ(label.find("-0"), std::string::npos);
      }
    }
  }
}

// The switch each filter chip shows, by block and place in the block (choice-chip rows counted),
// and its handler, as the tile's table gives them. A chip not listed shows no switch: always
// selected, a theme or a full stack.
struct ChipSwitch {
  // row indexes the block's full rows, choice-chip rows counted. shows is the switch the chip
  // displays and, for a value setter, the one it writes.
  const char* weapon;
  std::size_t row;
  bool CalcState::*shows;
  HandlerKind handler;
};
using S = CalcState;
// Short names that keep the table below at one entry per line.
constexpr HandlerKind kSetter = HandlerKind::ValueSetter, kShows = HandlerKind::DisplayRebuild,
                      kLinked = HandlerKind::LinkedSetter;
// Each entry must match a non-choice row of its block. The listed count compared at the end of the
// test below catches an entry that matches nothing.
const ChipSwitch kChipSwitches[] = {
    {"prototypecrescent", 0, &S::prototypecrescentpassiveOn, kSetter},
    {"jadecutter", 0, &S::jadecutterpassiveOn, kShows},
    {"foliar", 1, &S::foliarpassive2On, kSetter},
    {"magicguide", 0, &S::magicguidepassiveOn, kSetter},
    {"rust", 0, &S::rustpassiveOn, kSetter},
    {"thunderingpulse", 1, &S::thunderingpulsepassive2On, kSetter},
    {"mistsplitterreforged", 1, &S::mistsplitterreforgedpassive2On, kSetter},
    {"hunter", 1, &S::hunterpassive2On, kSetter},
    {"skywardblade", 0, &S::skywardbladepassive1On, kShows},
    {"skywardblade", 1, &S::skywardbladepassive2On, kShows},
    {"hamayumi", 1, &S::hamayumienergyfullOn, kSetter},
    {"homa", 1, &S::hpbelow50On, kSetter},
    {"amenomakageuchi", 0, &S::amenomakageuchipassiveOn, kShows},
    {"theblacksword", 0, &S::theblackswordpassiveOn, kShows},
    {"blackclifflongsword", 0, &S::blackclifflongswordpassiveOn, kSetter},
    {"engulfinglightning", 0, &S::engulfinglightningpassive1On, kShows},
    {"engulfinglightning", 1, &S::engulfinglightningpassive2On, kSetter},
    {"skywardspine", 0, &S::skywardspinepassive1On, kShows},
    {"skywardspine", 1, &S::skywardspinepassive2On, kShows},
    {"deathmatch", 0, &S::deathmatchpassive1On, kLinked},
    {"deathmatch", 1, &S::deathmatchpassive2On, kLinked},
    {"dragonsbane", 0, &S::dragonsbanepassiveOn, kSetter},
    {"primordialjadewingedspear", 0, &S::primordialjadewingedspearpassive1On, kSetter},
    {"primordialjadewingedspear", 2, &S::primordialjadewingedspearpassive2On, kShows},
    {"brokenpines", 1, &S::brokenpinespassive2On, kSetter},
    {"wolf", 1, &S::wolfpassive2On, kSetter},
    {"reedsea", 0, &S::reedseapassive1On, kSetter},
    {"reedsea", 1, &S::reedseapassive2On, kSetter},
    {"reedsea", 2, &S::reedseapassive3On, kSetter},
    {"unforged", 2, &S::unforgedshieldOn, kSetter},
    {"vortex", 2, &S::vortexshieldOn, kSetter},
    {"khaj", 2, &S::khajmaxstackOn, kShows},
};

// Linear lookup by weapon key and block row; nullptr means the chip shows no switch.
const ChipSwitch* chipSwitch(std::string_view weapon, std::size_t row) {
  for (const ChipSwitch& c : kChipSwitches) {
    if (c.weapon == weapon && c.row == row) return &c;
  }
  return nullptr;
}

// Every filter chip of every block shows the switch the table names, and what its handler kind
// writes is what it does: a value setter that switch only, a display-only chip nothing (the "aqua"
// chips not even a rebuild).
TEST(WeaponOptions, ChipsShowAndWriteTheSwitchesTheTableNames) {
  // Counts the rows found in the table, to compare with the table's size once every block is
  // walked.
  std::size_t listed = 0;
  for (const WeaponBlock& b : weaponBlocks()) {
    for (std::size_t i = 0; i < b.rows.size(); ++i) {
      const OptionRow& c = b.rows[i];
      if (c.kind == RowKind::ChoiceChips) continue;
      SCOPED_TRACE(std::string(b.key) + " row " + std::to_string(i));
      const ChipSwitch* want = chipSwitch(b.key, i);
      if (want) {
        ++listed;
        EXPECT_EQ(c.flag, want->shows);
        EXPECT_EQ(c.handler, want->handler);
      } else {
        // Unlisted chips show no switch and must not be value setters, as they have nothing to
        // write.
        EXPECT_EQ(c.flag, nullptr);
        EXPECT_NE(c.handler, kSetter);
      }
      // Each chip is tapped once on a fresh state for its block's weapon, flipping what it
      // displays.
      CalcState s;
      weaponstatcontrol(s, b.key);
      const CalcState before = s;
      RebuildRecorder r;
      chipTapped(r, s, c, !chipSelected(c, s));
      switch (c.handler) {
        // ASSERT_TRUE guards the member access below. A value setter flips only its listed switch
        // and asks for one rebuild.
        case HandlerKind::ValueSetter: {
          ASSERT_TRUE(want);
          CalcState expected = before;
          expected.*(want->shows) = !(before.*(want->shows));
          EXPECT_TRUE(s == expected);
          EXPECT_EQ(r.count, 1);
          break;
        }
        // Display chips that rebuild change no state but still ask for one rebuild.
        case HandlerKind::DisplayRebuild:
          EXPECT_TRUE(s == before);
          EXPECT_EQ(r.count, 1);
          break;
        // Only aqua's chips neither write nor rebuild.
        case HandlerKind::DisplayNothing:
          EXPECT_TRUE(s == before);
          EXPECT_EQ(r.count, 0);
          EXPECT_EQ(b.key, "aqua");
          break;
        // Linked and stack-toggle chips each belong to one block; what they write is checked in
        // DeathmatchChipsAreAnExclusivePair and WidsithThemeChipsToggle.
        case HandlerKind::LinkedSetter:
          EXPECT_EQ(b.key, "deathmatch");
          break;
        case HandlerKind::StackToggle:  // the theme chips
          EXPECT_EQ(b.key, "widsith");
          break;
        // Any other handler kind on a filter chip fails.
        default:
          ADD_FAILURE() << "a filter chip of another kind";
      }
    }
  }
  EXPECT_EQ(listed, std::size(kChipSwitches));
}

// Re-selecting khaj with a count of 2 raises it to 3 and sets the full-stack switch before any
// tap.
TEST(WeaponOptions, KhajChipsKeepTheFullStackSwitchWithTheCount) {
  CalcState s = withWeapon("khaj");
  s.khajstack = 2;
  weaponstatcontrol(s, "khaj");
  EXPECT_EQ(s.khajstack, 3);
  EXPECT_TRUE(s.khajmaxstackOn);
  // Tapping the chip equal to the current count clears it to 0; another chip sets that count.
  // Trace: 3 at 3 gives 0, 1 gives 1, 3 gives 3 and full, 2 gives 2, 2 again gives 0, and 3 gives
  // full. The switch and block row 2's chip are on only at 3.
  struct Step {
    int chip;
    int stack;
    bool full;
  };
  const Step kSteps[] = {{3, 0, false}, {1, 1, false}, {3, 3, true},
                         {2, 2, false}, {2, 0, false}, {3, 3, true}};
  for (const Step& st : kSteps) {
    SCOPED_TRACE(st.chip);
    // Row 1 is counted among shown rows, while rows[2] below indexes the block.
    tapChoice(s, 1, st.chip);
    EXPECT_EQ(s.khajstack, st.stack);
    EXPECT_EQ(s.khajmaxstackOn, st.full);
    EXPECT_EQ(chipSelected(shownBlock(s).rows[2], s), st.full);
  }
}

// Unlike khaj, tapping 7 at 7 keeps the count. The second passive's switch is on at 7 and off at
// 4. It is cleared under amos and set again when the spear returns with its kept count of 7.
TEST(WeaponOptions, JadeSpearMaxStackSwitchFollowsTheCountThroughWeaponChanges) {
  CalcState s = withWeapon("primordialjadewingedspear");
  EXPECT_FALSE(s.primordialjadewingedspearpassive2On);
  tapChoice(s, 1, 7);
  EXPECT_EQ(s.primordialjadewingedspearstack, 7);
  EXPECT_TRUE(s.primordialjadewingedspearpassive2On);
  tapChoice(s, 1, 7);
  EXPECT_EQ(s.primordialjadewingedspearstack, 7);
  EXPECT_TRUE(s.primordialjadewingedspearpassive2On);
  tapChoice(s, 1, 4);
  EXPECT_EQ(s.primordialjadewingedspearstack, 4);
  EXPECT_FALSE(s.primordialjadewingedspearpassive2On);
  tapChoice(s, 1, 7);
  weaponstatcontrol(s, "amos");
  EXPECT_FALSE(s.primordialjadewingedspearpassive2On);
  weaponstatcontrol(s, "primordialjadewingedspear");
  EXPECT_EQ(s.primordialjadewingedspearstack, 7);
  EXPECT_TRUE(s.primordialjadewingedspearpassive2On);
  EXPECT_TRUE(chipSelected(shownBlock(s).rows[2], s));
}

// The pair starts with the first on and the second off, and every tap leaves exactly one on.
TEST(WeaponOptions, DeathmatchChipsAreAnExclusivePair) {
  CalcState s = withWeapon("deathmatch");
  EXPECT_TRUE(s.deathmatchpassive1On);
  EXPECT_FALSE(s.deathmatchpassive2On);
  tapChip(s, 0);  // the first switched off switches the second on
  EXPECT_FALSE(s.deathmatchpassive1On);
  EXPECT_TRUE(s.deathmatchpassive2On);
  tapChip(s, 1);  // the second switched off switches the first on
  EXPECT_TRUE(s.deathmatchpassive1On);
  EXPECT_FALSE(s.deathmatchpassive2On);
  // The second is off here, so tapping it switches it on and the first off.
  tapChip(s, 1);
  EXPECT_FALSE(s.deathmatchpassive1On);
  EXPECT_TRUE(s.deathmatchpassive2On);
}

// Tapping the selected chip 0 clears the theme to 0 and deselects every chip. Chips 1 and 2 then
// set themes 2 and 3, and only the latest one shows selected.
TEST(WeaponOptions, WidsithThemeChipsToggle) {
  CalcState s = withWeapon("widsith");
  // rows refers into the block's table, and chipSelected reads s on each call, so the later checks
  // see the taps.
  const auto& rows = shownBlock(s).rows;
  EXPECT_TRUE(chipSelected(rows[0], s));
  tapChip(s, 0);
  EXPECT_EQ(s.widsiththeme, 0);
  for (const auto& c : rows) EXPECT_FALSE(chipSelected(c, s));
  tapChip(s, 1);
  EXPECT_EQ(s.widsiththeme, 2);
  tapChip(s, 2);
  EXPECT_EQ(s.widsiththeme, 3);
  EXPECT_FALSE(chipSelected(rows[1], s));
  EXPECT_TRUE(chipSelected(rows[2], s));
}

// The cases where the tapped chip equals the count show which weapons toggle back to 0 (haran,
// unforged, vortex, polarstar and the rest) and which keep the value (amos, kagura, tulaytullah,
// thunderingpulse, atfd, blackclifflongsword). memoryofdust writes unforged's count.
TEST(WeaponOptions, StackTogglesClearAndConstantSettersKeep) {
  struct Case {
    const char* weapon;
    int CalcState::*count;
    int chip;
    int before;
    int after;
  };
  const Case kCases[] = {
      {"haran", &CalcState::haranstack, 2, 2, 0},
      {"haran", &CalcState::haranstack, 1, 0, 1},
      {"blackclifflongsword", &CalcState::blackclifflongswordstack, 1, 1, 1},
      {"amos", &CalcState::amosstack, 3, 3, 3},
      {"amos", &CalcState::amosstack, 3, 1, 3},
      {"kagura", &CalcState::kagurastack, 3, 3, 3},
      {"tulaytullah", &CalcState::tulaytullahstack, 10, 10, 10},
      {"thunderingpulse", &CalcState::thunderingpulsestack, 2, 2, 2},
      {"atfd", &CalcState::atfdsameelementnum, 4, 4, 4},
      {"mistsplitterreforged", &CalcState::mistsplitterreforgedstack, 1, 3, 1},
      {"unforged", &CalcState::unforgedstack, 5, 5, 0},
      {"memoryofdust", &CalcState::unforgedstack, 3, 5, 3},
      {"vortex", &CalcState::vortexstack, 5, 5, 0},
      {"polarstar", &CalcState::polarstarstack, 4, 4, 0},
      {"scarletsand", &CalcState::scarletsandstack, 3, 3, 0},
      {"ironsting", &CalcState::ironstingstack, 2, 2, 0},
      {"lostprayer", &CalcState::lostprayerstack, 4, 4, 0},
      {"whiteblind", &CalcState::whiteblindstack, 4, 4, 0},
      {"serpent", &CalcState::serpentstack, 5, 5, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.weapon) + " chip " + std::to_string(c.chip));
    CalcState s = withWeapon(c.weapon);
    s.*(c.count) = c.before;
    const auto rows = shownRows(s);
    // Uses the first shown choice-chip row of the block.
    std::size_t row = 0;
    while (rows[row]->kind != RowKind::ChoiceChips) ++row;
    // Only the count may change; everything else must match the pre-tap copy.
    CalcState expected = s;
    expected.*(c.count) = c.after;
    tapChoice(s, row, c.chip);
    EXPECT_TRUE(s == expected);
  }
}

// Kagura's block row 1 shows selected in the fresh state, and no longer does after chip 2 of the
// third shown row is tapped.
TEST(WeaponOptions, KaguraSecondChipShowsFullStacks) {
  CalcState s = withWeapon("kagura");
  const auto& rows = shownBlock(s).rows;
  EXPECT_TRUE(chipSelected(rows[1], s));
  tapChoice(s, 2, 2);
  EXPECT_FALSE(chipSelected(rows[1], s));
}

// Re-selecting wolf keeps the party switch its chip set; switching to another weapon clears it.
TEST(WeaponOptions, WolfKeepsItsPartySwitchOthersClearIt) {
  CalcState s = withWeapon("wolf");
  tapChip(s, 1);
  EXPECT_TRUE(s.wolfpassive2On);
  weaponstatcontrol(s, "wolf");
  EXPECT_TRUE(s.wolfpassive2On);
  weaponstatcontrol(s, "amos");
  EXPECT_FALSE(s.wolfpassive2On);
}

// Homa's second shown chip writes hpbelow50On, and each tap flips it.
TEST(WeaponOptions, HomaChipWritesTheSwitchTheHuTaoChipShows) {
  CalcState s = withWeapon("homa");
  tapChip(s, 1);
  EXPECT_TRUE(s.hpbelow50On);
  tapChip(s, 1);
  EXPECT_FALSE(s.hpbelow50On);
}

}  // namespace
}  // namespace vc
