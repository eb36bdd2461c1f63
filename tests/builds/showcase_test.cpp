// The showcase reply and loading one entry: the cards, the rounding of levels, the constellation
// bonus, the weapon, the pieces and the set slots, and entries that cannot be read.
#include "builds/showcase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"

using namespace vc;
using Json = nlohmann::ordered_json;

namespace {

// Builds one artifact piece as the reply lays it out: the set id sits in the icon name as
// "UI_RelicIcon_<set>_4", and the main stat and sub-stats sit under "flat". Other tests replace
// only the icon to give a piece an unknown set or no set at all.
Json piece(const std::string& setId, const std::string& mainProp, Json substats) {
  Json flat = {{"icon", "UI_RelicIcon_" + setId + "_4"}, {"reliquarySubstats", std::move(substats)}};
  flat["reliquaryMainstat"] = {{"mainPropId", mainProp}};
  return {{"flat", flat}};
}

// A fully equipped entry: ganyu (10000037), level "81", two constellations, talents 9/10/10 and the
// Amos' Bow icon at level 81, refinement index 2; pieces of set 14001 (blizzard) with a crit rate
// sub-stat each.
Json entry(long long avatarId = 10000037) {
  // The key names carry no meaning to the loader; the order does. ordered_json keeps insertion
  // order through dump(), so 9, 10 and 10 reach the normal attack, skill and burst in that order.
  Json skills = Json::object();
  skills["10371"] = 9;
  skills["10372"] = 10;
  skills["10373"] = 10;
  Json equip = Json::array();
  // Five pieces come first and the weapon comes last, at index 5. Tests address the weapon as
  // equipList[5], and dropping one piece (as CardsStandForTheirEntries does) leaves a five-entry
  // list that gets no card.
  for (int n = 0; n < 5; ++n) {
    equip.push_back(piece("14001", "FIGHT_PROP_CRITICAL_HURT",
                          Json::array({{{"appendPropId", "FIGHT_PROP_CRITICAL"}, {"statValue", 3.9}},
                                       {{"appendPropId", "FIGHT_PROP_ATTACK"}, {"statValue", 18.675}}})));
  }
  // No rarity is given, and affixMap's single value 2 is the refinement index: LoadingAnEntry
  // expects refinement 3 and a weapon level of 85 from this entry.
  equip.push_back({{"weapon", {{"level", 81}, {"affixMap", {{"15502", 2}}}}},
                   {"flat", {{"icon", "UI_EquipIcon_Bow_Amos"}}}});
  // The level is text of digits under propMap "4001". A JSON number in its place makes the whole
  // entry unreadable.
  return {{"avatarId", avatarId},
          {"propMap", {{"4001", {{"val", "81"}}}}},
          {"talentIdList", Json::array({1, 2})},
          {"skillLevelMap", skills},
          {"equipList", equip}};
}

// Goes through the same text path a real reply takes, because parseShowcase reads a string. A
// failed parse is reported with its error text, and the test then carries on with an empty
// Showcase.
Showcase parse(const Json& reply) {
  std::string error;
  auto s = parseShowcase(reply.dump(), error);
  EXPECT_TRUE(s) << error;
  return s.value_or(Showcase{});
}

// The state is taken by value, so the caller's copy stays untouched. setpanelfromuid prints its
// set lines to stdout, and that output is captured and dropped here to keep test output quiet.
CalcState load(const ShowcaseEntry& e, const std::string& character, CalcState s = {}) {
  testing::internal::CaptureStdout();
  setpanelfromuid(e, character, s, {});
  testing::internal::GetCapturedStdout();
  return s;
}

}  // namespace

// Ten entries are sent. The list shows which cards get a name and which stay empty, and that a
// card keeps the index of its entry.
TEST(Showcase, CardsStandForTheirEntries) {
  Json list = Json::array();
  list.push_back(entry());
  Json fivePieces = entry();
  fivePieces["equipList"].erase(fivePieces["equipList"].begin());
  list.push_back(fivePieces);
  list.push_back(entry(12345678));  // an id no table holds: the user-defined character
  Json mistyped = entry();
  mistyped["propMap"]["4001"]["val"] = 81;  // a number where the text of digits belongs
  list.push_back(mistyped);
  // The six raiden entries take indexes 4 to 9. Only eight slots are kept, so index 7 is still
  // raiden and indexes 8 and 9 are dropped.
  for (int i = 0; i < 6; ++i) list.push_back(entry(10000052));  // raiden, past the eighth slot too
  const Showcase s = parse({{"avatarInfoList", list}});
  const auto cards = filluidcharacters(s);
  EXPECT_EQ(cards[0], "ganyu");
  EXPECT_EQ(cards[1], std::nullopt) << "five pieces: no card, and slot 2 stays entry 2";
  EXPECT_EQ(cards[2], "diy");
  EXPECT_EQ(cards[3], std::nullopt);
  EXPECT_EQ(cards[7], "raiden");
  EXPECT_EQ(s.slots.size(), 8u);
  // Only the mistyped level counts as unreadable. The five-piece entry was read and merely has no
  // card.
  EXPECT_EQ(s.unreadable(), 1);
}

// The first three inputs fail to parse: one is not JSON, one is not an object, and one nests lists
// 100 deep. A reply whose object lacks avatarInfoList parses fine but reports no list and leaves
// all eight cards empty.
TEST(Showcase, RepliesThatAreNoShowcase) {
  std::string error;
  EXPECT_FALSE(parseShowcase("abc", error));
  EXPECT_FALSE(parseShowcase("[1]", error));
  EXPECT_FALSE(parseShowcase(std::string(100, '[') + std::string(100, ']'), error));
  const auto hidden = parseShowcase(R"({"playerInfo":{}})", error);
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->hasAvatarList);
  EXPECT_EQ(filluidcharacters(*hidden), (std::array<std::optional<std::string>, 8>{}));
}

// The reply is read in one pass that keeps only the top-level list's first entries.
TEST(Showcase, OnlyTheTopLevelListCounts) {
  // Both lists are dumped once so each case can splice them into its raw reply text.
  const std::string one = Json::array({entry()}).dump();
  const std::string raiden = Json::array({entry(10000052), entry(10000052)}).dump();
  struct Case {
    const char* name;
    std::string reply;
    bool hasList;
    std::size_t slots;
    const char* first;  // the first card
  };
  // A list under playerInfo or inside an array is ignored. With a duplicated key the last one
  // wins, even when that last value is not a list.
  const Case kCases[] = {
      {"at the top", R"({"playerInfo":{"avatarInfoList":[]},"avatarInfoList":)" + one + "}", true, 1,
       "ganyu"},
      {"only deeper down", R"({"playerInfo":{"avatarInfoList":)" + one + "}}", false, 0, nullptr},
      {"inside a list", R"({"x":[{"avatarInfoList":)" + one + "}]}", false, 0, nullptr},
      {"named twice: the last", R"({"avatarInfoList":)" + one + R"(,"avatarInfoList":)" + raiden + "}", true,
       2, "raiden"},
      {"named twice, the last no list", R"({"avatarInfoList":)" + one + R"(,"avatarInfoList":{}})", false, 0,
       nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto s = parseShowcase(c.reply, error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->hasAvatarList, c.hasList);
    ASSERT_EQ(s->slots.size(), c.slots);
    if (c.first) {
      EXPECT_EQ(filluidcharacters(*s)[0], c.first);
    }
  }
}

// The state starts with hp% switched on at 5.8 and with rarity 4. This shows that sub-stat pairs
// missing from the reply are reset, while fields a showcase lacks are kept.
TEST(Showcase, LoadingAnEntry) {
  const Showcase s = parse({{"avatarInfoList", Json::array({entry()})}});
  CalcState before;
  before.stat1hppercentOn = true;
  before.stat1hppercent = 5.8;
  before.fstar = 4;
  const CalcState c = load(*s.slots[0].entry, "ganyu", before);
  EXPECT_EQ(c.character, "ganyu");
  // The character level rounds up to the next multiple of ten and is capped at 90: 1 gives 10 and
  // 95 gives 90 (see the table below).
  EXPECT_EQ(c.level, 90);  // "81" rounds up to the next ten
  EXPECT_EQ(c.Constellation, 2);
  EXPECT_EQ(c.normalatklv, 9);
  EXPECT_EQ(c.eskilllv, 10);
  EXPECT_EQ(c.eburstlv, 10);
  // The weapon level steps by five instead: 81 gives 85 and 1 gives 5.
  EXPECT_EQ(c.weaponlv, 85);
  // Refinement is the affixMap index plus one: 2 gives 3.
  EXPECT_EQ(c.weaponref, 3);
  EXPECT_EQ(c.weapon, "amos");
  EXPECT_TRUE(c.keepweaponOn);
  EXPECT_TRUE(c.stat1CRpercentOn);
  EXPECT_DOUBLE_EQ(c.stat1CRpercent, 3.9);
  // Each piece adds 18.675 flat ATK, and piece 1's value rounds to 19.
  EXPECT_EQ(c.stat1atk, 19) << "flat values round to the nearest whole number";
  EXPECT_FALSE(c.stat1hppercentOn) << "every pair not in the reply is off at 0";
  EXPECT_EQ(c.stat1hppercent, 0.0);
  EXPECT_EQ(c.fstar, 4) << "rarity is not part of a showcase";
  // The CRIT DMG main stat maps to category 6 for this slot.
  EXPECT_EQ(c.artifact5mainstatcat, 6);
  EXPECT_EQ(c.artifact4mainstatcat, before.artifact4mainstatcat) << "no goblet has CRIT DMG: kept";
  EXPECT_EQ(c.artifactAselect, "blizzard");
  EXPECT_EQ(c.artifactBselect, "blizzard");
}

// Each case sets the level, the weapon level, the constellation count and the talent levels, then
// checks what the loader made of them.
TEST(Showcase, LevelsTalentsAndTheirBonus) {
  struct Case {
    const char* name;
    const char* character;
    std::string level;
    long long weaponLevel;
    int constellations;
    std::vector<long long> skills;
    int normal, skill, burst, characterLevel, weaponlv;
  };
  // Constellation bonuses add 3 to a talent and then cap it at 15. Ganyu at six constellations
  // gets skill 10+3=13 and burst 13. Raiden at three gets her burst raised instead, 10 to 13.
  // Skill 14+3 caps at 15. Nine constellations act like six.
  const Case kCases[] = {
      {"level 1", "ganyu", "1", 1, 0, {9, 10, 10}, 9, 10, 10, 10, 5},
      {"level 90", "ganyu", "90", 90, 0, {9, 10, 10}, 9, 10, 10, 90, 90},
      {"beyond the grid", "ganyu", "95", 95, 0, {9, 10, 10}, 9, 10, 10, 90, 90},
      // ganyu raises her skill at constellation 3 and her burst at 5 (constype true).
      {"constype true at 6", "ganyu", "90", 90, 6, {9, 10, 10}, 9, 13, 13, 90, 90},
      {"constype false at 3", "raiden", "90", 90, 3, {9, 10, 10}, 9, 10, 13, 90, 90},
      {"talents kept on the grid", "ganyu", "90", 90, 6, {9, 14, 15}, 9, 15, 15, 90, 90},
      {"ayaka's normal attack is the fourth", "ayaka", "90", 90, 0, {1, 8, 9, 10}, 10, 8, 9, 90, 90},
      {"more than six constellations", "ganyu", "90", 90, 9, {9, 10, 10}, 9, 13, 13, 90, 90},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Json e = entry();
    e["propMap"]["4001"]["val"] = c.level;
    e["equipList"][5]["weapon"]["level"] = c.weaponLevel;
    e["talentIdList"] = Json::array();
    // Only the number of talent ids matters. The ids 0, 1, 2 and so on stand for whatever the
    // reply would hold.
    for (int i = 0; i < c.constellations; ++i) e["talentIdList"].push_back(i);
    Json skills = Json::object();
    // The keys "s0", "s1" and so on replace the real skill ids, which shows that positions and not
    // ids pick the talents. Ayaka's four values map their fourth value to the normal attack.
    for (std::size_t i = 0; i < c.skills.size(); ++i) skills["s" + std::to_string(i)] = c.skills[i];
    e["skillLevelMap"] = skills;
    const Showcase s = parse({{"avatarInfoList", Json::array({e})}});
    const CalcState st = load(*s.slots[0].entry, c.character);
    EXPECT_EQ(st.level, c.characterLevel);
    EXPECT_EQ(st.weaponlv, c.weaponlv);
    EXPECT_EQ(st.normalatklv, c.normal);
    EXPECT_EQ(st.eskilllv, c.skill);
    EXPECT_EQ(st.eburstlv, c.burst);
    EXPECT_LE(st.Constellation, 6);
  }
}

// With no affixMap and an icon that matches no weapon, the current refinement 4 and weapon stay.
// keepweaponOn ends up false, and the notes carry the icon for the caller to show.
TEST(Showcase, WeaponRefinementAndUnknownIcons) {
  Json e = entry();
  e["equipList"][5]["weapon"].erase("affixMap");
  e["equipList"][5]["flat"]["icon"] = "UI_EquipIcon_Bow_NoSuchBow";
  const Showcase s = parse({{"avatarInfoList", Json::array({e})}});
  CalcState before;
  before.weaponref = 4;
  before.weapon = "skywardharp";
  ShowcaseApplyNotes notes;
  testing::internal::CaptureStdout();
  notes = setpanelfromuid(*s.slots[0].entry, "ganyu", before, {});
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(before.weaponref, 4) << "no affixMap keeps the refinement";
  EXPECT_EQ(before.weapon, "skywardharp");
  EXPECT_FALSE(before.keepweaponOn);
  EXPECT_EQ(notes.unknownWeaponIcon, "UI_EquipIcon_Bow_NoSuchBow");
}

// Searches the icon table for a row whose weapon the catalogue does not hold. That icon has to be
// reported as unknown, just like an icon missing from the table.
TEST(Showcase, AnIconOfAWeaponTheCatalogueLacksKeepsTheWeapon) {
  // Zero curves would make every number wrong: such a row counts as not found.
  const auto row = std::find_if(equipIconRows().begin(), equipIconRows().end(),
                                [](const EquipIconRow& r) { return !hasWeapon(r.weapon); });
  ASSERT_NE(row, equipIconRows().end());
  Json e = entry();
  e["equipList"][5]["flat"]["icon"] = std::string(row->icon);
  const Showcase s = parse({{"avatarInfoList", Json::array({e})}});
  CalcState c;
  testing::internal::CaptureStdout();
  const ShowcaseApplyNotes notes = setpanelfromuid(*s.slots[0].entry, "ganyu", c, {});
  testing::internal::GetCapturedStdout();
  // The state stays at its default weapon, which this test expects to be amos.
  EXPECT_EQ(c.weapon, "amos");
  EXPECT_EQ(notes.unknownWeaponIcon, std::string(row->icon));
}

// The rules shown: four or five pieces of one set fill both slots. Two sets of at least two pieces
// each fill A then B in order of first appearance (X Y X Y Y gives A=X, B=Y). A lone two-piece set
// fills only A. Unknown pieces are skipped.
TEST(Showcase, SetSlotsFromThePieces) {
  using Keys = std::array<std::optional<std::string>, 5>;
  struct Case {
    const char* name;
    Keys keys;
    std::optional<std::string> a, b;
  };
  const std::string X = "witch", Y = "crimson", Z = "noblesse", W = "tenacity";
  const Case kCases[] = {
      {"X X X X Y", {X, X, X, X, Y}, X, X},
      {"X Y X Y Y", {X, Y, X, Y, Y}, X, Y},
      {"Y X Y X Y", {Y, X, Y, X, Y}, Y, X},
      {"X X Y Z W", {X, X, Y, Z, W}, X, std::nullopt},
      {"five sets", {X, Y, Z, W, "blizzard"}, std::nullopt, std::nullopt},
      {"two unknown, X X Y", {std::nullopt, std::nullopt, X, X, Y}, X, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const SetSlots s = setSlotsOfPieces(c.keys);
    EXPECT_EQ(s.a, c.a);
    EXPECT_EQ(s.b, c.b);
  }
}

// "UI_14001" splits into two parts, so none of the pieces yields a set id and the previous set A,
// witch, stays.
TEST(Showcase, AnIconOfFewerThanThreePartsGivesNoSet) {
  Json e = entry();
  for (int n = 0; n < 5; ++n) e["equipList"][n]["flat"]["icon"] = "UI_14001";
  const Showcase s = parse({{"avatarInfoList", Json::array({e})}});
  CalcState before;
  before.artifactAselect = "witch";
  const CalcState c = load(*s.slots[0].entry, "ganyu", before);
  EXPECT_EQ(c.artifactAselect, "witch");
}

TEST(Showcase, ConsoleLinesNameEachPiecesSetThenTheFiveAndTheSlots) {
  Json e = entry();
  // The third piece gets an unknown set id. It prints as null, and the four blizzard pieces still
  // fill both slots.
  e["equipList"][2]["flat"]["icon"] = "UI_RelicIcon_99999_4";  // a set id no table holds
  const Showcase s = parse({{"avatarInfoList", Json::array({e})}});
  CalcState c;
  testing::internal::CaptureStdout();
  setpanelfromuid(*s.slots[0].entry, "ganyu", c, {});
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_NE(console.find("setname3:null\nsetname4:blizzard\nsetname5:blizzard\n"
                         "Input: [blizzard, blizzard, null, blizzard, blizzard]\n"
                         "SetA: blizzard\nSetB: blizzard\n"),
            std::string::npos)
      << console;
}

// Whatever a reply holds, the loaded build is one a build record takes back, so the next autosave
// restores it; a value above the editor's slider, as real showcases hold, stays as it came.
TEST(Showcase, ALoadedEntryIsOneABuildRecordTakesBack) {
  // Every field is pushed past its usual range in both directions: level 100000, refinement index
  // 99, talents of 1000 and -3, eight constellations, and sub-stats of 1e300, 1e9 and negative
  // values.
  Json e = entry();
  e["propMap"]["4001"]["val"] = "100000";
  e["equipList"][5]["weapon"]["level"] = 100000;
  e["equipList"][5]["weapon"]["affixMap"] = {{"15502", 99}};
  e["skillLevelMap"]["10371"] = 1000;
  e["skillLevelMap"]["10372"] = -3;
  e["talentIdList"] = Json::array({1, 2, 3, 4, 5, 6, 7, 8});
  e["equipList"][0]["flat"]["reliquarySubstats"] =
      Json::array({{{"appendPropId", "FIGHT_PROP_ATTACK_PERCENT"}, {"statValue", 1e300}},
                   {{"appendPropId", "FIGHT_PROP_CRITICAL"}, {"statValue", -5.0}},
                   {{"appendPropId", "FIGHT_PROP_HP"}, {"statValue", 1e9}},
                   {{"appendPropId", "FIGHT_PROP_ELEMENT_MASTERY"}, {"statValue", -40}}});
  // Piece 1 is the second piece, and its ATK% feeds the stat2 fields. 35 lies above the editor's
  // slider and must come back unchanged.
  e["equipList"][1]["flat"]["reliquarySubstats"] =
      Json::array({{{"appendPropId", "FIGHT_PROP_ATTACK_PERCENT"}, {"statValue", 35.0}}});
  const Showcase s = parse({{"avatarInfoList", Json::array({e})}});
  const CalcState c = load(*s.slots[0].entry, "ganyu");
  // The build must survive a write and read through the record text.
  const RecordReadResult back = readRecord(recordText(c));
  EXPECT_TRUE(back.record) << back.error;
  EXPECT_EQ(c.stat2atkpercent, 35.0);
}
