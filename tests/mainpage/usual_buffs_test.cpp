/*
 * Checks the Usual Buffs tile's control table and handlers. usualBuffGroups() holds the groups of
 * OptionRow controls in tile order. chipTapped, dropdownChosen and fieldEdited write a CalcState
 * member through the row's member pointer and report rebuilds to a RebuildRecorder, whose count is
 * expected to be 1 per call. The rows are compared entry by entry with kTileControls and with the
 * build record key of the same name. shownBuffGroups decides which groups a character sees,
 * labelText renders labels from state, and resetBuffs is checked against every chip, dropdown and
 * field.
 */
#include "mainpage/usual_buffs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "builds/record.h"
#include "engine/reset_buffs.h"
#include "rebuild_recorder.h"

namespace vc {
namespace {

// Finds a control by its variable name across all groups, and the first match wins. An unknown id
// throws, so a misspelt id fails the test instead of yielding a reference to nothing.
const OptionRow& control(std::string_view id) {
  for (const BuffGroup& g : usualBuffGroups()) {
    for (const OptionRow& c : g.controls) {
      if (c.name == id) return c;
    }
  }
  throw std::runtime_error("no control " + std::string(id));
}

// Each tap goes through the real chip handler with a fresh recorder, and every tap, linked or not,
// must ask for exactly one rebuild.
void tap(CalcState& s, std::string_view id, bool on) {
  RebuildRecorder r;
  chipTapped(r, s, control(id), on);
  EXPECT_EQ(r.count, 1);
}

TEST(UsualBuffs, SixtyControls) {
  // Each row adds to at most one counter, so the three totals, 40 + 13 + 7 = 60, also pin that no
  // row has another kind.
  int chips = 0, dropdowns = 0, fields = 0;
  for (const BuffGroup& g : usualBuffGroups()) {
    for (const OptionRow& c : g.controls) {
      chips += c.kind == RowKind::SwitchChip;
      dropdowns += c.kind == RowKind::Dropdown;
      fields += c.kind == RowKind::IntegerField;
    }
  }
  EXPECT_EQ(chips, 40);
  EXPECT_EQ(dropdowns, 13);
  EXPECT_EQ(fields, 7);
}

// The five linked chips, step by step: (chip, new state) then the three switches each touches.
TEST(UsualBuffs, LinkedChipsWriteTheirPartners) {
  struct Tap {
    const char* id;
    bool on;
  };
  // a, b and c are member pointers, so one case can read any three switches of a fresh state; ea,
  // eb and ec are the values expected after all its taps.
  struct Case {
    const char* name;
    std::vector<Tap> taps;
    bool CalcState::*a;
    bool CalcState::*b;
    bool CalcState::*c;
    bool ea, eb, ec;
  };
  using S = CalcState;
  // Each case starts from a default CalcState, so a switch the taps never reach is expected at its
  // default, which these cases expect to be off. For example, tapping dendro2p1On on turns
  // dendro2On on and leaves dendro2p2On off.
  const Case kCases[] = {
      {"extra on turns the base on",
       {{"dendro2p1On", true}},
       &S::dendro2On,
       &S::dendro2p1On,
       &S::dendro2p2On,
       true,
       true,
       false},
      {"+30 alone",
       {{"dendro2p2On", true}},
       &S::dendro2On,
       &S::dendro2p1On,
       &S::dendro2p2On,
       true,
       false,
       true},
      {"base off clears both extras",
       {{"dendro2p1On", true}, {"dendro2p2On", true}, {"dendro2On", false}},
       &S::dendro2On,
       &S::dendro2p1On,
       &S::dendro2p2On,
       false,
       false,
       false},
      {"extra off keeps the base",
       {{"dendro2p1On", true}, {"dendro2p1On", false}},
       &S::dendro2On,
       &S::dendro2p1On,
       &S::dendro2p2On,
       true,
       false,
       false},
      {"base on alone",
       {{"dendro2On", true}},
       &S::dendro2On,
       &S::dendro2p1On,
       &S::dendro2p2On,
       true,
       false,
       false},
      {"gorou 3 geo on sets 1 geo",
       {{"goroue3On", true}},
       &S::goroue3On,
       &S::goroue1On,
       &S::goroutalentOn,
       true,
       true,
       false},
      {"gorou 3 geo off keeps 1 geo",
       {{"goroue3On", true}, {"goroue3On", false}},
       &S::goroue3On,
       &S::goroue1On,
       &S::goroutalentOn,
       false,
       true,
       false},
      {"gorou 1 geo off leaves 3 geo",
       {{"goroue3On", true}, {"goroue1On", false}},
       &S::goroue3On,
       &S::goroue1On,
       &S::goroutalentOn,
       true,
       false,
       false},
      {"faruzan burst on sets her talent",
       {{"faruzanqOn", true}},
       &S::faruzanqOn,
       &S::faruzantalentOn,
       &S::faruzanc6On,
       true,
       true,
       false},
      {"faruzan burst off clears it",
       {{"faruzanqOn", true}, {"faruzanqOn", false}},
       &S::faruzanqOn,
       &S::faruzantalentOn,
       &S::faruzanc6On,
       false,
       false,
       false},
      {"faruzan talent alone",
       {{"faruzantalentOn", true}},
       &S::faruzanqOn,
       &S::faruzantalentOn,
       &S::faruzanc6On,
       false,
       true,
       false},
  };
  // Taps run in listed order, and the order matters: base off after both extras must clear them,
  // while extra off after extra on keeps the base.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    for (const Tap& t : c.taps) tap(s, t.id, t.on);
    EXPECT_EQ(s.*(c.a), c.ea);
    EXPECT_EQ(s.*(c.b), c.eb);
    EXPECT_EQ(s.*(c.c), c.ec);
  }
}

// The tile's controls in its order, as the player reads them: the variable each one names and the
// label it shows at the start (dropdowns and fields: their caption). The variable's member comes
// from the build record's key of that name, not from the control row.
enum class Ctl { Chip, Drop13, Drop5, Drop4, Field };
// One expected control: the record key name, the label rendered from a default state, and a kind
// whose dropdown variants fix the item count (13, 5 or 4).
struct TileControl {
  const char* variable;
  const char* label;
  Ctl kind;
};
// Must list the controls in the exact order of usualBuffGroups flattened, since entry i is
// compared with control i. Adding or moving a tile control means updating this table at the same
// place.
constexpr TileControl kTileControls[] = {
    {"pyro2On", "2 Pyro: ATK + 25%", Ctl::Chip},
    {"hydro2On", "2 Hydro: HP + 25%", Ctl::Chip},
    {"cryo2On", "2 Cryo: Crit Rate +15%", Ctl::Chip},
    {"geo2On", "2 Geo: DMG +15% Enemy GEO res -20%", Ctl::Chip},
    {"dendro2On", "2 Dendro: EM + 50", Ctl::Chip},
    {"dendro2p1On", "2 Dendro: EM + 20", Ctl::Chip},
    {"dendro2p2On", "2 Dendro: EM + 30", Ctl::Chip},
    {"zhonglieOn", "Zhongli(skill):Enemy All res - 20%", Ctl::Chip},
    {"vsetOn", "Viridescent Venerer:Enemy Pyro/Electro/Hydro/Cryo res - 40%", Ctl::Chip},
    {"deepwood4On", "Deepwood Memories:Enemy Dendro res - 30%", Ctl::Chip},
    {"superconductOn", "Superconduct:Enemy Physical res - 40%", Ctl::Chip},
    {"tena4pOn", "Tenacity4: ATK +20%", Ctl::Chip},
    {"nob4pOn", "Noblesse Oblige 4: ATK +20%", Ctl::Chip},
    {"nahidaconstellation2On2", "Nahida C2(Bloom)", Ctl::Chip},
    {"nahidaconstellation2On1", "Nahida C2(Quicken)", Ctl::Chip},
    {"bennetqOn", "Bennet(burst)", Ctl::Chip},
    {"bennetc1On", "Bennet(C1)", Ctl::Chip},
    {"bennetbasicatk", "Bennet Basic atk:", Ctl::Field},
    {"bennetqlv", "Bennet Burst lv:", Ctl::Drop13},
    {"kujoeOn", "Kujo(skill)", Ctl::Chip},
    {"kujobasicatk", "Kujo Basic atk:", Ctl::Field},
    {"kujoelv", "Kujo Skill lv:", Ctl::Drop13},
    {"kujouc6On", "Kujo(C6)", Ctl::Chip},
    {"kazuhatOn", "Kazuha(talent)", Ctl::Chip},
    {"kazuhaem", "Kazuha EM:", Ctl::Field},
    {"allthingsareoftheearthOn", "Baizhu(talent)", Ctl::Chip},
    {"baizhuhp", "Baizhu HP:", Ctl::Field},
    {"monaqOn", "Mona(burst)", Ctl::Chip},
    {"monaqlv", "Mona Burst lv:", Ctl::Drop13},
    {"raideneOn", "Raiden(skill)", Ctl::Chip},
    {"raidenelv", "Raiden skill lv:", Ctl::Drop13},
    {"goroue1On", "Gorou(skill:1 geo)", Ctl::Chip},
    {"goroue3On", "Gorou(skill:3 geo)", Ctl::Chip},
    {"goroutalentOn", "Gorou(talent)", Ctl::Chip},
    {"gorouelv", "Gorou skill lv:", Ctl::Drop13},
    {"gorouc6On", "Gorou(C6)", Ctl::Chip},
    {"yunjinqOn", "Yun Jin(burst)", Ctl::Chip},
    {"yunjinc2On", "Yun Jin(Constellation2)", Ctl::Chip},
    {"yunjindef", "Yun Jin def:", Ctl::Field},
    {"yunjinqlv", "Yun Jin Burst lv:", Ctl::Drop13},
    {"yunjinpartynum", "Party Elemental Types:", Ctl::Drop4},
    {"shenheepressOn", "Shenhe(skill:press)", Ctl::Chip},
    {"shenheeholdOn", "Shenhe(skill:hold)", Ctl::Chip},
    {"shenheatk", "Shenhe atk:", Ctl::Field},
    {"shenheelv", "Shenhe Skill lv:", Ctl::Drop13},
    {"shenheqOn", "Shenhe(burst)", Ctl::Chip},
    {"shenheqlv", "Shenhe Burst lv:", Ctl::Drop13},
    {"faruzanqOn", "Faruzan(burst)", Ctl::Chip},
    {"faruzantalentOn", "Faruzan(Talent)", Ctl::Chip},
    {"faruzanbasicatk", "Faruzan basic atk:", Ctl::Field},
    {"faruzanqlv", "Faruzan Burst lv:", Ctl::Drop13},
    {"faruzanc6On", "Faruzan(C6)", Ctl::Chip},
    {"mikasOn", "Mika(Talent)", Ctl::Chip},
    {"mikascount", "Talent Stack:", Ctl::Drop5},
    {"mikac6On", "Mika(C6)", Ctl::Chip},
    {"dragonslayerOn", "Thrilling Tales of Dragon Slayers(R5): ATK +48%", Ctl::Chip},
    {"elegyfortheendbuffOn", "Elegy for the End: EM +100ATK +20%", Ctl::Chip},
    {"elegyfortheendref", "Refinement:", Ctl::Drop5},
    {"freedomswornbuffOn", "Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +16% ATK +20%",
     Ctl::Chip},
    {"freedomswornref", "Refinement:", Ctl::Drop5},
};

// Linear search of the build record's keys by name; it returns nullptr when none matches, which
// the test turns into a failure.
const RecordKey* recordKey(std::string_view name) {
  for (const RecordKey& k : recordKeys()) {
    if (k.key == name) return &k;
  }
  return nullptr;
}

// Each control stands where the tile puts it, shows its label and the variable of its record key,
// and a value setter writes that variable and nothing else.
TEST(UsualBuffs, EveryControlShowsAndWritesTheVariableOfItsRecordKey) {
  // Flattened in group order, the same order kTileControls follows.
  std::vector<const OptionRow*> controls;
  for (const BuffGroup& g : usualBuffGroups()) {
    for (const OptionRow& c : g.controls) controls.push_back(&c);
  }
  // Sizes must match before the paired indexing below.
  ASSERT_EQ(controls.size(), std::size(kTileControls));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const OptionRow& c = *controls[i];
    const TileControl& want = kTileControls[i];
    SCOPED_TRACE(want.variable);
    EXPECT_EQ(c.name, want.variable);
    EXPECT_EQ(labelText(c.label, CalcState{}), want.label);
    const RecordKey* key = recordKey(want.variable);
    ASSERT_NE(key, nullptr);
    // expected starts as a copy, so the final equality proves the handler wrote only the one
    // member it names.
    CalcState s;
    CalcState expected = s;
    RebuildRecorder r;
    switch (want.kind) {
      case Ctl::Chip: {
        ASSERT_EQ(c.kind, RowKind::SwitchChip);
        // The record key's member is a variant of member pointer types; get_if yields nullptr
        // unless it holds a bool member, which a chip needs.
        const auto* member = std::get_if<bool CalcState::*>(&key->member);
        ASSERT_NE(member, nullptr);
        const auto on = *member;
        EXPECT_EQ(c.flag, on);
        // Linked chips also write partner switches, so they skip the single-member checks below
        // and are covered by LinkedChipsWriteTheirPartners.
        if (c.handler != HandlerKind::ValueSetter) continue;  // the linked chips: their own test
        chipTapped(r, s, c, true);
        expected.*on = true;
        break;
      }
      case Ctl::Drop13:
      case Ctl::Drop5:
      case Ctl::Drop4: {
        ASSERT_EQ(c.kind, RowKind::Dropdown);
        const auto* member = std::get_if<int CalcState::*>(&key->member);
        ASSERT_NE(member, nullptr);
        const auto level = *member;
        EXPECT_EQ(c.count, level);
        // Dropdown items must run from 1 to last. For example, Drop5 expects items 1..5, and
        // choosing 5 stores 5 in the key's member.
        const int last = want.kind == Ctl::Drop13 ? 13 : want.kind == Ctl::Drop5 ? 5 : 4;
        EXPECT_EQ(c.items.at(0), 1);
        ASSERT_EQ(c.items.count, last);
        EXPECT_EQ(c.items.at(c.items.count - 1), last);
        dropdownChosen(r, s, c, last);
        expected.*level = last;
        break;
      }
      case Ctl::Field: {
        ASSERT_EQ(c.kind, RowKind::IntegerField);
        const auto* member = std::get_if<int CalcState::*>(&key->member);
        ASSERT_NE(member, nullptr);
        const auto amount = *member;
        EXPECT_EQ(c.count, amount);
        // Leading zeros are accepted: the text 0042 stores 42.
        fieldEdited(r, s, c, "0042");
        expected.*amount = 42;
        break;
      }
    }
    EXPECT_EQ(c.handler, HandlerKind::ValueSetter);
    EXPECT_TRUE(s == expected);
    EXPECT_EQ(r.count, 1);
  }
}

// An empty text stores 0. maxDigits differs per field, for example 5 for Baizhu's HP and 3 for the
// basic attack fields.
TEST(UsualBuffs, FieldsStoreZeroForAnEmptyTextAndTakeTheirOwnDigitCount) {
  struct Case {
    const char* id;
    int digits;
  };
  const Case kCases[] = {{"bennetbasicatk", 3}, {"kujobasicatk", 3}, {"kazuhaem", 4},       {"baizhuhp", 5},
                         {"yunjindef", 4},      {"shenheatk", 4},    {"faruzanbasicatk", 3}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.id);
    const OptionRow& f = control(c.id);
    EXPECT_EQ(f.maxDigits, c.digits);
    CalcState s;
    RebuildRecorder r;
    fieldEdited(r, s, f, "");
    EXPECT_EQ(s.*(f.count), 0);
  }
}

// Raiden and Baizhu each hide one group holding their own chip, so exactly one group drops from
// shownBuffGroups, while ganyu hides none. Hiding only filters the view: both switches stay on in
// the state.
TEST(UsualBuffs, RaidenAndBaizhuHideTheirOwnRowAndKeepItsValues) {
  struct Case {
    const char* character;
    const char* hidden;
  };
  const Case kCases[] = {{"raiden", "raideneOn"}, {"baizhu", "allthingsareoftheearthOn"}, {"ganyu", nullptr}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.character);
    CalcState s;
    s.character = c.character;
    s.raideneOn = s.allthingsareoftheearthOn = true;
    const auto shown = shownBuffGroups(s);
    bool raiden = false, baizhu = false;
    for (const BuffGroup* g : shown) {
      for (const OptionRow& ctl : g->controls) {
        raiden |= ctl.name == "raideneOn";
        baizhu |= ctl.name == "allthingsareoftheearthOn";
      }
    }
    EXPECT_EQ(shown.size(), usualBuffGroups().size() - (c.hidden ? 1 : 0));
    EXPECT_EQ(raiden, c.hidden == nullptr || std::string(c.hidden) != "raideneOn");
    EXPECT_EQ(baizhu, c.hidden == nullptr || std::string(c.hidden) != "allthingsareoftheearthOn");
    EXPECT_TRUE(s.raideneOn && s.allthingsareoftheearthOn);
  }
}

// Elegy's EM grows 25 and its ATK 5 per refinement (100 and 20 at 1, 200 and 40 at 5).
// Freedom-Sworn's attack bonus grows 4 (16 to 32) and its ATK 5.
TEST(UsualBuffs, WeaponBuffLabelsFollowTheirRefinement) {
  struct Case {
    int r;
    const char* elegy;
    const char* freedom;
  };
  const Case kCases[] = {
      {1, "Elegy for the End: EM +100ATK +20%",
       "Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +16% ATK +20%"},
      {2, "Elegy for the End: EM +125ATK +25%",
       "Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +20% ATK +25%"},
      {3, "Elegy for the End: EM +150ATK +30%",
       "Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +24% ATK +30%"},
      {4, "Elegy for the End: EM +175ATK +35%",
       "Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +28% ATK +35%"},
      {5, "Elegy for the End: EM +200ATK +40%",
       "Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +32% ATK +40%"},
  };
  for (const Case& c : kCases) {
    CalcState s;
    s.elegyfortheendref = c.r;
    s.freedomswornref = c.r;
    EXPECT_EQ(labelText(control("elegyfortheendbuffOn").label, s), c.elegy);
    EXPECT_EQ(labelText(control("freedomswornbuffOn").label, s), c.freedom);
  }
  // Labels without a refinement render their fixed text from a default state.
  CalcState s;
  EXPECT_EQ(labelText(control("geo2On").label, s), "2 Geo: DMG +15% Enemy GEO res -20%");
  EXPECT_EQ(labelText(control("dendro2p2On").label, s), "2 Dendro: EM + 30");
}

// Every chip is set on and every dropdown and field set to 3 first, so the checks show resetBuffs
// clears switches but leaves levels and typed numbers as they were.
TEST(UsualBuffs, ResetBuffsTurnsEveryChipOffAndKeepsLevelsAndNumbers) {
  CalcState s;
  for (const BuffGroup& g : usualBuffGroups()) {
    for (const OptionRow& c : g.controls) {
      if (c.kind == RowKind::SwitchChip) s.*(c.flag) = true;
      if (c.kind == RowKind::Dropdown || c.kind == RowKind::IntegerField) s.*(c.count) = 3;
    }
  }
  resetBuffs(s);
  for (const BuffGroup& g : usualBuffGroups()) {
    for (const OptionRow& c : g.controls) {
      SCOPED_TRACE(std::string(c.name));
      if (c.kind == RowKind::SwitchChip) {
        EXPECT_FALSE(s.*(c.flag));
      }
      if (c.kind == RowKind::Dropdown || c.kind == RowKind::IntegerField) {
        EXPECT_EQ(s.*(c.count), 3);
      }
    }
  }
}

}  // namespace
}  // namespace vc
