#include "mainpage/usual_buffs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/reset_buffs.h"
#include "rebuild_recorder.h"

namespace vc {
namespace {

const OptionRow& control(std::string_view id) {
  for (const BuffGroup& g : usualBuffGroups()) {
    for (const OptionRow& c : g.controls) {
      if (c.name == id) return c;
    }
  }
  throw std::runtime_error("no control " + std::string(id));
}

void tap(CalcState& s, std::string_view id, bool on) {
  RebuildRecorder r;
  chipTapped(r, s, control(id), on);
  EXPECT_EQ(r.count, 1);
}

TEST(UsualBuffs, SixtyControls) {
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
  struct Case {
    const char* name;
    std::vector<Tap> taps;
    bool CalcState::*a;
    bool CalcState::*b;
    bool CalcState::*c;
    bool ea, eb, ec;
  };
  using S = CalcState;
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
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    for (const Tap& t : c.taps) tap(s, t.id, t.on);
    EXPECT_EQ(s.*(c.a), c.ea);
    EXPECT_EQ(s.*(c.b), c.eb);
    EXPECT_EQ(s.*(c.c), c.ec);
  }
}

// Every value setter writes its own variable and nothing else.
TEST(UsualBuffs, EveryControlWritesItsOwnVariable) {
  for (const BuffGroup& g : usualBuffGroups()) {
    for (const OptionRow& c : g.controls) {
      if (c.handler != HandlerKind::ValueSetter) continue;
      SCOPED_TRACE(std::string(c.name));
      CalcState s;
      CalcState expected = s;
      RebuildRecorder r;
      switch (c.kind) {
        case RowKind::SwitchChip:
          chipTapped(r, s, c, true);
          expected.*(c.flag) = true;
          break;
        case RowKind::Dropdown:
          ASSERT_GT(c.items.count, 0);
          dropdownChosen(r, s, c, c.items.at(c.items.count - 1));
          expected.*(c.count) = c.items.at(c.items.count - 1);
          EXPECT_EQ(c.items.at(0), 1);
          EXPECT_TRUE(c.items.count == 13 || c.items.count == 5 || c.items.count == 4);
          break;
        case RowKind::IntegerField:
          fieldEdited(r, s, c, "0042");
          expected.*(c.count) = 42;
          break;
        default:
          FAIL();
      }
      EXPECT_TRUE(s == expected);
      EXPECT_EQ(r.count, 1);
    }
  }
}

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
  CalcState s;
  EXPECT_EQ(labelText(control("geo2On").label, s), "2 Geo: DMG +15% Enemy GEO res -20%");
  EXPECT_EQ(labelText(control("dendro2p2On").label, s), "2 Dendro: EM + 30");
}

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
      if (c.kind == RowKind::SwitchChip) EXPECT_FALSE(s.*(c.flag));
      if (c.kind == RowKind::Dropdown || c.kind == RowKind::IntegerField) EXPECT_EQ(s.*(c.count), 3);
    }
  }
}

}  // namespace
}  // namespace vc
