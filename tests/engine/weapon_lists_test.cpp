// The weapon picker's lists against the weapon catalogue: every catalogue weapon offered exactly
// once, under its own type, and each list closed by the bare weapon of its type.
#include "engine/weapon_lists.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/weapon_catalogue.h"

namespace vc {
namespace {

// The lists come in the order bow, sword, claymore, polearm, catalyst. Their rows, 16 + 16 + 11 +
// 15 + 15 = 73, are exactly what the "diy" picker shows.
TEST(WeaponLists, FiveListsEachEndingWithItsBareWeapon) {
  struct Case {
    std::string_view type;
    std::size_t rows;
  };
  const Case kCases[] = {{"bow", 16}, {"sword", 16}, {"claymore", 11}, {"polearm", 15}, {"catalyst", 15}};
  const auto lists = weaponLists();
  ASSERT_EQ(lists.size(), std::size(kCases));
  for (std::size_t i = 0; i < lists.size(); ++i) {
    SCOPED_TRACE(std::string(kCases[i].type));
    EXPECT_EQ(lists[i].type, kCases[i].type);
    // ASSERT rather than EXPECT, so back() below is only reached on a list of the right, non-zero
    // length.
    ASSERT_EQ(lists[i].rows.size(), kCases[i].rows);
    EXPECT_EQ(lists[i].rows.back().label, "Custom");
    EXPECT_EQ(lists[i].rows.back().key, kCases[i].type);
  }
}

TEST(WeaponLists, EveryCatalogueWeaponOnceUnderItsOwnType) {
  std::map<std::string_view, int> seen;
  for (const WeaponList& list : weaponLists()) {
    // The condition i + 1 < size skips each list's closing Custom row, whose key is the type and
    // not a catalogue weapon. It also cannot underflow on an empty list.
    for (std::size_t i = 0; i + 1 < list.rows.size(); ++i) {
      const WeaponListRow& row = list.rows[i];
      SCOPED_TRACE(std::string(row.key));
      ++seen[row.key];
      const WeaponCatalogueEntry* entry = findWeapon(row.key);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->type, list.type);
    }
  }
  // Equal counts, together with each weapon seen exactly once, mean the lists and the catalogue
  // hold the same keys.
  EXPECT_EQ(seen.size(), weaponCatalogue().size());
  for (const WeaponCatalogueEntry& w : weaponCatalogue()) EXPECT_EQ(seen[w.key], 1) << w.key;
}

TEST(WeaponLists, PickerRowsFollowTheWeaponType) {
  struct Case {
    std::string_view wtype;
    std::size_t rows;
    std::string_view first;
    std::string_view last;
  };
  // Matching is exact. An empty type and "Bow" with a capital give no rows, while "diy" gives all
  // 73, from amos to the catalyst's Custom row.
  const Case kCases[] = {
      {"bow", 16, "amos", "bow"},
      {"polearm", 15, "engulfinglightning", "polearm"},
      {"diy", 73, "amos", "catalyst"},
      {"", 0, "", ""},
      {"Bow", 0, "", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.wtype));
    const auto rows = weaponPickerRows(c.wtype);
    ASSERT_EQ(rows.size(), c.rows);
    if (rows.empty()) continue;
    EXPECT_EQ(rows.front().key, c.first);
    EXPECT_EQ(rows.back().key, c.last);
  }
  // "diy": bow, sword, claymore, polearm, catalyst, each list whole and in its order.
  std::vector<std::string_view> expected;
  for (const WeaponList& list : weaponLists())
    for (const WeaponListRow& row : list.rows) expected.push_back(row.key);
  std::vector<std::string_view> got;
  for (const WeaponListRow& row : weaponPickerRows("diy")) got.push_back(row.key);
  EXPECT_EQ(got, expected);
}

TEST(WeaponLists, LabelsOfKeys) {
  struct Case {
    std::string_view key;
    std::string_view label;
  };
  // Unknown keys give an empty label, type keys give "Custom", and "atfd" is labelled by its own
  // key.
  const Case kCases[] = {
      {"homa", "Staff of Homa"},
      {"hunter", "Hunter\u2019s Path"},  // typographic apostrophe
      {"tulaytullah", "Tulaytullah\u2019s Remembrance"},
      {"amos", "Amos' Bow"},  // plain apostrophe
      {"atfd", "atfd"},
      {"claymore", "Custom"},
      {"nosuchweapon", ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(weaponLabel(c.key), c.label) << c.key;
}

}  // namespace
}  // namespace vc
