// The harness itself: later screens are tested through it, so it must find, click and type reliably.
#include "app/headless_ui.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <future>
#include <string>

#include "platform/localization.h"
#include "support/drawn_glyphs.h"
#include "ui/font_weight.h"
#include "ui/ui_context.h"
#include "ui/widgets.h"

using namespace vc;

namespace {

struct Form {
  int clicks = 0;
  bool flag = false;
  int slider = 5;
  std::string name;
  bool entered = false;
  int rows[3] = {0, 0, 0};
  int combo = 0;
  bool farAway = false;
};

void drawForm(Form& f, PageState& page) {
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(800, 600));
  ImGui::Begin("Form", nullptr, ImGuiWindowFlags_NoDecoration);
  if (ImGui::Button("Press me")) ++f.clicks;
  if (ImGui::Checkbox("Flag##form", &f.flag)) page.requestRebuild();
  ImGui::SliderInt("Amount", &f.slider, 0, 10);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s", f.name.c_str());
  if (ImGui::InputText("Name", buf, sizeof buf)) f.name = buf;
  if (ImGui::IsItemFocused() && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter))) f.entered = true;
  for (int i = 0; i < 3; ++i) {
    ImGui::PushID(i);
    if (ImGui::Button("Add")) ++f.rows[i];
    ImGui::PopID();
  }
  const char* kChoices[] = {"one", "two", "三"};
  ImGui::Combo("Choice", &f.combo, kChoices, 3);
  ImGui::BeginChild("list", ImVec2(300, 120), true);
  for (int i = 0; i < 30; ++i) ImGui::Text("Line %d", i);
  ImGui::Checkbox("Far away", &f.farAway);
  ImGui::EndChild();
  ImGui::Text("Clicks: %d", f.clicks);
  ImGui::End();
}

class HeadlessUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.setDraw([this](Ui&) { drawForm(form, page); });
    h.watchPage(page);
    h.frame();
  }
  HeadlessUi h;
  Form form;
  PageState page;
};

TEST_F(HeadlessUiTest, FindsItemsByShownOrFullLabel) {
  auto button = h.item("Press me");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->window, "Form");
  EXPECT_GT(button->rect.GetWidth(), 0);
  EXPECT_FALSE(button->clipped);
  EXPECT_TRUE(h.item("Flag"));
  EXPECT_TRUE(h.item("Flag##form"));
  EXPECT_FALSE(h.item("Missing"));
  EXPECT_FALSE(h.item("Press me", "Other window"));
  EXPECT_EQ(h.items("Add").size(), 3u);
}

TEST_F(HeadlessUiTest, ClicksButtonsAndCheckboxes) {
  ASSERT_TRUE(h.click("Press me"));
  ASSERT_TRUE(h.click("Press me"));
  EXPECT_EQ(form.clicks, 2);
  EXPECT_TRUE(h.showsText("Clicks: 2"));
  EXPECT_FALSE(h.rebuildRequested());
  ASSERT_TRUE(h.click("Flag"));
  EXPECT_TRUE(form.flag);
  EXPECT_TRUE(h.rebuildRequested());
  // Same label under different IDs: each is its own item.
  auto adds = h.items("Add");
  ASSERT_EQ(adds.size(), 3u);
  h.click(adds[1].center());
  EXPECT_EQ(form.rows[0], 0);
  EXPECT_EQ(form.rows[1], 1);
  EXPECT_FALSE(h.click("Missing"));
}

TEST_F(HeadlessUiTest, TypesIntoTextFields) {
  ASSERT_TRUE(h.click("Name"));
  h.typeText("Amber 甘");
  EXPECT_EQ(form.name, "Amber 甘");
  h.pressKey(ImGuiKey_Backspace);
  EXPECT_EQ(form.name, "Amber ");
  h.pressKey(ImGuiKey_A, ImGuiKeyModFlags_Ctrl);
  h.typeText("x");
  EXPECT_EQ(form.name, "x");
  h.pressKey(ImGuiKey_Enter);
  EXPECT_TRUE(form.entered);
}

TEST_F(HeadlessUiTest, DragsSlidersAndPicksFromCombos) {
  auto slider = h.item("Amount");
  ASSERT_TRUE(slider);
  // The frame is the left part of the item; the label sits to its right.
  const float y = slider->center().y;
  const float left = slider->rect.Min.x + 2;
  h.drag(ImVec2(left + 50, y), ImVec2(left, y));
  EXPECT_EQ(form.slider, 0);

  ASSERT_TRUE(h.click("Choice"));
  ASSERT_TRUE(h.click("三"));  // the popup's entries are items of their own window
  EXPECT_EQ(form.combo, 2);
}

TEST_F(HeadlessUiTest, ReportsItemsScrolledOutOfView) {
  auto far = h.item("Far away", "Form");  // child windows count as part of their parent
  ASSERT_TRUE(far);
  EXPECT_TRUE(far->clipped);
  EXPECT_FALSE(h.click("Far away"));
  auto line = h.text("Line 0");
  ASSERT_TRUE(line);
  h.scroll(ImVec2(line->pos.x + 5, line->pos.y + 5), -20.0f);
  far = h.item("Far away");
  ASSERT_TRUE(far);
  EXPECT_FALSE(far->clipped);
  ASSERT_TRUE(h.click("Far away"));
  EXPECT_TRUE(form.farAway);
}

TEST(HeadlessUiFonts, MeasuresChineseAndJapanese) {
  HeadlessUi h;
  ASSERT_TRUE(h.fonts().cjk) << "fonts-noto-cjk is installed by scripts/install-deps.sh";
  ASSERT_TRUE(h.fonts().latin);
  h.setDraw([](Ui&) {
    ImGui::Begin("w");
    ImGui::TextUnformatted("请喝咖啡 ビデオ频道 A");
    ImGui::End();
  });
  h.frame();
  ImGui::SetCurrentContext(h.context());
  ImFont* font = h.fonts().font;
  for (ImWchar c : {u'请', u'咖', u'啡', u'频', u'ビ', u'A'}) {
    SCOPED_TRACE(static_cast<int>(c));
    const ImFontGlyph* g = font->FindGlyphNoFallback(c);
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->AdvanceX, 0);
  }
  // Text the atlas would not otherwise hold comes in through extraText.
  HeadlessUi::Options options;
  options.fonts.extraText = "龘";
  HeadlessUi withExtra(options);
  ImGui::SetCurrentContext(withExtra.context());
  EXPECT_NE(withExtra.fonts().font->FindGlyphNoFallback(u'龘'), nullptr);
  EXPECT_EQ(h.fonts().font->FindGlyphNoFallback(u'龘'), nullptr);
}

// Every character of every translation table, drawn in either weight, enters the atlas: none of them
// shows as the mark of a missing glyph.
TEST(HeadlessUiFonts, EveryTranslatedCharacterRenders) {
  HeadlessUi h;
  ASSERT_TRUE(h.fonts().cjk);
  const std::string text = translationText();
  h.setDraw([&text](Ui&) {
    ImGui::Begin("w");
    sizedText(text, kBodyText);
    {
      const TextWeight bold(FontWeight::Bold);
      sizedText(text, kBodyText);
    }
    ImGui::End();
  });
  h.frame();
  ImGui::SetCurrentContext(h.context());
  ASSERT_NE(h.fonts().bold, nullptr);
  for (const ImFont* font : {h.fonts().font, h.fonts().bold}) {
    std::string missing;
    for (const char* p = text.c_str(); *p;) {
      unsigned int c = 0;
      p += ImTextCharFromUtf8(&c, p, nullptr);
      if (c >= 0x20 && !font->FindGlyphNoFallback(static_cast<ImWchar>(c))) {
        char buf[5] = {};
        ImTextCharToUtf8(buf, c);
        if (missing.find(buf) == std::string::npos) missing += buf;
      }
    }
    EXPECT_EQ(missing, "") << (font == h.fonts().bold ? "bold" : "regular");
  }
}

// Text that ImGui renders itself (a button's label, a list item, a tooltip, plain text), at the
// default size and at a stated one, enters the atlas as it is drawn: from the next frame on no
// character of it is drawn as the mark of a missing glyph.
TEST(HeadlessUiFonts, TextImGuiRendersItselfEntersTheAtlas) {
  HeadlessUi h;
  ASSERT_TRUE(h.fonts().cjk);
  h.setDraw([](Ui&) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::Begin("own texts");
    ImGui::Button("导入数据##button");
    ImGui::Selectable("コピー###item");
    ImGui::TextUnformatted("伤害卡片");
    {
      const TextSize size(22.0f);
      ImGui::Button("分享链接##sized");
    }
    ImGui::SetTooltip("%s", "返回");
    ImGui::End();
  });
  h.frame();
  h.frame();
  ImGui::SetCurrentContext(h.context());
  ASSERT_NE(ImGui::GetDrawData(), nullptr);
  EXPECT_EQ(drawnMissingGlyphs(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts), 0);
  std::string shown;
  for (const UiText& t : h.texts()) shown += t.text;
  for (const char* text : {"导入数据", "コピー", "伤害卡片", "分享链接", "返回"}) {
    EXPECT_NE(shown.find(text), std::string::npos) << text;
  }
}

// Test harnesses with equal fonts share one atlas: it is built once per test program.
TEST(HeadlessUiFonts, HarnessesShareOneAtlas) {
  HeadlessUi a;
  HeadlessUi b;
  ImGui::SetCurrentContext(a.context());
  const ImFontAtlas* atlasA = ImGui::GetIO().Fonts;
  ImGui::SetCurrentContext(b.context());
  EXPECT_EQ(ImGui::GetIO().Fonts, atlasA);
}

// Outside text (a build title) with characters no table has: noted while drawn, added to the
// atlas by a rebuild between frames, drawn properly from the next frame on, in both weights.
TEST(UiContextFonts, CharactersMetInDrawnTextAreAddedBetweenFrames) {
  UiContext ui;
  FontconfigLocator locator;
  ui.loadFonts(locator, FontOptions{});
  ASSERT_TRUE(ui.fonts().cjk);
  ImGuiIO& io = ImGui::GetIO();
  for (int k = 0; k < ImGuiKey_COUNT; ++k) io.KeyMap[k] = k;
  io.DisplaySize = {400, 300};
  io.DeltaTime = 1.0f / 60.0f;
  auto frame = [&] {
    ImGui::NewFrame();
    ImGui::Begin("w");
    {
      const TextWeight bold(FontWeight::Bold);
      sizedText("龘龘 build", 14.0f);
    }
    ImGui::End();
    ImGui::Render();
  };
  EXPECT_EQ(ui.fonts().font->FindGlyphNoFallback(u'龘'), nullptr);
  EXPECT_FALSE(ui.rebuildFontsIfNeeded());
  frame();
  EXPECT_TRUE(ui.fontsWanted());
  EXPECT_TRUE(ui.rebuildFontsIfNeeded());
  EXPECT_NE(ui.fonts().font->FindGlyphNoFallback(u'龘'), nullptr);
  EXPECT_NE(ui.fonts().bold->FindGlyphNoFallback(u'龘'), nullptr);
  frame();
  EXPECT_FALSE(ui.fontsWanted()) << "asked for once";
}

// An atlas built without the bold weight: a bold text is drawn regular in its frame and asks for the
// weight, which a rebuild between frames adds, and is bold from the next frame on.
TEST(UiContextFonts, ABoldTextAsksForTheBoldWeightLeftOut) {
  UiContext ui;
  FontconfigLocator locator;
  FontOptions withoutBold;
  withoutBold.bold = false;
  ui.loadFonts(locator, withoutBold);
  ASSERT_EQ(ui.fonts().bold, nullptr);
  ImGuiIO& io = ImGui::GetIO();
  for (int k = 0; k < ImGuiKey_COUNT; ++k) io.KeyMap[k] = k;
  io.DisplaySize = {400, 300};
  io.DeltaTime = 1.0f / 60.0f;
  ImFont* drawnIn = nullptr;
  auto frame = [&] {
    ImGui::NewFrame();
    ImGui::Begin("w");
    {
      const TextWeight bold(FontWeight::Bold);
      drawnIn = ImGui::GetFont();
      sizedText("Sponsor the Project", 25.0f);
    }
    ImGui::End();
    ImGui::Render();
  };
  frame();
  EXPECT_EQ(drawnIn, ui.fonts().font);
  EXPECT_TRUE(ui.fontsWanted());
  EXPECT_TRUE(ui.rebuildFontsIfNeeded());
  ASSERT_NE(ui.fonts().bold, nullptr);
  EXPECT_NE(ui.fonts().bold, ui.fonts().font);
  frame();
  EXPECT_EQ(drawnIn, ui.fonts().bold);
  EXPECT_FALSE(ui.fontsWanted());
  EXPECT_FALSE(ui.requestBold()) << "in the atlas already";
}

// The app builds its atlas on another thread while the window opens, before any ImGui context exists;
// the context that takes it over draws with it and rebuilds it as if it had built it itself.
TEST(UiContextFonts, AnAtlasBuiltBeforeAnyContextIsAdopted) {
  ImGuiContext* outer = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(nullptr);
  UiFonts fonts;
  FontAtlasPtr atlas = std::async(std::launch::async, [&fonts] {
                         FontconfigLocator locator;
                         return buildUiFontAtlas(locator, FontOptions{}, fonts);
                       }).get();
  ASSERT_TRUE(atlas);
  ASSERT_TRUE(fonts.cjk);
  {
    UiContext ui;
    const ImFontAtlas* built = atlas.get();
    ui.adoptFonts(std::move(atlas), std::move(fonts), FontOptions{});
    EXPECT_EQ(ImGui::GetIO().Fonts, built);
    EXPECT_EQ(ImGui::GetIO().FontDefault, ui.fonts().font);
    EXPECT_NE(ui.fonts().font->FindGlyphNoFallback(u'é'), nullptr);
    EXPECT_EQ(ui.fonts().font->FindGlyphNoFallback(u'龘'), nullptr);
    ui.noteText("龘");
    EXPECT_TRUE(ui.rebuildFontsIfNeeded());
    EXPECT_NE(ui.fonts().font->FindGlyphNoFallback(u'龘'), nullptr);
    EXPECT_NE(ui.fonts().font->FindGlyphNoFallback(u'é'), nullptr);
  }  // the context frees the atlas it took over
  ImGui::SetCurrentContext(outer);
}

}  // namespace

namespace {

// Every kind of widget the screens use must be findable by its label.
TEST(HeadlessUiWidgets, FindsEveryKindOfWidgetByLabel) {
  HeadlessUi h;
  int radio = 0;
  float f = 1.0f;
  int i = 3;
  bool open = true;
  float vec[3] = {0, 0, 0};
  h.setDraw([&](Ui&) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(900, 880));
    ImGui::Begin("Widgets", nullptr, ImGuiWindowFlags_MenuBar);
    if (ImGui::BeginMenuBar()) {
      if (ImGui::BeginMenu("File menu")) ImGui::EndMenu();
      ImGui::EndMenuBar();
    }
    if (ImGui::BeginTabBar("tabs")) {
      if (ImGui::BeginTabItem("First tab")) ImGui::EndTabItem();
      if (ImGui::BeginTabItem("Second tab")) ImGui::EndTabItem();
      ImGui::EndTabBar();
    }
    ImGui::CollapsingHeader("Header");
    if (ImGui::TreeNode("Tree node")) ImGui::TreePop();
    ImGui::Selectable("Selectable row");
    ImGui::RadioButton("Radio A", &radio, 0);
    ImGui::SliderFloat("Float slider", &f, 0, 10);
    ImGui::InputInt("Int field", &i);
    ImGui::SmallButton("Small");
    ImGui::ArrowButton("Arrow", ImGuiDir_Right);
    ImGui::InvisibleButton("Invisible", ImVec2(20, 20));
    if (ImGui::BeginTable("table", 2)) {
      ImGui::TableNextColumn();
      ImGui::Button("Cell button");
      ImGui::EndTable();
    }
    ImGui::Checkbox("伤害 switch", &open);
    ImGui::DragFloat3("Vector", vec);
    ImGui::End();
  });
  h.frame();
  for (const char* label :
       {"File menu", "First tab", "Second tab", "Header", "Tree node", "Selectable row", "Radio A",
        "Float slider", "Int field", "Small", "Arrow", "Invisible", "Cell button", "伤害 switch"}) {
    SCOPED_TRACE(label);
    auto it = h.item(label, "Widgets");
    ASSERT_TRUE(it);
    EXPECT_FALSE(it->clipped);
    EXPECT_GT(it->rect.GetArea(), 0.0f);
  }
  ASSERT_TRUE(h.click("Radio A"));
  ASSERT_TRUE(h.click("伤害 switch"));
  EXPECT_FALSE(open);
  // Composite widgets: the parts carry the composite's label.
  EXPECT_EQ(h.items("Vector").size(), 3u);
  ASSERT_TRUE(h.click("Int field"));
  h.pressKey(ImGuiKey_A, ImGuiKeyModFlags_Ctrl);
  h.typeText("42");
  h.pressKey(ImGuiKey_Enter);
  EXPECT_EQ(i, 42);
  ASSERT_TRUE(h.click("+"));
  EXPECT_EQ(i, 43);
}

}  // namespace
