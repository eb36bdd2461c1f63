/*
 * Checks that themeForId maps character ids to swatches and builds each colour scheme from that
 * swatch's shades. It also checks that ids outside the table give the fallback theme, the only
 * theme with no swatch. ThemeSwitcher is tested to store the chosen id through a preferences
 * object and to keep id 0 when the stored text is not a valid id. Last, applyTheme must copy the
 * scheme's primary and background into ImGui's button and window colours.
 */
#include "ui/themes.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/tables_game.h"
#include "platform/preferences.h"
#include "support/temp_dir.h"
#include "ui/theme_style.h"

using namespace vc;

TEST(Themes, OneRulePerCharacterSwatch) {
  struct Case {
    int id;
    const MaterialSwatch* swatch;
  };
  // Ids 6 and 28 share brown, so one swatch can serve several ids.
  const Case kCases[] = {{0, &kBlue},    {1, &kRed},         {3, &kPurple}, {6, &kBrown}, {7, &kGreen},
                         {10, &kIndigo}, {16, &kLightGreen}, {17, &kGrey},  {28, &kBrown}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    const Theme t = themeForId(c.id);
    ASSERT_EQ(t.swatch, c.swatch);
    EXPECT_EQ(t.scheme.primary, c.swatch->primary());
    EXPECT_EQ(t.scheme.secondary, c.swatch->shade(100));
    EXPECT_EQ(t.scheme.onError, c.swatch->shade(700));
    EXPECT_EQ(t.scheme.onBackground, c.swatch->shade(50));
    EXPECT_EQ(t.scheme.error, kYellow.primary());
    EXPECT_EQ(t.scheme.onPrimary, 0xFFFFFFFFu);
    EXPECT_EQ(t.scheme.onSecondary, 0xFF000000u);
    EXPECT_TRUE(t.scheme.light);
  }
  EXPECT_EQ(themeidtocharacter(17), "diy");
  // Each id from 0 up to kThemeCount must have a swatch, unlike the fallback checked below.
  for (int id = 0; id < kThemeCount; ++id) {
    SCOPED_TRACE(id);
    EXPECT_NE(themeForId(id).swatch, nullptr);
  }
}

TEST(Themes, UnknownIdGivesTheFallbackTheme) {
  // 29 is one past the last known id, 28.
  for (int id : {-1, 29, 1000}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(themeForId(id), fallbackTheme());
  }
  EXPECT_EQ(fallbackTheme().swatch, nullptr);
}

TEST(ThemeSwitcher, StoredIdSurvivesARestartThroughTheFile) {
  TempDir dir;
  const auto file = dir.path() / "preferences.json";
  {
    FilePreferences prefs(file);
    ThemeSwitcher fresh(prefs);
    fresh.load();
    EXPECT_EQ(fresh.themeId(), 0) << "nothing stored: ganyu's theme";
    EXPECT_EQ(fresh.theme().swatch, &kBlue);
    fresh.setThemeId(17);
  }
  FilePreferences prefs(file);
  ThemeSwitcher next(prefs);
  next.load();
  EXPECT_EQ(next.themeId(), 17);
  EXPECT_EQ(next.theme().swatch, &kGrey);
}

TEST(ThemeSwitcher, DamagedStoredIdKeepsTheDefault) {
  // Empty, non-numeric, trailing junk, out of range, negative and leading space must all keep id
  // 0.
  for (const char* stored : {"", "abc", "17x", "29", "-1", " 3"}) {
    SCOPED_TRACE(stored);
    MemoryPreferences prefs;
    prefs.setString(kThemePrefKey, stored);
    ThemeSwitcher s(prefs);
    s.load();
    EXPECT_EQ(s.themeId(), 0);
  }
}

TEST(ThemeStyle, WidgetsFollowTheCharacterColour) {
  struct Case {
    int id;
    std::uint32_t primary;
  };
  // Id 99 checks that an unknown id styles buttons with the fallback's primary.
  const Case kCases[] = {{17, kGrey.primary()}, {1, kRed.primary()}, {99, fallbackTheme().scheme.primary}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    ImGuiStyle style;
    applyTheme(themeForId(c.id), style);
    EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(style.Colors[ImGuiCol_Button]), toImColor(c.primary));
    EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(style.Colors[ImGuiCol_WindowBg]),
              toImColor(themeForId(c.id).scheme.background));
  }
}
