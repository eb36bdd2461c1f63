// The gear pictures keep their shapes and texts between frames, and the pictures of the main page and
// the pickers show the text of their stand-ins.
#include "ui/gear_art.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "engine/artifact_sets.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "support/drawn_glyphs.h"
#include "support/stand_in_cases.h"
#include "ui/character_art.h"

using namespace vc;

namespace {

struct Gear {
  std::string set = "blizzard";
  std::string weapon = "homa";
  std::string element = "cryo";
};

// What the pictures put into the window's draw list: positions, texture coordinates and colours,
// and indices from the first vertex.
struct Drawn {
  std::vector<float> vtx;
  std::vector<unsigned> idx;
  bool operator==(const Drawn&) const = default;
};

// Draws the three pictures of `gear` on every frame of `h` into `out`.
void drawGear(HeadlessUi& h, const Gear& gear, Drawn& out) {
  h.setDraw([&gear, &out](Ui&) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({600, 300});
    ImGui::Begin("gear", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const int v0 = dl->VtxBuffer.Size, i0 = dl->IdxBuffer.Size;
    const unsigned base = dl->_VtxCurrentIdx;
    drawSetPicture(dl, {10, 10}, {160, 160}, gear.set);
    drawWeaponPicture(dl, {170, 10}, {370, 210}, gear.weapon);
    drawElementEmblem(dl, {450, 60}, 40, gear.element);
    out.vtx.clear();
    for (int i = v0; i < dl->VtxBuffer.Size; ++i) {
      const ImDrawVert& v = dl->VtxBuffer[i];
      out.vtx.insert(out.vtx.end(), {v.pos.x, v.pos.y, v.uv.x, v.uv.y, static_cast<float>(v.col)});
    }
    out.idx.clear();
    for (int i = i0; i < dl->IdxBuffer.Size; ++i) out.idx.push_back(dl->IdxBuffer[i] - base);
    ImGui::End();
  });
}

// A redraw copies what the first drawing made; another set, weapon or element, or another language,
// draws what a first drawing of it gives (a fresh context keeps nothing).
TEST(GearArt, KeptPicturesShowWhatAFreshDrawingShows) {
  MemoryPreferences prefs;
  Localization l10n(prefs);
  l10n.start("en_US.UTF-8");
  ActiveLocalization active(l10n);
  const auto fresh = [](const Gear& gear) {
    HeadlessUi h;
    Drawn d;
    drawGear(h, gear, d);
    h.frame();
    return d;
  };

  HeadlessUi h;
  Gear gear;
  Drawn last;
  drawGear(h, gear, last);
  h.frame();
  const Drawn first = last;
  ASSERT_FALSE(first.vtx.empty());
  h.frame();
  EXPECT_EQ(last, first) << "a redraw copies the same vertices";

  gear = {"thundersoother", "amos", "electro"};
  h.frame();
  EXPECT_NE(last, first);
  EXPECT_EQ(last, fresh(gear));

  l10n.setLocale("zh-CN");
  const Drawn english = last;
  h.frame();
  h.frame();
  EXPECT_NE(last, english) << "the names are translated";
  EXPECT_EQ(last, fresh(gear));
}

// What each picture shows, read back from its glyphs: the weapon its name; the set its initials and
// its name; the character's icon its initials, its splash the initials and, where it names the
// character, the name. A key no table holds shows "?" alone.
TEST(GearArt, PicturesShowTheirStandInsText) {
  MemoryPreferences prefs;
  Localization l10n(prefs);
  l10n.start("en_US.UTF-8");
  ActiveLocalization active(l10n);
  HeadlessUi h;
  const StandInCase* current = nullptr;
  std::vector<std::string> shown;
  h.setDraw([&](Ui&) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({900, 400});
    ImGui::Begin("pictures", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    shown.clear();
    auto read = [&](auto&& draw) {
      const int v0 = dl->VtxBuffer.Size;
      draw();
      shown.push_back(drawnGlyphs(*dl, *ImGui::GetIO().Fonts, v0));
    };
    const std::string_view key = current->key;
    switch (current->kind) {
      case StandInKind::Weapon:
        read([&] { drawWeaponPicture(dl, {10, 10}, {210, 210}, key); });
        break;
      case StandInKind::Set:
        read([&] { drawSetPicture(dl, {10, 10}, {160, 160}, key); });
        break;
      case StandInKind::Character:
        read([&] { drawCharacterIcon(dl, {50, 50}, 40, key); });
        read([&] { drawCharacterSplash(dl, {100, 0}, {400, 400}, kWhite, key); });
        read([&] { drawCharacterSplash(dl, {400, 0}, {700, 400}, {410, 80}, {690, 180}, kWhite, key); });
        break;
    }
    ImGui::End();
  });
  for (const StandInCase& c : kStandInCases) {
    SCOPED_TRACE(std::string(c.locale) + " " + std::string(c.key));
    ASSERT_TRUE(l10n.setLocale(c.locale));
    current = &c;
    h.frame();
    const std::string name = withoutBlanks(c.name);
    const std::string initials(c.initials);
    const bool known = c.name != "?";
    switch (c.kind) {
      case StandInKind::Weapon:
        EXPECT_EQ(shown, std::vector<std::string>{known ? name : initials});
        break;
      case StandInKind::Set:
        EXPECT_EQ(shown, std::vector<std::string>{known ? initials + name : initials});
        break;
      case StandInKind::Character:
        EXPECT_EQ(shown, (std::vector<std::string>{initials, initials, initials + name}));
        break;
    }
  }
}

// A set's name under its emblem is made smaller to fit its picture: however long the name and however
// its font's sizes round, in every language and at every picture size from a small card to a large
// one, no glyph of it reaches past the picture's edges (the card clips there, and a letter is lost).
TEST(GearArt, ASetsNameStaysInsideItsPictureAtEverySize) {
  MemoryPreferences prefs;
  Localization l10n(prefs);
  l10n.start("en_US.UTF-8");
  ActiveLocalization active(l10n);
  HeadlessUi h;
  h.setDisplaySize({1500, 1300});
  std::vector<std::string> overflows;
  const char* locale = "en";
  h.setDraw([&](Ui&) {
    overflows.clear();
    // A window for each size (one draw list holds too few vertices for them all), its pictures in a
    // grid: each glyph belongs to the picture it stands over.
    for (float side = 60.0f; side <= 200.0f; side += 10.0f) {
      const float pitch = side + 40.0f;
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({1500, 1300});
      ImGui::Begin(("pictures" + std::to_string(static_cast<int>(side))).c_str(), nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
      ImDrawList* dl = ImGui::GetWindowDrawList();
      const int v0 = dl->VtxBuffer.Size;
      const auto sets = artifactSetList();
      const auto place = [&](std::size_t i) {
        return ImVec2(20.0f + pitch * static_cast<float>(i % 6), 20.0f + pitch * static_cast<float>(i / 6));
      };
      for (std::size_t i = 0; i < sets.size(); ++i)
        drawSetPicture(dl, place(i), place(i) + ImVec2(side, side), sets[i].key);
      for (const DrawnGlyph& g : drawnGlyphQuads(*dl, *ImGui::GetIO().Fonts, v0)) {
        const ImVec2 c = g.rect.GetCenter();
        const std::size_t i = static_cast<std::size_t>((c.y - 20.0f) / pitch) * 6 +
                              static_cast<std::size_t>((c.x - 20.0f) / pitch);
        if (i >= sets.size()) continue;
        const ImVec2 min = place(i);
        if (g.rect.Min.x >= min.x && g.rect.Max.x <= min.x + side) continue;
        const std::string seen = std::string(locale) + " " + std::string(sets[i].key) + " at " +
                                 std::to_string(static_cast<int>(side));
        if (std::find(overflows.begin(), overflows.end(), seen) == overflows.end()) overflows.push_back(seen);
      }
      ImGui::End();
    }
  });
  for (const char* l : {"en", "zh-CN", "ja"}) {
    locale = l;
    ASSERT_TRUE(l10n.setLocale(l));
    h.frame();  // the atlas learns the glyphs
    h.frame();
    EXPECT_TRUE(overflows.empty()) << ::testing::PrintToString(overflows);
  }
}

}  // namespace
