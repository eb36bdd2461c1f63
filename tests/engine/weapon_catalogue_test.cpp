/*
 * Checks weaponstatcontrol, which takes a CalcState and a weapon key, stores the key in `weapon`
 * and rewrites the WeaponValues part of the state from the matching catalogue entry: a base-ATK
 * curve, one secondary-stat curve, zeroed stat values and that weapon's passive switches. Two
 * member-pointer lists name every curve holder and every passive switch, so the tests can sweep
 * all of them through s.*(member) and report each by name. A key the catalogue lacks leaves a
 * no-match state: base ATK 0 at each weapon level, every other holder empty and every switch off.
 * A few switches follow their own rules: some stay off, wolf's keeps its value, and the jade
 * spear's follows a stack count. The tests also pin the catalogue's size, its picker types and its
 * agreement with the icon rows.
 */
#include "engine/weapon_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/calcstate.h"
#include "engine/tables_game.h"

using namespace vc;

namespace {

// Pairs a printable name with a pointer to a WeaponCurveHolder member, so a loop reads any holder
// through s.*(h.member) and names it on failure.
struct Holder {
  const char* name;
  WeaponCurveHolder WeaponValues::*member;
};
// The sixteen curve holders that the sweeps cover, base ATK first. Several tests skip base ATK by
// comparing member pointers against &WeaponValues::weapontoatk.
const Holder kHolders[] = {
    {"weapontoatk", &WeaponValues::weapontoatk},
    {"weapontoatkpercent", &WeaponValues::weapontoatkpercent},
    {"weapontoHPpercent", &WeaponValues::weapontoHPpercent},
    {"weapontodefpercent", &WeaponValues::weapontodefpercent},
    {"weapontoERpercent", &WeaponValues::weapontoERpercent},
    {"weapontoEM", &WeaponValues::weapontoEM},
    {"weapontoCRpercent", &WeaponValues::weapontoCRpercent},
    {"weapontoCDpercent", &WeaponValues::weapontoCDpercent},
    {"weapontoPhysicalDMGpercent", &WeaponValues::weapontoPhysicalDMGpercent},
    {"weapontoPyroDMGpercent", &WeaponValues::weapontoPyroDMGpercent},
    {"weapontoHydroDMGpercent", &WeaponValues::weapontoHydroDMGpercent},
    {"weapontoCryoDMGpercent", &WeaponValues::weapontoCryoDMGpercent},
    {"weapontoElectroDMGpercent", &WeaponValues::weapontoElectroDMGpercent},
    {"weapontoAnemoDMGpercent", &WeaponValues::weapontoAnemoDMGpercent},
    {"weapontoGeoDMGpercent", &WeaponValues::weapontoGeoDMGpercent},
    {"weapontoDendroDMGpercent", &WeaponValues::weapontoDendroDMGpercent},
};

// Every passive switch the catalogue manages, with its weapon.
struct WeaponSwitch {
  const char* name;
  // Pointer to the switch's bool inside WeaponValues, read and written through w.*(sw.member).
  bool WeaponValues::*member;
  // The catalogue key that owns this switch. Tests compare it with the chosen key to decide
  // whether choosing that key should turn the switch on.
  const char* weapon;
};
// Lists each switch alongside its owning key. Weapons with two or three passives appear once per
// switch.
const WeaponSwitch kSwitches[] = {
    {"amospassive1On", &WeaponValues::amospassive1On, "amos"},
    {"amospassive2On", &WeaponValues::amospassive2On, "amos"},
    {"skywardharppassive1On", &WeaponValues::skywardharppassive1On, "skywardharp"},
    {"prototypecrescentpassiveOn", &WeaponValues::prototypecrescentpassiveOn, "prototypecrescent"},
    {"rustpassiveOn", &WeaponValues::rustpassiveOn, "rust"},
    {"jadecutterpassiveOn", &WeaponValues::jadecutterpassiveOn, "jadecutter"},
    {"thunderingpulsepassive1On", &WeaponValues::thunderingpulsepassive1On, "thunderingpulse"},
    {"thunderingpulsepassive2On", &WeaponValues::thunderingpulsepassive2On, "thunderingpulse"},
    {"foliarpassive2On", &WeaponValues::foliarpassive2On, "foliar"},
    {"magicguidepassiveOn", &WeaponValues::magicguidepassiveOn, "magicguide"},
    {"mistsplitterreforgedpassive1On", &WeaponValues::mistsplitterreforgedpassive1On, "mistsplitterreforged"},
    {"mistsplitterreforgedpassive2On", &WeaponValues::mistsplitterreforgedpassive2On, "mistsplitterreforged"},
    {"skywardbladepassive1On", &WeaponValues::skywardbladepassive1On, "skywardblade"},
    {"skywardbladepassive2On", &WeaponValues::skywardbladepassive2On, "skywardblade"},
    {"amenomakageuchipassiveOn", &WeaponValues::amenomakageuchipassiveOn, "amenomakageuchi"},
    {"blackclifflongswordpassiveOn", &WeaponValues::blackclifflongswordpassiveOn, "blackclifflongsword"},
    {"theblackswordpassiveOn", &WeaponValues::theblackswordpassiveOn, "theblacksword"},
    {"engulfinglightningpassive1On", &WeaponValues::engulfinglightningpassive1On, "engulfinglightning"},
    {"engulfinglightningpassive2On", &WeaponValues::engulfinglightningpassive2On, "engulfinglightning"},
    {"hunterpassive2On", &WeaponValues::hunterpassive2On, "hunter"},
    {"khajmaxstackOn", &WeaponValues::khajmaxstackOn, "khaj"},
    {"wolfpassive2On", &WeaponValues::wolfpassive2On, "wolf"},
    {"skywardspinepassive1On", &WeaponValues::skywardspinepassive1On, "skywardspine"},
    {"skywardspinepassive2On", &WeaponValues::skywardspinepassive2On, "skywardspine"},
    {"primordialjadewingedspearpassive1On", &WeaponValues::primordialjadewingedspearpassive1On,
     "primordialjadewingedspear"},
    {"primordialjadewingedspearpassive2On", &WeaponValues::primordialjadewingedspearpassive2On,
     "primordialjadewingedspear"},
    {"deathmatchpassive1On", &WeaponValues::deathmatchpassive1On, "deathmatch"},
    {"deathmatchpassive2On", &WeaponValues::deathmatchpassive2On, "deathmatch"},
    {"dragonsbanepassiveOn", &WeaponValues::dragonsbanepassiveOn, "dragonsbane"},
    {"brokenpinespassive2On", &WeaponValues::brokenpinespassive2On, "brokenpines"},
    {"reedseapassive1On", &WeaponValues::reedseapassive1On, "reedsea"},
    {"reedseapassive2On", &WeaponValues::reedseapassive2On, "reedsea"},
    {"reedseapassive3On", &WeaponValues::reedseapassive3On, "reedsea"},
};

// Switches that choosing their own weapon leaves off (or unchanged, for "wolf").
bool staysOffOnChoosing(const WeaponSwitch& sw) {
  // Copying into std::string makes == compare the text. Comparing the two const char* values
  // directly would compare addresses.
  const std::string n = sw.name;
  return n == "primordialjadewingedspearpassive2On" || n == "deathmatchpassive2On" || n == "wolfpassive2On";
}

// Turning every listed switch on first lets a test see which switches weaponstatcontrol clears and
// which it leaves alone.
void setEverySwitch(WeaponValues& w, bool on) {
  for (const auto& sw : kSwitches) w.*(sw.member) = on;
}

// Sets every weapon stat value to a non-zero number, so a reset shows.
void dirtyStatValues(WeaponValues& w) {
  w.weaponhppercent = w.weaponhpfromsub = w.weaponatkpercent = w.weaponatkfromsub = 1.5;
  w.weapondefpercent = w.weapondeffromsub = w.weaponERpercent = w.weaponCRpercent = w.weaponCDpercent = 2.5;
  // weaponEM is an int, unlike the double stat values around it, and expectStatValuesZero compares
  // it with the int 0.
  w.weaponEM = 7;
  w.weaponPhysicalDMGpercent = w.weaponPyroDMGpercent = w.weaponHydroDMGpercent = 3.5;
  w.weaponCryoDMGpercent = w.weaponElectroDMGpercent = w.weaponAnemoDMGpercent = w.weaponGeoDMGpercent = 4.5;
}

// Every stat value that dirtyStatValues touches must be back at zero after a call to
// weaponstatcontrol.
void expectStatValuesZero(const WeaponValues& w) {
  EXPECT_EQ(w.weaponhppercent, 0.0);
  EXPECT_EQ(w.weaponhpfromsub, 0.0);
  EXPECT_EQ(w.weaponatkpercent, 0.0);
  EXPECT_EQ(w.weaponatkfromsub, 0.0);
  EXPECT_EQ(w.weapondefpercent, 0.0);
  EXPECT_EQ(w.weapondeffromsub, 0.0);
  EXPECT_EQ(w.weaponERpercent, 0.0);
  EXPECT_EQ(w.weaponCRpercent, 0.0);
  EXPECT_EQ(w.weaponCDpercent, 0.0);
  EXPECT_EQ(w.weaponEM, 0);
  EXPECT_EQ(w.weaponPhysicalDMGpercent, 0.0);
  EXPECT_EQ(w.weaponPyroDMGpercent, 0.0);
  EXPECT_EQ(w.weaponHydroDMGpercent, 0.0);
  EXPECT_EQ(w.weaponCryoDMGpercent, 0.0);
  EXPECT_EQ(w.weaponElectroDMGpercent, 0.0);
  EXPECT_EQ(w.weaponAnemoDMGpercent, 0.0);
  EXPECT_EQ(w.weaponGeoDMGpercent, 0.0);
}

// The no-match state: base ATK 0 at every level, nothing else installed, every switch off.
void expectNoMatchState(const CalcState& s) {
  // The second argument -1 means a level that was somehow missing would not pass as 0. The zero
  // checked here is a stored value.
  for (int lv : kWeaponLevels) {
    ASSERT_TRUE(s.weapontoatk.has(lv)) << lv;
    EXPECT_EQ(s.weapontoatk.atInt(lv, -1), 0) << lv;
  }
  // Level 2 is not a weapon level, so even the zero base-ATK curve reports it absent.
  EXPECT_FALSE(s.weapontoatk.has(2));
  for (const auto& h : kHolders) {
    // Base ATK is skipped because the no-match state still fills it with zeros rather than leaving
    // it empty.
    if (h.member == &WeaponValues::weapontoatk) continue;
    SCOPED_TRACE(h.name);
    EXPECT_TRUE((s.*(h.member)).empty());
    for (int lv : kWeaponLevels) EXPECT_FALSE((s.*(h.member)).has(lv));
  }
  expectStatValuesZero(s);
  for (const auto& sw : kSwitches) EXPECT_FALSE(s.*(sw.member)) << sw.name;
}

// A default-built CalcState already carries amos: base ATK 46 at level 1 and 608 at level 90, ATK%
// 10.8 to 49.6, and no other holder filled.
TEST(WeaponCurveHolders, BeforeAnyWeaponIsChosen) {
  const CalcState s;
  EXPECT_EQ(s.weapon, "amos");
  EXPECT_EQ(s.weapontoatk.atInt(90), 608);
  EXPECT_EQ(s.weapontoatk.atInt(1), 46);
  EXPECT_EQ(s.weapontoatk.atInt(80), 532);
  EXPECT_DOUBLE_EQ(s.weapontoatkpercent.at(90), 49.6);
  EXPECT_DOUBLE_EQ(s.weapontoatkpercent.at(1), 10.8);
  for (const auto& h : kHolders) {
    if (h.member == &WeaponValues::weapontoatk || h.member == &WeaponValues::weapontoatkpercent) continue;
    SCOPED_TRACE(h.name);
    for (int lv : kWeaponLevels) EXPECT_FALSE((s.*(h.member)).has(lv));
  }
}

// Levels 81 and 91 sit just past the grid points 80 and 90, and 0, 2, 100 and -5 lie off it, so
// all of them read as 0.
TEST(WeaponCurveHolders, LevelsOffTheGridGiveNoValue) {
  const CalcState s;
  for (int lv : {0, 2, 81, 91, 100, -5}) {
    SCOPED_TRACE(lv);
    EXPECT_FALSE(s.weapontoatk.has(lv));
    EXPECT_EQ(s.weapontoatk.atInt(lv), 0);
    EXPECT_EQ(s.weapontoatkpercent.at(lv), 0.0);
  }
  // A curve value outside the enumeration (a corrupted state) reads as empty.
  WeaponCurveHolder bad{static_cast<WeaponCurve>(200)};
  EXPECT_FALSE(bad.has(90));
  EXPECT_EQ(bad.at(90), 0.0);
}

// The initial switches describe "amos" alone, so a run that starts without choosing a weapon carries
// no passive of another weapon.
TEST(WeaponCatalogue, InitialWeaponStateEqualsChoosingAmos) {
  const CalcState fresh;
  CalcState chosen;
  weaponstatcontrol(chosen, "amos");
  EXPECT_EQ(chosen.weapon, fresh.weapon);
  // Comparing only the WeaponValues base first, then the whole state, separates a difference in
  // the weapon fields from a difference elsewhere.
  EXPECT_TRUE(static_cast<const WeaponValues&>(chosen) == static_cast<const WeaponValues&>(fresh));
  EXPECT_TRUE(chosen == fresh);
  // Switches of other weapons start off, and khajstack starts at 3, the value that choosing khaj
  // also sets.
  EXPECT_FALSE(fresh.khajmaxstackOn);
  EXPECT_FALSE(fresh.brokenpinespassive2On);
  EXPECT_FALSE(fresh.hunterpassive2On);
  EXPECT_TRUE(fresh.amospassive1On);
  EXPECT_TRUE(fresh.amospassive2On);
  EXPECT_EQ(fresh.khajstack, 3);
}

// Each case builds a fresh state, chooses one key, and checks base ATK as an int plus one
// secondary curve chosen through a member pointer.
TEST(WeaponCatalogue, SpotValuesOfInstalledCurves) {
  struct Case {
    const char* key;
    int level;
    int baseAtk;
    WeaponCurveHolder WeaponValues::*secondary;
    double secondaryValue;
  };
  // prototypecrescent and rust both read 28.6 at level 55 but split at level 75 (35.7 against
  // 35.9), and their base ATK differs at 55 (306 against 309). These are separate curves, not one
  // shared curve.
  const Case kCases[] = {
      {"amos", 90, 608, &WeaponValues::weapontoatkpercent, 49.6},
      {"amos", 80, 532, &WeaponValues::weapontoatkpercent, 45.3},
      {"skywardharp", 90, 674, &WeaponValues::weapontoCRpercent, 22.1},
      {"whiteblind", 40, 205, &WeaponValues::weapontodefpercent, 29.0},
      {"slingshot", 25, 117, &WeaponValues::weapontoCRpercent, 13.4},
      {"slingshot", 70, 274, &WeaponValues::weapontoCRpercent, 25.3},
      {"magicguide", 25, 105, &WeaponValues::weapontoEM, 80},
      {"prototypecrescent", 55, 306, &WeaponValues::weapontoatkpercent, 28.6},
      {"prototypecrescent", 75, 431, &WeaponValues::weapontoatkpercent, 35.7},
      {"rust", 55, 309, &WeaponValues::weapontoatkpercent, 28.6},
      {"rust", 75, 431, &WeaponValues::weapontoatkpercent, 35.9},
      {"deathmatch", 1, 41, &WeaponValues::weapontoCRpercent, 9.0},
      {"skywardspine", 1, 48, &WeaponValues::weapontoERpercent, 8.0},
      {"khaj", 90, 542, &WeaponValues::weapontoHPpercent, 66.2},
      {"moonglow", 90, 608, &WeaponValues::weapontoHPpercent, 49.6},
      {"atfd", 90, 542, &WeaponValues::weapontoEM, 265},
      {"brokenpines", 90, 741, &WeaponValues::weapontoPhysicalDMGpercent, 20.7},
      {"foliar", 90, 542, &WeaponValues::weapontoCDpercent, 88.2},
      {"favoniuswarbow", 90, 454, &WeaponValues::weapontoERpercent, 61.3},
      {"favoniussword", 90, 454, &WeaponValues::weapontoERpercent, 61.3},
      {"blacktassel", 1, 38, &WeaponValues::weapontoHPpercent, 10.2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " lv" + std::to_string(c.level));
    CalcState s;
    weaponstatcontrol(s, c.key);
    EXPECT_EQ(s.weapon, c.key);
    EXPECT_EQ(s.weapontoatk.atInt(c.level), c.baseAtk);
    EXPECT_DOUBLE_EQ((s.*(c.secondary)).at(c.level), c.secondaryValue);
  }
  // Dragonsbane's secondary is EM, read as an int: 221 at level 90.
  CalcState em;
  weaponstatcontrol(em, "dragonsbane");
  EXPECT_EQ(em.weapontoEM.atInt(90), 221);
}

TEST(WeaponCatalogue, EveryEntryInstallsTwoCurvesAndItsOwnSwitches) {
  const auto catalogue = weaponCatalogue();
  // 68 entries and 68 distinct keys in the set together mean that no key appears twice in the
  // catalogue.
  ASSERT_EQ(catalogue.size(), 68u);
  std::set<std::string_view> keys;
  for (const auto& entry : catalogue) keys.insert(entry.key);
  EXPECT_EQ(keys.size(), 68u);

  for (const auto& entry : catalogue) {
    SCOPED_TRACE(std::string(entry.key));
    CalcState s;
    // Starting with every switch on, every stat value dirty and khajstack at 1 makes each reset,
    // set and keep visible after the call.
    setEverySwitch(s, true);
    dirtyStatValues(s);
    s.khajstack = 1;
    weaponstatcontrol(s, entry.key);

    EXPECT_EQ(s.weapon, entry.key);
    for (int lv : kWeaponLevels) {
      EXPECT_TRUE(s.weapontoatk.has(lv));
      EXPECT_GT(s.weapontoatk.atInt(lv), 0);
    }
    // Counts the non-empty holders other than base ATK. There must be exactly one, it must be the
    // entry's own secondary, and it must be positive at each weapon level.
    int filled = 0;
    for (const auto& h : kHolders) {
      if (h.member == &WeaponValues::weapontoatk) continue;
      const WeaponCurveHolder& holder = s.*(h.member);
      if (!holder.empty()) {
        ++filled;
        EXPECT_EQ(h.member, entry.secondary) << h.name;
        for (int lv : kWeaponLevels) EXPECT_GT(holder.at(lv), 0.0) << h.name << " " << lv;
      }
    }
    EXPECT_EQ(filled, 1);
    // The Dendro holder is never the installed secondary, which DendroHolderStaysEmpty also checks
    // on clean states.
    EXPECT_TRUE(s.weapontoDendroDMGpercent.empty());
    expectStatValuesZero(s);

    // A switch should end on only if the chosen key owns it and it is not one of the three
    // stay-off switches. Wolf's second passive is owned by wolf but keeps its earlier value, which
    // is true here because every switch was set on.
    for (const auto& sw : kSwitches) {
      const bool own = entry.key == sw.weapon;
      if (own && sw.member == &WeaponValues::wolfpassive2On) {
        EXPECT_TRUE(s.*(sw.member)) << sw.name << " keeps its value";
      } else {
        EXPECT_EQ(s.*(sw.member), own && !staysOffOnChoosing(sw)) << sw.name;
      }
    }
    // Choosing khaj resets khajstack to 3; every other key keeps the 1 set above.
    EXPECT_EQ(s.khajstack, entry.key == "khaj" ? 3 : 1);
  }
}

TEST(WeaponCatalogue, KeysTheCatalogueLacks) {
  // "bow" is the bow row of the picker's "Custom" rows; "Amos" differs only in case.
  const char* kKeys[] = {"bow",         "sword",     "claymore",   "polearm",          "catalyst",
                         "Amos",        "",          "amos ",      "alleyhunter",      "blackcliffwarbow",
                         "compoundbow", "messenger", "recurvebow", "sharpshooteroath", "windblumeode"};
  // Each unknown key is still stored in `weapon`, and it produces the full no-match state while
  // khajstack keeps its earlier value of 2.
  for (const char* key : kKeys) {
    SCOPED_TRACE(key);
    CalcState s;
    setEverySwitch(s, true);
    dirtyStatValues(s);
    s.khajstack = 2;
    weaponstatcontrol(s, key);
    EXPECT_EQ(s.weapon, key);
    expectNoMatchState(s);
    EXPECT_EQ(s.khajstack, 2);
    EXPECT_FALSE(hasWeapon(key));
  }
  // A picker row key and a wrongly cased key leave identical weapon fields, so the no-match state
  // does not depend on which unknown key was given.
  CalcState bow, amosUpper;
  weaponstatcontrol(bow, "bow");
  weaponstatcontrol(amosUpper, "Amos");
  EXPECT_TRUE(static_cast<const WeaponValues&>(bow) == static_cast<const WeaponValues&>(amosUpper));
}

TEST(WeaponCatalogue, FavoniusBowAndSwordShareTheirCurves) {
  CalcState bow, sword;
  weaponstatcontrol(bow, "favoniuswarbow");
  weaponstatcontrol(sword, "favoniussword");
  EXPECT_TRUE(static_cast<const WeaponValues&>(bow) == static_cast<const WeaponValues&>(sword));
  // Both favonius keys install the same base-ATK and ER curves, so their weapon fields compare
  // equal as a whole.
  EXPECT_EQ(bow.weapontoatk.curve, WeaponCurve::B4);
  EXPECT_EQ(bow.weapontoERpercent.curve, WeaponCurve::S20);
}

// Choosing the same key again puts its switches back to their starting values: amos's second
// switch returns on after being turned off, and the spear's and deathmatch's second switches
// return off after being turned on.
TEST(WeaponCatalogue, ChoosingAgainRestoresTheStartingSwitches) {
  CalcState s;
  weaponstatcontrol(s, "amos");
  s.amospassive2On = false;  // the main page's chip
  weaponstatcontrol(s, "amos");
  EXPECT_TRUE(s.amospassive2On);

  // The spear's second switch is recomputed from the kept stack count, which leaves it off here
  // even though it was set on in between.
  weaponstatcontrol(s, "primordialjadewingedspear");
  s.primordialjadewingedspearpassive2On = true;
  weaponstatcontrol(s, "primordialjadewingedspear");
  EXPECT_FALSE(s.primordialjadewingedspearpassive2On);
  EXPECT_TRUE(s.primordialjadewingedspearpassive1On);

  weaponstatcontrol(s, "deathmatch");
  s.deathmatchpassive2On = true;
  weaponstatcontrol(s, "deathmatch");
  EXPECT_FALSE(s.deathmatchpassive2On);
  EXPECT_TRUE(s.deathmatchpassive1On);
}

// The jade spear's max-stack switch stands for a full count: choosing the spear sets it from the
// kept count, and every other weapon clears it.
TEST(WeaponCatalogue, JadeSpearMaxStackSwitchFollowsTheKeptCount) {
  struct Case {
    int stack;
    const char* chosen;
    bool on;
  };
  // Only a kept count of 7 turns the spear's switch on; 6, 1 and 0 leave it off, and any other key
  // clears it whatever the count.
  const Case kCases[] = {
      {7, "primordialjadewingedspear", true},
      {6, "primordialjadewingedspear", false},
      {1, "primordialjadewingedspear", false},
      {0, "primordialjadewingedspear", false},
      {7, "amos", false},
      {7, "bow", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.stack) + " " + c.chosen);
    CalcState s;
    // The switch starts as the opposite of the expected value, so every case has to change it.
    s.primordialjadewingedspearpassive2On = !c.on;
    s.primordialjadewingedspearstack = c.stack;
    weaponstatcontrol(s, c.chosen);
    EXPECT_EQ(s.primordialjadewingedspearpassive2On, c.on);
    // The stack count itself is never changed by the call; only the switch that depends on it is.
    EXPECT_EQ(s.primordialjadewingedspearstack, c.stack);
  }
}

// Trace: choosing wolf from a fresh state leaves the switch off, choosing wolf again keeps a true
// value, choosing amos clears it, and choosing wolf afterwards leaves it off.
TEST(WeaponCatalogue, WolfSecondPassiveOnlyEverSwitchedOff) {
  CalcState s;
  weaponstatcontrol(s, "wolf");
  EXPECT_FALSE(s.wolfpassive2On);
  s.wolfpassive2On = true;  // the main page's chip
  weaponstatcontrol(s, "wolf");
  EXPECT_TRUE(s.wolfpassive2On);
  weaponstatcontrol(s, "amos");
  EXPECT_FALSE(s.wolfpassive2On);
  weaponstatcontrol(s, "wolf");
  EXPECT_FALSE(s.wolfpassive2On);
}

// Khaj sets its stack to 3 and its max-stack switch on. Another key clears the switch but keeps
// whatever stack count was set in between.
TEST(WeaponCatalogue, KhajStackIsSetByKhajAndKeptOtherwise) {
  CalcState s;
  s.khajstack = 1;
  weaponstatcontrol(s, "khaj");
  EXPECT_EQ(s.khajstack, 3);
  EXPECT_TRUE(s.khajmaxstackOn);
  s.khajstack = 2;
  weaponstatcontrol(s, "amos");
  EXPECT_FALSE(s.khajmaxstackOn);
  EXPECT_EQ(s.khajstack, 2);
}

// Whiteblind fills exactly two holders, base ATK and DEF%, with 205 and 29.0 at level 40.
TEST(WeaponCatalogue, WhiteblindFillsOnlyBaseAtkAndDef) {
  CalcState s;
  weaponstatcontrol(s, "whiteblind");
  for (const auto& h : kHolders) {
    const bool filled =
        h.member == &WeaponValues::weapontoatk || h.member == &WeaponValues::weapontodefpercent;
    EXPECT_EQ((s.*(h.member)).empty(), !filled) << h.name;
  }
  EXPECT_EQ(s.weapontoatk.atInt(40), 205);
  EXPECT_DOUBLE_EQ(s.weapontodefpercent.at(40), 29.0);
}

// Fields outside the weapon family, such as weapon level, refinement, other stacks and switches,
// and the character, must survive the call unchanged.
TEST(WeaponCatalogue, TouchesNothingButTheWeapon) {
  CalcState s;
  s.weaponlv = 50;
  s.weaponref = 3;
  s.amosstack = 4;
  s.unforgedshieldOn = false;
  s.hamayumienergyfullOn = false;
  s.primordialjadewingedspearstack = 6;
  s.character = "raiden";
  CalcState expected = s;
  weaponstatcontrol(s, "homa");
  weaponstatcontrol(expected, "homa");
  EXPECT_EQ(s.weaponlv, 50);
  EXPECT_EQ(s.weaponref, 3);
  EXPECT_EQ(s.amosstack, 4);
  EXPECT_FALSE(s.unforgedshieldOn);
  EXPECT_FALSE(s.hamayumienergyfullOn);
  EXPECT_EQ(s.primordialjadewingedspearstack, 6);
  EXPECT_EQ(s.character, "raiden");

  // Only the weapon family and `weapon` differ from a state that never chose a weapon.
  CalcState untouched;
  untouched.weaponlv = 50;
  untouched.weaponref = 3;
  untouched.amosstack = 4;
  untouched.unforgedshieldOn = false;
  untouched.hamayumienergyfullOn = false;
  untouched.primordialjadewingedspearstack = 6;
  untouched.character = "raiden";
  // Copying the WeaponValues base from s and then setting `weapon` makes whole-state equality
  // prove that every other field of s was left as it was set.
  static_cast<WeaponValues&>(untouched) = static_cast<const WeaponValues&>(s);
  untouched.weapon = s.weapon;
  EXPECT_TRUE(untouched == s);
}

// The key passed in is the state's own `weapon` field, which the call also writes. skywardatlas
// must still be installed, with 674 base ATK and 33.1 ATK% at level 90.
TEST(WeaponCatalogue, KeyMayBeTheStatesOwnWeapon) {
  CalcState s;
  s.weapon = "skywardatlas";
  weaponstatcontrol(s, s.weapon);
  EXPECT_EQ(s.weapon, "skywardatlas");
  EXPECT_EQ(s.weapontoatk.atInt(90), 674);
  EXPECT_DOUBLE_EQ(s.weapontoatkpercent.at(90), 33.1);
}

TEST(WeaponCatalogue, DendroHolderStaysEmpty) {
  // Each catalogue entry is chosen on a clean state; none may fill the Dendro holder.
  for (const auto& entry : weaponCatalogue()) {
    CalcState s;
    weaponstatcontrol(s, entry.key);
    EXPECT_TRUE(s.weapontoDendroDMGpercent.empty()) << entry.key;
  }
}

TEST(WeaponCatalogue, IconTableNamesCatalogueKeysBesidesSevenBows) {
  const std::set<std::string_view> unknown = {"alleyhunter",  "blackcliffwarbow", "compoundbow",
                                              "windblumeode", "sharpshooteroath", "recurvebow",
                                              "messenger"};
  std::set<std::string_view> known;
  for (const auto& row : equipIconRows()) {
    SCOPED_TRACE(std::string(row.icon));
    // A row's weapon is in the catalogue unless it is one of the seven listed bows, and that same
    // set of bows also appears as unknown keys in KeysTheCatalogueLacks.
    EXPECT_EQ(hasWeapon(row.weapon), unknown.count(row.weapon) == 0);
    if (hasWeapon(row.weapon)) known.insert(row.weapon);
  }
  // 68 distinct known keys, against 68 distinct catalogue keys, means every catalogue entry
  // appears in at least one icon row.
  EXPECT_EQ(known.size(), 68u);
}

TEST(WeaponCatalogue, TypesMatchThePickerTypes) {
  const std::set<std::string_view> types = {"sword", "claymore", "polearm", "bow", "catalyst"};
  // Each entry's type must be one of the five picker types. findWeapon returns a pointer, which is
  // nullptr for a key the catalogue lacks.
  for (const auto& entry : weaponCatalogue()) EXPECT_EQ(types.count(entry.type), 1u) << entry.key;
  EXPECT_EQ(findWeapon("amos")->type, "bow");
  EXPECT_EQ(findWeapon("favoniussword")->type, "sword");
  EXPECT_EQ(findWeapon("nope"), nullptr);
}

}  // namespace
