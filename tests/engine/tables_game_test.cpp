/*
 * Exercises the static game tables: theme ids and character keys, per-character info rows, element
 * colour swatches and their shades, the enemy resistance table, and the profile-service id maps
 * for weapon icons, artifact sets and characters. Every lookup matches keys exactly, case and
 * whitespace included. Unknown input gives nullptr, an empty optional, -1, an empty string or the
 * grey swatch, depending on the function. Several tests check that the forward and reverse maps
 * agree.
 */
#include "engine/tables_game.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vc;

namespace {

// Every id in [0, kThemeCount) must name a character whose `color` equals that id and map back to
// it. The set counts distinct keys, so a count of 29 means no two ids share a key. An ASSERT
// failure here ends the whole test, not only this id.
TEST(Themes, EveryThemeIdAndCharacterKeyRoundTrip) {
  std::set<std::string_view> seen;
  for (int id = 0; id < kThemeCount; ++id) {
    SCOPED_TRACE(id);
    const std::string_view key = themeidtocharacter(id);
    ASSERT_FALSE(key.empty());
    const CharacterInfo* c = findCharacter(key);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->color, id);
    EXPECT_EQ(themeIdForCharacter(key), id);
    seen.insert(key);
  }
  // The distinct-key count equals the table size, so every character has exactly one theme id.
  EXPECT_EQ(seen.size(), 29u);
  EXPECT_EQ(characterinfo().size(), 29u);
}

TEST(Themes, SpotRows) {
  struct Case {
    int id;
    const char* key;
  };
  // Ids 4 and 5 here are hutao and eula, the reverse of their order in `characterinfo()`.
  const Case kCases[] = {{0, "ganyu"}, {3, "raiden"}, {4, "hutao"},  {5, "eula"},
                         {17, "diy"},  {18, "nilou"}, {28, "noelle"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(themeidtocharacter(c.id), c.key);
    EXPECT_EQ(themeIdForCharacter(c.key), c.id);
  }
}

// 29 is one past the last id. The smallest int is written as `-2147483647 - 1` because the literal
// 2147483648 does not fit in int, so `-2147483648` would not be an int.
TEST(Themes, UnknownIdsAndKeys) {
  for (int id : {-1, 29, 100, -2147483647 - 1, 2147483647}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(hasThemeId(id));
    EXPECT_EQ(themeidtocharacter(id), "");
  }
  // The empty key, a capitalised key and a key with a trailing space are all unknown.
  for (const char* key : {"", "Ganyu", "nosuchcharacter", "ganyu "}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(findCharacter(key), nullptr);
    EXPECT_FALSE(hasCharacter(key));
    EXPECT_EQ(themeIdForCharacter(key), -1);
  }
}

// `characterinfo()` lists characters in drawer order, where eula comes before hutao (index 4, then
// 5), although their theme ids are 5 and 4. The list starts at ganyu and ends at diy.
TEST(CharacterInfo, DrawerOrderDiffersFromThemeOrder) {
  const auto chars = characterinfo();
  EXPECT_EQ(chars[4].key, "eula");
  EXPECT_EQ(chars[5].key, "hutao");
  EXPECT_EQ(chars.back().key, "diy");
  EXPECT_EQ(chars.front().key, "ganyu");
  // No row in the list is marked as a spoiler, and a failure names the row's key.
  for (const auto& c : chars) EXPECT_FALSE(c.spoiler) << c.key;
}

TEST(CharacterInfo, SpotRows) {
  // The custom character uses "diy" as its element and weapon type, a grey colour and zero energy.
  const CharacterInfo* diy = findCharacter("diy");
  ASSERT_NE(diy, nullptr);
  EXPECT_EQ(diy->element, "diy");
  EXPECT_EQ(diy->wtype, "diy");
  EXPECT_EQ(diy->color, 17);
  EXPECT_EQ(diy->energy, 0);
  // Colours are compared by address, so the row must point at the `kGrey` object itself.
  EXPECT_EQ(diy->tcolor, &kGrey);
  EXPECT_EQ(diy->en, "Custom Character");
  EXPECT_FALSE(diy->constype);

  struct Case {
    const char* key;
    const char* element;
    const char* wtype;
    int energy;
    const MaterialSwatch* tcolor;
    bool constype;
    const char* en;
    const char* icon;
  };
  // Icon paths do not always follow the key: yae uses "yaemiko", and keqing and wanderer use
  // numbered icon files.
  const Case kCases[] = {
      {"ganyu", "cryo", "bow", 40, &kBlue, false, "Ganyu", "images/ganyu.png"},
      {"raiden", "electro", "polearm", 90, &kPurple, false, "Raiden Shogun", "images/raiden.png"},
      {"yae", "electro", "catalyst", 90, &kPurple, true, "Yae Miko", "images/yaemiko.png"},
      {"itto", "geo", "claymore", 70, &kBrown, true, "Arataki Itto", "images/itto.png"},
      {"nahida", "dendro", "catalyst", 50, &kLightGreen, true, "Nahida", "images/nahida.png"},
      {"kokomi", "hydro", "catalyst", 70, &kIndigo, false, "Sangonomiya Kokomi", "images/kokomi.png"},
      {"keqing", "electro", "sword", 40, &kPurple, false, "Keqing", "images/keqing_042_icon.png"},
      {"wanderer", "anemo", "catalyst", 60, &kGreen, false, "The Wanderer", "images/wanderer_075_icon.png"},
      {"noelle", "geo", "claymore", 60, &kBrown, true, "Noelle", "images/noelle.png"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    const CharacterInfo* info = findCharacter(c.key);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->element, c.element);
    EXPECT_EQ(info->wtype, c.wtype);
    EXPECT_EQ(info->energy, c.energy);
    EXPECT_EQ(info->tcolor, c.tcolor);
    EXPECT_EQ(info->constype, c.constype);
    EXPECT_EQ(info->en, c.en);
    EXPECT_EQ(info->iconimage, c.icon);
  }
  EXPECT_EQ(findCharacter("alhaitham")->splashimage, "images/alhatham_078_gacha_splash.png");
}

// `findElementColor` returns a pointer or nullptr, while `elementtocolor` returns a reference and
// falls back to grey. The element colour is separate from a character's own colour: cryo is
// `kLightBlue` here, but ganyu's `tcolor` is `kBlue`, and hydro is `kBlue` while kokomi's is
// `kIndigo`.
TEST(ElementColors, SwatchesAndShades) {
  struct Case {
    const char* element;
    const MaterialSwatch* swatch;
    std::uint32_t primary;
  };
  const Case kCases[] = {
      {"cryo", &kLightBlue, 0xFF03A9F4},    {"pyro", &kRed, 0xFFF44336},
      {"electro", &kPurple, 0xFF9C27B0},    {"geo", &kYellow, 0xFFFFEB3B},
      {"anemo", &kGreen, 0xFF4CAF50},       {"hydro", &kBlue, 0xFF2196F3},
      {"dendro", &kLightGreen, 0xFF8BC34A}, {"physical", &kGrey, 0xFF9E9E9E},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.element);
    EXPECT_EQ(findElementColor(c.element), c.swatch);
    EXPECT_EQ(&elementtocolor(c.element), c.swatch);
    EXPECT_EQ(c.swatch->primary(), c.primary);
    // For these swatches, shade 500 is the primary shade.
    EXPECT_EQ(c.swatch->shade(500), c.primary);
  }
  // The damage bars use shades 500, 700 and 900.
  EXPECT_EQ(kBlue.shade(700), 0xFF1976D2u);
  EXPECT_EQ(kBlue.shade(900), 0xFF0D47A1u);
  EXPECT_EQ(kRed.shade(50), 0xFFFFEBEEu);
  EXPECT_EQ(kIndigo.shade(500), 0xFF3F51B5u);
  EXPECT_EQ(kBrown.shade(500), 0xFF795548u);
  // Other shade numbers fall back to the primary shade.
  EXPECT_EQ(kRed.shade(550), kRed.primary());
  EXPECT_EQ(kRed.shade(1000), kRed.primary());
  EXPECT_EQ(kRed.shade(-100), kRed.primary());

  // "diy" is no element, so `find` gives nullptr, and `elementtocolor` gives grey for "diy" and
  // for the empty string.
  EXPECT_EQ(findElementColor("diy"), nullptr);
  EXPECT_EQ(&elementtocolor("diy"), &kGrey);
  EXPECT_EQ(&elementtocolor(""), &kGrey);
}

// Each swatch's `shades` array must run from lightest to darkest, and each shade after the first
// must have the top byte 0xFF.
TEST(ElementColors, EverySwatchDarkensFrom50To900) {
  for (const MaterialSwatch* s :
       {&kBlue, &kRed, &kPurple, &kBrown, &kGreen, &kIndigo, &kLightGreen, &kGrey, &kLightBlue, &kYellow}) {
    SCOPED_TRACE(std::string(s->name));
    // Integer brightness weighting red 3, green 6 and blue 1. For example, 0xFF1976D2 gives 25*3 +
    // 118*6 + 210 = 993, and the darker 0xFF0D47A1 gives 13*3 + 71*6 + 161 = 626.
    auto luma = [](std::uint32_t c) { return ((c >> 16) & 0xFF) * 3 + ((c >> 8) & 0xFF) * 6 + (c & 0xFF); };
    for (std::size_t i = 1; i < s->shades.size(); ++i) {
      EXPECT_EQ(s->shades[i] >> 24, 0xFFu);
      EXPECT_LT(luma(s->shades[i]), luma(s->shades[i - 1])) << "shade index " << i;
    }
  }
}

// Row i holds id i + 1, so the ids run 1 to 150 with no gap or repeat, and every row has a name.
TEST(EnemyTypes, TableHoldsAllOneHundredFiftyInIdOrder) {
  const auto enemies = enemytypeinfo();
  ASSERT_EQ(enemies.size(), 150u);
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    EXPECT_EQ(enemies[i].id, static_cast<int>(i) + 1);
    EXPECT_FALSE(enemies[i].name.empty());
  }
}

TEST(EnemyTypes, ExpandedRows) {
  struct Case {
    int id;
    const char* name;
    // `EnemyRes` is compared as a whole, in the element order given here. Values may be negative
    // or above 100.
    EnemyRes res;  // physical, pyro, hydro, dendro, electro, anemo, cryo, geo
  };
  const Case kCases[] = {
      {1, "Hilichurl", {10, 10, 10, 10, 10, 10, 10, 10}},
      {2, "Ruin Guard", {70, 10, 10, 10, 10, 10, 10, 10}},
      {4, "Andrius, Dominator of Wolves", {10, 10, 10, 10, 10, 999, 999, 10}},
      {18, "Stonehide Lawachurl", {50, 10, 10, 10, 10, 10, 10, 70}},
      {25, "Fatui Skirmisher(Shielded)", {80, 110, 110, 110, 110, 110, 110, 110}},
      {59, "Perpetual Mechanical Array(Stunned)", {20, -40, -40, -40, -40, -40, -40, -40}},
      {66, "Hydro Mimic Boar", {15, -40, 999, 15, 15, 15, 15, 15}},
      {100, "Childe Phase2(Stunned)", {-50, -50, -50, -50, 0, -50, -50, -50}},
      {101, "Childe Phase3", {0, 0, 70, 0, 70, 0, 0, 0}},
      {129, "Whirling Cyro Fungus", {10, 10, 10, 20, 10, 10, 20, 10}},
      {148, "Everlasting Lord of Arcane Wisdom(Phase 2 Shielded)", {230, 230, 230, 230, 290, 230, 230, 230}},
      {149,
       "Everlasting Lord of Arcane Wisdom(Phase 2 Paralyzed)",
       {-140, -140, -140, -140, -80, -140, -140, -140}},
      {150, "Setekh Wenut", {25, 25, 25, 25, 25, 60, 25, 25}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    const EnemyType* e = findEnemyType(c.id);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->id, c.id);
    EXPECT_EQ(e->name, c.name);
    EXPECT_EQ(e->res, c.res);
  }
  const EnemyType* andrius = findEnemyType(4);
  // `byKey` takes an element name from that order. An unknown name gives an empty optional, not 0.
  EXPECT_EQ(andrius->res.byKey("anemo"), 999);
  EXPECT_EQ(andrius->res.byKey("physical"), 10);
  EXPECT_FALSE(andrius->res.byKey("diy").has_value());
}

TEST(EnemyTypes, UnknownIds) {
  // 0 and 151 sit on either side of the valid range 1..150.
  for (int id : {0, -1, 151, 1000, -2147483647 - 1, 2147483647}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(findEnemyType(id), nullptr);
    EXPECT_FALSE(hasEnemyType(id));
  }
}

// The icon name does not predict the weapon key: the claymore "Widsith" icon is "brokenpines", and
// the catalyst "Troupe" icon is "widsith". Matching is exact, so lowercase "amos", the "Polearm"
// prefix and a bare weapon key all fail.
TEST(ProfileServiceIds, WeaponIcons) {
  struct Case {
    const char* icon;
    const char* weapon;
  };
  const Case kCases[] = {
      {"UI_EquipIcon_Claymore_Widsith", "brokenpines"},
      {"UI_EquipIcon_Bow_Widsith", "elegyfortheend"},
      {"UI_EquipIcon_Catalyst_Troupe", "widsith"},
      {"UI_EquipIcon_Bow_Troupe", "thestringless"},
      {"UI_EquipIcon_Bow_Amos", "amos"},
      {"UI_EquipIcon_Sword_Zephyrus", "favoniussword"},
      {"UI_EquipIcon_Bow_Zephyrus", "favoniuswarbow"},
      {"UI_EquipIcon_Pole_Deshret", "scarletsand"},
      {"UI_EquipIcon_Catalyst_Morax", "jadefall"},
      {"UI_EquipIcon_Bow_Msg", "messenger"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.icon);
    EXPECT_EQ(equipicontoweapon(c.icon), c.weapon);
    EXPECT_TRUE(hasEquipIcon(c.icon));
  }
  // A set of the same 75 icons also has size 75, so no icon string appears twice.
  EXPECT_EQ(equipIconRows().size(), 75u);
  std::set<std::string_view> icons;
  for (const auto& r : equipIconRows()) icons.insert(r.icon);
  EXPECT_EQ(icons.size(), 75u);
  for (const char* icon : {"", "UI_EquipIcon_Bow_amos", "UI_EquipIcon_Polearm_Homa", "amos"}) {
    SCOPED_TRACE(icon);
    EXPECT_FALSE(equipicontoweapon(icon).has_value());
  }
}

// Set ids are strings matched as text, so a trailing space or a leading zero makes an id unknown,
// and "15004" is not in the table.
TEST(ProfileServiceIds, ArtifactSets) {
  struct Case {
    const char* id;
    const char* set;
  };
  const Case kCases[] = {{"14001", "blizzard"},
                         {"15003", "troupe"},
                         {"15018", "pale"},
                         {"15030", "glow"},
                         {"14002", "thundersoother"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(setidtoartifactset(c.id), c.set);
  }
  EXPECT_EQ(artifactSetIdRows().size(), 27u);
  for (const char* id : {"", "15004", "14001 ", "015003", "99999"}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(setidtoartifactset(id).has_value());
    EXPECT_FALSE(hasArtifactSetId(id));
  }
}

// The forward map takes an integer id and the reverse map returns the id as text. The round trip
// parses it back with `std::stoll`. 28 rows cover the 29 characters less "diy".
TEST(ProfileServiceIds, CharacterIdsBothWays) {
  EXPECT_EQ(avataridtocharacter(10000052), "raiden");
  EXPECT_EQ(charactertoavatarid("raiden"), "10000052");
  EXPECT_EQ(avataridtocharacter(10000002), "ayaka");
  EXPECT_EQ(charactertoavatarid("noelle"), "10000034");
  EXPECT_EQ(avatarIdRows().size(), 28u);
  // Every character but "diy" has exactly one id, and the two directions agree.
  for (const auto& c : characterinfo()) {
    SCOPED_TRACE(std::string(c.key));
    const auto id = charactertoavatarid(c.key);
    if (c.key == "diy") {
      EXPECT_FALSE(id.has_value());
      continue;
    }
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(avataridtocharacter(std::stoll(*id)), c.key);
  }
  // The last value is the largest long long. A negated valid id is unknown too.
  for (long long id : {0LL, 10000001LL, 10000083LL, -10000052LL, 9223372036854775807LL}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(avataridtocharacter(id).has_value());
  }
  EXPECT_FALSE(charactertoavatarid("").has_value());
  EXPECT_FALSE(charactertoavatarid("Raiden").has_value());
}

}  // namespace

// The stat panels name accent colours: "X accent" alone is the A200 shade, "X accent 400" the A400.
TEST(AccentColors, AloneIsA200AndNumbersPickTheirShade) {
  EXPECT_EQ(kTealAccent.primary(), 0xFF64FFDAu);
  EXPECT_EQ(kTealAccent.shade(200), kTealAccent.primary());
  EXPECT_EQ(kTealAccent.shade(400), 0xFF1DE9B6u);
  EXPECT_EQ(kBlueAccent.shade(100), 0xFF82B1FFu);
  // Accent shade numbers 100, 200, 400 and 700 select the matching A-shade.
  EXPECT_EQ(kGreenAccent.shade(700), 0xFF00C853u);
  EXPECT_EQ(kLightBlueAccent.shade(500), kLightBlueAccent.primary());  // no A500: the A200 shade
  EXPECT_EQ(kAmber.shade(400), 0xFFFFCA28u);
  EXPECT_EQ(kBlueGrey.primary(), 0xFF607D8Bu);
}
