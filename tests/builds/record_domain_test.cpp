// What a build record may bring for each key: the values its control on the page can produce or
// hold. Every state the controls can make travels through a record unchanged; a record holding
// anything else is refused whole, names the key and its values, and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "builds/record.h"
#include "engine/artifact_sets.h"
#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"
#include "mainpage/manual_adjusts.h"
#include "mainpage/usual_buffs.h"
#include "ui/page_state.h"

using namespace vc;

namespace {

// The integers a key's control gives: a list (levels on their grids), or lo to hi.
struct IntValues {
  // The range from lo to hi is used only when `list` is empty.
  int lo = 0, hi = 0;
  std::vector<int> list;
};

// Written out from the page's controls, not read from the reader's table.
IntValues intValuesOf(std::string_view key) {
  // Returns true when the key equals any of the listed names.
  const auto is = [key](std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
      if (key == n) return true;
    return false;
  };
  // A list result leaves lo and hi at 0; callers pick from the list.
  if (key == "level") return {0, 0, {1, 10, 20, 30, 40, 50, 60, 70, 80, 90}};
  if (key == "weaponlv")
    return {0, 0, {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90}};
  if (is({"normalatklv", "eskilllv", "eburstlv"})) return {1, 15, {}};
  if (key == "Constellation") return {0, 6, {}};
  if (is({"weaponref", "elegyfortheendref", "freedomswornref"})) return {1, 5, {}};
  if (is({"fstar", "pstar", "sstar", "gstar", "cstar"})) return {0, 0, {4, 5}};
  if (is({"flv", "plv", "slv", "glv", "clv"})) return {0, 0, {1, 4, 8, 12, 16, 20}};
  if (key == "artifact3mainstatcat") return {1, 5, {}};
  if (key == "artifact4mainstatcat") return {1, 12, {}};
  if (key == "artifact5mainstatcat") return {1, 7, {}};
  // A sub-stat's value text has room for four digits.
  if (key.starts_with("stat")) return {0, 9999, {}};
  if (key == "enemylv") return {1, 100, {}};
  if (key == "enemydefinput") return {0, 100, {}};
  if (key == "enemytype") return {1, 150, {}};
  if (is({"bennetqlv", "kujoelv", "raidenelv", "gorouelv", "shenheelv", "shenheqlv", "yunjinqlv", "monaqlv",
          "faruzanqlv"}))
    return {1, 13, {}};
  if (key == "yunjinpartynum") return {1, 4, {}};
  if (key == "mikascount") return {1, 5, {}};
  // Digits-only fields of 2 to 5 digits.
  if (is({"manualCRpercent", "manualresdebuff"})) return {0, 99, {}};
  if (is({"bennetbasicatk", "kujobasicatk", "faruzanbasicatk", "manualatkpercent", "manualhppercent",
          "manualdefpercent", "manualERpercent", "manualCDpercent", "manualEM", "manualDMGpercent"}))
    return {0, 999, {}};
  if (is({"kazuhaem", "shenheatk", "yunjindef", "manualatk", "manualbasicatk"})) return {0, 9999, {}};
  if (key == "baizhuhp") return {0, 99999, {}};
  // An integer key that isn't listed fails the test, so a new integer record key must be added
  // here.
  ADD_FAILURE() << "no values written out for " << key;
  return {};
}

// A value the key's control can give; its ends more often than chance would pick them.
RecordValue randomValue(std::string_view key, const RecordValue& like, std::mt19937& rng) {
  // Draws uniformly from 0 to n - 1; n must be at least 1.
  const auto below = [&rng](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
  };
  // One draw in four is an edge, the first or last value the control allows.
  const bool edge = below(4) == 0;
  // The kind of value follows the default record's value for the key, passed as `like`.
  if (std::holds_alternative<bool>(like)) return below(2) == 1;
  if (std::holds_alternative<std::string>(like)) {
    if (key == "character") return std::string(characterinfo()[below(characterinfo().size())].key);
    if (key == "weapon") return std::string(weaponCatalogue()[below(weaponCatalogue().size())].key);
    if (edge) return std::string("deepwood");  // a worn pair now and then
    // Any other string key takes a set name from the set switch rows.
    return std::string(setSwitchRows()[below(setSwitchRows().size())].key);
  }
  if (std::holds_alternative<int>(like)) {
    const IntValues v = intValuesOf(key);
    // For a list, an edge picks the first or last entry; for level that gives 1 or 90.
    if (!v.list.empty()) return v.list[edge ? (below(2) ? v.list.size() - 1 : 0) : below(v.list.size())];
    if (edge) return below(2) ? v.hi : v.lo;
    return std::uniform_int_distribution<int>(v.lo, v.hi)(rng);
  }
  // What remains holds doubles. Keys starting with "stat" are sub-stat percentages; all others are
  // multipliers.
  if (key.starts_with("stat")) {
    // A sub-stat percentage: the editor's tenths, a showcase's value as it came, or an end.
    switch (below(4)) {
      case 0:
        return below(2) ? 999.9 : 0.0;
      case 1:
        return std::uniform_real_distribution<double>(0.0, 999.9)(rng);
      default:
        // An integer from 0 to 9999 divided by 10 gives 0.0 to 999.9 in steps of 0.1.
        return static_cast<double>(std::uniform_int_distribution<int>(0, 9999)(rng)) / 10;
    }
  }
  // A multiplier: a number of up to two decimals, up to the field's 24 digits.
  if (edge) return below(2) ? 0.0 : 999999999999999999999999.0;
  // Dividing by 100 gives two decimals, from 0.00 to 999999.99.
  return static_cast<double>(std::uniform_int_distribution<long long>(0, 99'999'999)(rng)) / 100;
}

void writeValue(CalcState& s, const RecordKey& k, const RecordValue& v) {
  // Visits the key's member pointer and assigns the value through it. std::get throws
  // std::bad_variant_access if the value's alternative differs from the member's type.
  std::visit([&](auto member) { s.*member = std::get<std::remove_reference_t<decltype(s.*member)>>(v); },
             k.member);
}

// The default record with one key's value text replaced.
std::string withValue(std::string_view key, std::string_view valueText) {
  // The value text runs from after the key's colon up to the next comma or closing brace. That
  // holds for the number texts this test passes.
  std::string text = recordText(CalcState{});
  const std::string needle = "\"" + std::string(key) + "\":";
  const auto at = text.find(needle);
  // A key missing from the default record fails the test here.
  EXPECT_NE(at, std::string::npos) << key;
  const auto start = at + needle.size();
  const auto end = text.find_first_of(",}", start);
  return text.replace(start, end - start, valueText);
}

// Only the real set-switch recompute is hooked, so applied states are recomputed as the set
// pickers would recompute them.
RecordApplyHooks switchboardHooks() {
  RecordApplyHooks hooks;
  hooks.recomputeSetSwitches = [](CalcState& st) { recomputeSetSwitches(st); };
  return hooks;
}

}  // namespace

// The fixed seed 30 makes every failing state repeat on the next run. Each random state goes
// through recordText and setbuild and must come back with equal record entries.
TEST(RecordDomain, ThousandStatesOfThePageTravelUnchanged) {
  std::mt19937 rng(30);
  const RecordApplyHooks hooks = switchboardHooks();
  // The defaults are in the same order as recordKeys(), so defaults[i].second gives the value kind
  // for key i.
  const std::vector<RecordEntry> defaults = exportdata(CalcState{});
  // One capture covers all 1000 rounds. It is released before each FAIL, because FAIL returns from
  // the test and would leave the capture open.
  testing::internal::CaptureStdout();
  for (int n = 0; n < 1000; ++n) {
    CalcState s;
    for (std::size_t i = 0; i < recordKeys().size(); ++i) {
      const RecordKey& k = recordKeys()[i];
      writeValue(s, k, randomValue(k.key, defaults[i].second, rng));
    }
    recomputeSetSwitches(s);  // as the set pickers leave it
    const std::string text = recordText(s);
    CalcState applied;
    PageState page;
    const auto error = setbuild(text, applied, page, hooks);
    if (error) {
      testing::internal::GetCapturedStdout();
      FAIL() << "state " << n << ": " << *error << "\n" << text;
    }
    // Comparing record entries covers exactly the keys a record carries.
    if (exportdata(applied) != exportdata(s)) {
      testing::internal::GetCapturedStdout();
      FAIL() << "state " << n << " came back otherwise:\n" << text << "\n" << recordText(applied);
    }
  }
  testing::internal::GetCapturedStdout();
}

// Each case changes one key of the default record to a value no control gives. setbuild must
// return exactly the expected message and leave the state, the page and both hooks untouched.
TEST(RecordDomain, ValuesNoControlGivesAreRefusedAndChangeNothing) {
  struct Case {
    const char* key;
    const char* value;
    const char* error;  // the whole message
  };
  const Case kCases[] = {
      {"level", "-5", "level: must be one of 1, 10, 20 … 90"},
      {"level", "85", "level: must be one of 1, 10, 20 … 90"},
      {"level", "0", "level: must be one of 1, 10, 20 … 90"},
      {"normalatklv", "1000", "normalatklv: must be from 1 to 15"},
      {"eskilllv", "0", "eskilllv: must be from 1 to 15"},
      {"eburstlv", "16", "eburstlv: must be from 1 to 15"},
      {"Constellation", "50", "Constellation: must be from 0 to 6"},
      {"Constellation", "-1", "Constellation: must be from 0 to 6"},
      {"weaponlv", "2", "weaponlv: must be one of 1, 5, 10 … 90"},
      {"weaponlv", "95", "weaponlv: must be one of 1, 5, 10 … 90"},
      {"weaponref", "9", "weaponref: must be from 1 to 5"},
      {"weaponref", "0", "weaponref: must be from 1 to 5"},
      {"fstar", "3", "fstar: must be 4 or 5"},
      {"cstar", "6", "cstar: must be 4 or 5"},
      {"flv", "5", "flv: must be one of 1, 4, 8, 12, 16, 20"},
      {"clv", "21", "clv: must be one of 1, 4, 8, 12, 16, 20"},
      {"artifact3mainstatcat", "6", "artifact3mainstatcat: must be from 1 to 5"},
      {"artifact4mainstatcat", "0", "artifact4mainstatcat: must be from 1 to 12"},
      {"artifact4mainstatcat", "13", "artifact4mainstatcat: must be from 1 to 12"},
      {"artifact5mainstatcat", "8", "artifact5mainstatcat: must be from 1 to 7"},
      {"stat1atkpercent", "1e300", "stat1atkpercent: must be from 0.0 to 999.9"},
      {"stat3CRpercent", "-0.1", "stat3CRpercent: must be from 0.0 to 999.9"},
      {"stat5ERpercent", "1000.0", "stat5ERpercent: must be from 0.0 to 999.9"},
      {"stat2EM", "10000", "stat2EM: must be from 0 to 9999"},
      {"stat4hp", "-1", "stat4hp: must be from 0 to 9999"},
      {"enemylv", "0", "enemylv: must be from 1 to 100"},
      {"enemylv", "101", "enemylv: must be from 1 to 100"},
      {"enemydefinput", "-1", "enemydefinput: must be from 0 to 100"},
      {"enemydefinput", "101", "enemydefinput: must be from 0 to 100"},
      {"enemytype", "0", "enemytype: must be from 1 to 150"},
      {"enemytype", "151", "enemytype: must be from 1 to 150"},
      {"bennetbasicatk", "1000", "bennetbasicatk: must be from 0 to 999"},
      {"kazuhaem", "-1", "kazuhaem: must be from 0 to 9999"},
      {"baizhuhp", "100000", "baizhuhp: must be from 0 to 99999"},
      {"bennetqlv", "14", "bennetqlv: must be from 1 to 13"},
      {"faruzanqlv", "0", "faruzanqlv: must be from 1 to 13"},
      {"yunjinpartynum", "5", "yunjinpartynum: must be from 1 to 4"},
      {"mikascount", "0", "mikascount: must be from 1 to 5"},
      {"elegyfortheendref", "6", "elegyfortheendref: must be from 1 to 5"},
      {"freedomswornref", "0", "freedomswornref: must be from 1 to 5"},
      {"manualatk", "-12", "manualatk: must be from 0 to 9999"},
      {"manualCRpercent", "100", "manualCRpercent: must be from 0 to 99"},
      {"manualresdebuff", "100", "manualresdebuff: must be from 0 to 99"},
      {"manualEM", "1000", "manualEM: must be from 0 to 999"},
      {"manualnormalatk", "150.125",
       "manualnormalatk: must be from 0.0 to 999999999999999999999999 with at most two decimals"},
      {"manualchargedatk", "-1.0",
       "manualchargedatk: must be from 0.0 to 999999999999999999999999 with at most two decimals"},
      {"manualelementalburst", "1e25",
       "manualelementalburst: must be from 0.0 to 999999999999999999999999 with at most two decimals"},
  };
  // The start state differs from the defaults in character, level and manualEM, and the page holds
  // matching text. An application that went part way would therefore show up in the comparisons.
  CalcState start;
  start.character = "raiden";
  start.level = 50;
  start.manualEM = 33;
  PageState startPage;
  startPage.manualEMController.text = "33";
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    CalcState s = start;
    PageState page = startPage;
    // The counting hooks prove that a refusal happens before any hook runs.
    int themes = 0, recomputes = 0;
    RecordApplyHooks hooks;
    hooks.setThemeId = [&themes](int) { ++themes; };
    hooks.recomputeSetSwitches = [&recomputes](CalcState&) { ++recomputes; };
    testing::internal::CaptureStdout();
    const auto error = setbuild(withValue(c.key, c.value), s, page, hooks);
    testing::internal::GetCapturedStdout();
    // ASSERT ends the case before dereferencing an error that isn't there.
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, c.error);
    EXPECT_EQ(s, start);
    EXPECT_EQ(page, startPage);
    EXPECT_EQ(themes, 0);
    EXPECT_EQ(recomputes, 0);
  }
}

// The record's room for a typed value is the room of the field that shows it.
TEST(RecordDomain, TheFieldsHoldWhatTheRecordAllows) {
  // Collects every integer or decimal field of the usual buffs, plus each manual-adjust and DIY
  // item field.
  std::vector<const OptionRow*> fields;
  for (const BuffGroup& g : usualBuffGroups())
    for (const OptionRow& r : g.controls)
      if (r.kind == RowKind::IntegerField || r.kind == RowKind::DecimalField) fields.push_back(&r);
  for (const ChipFieldItem& it : manualAdjustItems()) fields.push_back(&it.field);
  for (const ChipFieldItem& it : diyItems()) fields.push_back(&it.field);
  // Equal counts, with each record field found below, match the fields and the record's text
  // fields one for one.
  ASSERT_EQ(fields.size(), std::size(kRecordTextFields));
  for (const PageTextField& f : kRecordTextFields) {
    SCOPED_TRACE(f.recordKey);
    const auto row =
        std::find_if(fields.begin(), fields.end(), [&f](const OptionRow* r) { return r->text == f.field; });
    ASSERT_NE(row, fields.end());
    // A decimal field has no integer limits in the record. An integer field's digit limit must
    // equal the record's.
    EXPECT_EQ((*row)->kind == RowKind::DecimalField, f.integer == nullptr);
    if (f.integer) {
      EXPECT_EQ((*row)->maxDigits, f.digits);
    }
  }
}
