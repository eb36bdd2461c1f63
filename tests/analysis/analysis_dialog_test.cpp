#include "analysis/analysis_dialog.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "app/app_shell.h"
#include "app/headless_ui.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "mainpage/page_context.h"
#include "platform/localization.h"
#include "support/fake_services.h"
#include "ui/page_state.h"
#include "ui/theme_style.h"
#include "ui/themes.h"

using namespace vc;

namespace {

class AnalysisDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h_.setDraw([](Ui&) {
      ImGui::Begin("page");
      ImGui::TextUnformatted("behind");
      ImGui::End();
    });
    h_.watch(state_, page_);
  }
  // A state the stat pass completed, as the dialog always reads one.
  void open(const char* character) {
    state_.character = character;
    buildcalc(state_);
    page_.labelText = "earlier";
    _showSimpleDialogC(h_.ui().dialogs());
    h_.frame();
  }
  std::vector<UiItem> blocks() const { return h_.items(kAnalysisBlockLabel); }
  const ImGuiWindow* dialogWindow() const {
    return ImGui::FindWindowByName(DialogStack::windowName(0).c_str());
  }

  HeadlessUi h_;
  CalcState state_;
  PageState page_;
};

// A click anywhere on any block closes the dialog with "user1", which the page stores with one
// rebuild; Tartaglia's two blocks and the shared no-analysis block alike.
TEST_F(AnalysisDialogTest, AClickOnAnyBlockClosesWithUser1) {
  const struct {
    const char* character;
    std::size_t blocks;
    const char* shows;
  } kCases[] = {
      {"ganyu", 1, "Analysis Target:Frostflake Arrow All"},
      {"tartaglia", 2, "Analysis Target:Raging Tide Normal Attack Damage"},
      {"zhongli", 1, "There is no panel analysis for current charater"},
      {"diy", 1, "There is no panel analysis for current charater"},
  };
  for (const auto& c : kCases) {
    for (std::size_t i = 0; i < c.blocks; ++i) {
      SCOPED_TRACE(std::string(c.character) + " block " + std::to_string(i));
      open(c.character);
      EXPECT_TRUE(h_.showsText("Panel Analysis"));
      EXPECT_TRUE(h_.showsText(c.shows));
      const auto found = blocks();
      ASSERT_EQ(found.size(), c.blocks);
      // Near a corner, away from every text: the whole box is the option.
      h_.click(ImVec2(found[i].rect.Min.x + 3, found[i].rect.Min.y + 3));
      h_.frame();
      EXPECT_TRUE(h_.ui().dialogs().empty());
      EXPECT_EQ(page_.labelText, "user1");
      EXPECT_TRUE(h_.rebuildRequested());
    }
  }
}

TEST_F(AnalysisDialogTest, EscapeOrAClickOutsideLeavesTheLabel) {
  const struct {
    const char* name;
    std::function<void(HeadlessUi&)> dismiss;
  } kCases[] = {
      {"Escape", [](HeadlessUi& h) { h.pressKey(ImGuiKey_Escape); }},
      {"outside", [](HeadlessUi& h) { h.click(ImVec2(3, 3)); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    open("ganyu");
    ASSERT_EQ(blocks().size(), 1u);
    c.dismiss(h_);
    h_.frame();
    EXPECT_TRUE(h_.ui().dialogs().empty());
    EXPECT_EQ(page_.labelText, "earlier");
    EXPECT_FALSE(h_.rebuildRequested());
  }
}

TEST_F(AnalysisDialogTest, DrawingLeavesTheStateAsItWas) {
  for (int id = 0; id < kThemeCount; ++id) {
    SCOPED_TRACE(themeidtocharacter(id));
    state_.character = std::string(themeidtocharacter(id));
    buildcalc(state_);
    const CalcState before = state_;
    _showSimpleDialogC(h_.ui().dialogs());
    h_.frame();
    h_.moveMouse(blocks().at(0).center());
    EXPECT_EQ(state_, before);
    h_.pressKey(ImGuiKey_Escape);
    ASSERT_TRUE(h_.ui().dialogs().empty());
  }
}

// The one-roll figures are drawn in the theme's on-error colour, the large steps in black.
TEST_F(AnalysisDialogTest, SecondPairInTheOnErrorColour) {
  h_.ui().setThemeId(findCharacter("ganyu")->color);
  open("ganyu");
  const ImGuiWindow* dialog = dialogWindow();
  ASSERT_NE(dialog, nullptr);
  const ImU32 onError = toImColor(themeForId(h_.ui().themeId()).scheme.onError);
  bool found = false;
  for (const ImGuiWindow* w : GImGui->Windows) {
    if (w != dialog && w->ParentWindow != dialog) continue;
    const auto& vtx = w->DrawList->VtxBuffer;
    found |= std::any_of(vtx.begin(), vtx.end(), [&](const ImDrawVert& v) { return v.col == onError; });
  }
  EXPECT_TRUE(found);
}

// The block is a button: hovering it shows the hand.
TEST_F(AnalysisDialogTest, HoverShowsTheHand) {
  open("nahida");
  h_.moveMouse(blocks().at(0).center());
  EXPECT_EQ(ImGui::GetMouseCursor(), ImGuiMouseCursor_Hand);
}

// The box is scaled down as a whole to a narrow window, never up; a window shorter than Tartaglia's
// two blocks scrolls them instead of pushing the dialog off the screen.
TEST_F(AnalysisDialogTest, FitsTheWindow) {
  const struct {
    const char* character;
    ImVec2 display;
    float blockWidth;  // expected, window pixels
    bool scrolls;      // the scroll bar takes its width from the blocks
  } kCases[] = {
      {"raiden", {1600, 900}, 560, false},
      {"raiden", {400, 900}, 400 - 80 - 2 * 8, false},
      {"tartaglia", {1600, 500}, 500, true},
      {"tartaglia", {400, 500}, 400 - 80 - 2 * 8, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.character) + " " + std::to_string(c.display.x));
    h_.setDisplaySize(c.display);
    open(c.character);
    const auto found = blocks();
    ASSERT_FALSE(found.empty());
    const float room = c.display.x - 80 - 2 * ImGui::GetStyle().WindowPadding.x;
    const float bar = c.scrolls && c.blockWidth >= room ? ImGui::GetStyle().ScrollbarSize : 0.0f;
    EXPECT_NEAR(found[0].rect.GetWidth(), c.blockWidth - bar, 1.0f);
    const ImGuiWindow* dialog = dialogWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_LE(dialog->Size.x, c.display.x - 80 + 1);
    EXPECT_LE(dialog->Size.y, c.display.y - 80 + 1);
    h_.pressKey(ImGuiKey_Escape);
  }
}

// In a short window the blocks scroll: Tartaglia's second block comes into view and takes the click.
TEST_F(AnalysisDialogTest, TheSecondBlockIsReachedByScrolling) {
  h_.setDisplaySize({1600, 500});
  open("tartaglia");
  ASSERT_EQ(blocks().size(), 2u);
  const ImVec2 over = blocks()[0].center();
  for (int i = 0; i < 10 && blocks()[1].rect.Max.y > 500 - 40; ++i) h_.scroll(over, -5.0f);
  const UiItem second = blocks()[1];
  ASSERT_LE(second.rect.Max.y, 500.0f);
  h_.click(ImVec2(second.rect.Min.x + 3, second.rect.Max.y - 3));
  h_.frame();
  EXPECT_TRUE(h_.ui().dialogs().empty());
  EXPECT_EQ(page_.labelText, "user1");
}

// The main page's "Panel Analysis" action opens it through the shell's wiring.
TEST(AnalysisWiring, ThePageActionOpensTheDialog) {
  MemoryPreferences prefs;
  FakeServices fakes(prefs);
  AppShell shell(fakes.services, "en_US.UTF-8");
  PageActions hooks;
  Ui ui;
  shell.connect(hooks, ui);
  ASSERT_TRUE(hooks.showPanelAnalysis);
  hooks.showPanelAnalysis();
  ASSERT_EQ(ui.dialogs().size(), 1u);
  EXPECT_NE(dynamic_cast<PanelAnalysisDialog*>(ui.dialogs().top()), nullptr);
}

// Every text the dialog shows can be drawn in Chinese and Japanese: the font has each glyph.
TEST(AnalysisTexts, EveryGlyphIsInTheFont) {
  HeadlessUi h;
  if (!h.fonts().cjk) GTEST_SKIP() << "no CJK font on this machine";
  std::vector<std::string> keys = {"Panel Analysis",
                                   "Analysis Target:",
                                   "DMG EXP plus when getting following bonus",
                                   "There is no panel analysis for current charater",
                                   "DMG",
                                   "n/a"};
  for (auto k : analysisTranslationKeys()) keys.emplace_back(k);
  for (const char* locale : {"zh_CN.UTF-8", "ja_JP.UTF-8"}) {
    MemoryPreferences prefs;
    Localization l10n(prefs);
    l10n.start(locale);
    ActiveLocalization active(l10n);
    // Drawn, every text's characters enter the atlas.
    h.setDraw([&](Ui&) {
      ImGui::Begin("texts");
      for (const auto& key : keys) sizedText(tr(key), kBodyText);
      ImGui::End();
    });
    h.frame();
    ImGui::SetCurrentContext(h.context());
    ImFont* font = h.fonts().font;
    for (const auto& key : keys) {
      const std::string text = tr(key);
      for (const char* p = text.c_str(); *p;) {
        unsigned int c = 0;
        p += ImTextCharFromUtf8(&c, p, nullptr);
        EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
            << locale << " \"" << text << "\" lacks U+" << std::hex << c;
      }
    }
  }
}

}  // namespace
