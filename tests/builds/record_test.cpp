// The build record: its text for the default build, the round trip through the reader, and what the
// reader accepts and refuses. A refused text changes nothing at all.
#include "builds/record.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "engine/artifact_sets.h"
#include "engine/buildcalc.h"
#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"
#include "platform/log_text.h"
#include "ui/page_state.h"

using namespace vc;

namespace {

// The record text of the default build with one key's value text replaced (or the key removed).
std::string defaultTextWith(std::string_view key, std::optional<std::string> valueText) {
  std::string text = recordText(CalcState{});
  const std::string needle = "\"" + std::string(key) + "\":";
  const auto at = text.find(needle);
  EXPECT_NE(at, std::string::npos) << key;
  const auto valueStart = at + needle.size();
  auto valueEnd = text.find_first_of(",}", valueStart);
  if (text[valueStart] == '"') valueEnd = text.find('"', valueStart + 1) + 1;
  if (valueText) return text.replace(valueStart, valueEnd - valueStart, *valueText);
  const bool last = text[valueEnd] == '}';
  return last ? text.erase(at - 1, valueEnd - at + 1) : text.erase(at, valueEnd - at + 1);
}

struct Applied {
  CalcState state;
  PageState page;
  int themeId = -1;
  int recomputes = 0;
  std::optional<std::string> error;
};

Applied applyText(std::string_view text, const CalcState& start = {}) {
  Applied a;
  a.state = start;
  RecordApplyHooks hooks;
  hooks.setThemeId = [&a](int id) { a.themeId = id; };
  hooks.recomputeSetSwitches = [&a](CalcState&) { ++a.recomputes; };
  testing::internal::CaptureStdout();
  a.error = setbuild(text, a.state, a.page, hooks);
  testing::internal::GetCapturedStdout();
  return a;
}

}  // namespace

TEST(BuildRecord, DefaultTextIsTheFormat) {
  const std::string text = recordText(CalcState{});
  EXPECT_EQ(exportdata(CalcState{}).size(), 214u);
  EXPECT_EQ(text.size(), 4173u);
  EXPECT_TRUE(text.starts_with(
      R"({"character":"ganyu","level":80,"normalatklv":8,"eskilllv":8,"eburstlv":8,"Constellation":0,)"
      R"("weapon":"amos","weaponlv":80,"weaponref":1,"artifactAselect":"blizzard","artifactBselect":"blizzard",)"
      R"("fstar":5,"flv":20,"stat1atkpercentOn":false,"stat1atkpercent":0.0,)"));
  EXPECT_TRUE(text.ends_with(R"("manualelementalskill":300.0,"manualelementalburst":500.0})"));
  EXPECT_NE(text.find(R"("artifact3mainstatcat":2,"sstar":5,"slv":20,)"), std::string::npos);
  EXPECT_NE(text.find(R"("artifact4mainstatcat":8,)"), std::string::npos);
  EXPECT_NE(text.find(R"("artifact5mainstatcat":6,)"), std::string::npos);
  // Each piece's pairs: switch before value, ATK% ... DEF; the manual pairs in their own write order.
  EXPECT_NE(text.find(R"("stat2hppercentOn":false,"stat2hppercent":0.0,"stat2defpercentOn":false,)"),
            std::string::npos);
  EXPECT_NE(text.find(R"("manualatkpercent":0,"manualCRpercentOn":false,)"), std::string::npos);
}

TEST(BuildRecord, NumbersAreWrittenInFull) {
  CalcState s;
  s.manualnormalatk = 150;
  s.stat1CRpercent = 3.9;
  s.stat2atkpercent = 1e15;
  s.stat3hppercent = 1.5e-05;
  s.manualatk = -12;
  const std::string text = recordText(s);
  for (const char* part :
       {R"("manualnormalatk":150.0,)", R"("stat1CRpercent":3.9,)", R"("stat2atkpercent":1000000000000000.0,)",
        R"("stat3hppercent":0.000015,)", R"("manualatk":-12,)"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
}

TEST(BuildRecord, RoundTripKeepsEveryVariableAndTheText) {
  std::mt19937 rng(2024);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (const CharacterInfo& c : characterinfo()) {
    SCOPED_TRACE(std::string(c.key));
    CalcState s;
    s.character = std::string(c.key);
    buildcalc(s);
    s.level = std::array{1, 20, 50, 70, 90}[pick(0, 4)];
    s.eskilllv = pick(1, 15);
    s.Constellation = pick(0, 6);
    s.stat2CDpercent = pick(0, 466) / 10.0;
    s.stat2CDpercentOn = true;
    s.stat4EM = pick(0, 187);
    s.enemytype = pick(1, 150);
    s.manualelementalburst = pick(0, 100000) / 100.0;
    s.kazuhaem = pick(0, 9999);
    s.artifactBselect = "witch";
    const std::string text = recordText(s);
    Applied a = applyText(text);
    ASSERT_FALSE(a.error) << *a.error;
    EXPECT_EQ(exportdata(a.state), exportdata(s));
    EXPECT_EQ(recordText(a.state), text);
    EXPECT_EQ(a.themeId, c.color);
  }
}

TEST(BuildRecord, TheReaderAppliesOrRefusesWhole) {
  struct Case {
    const char* name;
    std::string text;
    bool applies;
    std::string error;  // the start of the message
  };
  const Case kCases[] = {
      {"the default text", recordText(CalcState{}), true, ""},
      {"level as a real", defaultTextWith("level", "80.0"), false, "level: expected an integer"},
      {"a sub-stat real as an integer", defaultTextWith("stat1atkpercent", "5"), true, ""},
      {"an integer sub-stat as a real", defaultTextWith("stat1EM", "5.0"), false,
       "stat1EM: expected an integer"},
      {"a required key missing", defaultTextWith("stat2hp", std::nullopt), false, "stat2hp: missing"},
      {"a required key null", defaultTextWith("stat2hp", "null"), false, "stat2hp: missing"},
      {"an optional key of the wrong type", defaultTextWith("enemytype", "\"1\""), false,
       "enemytype: expected an integer"},
      {"an optional key missing", defaultTextWith("manualEM", std::nullopt), true, ""},
      {"an optional key null", defaultTextWith("manualEM", "null"), true, ""},
      {"a multiplier as an integer", defaultTextWith("manualnormalatk", "100"), false,
       "manualnormalatk: expected a number with a fraction part"},
      {"an integer beyond int", defaultTextWith("level", "99999999999"), false,
       "level: 99999999999 is out of range"},
      {"a negative integer beyond int", defaultTextWith("enemylv", "-2147483649"), false,
       "enemylv: -2147483649"},
      {"2^31 does not wrap", defaultTextWith("weaponlv", "2147483648"), false, "weaponlv: 2147483648"},
      {"a boolean as a number", defaultTextWith("vsetOn", "1"), false, "vsetOn: expected true or false"},
      {"an unknown character", defaultTextWith("character", "\"nosuchcharacter\""), false,
       "character: no character"},
      {"no character", defaultTextWith("character", std::nullopt), true, ""},
      {"an unknown extra key", "{\"extra\":1," + recordText(CalcState{}).substr(1), true, ""},
      {"an unknown key holding an object",
       "{\"extra\":{\"a\":[1,{\"b\":null}]}," + recordText(CalcState{}).substr(1), true, ""},
      {"an unknown key holding an array, last",
       defaultTextWith("manualelementalburst", "500.0,\"extra\":[[],{}]"), true, ""},
      {"a named key holding nested arrays", defaultTextWith("enemylv", "[[[[1]]]]"), false,
       "enemylv: expected an integer"},
      {"a required key holding an object", defaultTextWith("level", "{\"level\":80}"), false,
       "level: expected an integer"},
      {"a text key holding an array", defaultTextWith("weapon", "[\"amos\"]"), false,
       "weapon: expected a text"},
      {"a multiplier holding an object", defaultTextWith("manualnormalatk", "{}"), false,
       "manualnormalatk: expected a number with a fraction part"},
      {"a repeated key: its last value counts", defaultTextWith("enemylv", "[80],\"enemylv\":80"), true, ""},
      {"a repeated key ending in an array", defaultTextWith("enemylv", "80,\"enemylv\":[80]"), false,
       "enemylv: expected an integer"},
      {"not JSON", "abc", false, "not JSON at line 1, column 1"},
      {"a JSON array", "[]", false, "not a build record"},
      {"empty", "", false, "not JSON"},
      {"a number beyond every type", defaultTextWith("enemylv", "1" + std::string(400, '0')), false,
       "not a build record: a number is out of range"},
      {"invalid UTF-8 in a string", defaultTextWith("weapon", "\"\xff\""), false, "not JSON"},
  };
  CalcState start;
  start.character = "raiden";
  start.level = 50;
  start.manualEM = 33;
  PageState startPage;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Applied a = applyText(c.text, start);
    EXPECT_EQ(!a.error, c.applies) << a.error.value_or("");
    if (c.applies) {
      EXPECT_EQ(a.themeId, c.text.find("\"character\"") == std::string::npos ? -1 : 0);  // ganyu's theme
      continue;
    }
    EXPECT_TRUE(a.error->starts_with(c.error)) << *a.error;
    EXPECT_EQ(a.state, start);
    EXPECT_EQ(a.page, startPage);  // no field changed, no rebuild requested
    EXPECT_EQ(a.themeId, -1);
    EXPECT_EQ(a.recomputes, 0);
  }
}

// Outside text of any size: the message quotes one short line of it, and a text beyond what any
// record needs is refused before it is read.
TEST(BuildRecord, HugeTextsGiveShortMessages) {
  // The default record padded with an unknown key to exactly `size` bytes.
  auto paddedTo = [](std::size_t size) {
    const std::string record = recordText(CalcState{});
    const std::string head = "{\"extra\":\"";
    return head + std::string(size - head.size() - 2 - record.size() + 1, 'x') + "\"," + record.substr(1);
  };
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> error;  // none: applies
  };
  const Case kCases[] = {
      {"a 100 KiB character", defaultTextWith("character", "\"" + std::string(100 << 10, 'A') + "\""),
       "character: no character \"" + std::string(kExcerptChars, 'A') + "…\""},
      {"a character over lines", defaultTextWith("character", "\"a\\nb\\u001b[2J\""),
       "character: no character \"a b [2J\""},
      {"a weapon key the catalogue lacks",
       defaultTextWith("weapon", "\"" + std::string(kMaxRecordKeyText, 'w') + "\""), std::nullopt},
      {"a longer one",
       defaultTextWith("artifactBselect", "\"" + std::string(kMaxRecordKeyText + 1, 'w') + "\""),
       "artifactBselect: longer than 64 characters"},
      {"a record of exactly 1 MiB", paddedTo(kMaxRecordBytes), std::nullopt},
      {"a record one byte longer", paddedTo(kMaxRecordBytes + 1),
       "not a build record: the text is larger than 1 MiB"},
  };
  ASSERT_EQ(paddedTo(kMaxRecordBytes).size(), kMaxRecordBytes);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Applied a = applyText(c.text);
    EXPECT_EQ(a.error, c.error);
  }
}

TEST(BuildRecord, AbsentOptionalKeysKeepTheirVariablesAndFields) {
  std::string text = recordText(CalcState{});
  text = text.substr(0, text.find(",\"enemylv\"")) + "}";  // an older record: keys 1-124 only
  CalcState start;
  start.enemylv = 95;
  start.kazuhaem = 1234;
  start.manualnormalatk = 150.5;
  Applied a;
  a.page.kazuhaemController.text = "1234";
  a.state = start;
  testing::internal::CaptureStdout();
  a.error = setbuild(text, a.state, a.page, {});
  testing::internal::GetCapturedStdout();
  ASSERT_FALSE(a.error) << *a.error;
  EXPECT_EQ(a.state.enemylv, 95);
  EXPECT_EQ(a.state.kazuhaem, 1234);
  EXPECT_EQ(a.state.manualnormalatk, 150.5);
  EXPECT_EQ(a.page.kazuhaemController.text, "1234");
  EXPECT_TRUE(a.page.rebuildRequested());
}

TEST(BuildRecord, ApplyingSetsTheCharacterThemeLatchWeaponAndFields) {
  CalcState source;
  source.character = "nilou";
  source.weapon = "favoniussword";
  source.manualnormalatk = 150.0;
  source.bennetbasicatk = 612;
  const std::string text = recordText(source);
  Applied a = applyText(text);
  ASSERT_FALSE(a.error) << *a.error;
  EXPECT_EQ(a.state.character, "nilou");
  EXPECT_EQ(a.themeId, 18);
  EXPECT_TRUE(a.state.keepweaponOn);
  EXPECT_EQ(a.recomputes, 1);
  EXPECT_EQ(a.page.manualnormalatkController.text, "150.0");
  EXPECT_EQ(a.page.bennetbasicatkController.text, "612");
  // The stat pass after the import keeps the record's weapon, not the character's default one.
  buildcalc(a.state);
  EXPECT_EQ(a.state.weapon, "favoniussword");
  CalcState picked;
  weaponstatcontrol(picked, "favoniussword");
  EXPECT_EQ(a.state.weapontoatk, picked.weapontoatk);
}

// The record's "deepwood4On" keeps its meaning for every reader of stored and shared records: a
// Deepwood 4-piece in play, the party chip or the build's own pair. Applying recomputes the worn pair
// from the slots; the key sets the party chip only when the slots hold no Deepwood pair.
TEST(BuildRecord, DeepwoodChipAndWornPairRoundTrip) {
  RecordApplyHooks hooks;
  hooks.recomputeSetSwitches = [](CalcState& st) { recomputeSetSwitches(st); };
  const auto apply = [&hooks](const std::string& text, CalcState& into) {
    PageState page;
    testing::internal::CaptureStdout();
    const auto error = setbuild(text, into, page, hooks);
    testing::internal::GetCapturedStdout();
    ASSERT_FALSE(error) << *error;
  };
  const auto dendroRes = [](CalcState s) {
    buildcalc(s);
    return s.enemydendrores;
  };
  const double plainRes = dendroRes(CalcState{});
  for (const bool chip : {false, true}) {
    for (const char* slotB : {"deepwood", "glow"}) {  // slot A holds deepwood: a pair, or a 2-piece
      const bool worn = std::string_view(slotB) == "deepwood";
      SCOPED_TRACE(std::string(chip ? "chip on, " : "chip off, ") + (worn ? "pair worn" : "no pair"));
      CalcState s;
      s.deepwood4On = chip;
      s.artifactAselect = "deepwood";
      artifactstatcontrol(s, "B", slotB);
      ASSERT_EQ(s.deepwood4setOn, worn);
      const std::string text = recordText(s);
      EXPECT_NE(text.find(std::string("\"deepwood4On\":") + (chip || worn ? "true" : "false")),
                std::string::npos);

      // Back into the build it came from (a restore, or pasting one's own record): both flags as they were.
      CalcState same = s;
      apply(text, same);
      EXPECT_EQ(same.deepwood4On, chip);
      EXPECT_EQ(same.deepwood4setOn, worn);

      // Into a fresh start: the worn pair as it was, and the chip as it was wherever the record can
      // tell it apart from the pair. Beside a worn pair the chip adds nothing, so it stays off.
      CalcState fresh;
      apply(text, fresh);
      EXPECT_EQ(fresh.deepwood4setOn, worn);
      EXPECT_EQ(fresh.deepwood4On, chip && !worn);
      EXPECT_EQ(dendroRes(fresh), dendroRes(s));
      // Moving the slots away takes the worn pair's debuff with it.
      artifactstatcontrol(fresh, "A", "glow");
      EXPECT_EQ(dendroRes(fresh), chip && !worn ? plainRes - 30 : plainRes);
    }
  }

  // A slot holding "A" is no slot name to the switchboard: nothing is copied over it.
  CalcState odd;
  odd.artifactAselect = "A";
  odd.artifactBselect = "witch";
  CalcState applied;
  apply(recordText(odd), applied);
  EXPECT_EQ(applied.artifactAselect, "A");
  EXPECT_EQ(applied.artifactBselect, "witch");
  EXPECT_TRUE(applied.witch2On);
  EXPECT_FALSE(applied.blizzard2On);
}

// Keys 2 to 124 ("level" to "stat5def") must be there; "character" and keys 125 to 214 may be left out.
TEST(BuildRecord, EveryRequiredKeyIsNamedWhenMissing) {
  const std::vector<RecordEntry> keys = exportdata(CalcState{});
  ASSERT_EQ(keys.size(), 214u);
  CalcState start;
  start.character = "raiden";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string key(keys[i].first);
    SCOPED_TRACE(key);
    const bool required = i >= 1 && i < 124;
    Applied a = applyText(defaultTextWith(key, std::nullopt), start);
    if (!required) {
      EXPECT_FALSE(a.error) << *a.error;
      continue;
    }
    ASSERT_TRUE(a.error);
    EXPECT_EQ(*a.error, key + ": missing");
    EXPECT_EQ(a.state, start);
  }
}

TEST(BuildRecord, TextsWithQuotesBackslashesAndControlCharactersRoundTrip) {
  CalcState s;
  s.weapon = "a\"b\\c\x01d\ne\x7f";
  s.artifactAselect = "\"\\\t";
  s.artifactBselect = "set \x1f\"x\" caf\xc3\xa9 /";
  const std::string text = recordText(s);
  Applied a = applyText(text);
  ASSERT_FALSE(a.error) << *a.error;
  EXPECT_EQ(a.state.weapon, s.weapon);
  EXPECT_EQ(a.state.artifactAselect, s.artifactAselect);
  EXPECT_EQ(a.state.artifactBselect, s.artifactBselect);
  EXPECT_EQ(recordText(a.state), text);
}

// What a record tells the console while it is applied: the level, the set of slot A and Bennett's base
// ATK once its field is refreshed, or null when the record has none.
TEST(BuildRecord, ConsoleLinesOfLevelSlotAAndBennettsAtk) {
  CalcState source;
  source.level = 70;
  source.artifactAselect = "witch";
  source.bennetbasicatk = 612;
  const std::string text = recordText(source);
  const std::string older = text.substr(0, text.find(",\"enemylv\"")) + "}";
  source.artifactAselect = "witch\n\x1b[2J";  // a slot from outside stays on its own line, inert
  struct Case {
    const char* name;
    std::string text;
    const char* console;
  };
  const Case kCases[] = {
      {"a whole record", text, "level 70\nartifactAselect witch\nbennetbasicatk 612\n"},
      {"an older record", older, "level 70\nartifactAselect witch\nbennetbasicatk null\n"},
      {"null", defaultTextWith("bennetbasicatk", "null"),
       "level 80\nartifactAselect blizzard\nbennetbasicatk null\n"},
      {"a slot with control characters", recordText(source),
       "level 70\nartifactAselect witch\\x0A\\x1B[2J\nbennetbasicatk 612\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    PageState page;
    testing::internal::CaptureStdout();
    const auto error = setbuild(c.text, s, page, {});
    const std::string console = testing::internal::GetCapturedStdout();
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(console, c.console);
  }
}

// Whatever a key the format does not name holds is skipped unbuilt, however deep; a named key holding
// the same fails with its type error.
TEST(BuildRecord, DeepValuesUnderUnknownKeysAreSkipped) {
  constexpr std::size_t kDepth = 100'000;
  const std::string arrays = std::string(kDepth, '[') + std::string(kDepth, ']');
  std::string objects;
  for (std::size_t i = 0; i < kDepth; ++i) objects += "{\"a\":";
  objects += "1" + std::string(kDepth, '}');
  CalcState start;
  start.level = 50;
  for (const std::string* deep : std::array<const std::string*, 2>{&arrays, &objects}) {
    Applied a = applyText("{\"deep\":" + *deep + "," + recordText(CalcState{}).substr(1), start);
    EXPECT_FALSE(a.error) << *a.error;
    EXPECT_EQ(a.state.level, 80);

    a = applyText(defaultTextWith("enemylv", *deep), start);
    ASSERT_TRUE(a.error);
    EXPECT_EQ(*a.error, "enemylv: expected an integer");
    EXPECT_EQ(a.state, start);
  }
}
