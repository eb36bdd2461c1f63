#include "app/notifications_dialog.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_shell.h"
#include "app/headless_ui.h"
#include "engine/calcstate.h"
#include "mainpage/main_page.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "support/fake_services.h"
#include "ui/page_state.h"
#include "ui/theme_style.h"
#include "ui/widgets.h"

using namespace vc;

class NotificationsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h_.setDraw([](Ui&) {
      ImGui::Begin("page");
      ImGui::TextUnformatted("behind");
      ImGui::End();
    });
    h_.watch(state_, page_);
    state_.notificationhistory = "Version 3.0 is out.";
    settings_.contentServiceUrl = "https://content.test";
  }
  HeadlessUi h_;
  Settings settings_;
  CalcState state_;
  PageState page_;
};

TEST_F(NotificationsDialogTest, HeadlineBarOnlyWhenThereIsOne) {
  struct Case {
    const char* headline;
    bool shown;
  };
  for (const Case& c : {Case{"Server maintenance today", true}, Case{"", false}}) {
    SCOPED_TRACE(c.headline);
    state_.notificationemergency = c.headline;
    _showSimpleDialogN(h_.ui().dialogs(), settings_);
    h_.frame();
    EXPECT_TRUE(h_.showsText("Notifications"));
    if (c.shown) {
      EXPECT_TRUE(h_.showsText(c.headline));
    }
    // The bar is the only thing of the dialog in the theme's primary colour.
    const ImGuiWindow* dialog = ImGui::FindWindowByName(DialogStack::windowName(0).c_str());
    ASSERT_NE(dialog, nullptr);
    const ImU32 primary = toImColor(themeForId(0).scheme.primary);
    const auto& vtx = dialog->DrawList->VtxBuffer;
    EXPECT_EQ(std::any_of(vtx.begin(), vtx.end(), [&](const ImDrawVert& v) { return v.col == primary; }),
              c.shown);
    h_.pressKey(ImGuiKey_Escape);
    ASSERT_TRUE(h_.ui().dialogs().empty());
  }
}

// With no content service there are no notices to fetch: the body says so instead of standing
// empty; with one, it shows the notices.
TEST_F(NotificationsDialogTest, TheBodySaysWhenNoContentServiceIsConfigured) {
  state_.notificationhistory.clear();
  for (const bool configured : {false, true}) {
    SCOPED_TRACE(configured);
    settings_.contentServiceUrl = configured ? "https://content.test" : "";
    _showSimpleDialogN(h_.ui().dialogs(), settings_);
    h_.frame();
    EXPECT_EQ(h_.showsText("The content service is not configured."), !configured);
    EXPECT_EQ(h_.item("##notificationhistory").has_value(), configured);
    h_.pressKey(ImGuiKey_Escape);
    ASSERT_TRUE(h_.ui().dialogs().empty());
  }
}

TEST_F(NotificationsDialogTest, ClickOutsideClosesWithoutAResult) {
  page_.labelText = "earlier";
  _showSimpleDialogN(h_.ui().dialogs(), settings_);
  h_.frame();
  ASSERT_TRUE(h_.showsText("Notifications"));
  h_.click(ImVec2(3, 3));
  h_.frame();
  EXPECT_FALSE(h_.showsText("Notifications"));
  EXPECT_TRUE(h_.ui().dialogs().empty());
  EXPECT_FALSE(h_.rebuildRequested());
  EXPECT_EQ(page_.labelText, "earlier");
}

// The body box is 100 high and scrolls vertically; a notice written as long lines (Latin words or
// CJK text without spaces) must be broken to the box's width rather than run off to the right.
// A notice of any size from the server: the headline is what its bar has room for, the body a part
// that the field can lay out every frame. A megabyte headline once reserved vertices for all of it.
TEST_F(NotificationsDialogTest, AHugeNoticeIsShownCut) {
  state_.notificationemergency = std::string(1u << 20, 'A');
  state_.notificationhistory = std::string(1u << 20, 'B');
  _showSimpleDialogN(h_.ui().dialogs(), settings_);
  h_.frame();
  // The headline's lines: those that fit in its bar, the last ending in an ellipsis.
  std::vector<UiText> lines;
  for (const UiText& t : h_.texts())
    if (t.text.starts_with("AAAA")) lines.push_back(t);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines.back().text.ends_with("…"));
  const float top = lines.front().pos.y;
  const float bottom = lines.back().pos.y + lines.back().size;
  EXPECT_LE(bottom - top, 50.0f) << "within the headline's bar";
  const ImGuiWindow* dialog = ImGui::FindWindowByName(DialogStack::windowName(0).c_str());
  ASSERT_NE(dialog, nullptr);
  EXPECT_LT(dialog->DrawList->VtxBuffer.Capacity, 20000);

  ASSERT_TRUE(h_.click("##notificationhistory"));
  const ImGuiInputTextState& field = GImGui->InputTextState;
  ASSERT_EQ(field.ID, GImGui->ActiveId);
  EXPECT_LT(field.CurLenW, 80 * 1024);
  ASSERT_GT(field.CurLenW, 0);
  EXPECT_EQ(field.TextW[field.CurLenW - 1], 0x2026) << "ends in an ellipsis";
}

TEST_F(NotificationsDialogTest, LongNoticeLinesWrapToTheBox) {
  struct Case {
    const char* name;
    std::string history;
  };
  std::string words, cjk;
  for (int i = 0; i < 60; ++i) words += "maintenance ";
  for (int i = 0; i < 80; ++i) cjk += "维护";
  const Case kCases[] = {
      {"words", words + "\n\nSecond paragraph."},
      {"one long word", std::string(300, 'x')},
      {"CJK", cjk},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    state_.notificationhistory = c.history;
    _showSimpleDialogN(h_.ui().dialogs(), settings_);
    h_.frame();
    // Selecting in the body makes the field hold the text as it lays it out.
    ASSERT_TRUE(h_.click("##notificationhistory"));
    const ImGuiInputTextState& field = GImGui->InputTextState;
    ASSERT_EQ(field.ID, GImGui->ActiveId);
    std::string shown(static_cast<std::size_t>(field.TextW.Size) * 4, '\0');
    shown.resize(static_cast<std::size_t>(
        ImTextStrToUtf8(shown.data(), static_cast<int>(shown.size()), field.TextW.Data, nullptr)));
    ImGuiWindow* body = nullptr;
    for (ImGuiWindow* w : GImGui->Windows) {
      if (std::string(w->Name).find("/##notificationhistory") != std::string::npos) body = w;
    }
    ASSERT_NE(body, nullptr);
    const float room = body->InnerRect.GetWidth() - 2 * body->WindowPadding.x;
    std::size_t lines = 0;
    for (std::size_t at = 0; at <= shown.size(); ++lines) {
      const std::size_t eol = std::min(shown.find('\n', at), shown.size());
      EXPECT_LE(ImGui::CalcTextSize(shown.data() + at, shown.data() + eol).x, room)
          << shown.substr(at, eol - at);
      at = eol + 1;
    }
    EXPECT_GT(lines, 5u) << "more lines than the box shows: it scrolls";
    h_.pressKey(ImGuiKey_Escape);
  }
}

// Chinese and Japanese notices break between their characters, where the line is full: not only
// after a Latin word or a point ("3." / "0で..." left the first line half empty), never before a
// closing mark, and a number stays whole.
TEST_F(NotificationsDialogTest, ChineseAndJapaneseLinesBreakBetweenCharacters) {
  struct Case {
    const char* name;
    std::string history;
  };
  const Case kCases[] = {
      {"Japanese",
       "バージョン3.0で新しいキャラクターと武器を追加しました。共有ビルドの読み込みが速くなりました。"
       "バージョン3.1では、聖遺物の評価がより正確になります。"},
      {"Chinese",
       "3.0版本新增角色与武器，分享的配装加载更快，感谢大家一直以来的支持与反馈。"
       "3.1版本将会改进圣遗物评分，并修复已知问题。"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    state_.notificationhistory = c.history;
    _showSimpleDialogN(h_.ui().dialogs(), settings_);
    h_.frame();
    ASSERT_TRUE(h_.click("##notificationhistory"));
    const ImGuiInputTextState& field = GImGui->InputTextState;
    ASSERT_EQ(field.ID, GImGui->ActiveId);
    std::string shown(static_cast<std::size_t>(field.TextW.Size) * 4, '\0');
    shown.resize(static_cast<std::size_t>(
        ImTextStrToUtf8(shown.data(), static_cast<int>(shown.size()), field.TextW.Data, nullptr)));
    ImGuiWindow* body = nullptr;
    for (ImGuiWindow* w : GImGui->Windows) {
      if (std::string(w->Name).find("/##notificationhistory") != std::string::npos) body = w;
    }
    ASSERT_NE(body, nullptr);
    const float room = body->InnerRect.GetWidth() - 2 * body->WindowPadding.x;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at <= shown.size();) {
      const std::size_t eol = std::min(shown.find('\n', at), shown.size());
      lines.push_back(shown.substr(at, eol - at));
      at = eol + 1;
    }
    ASSERT_GT(lines.size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(lines[i]);
      const float w = ImGui::CalcTextSize(lines[i].c_str()).x;
      EXPECT_LE(w, room);
      if (i + 1 < lines.size()) {
        // Full but for a character or two that may not start the next line (the lines are laid out
        // with room kept for a scroll bar).
        const ImGuiStyle& style = ImGui::GetStyle();
        EXPECT_GT(w, room - style.ScrollbarSize - style.ItemInnerSpacing.x - 2.5f * kBodyText);
        EXPECT_FALSE(lines[i + 1].starts_with("。") || lines[i + 1].starts_with("，") ||
                     lines[i + 1].starts_with("、"));
        EXPECT_FALSE(lines[i].ends_with("3.") || lines[i].ends_with("3"));
      }
    }
    h_.pressKey(ImGuiKey_Escape);
  }
}

// The headline is bold, its lines 1.1 of its size apart, the block of lines centred in the 50-high
// bar; in every language.
TEST_F(NotificationsDialogTest, HeadlineIsBoldItsLinesOnePointOneApartCentredInTheBar) {
  struct Case {
    const char* name;
    std::string headline;
    std::size_t lines;
  };
  const Case kCases[] = {
      {"one line", "Server maintenance today", 1},
      {"two lines", "Server maintenance tonight from 22:00 to 23:30; the builds list may be slow", 2},
      {"Chinese", "服务器维护通知：今晚十点停机", 1},
      {"Japanese", "メンテナンスのお知らせ：今夜22時から23時半まで、ビルドの一覧が遅くなることがあります", 2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    state_.notificationemergency = c.headline;
    _showSimpleDialogN(h_.ui().dialogs(), settings_);
    h_.frame();
    std::vector<UiText> lines;
    for (const UiText& t : h_.texts())
      if (t.window == DialogStack::windowName(0) && t.bold) lines.push_back(t);
    ASSERT_EQ(lines.size(), c.lines);
    std::string joined;
    for (const UiText& l : lines) joined += l.text;
    std::string unspaced = c.headline;
    std::erase(unspaced, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, unspaced) << "the whole headline, in bold";
    // No size is given: body text.
    const float size = lines[0].em;
    EXPECT_EQ(size, kBodyText);
    for (std::size_t i = 1; i < lines.size(); ++i)
      EXPECT_NEAR(lines[i].pos.y - lines[i - 1].pos.y, 1.1f * size, 0.01f);
    // Each text's box (the face's line box) stands in the middle of its 1.1-high line.
    const float leading = (1.1f * size - lines[0].size) / 2;
    // The bar: the dialog's vertices in the theme's primary colour.
    const ImGuiWindow* dialog = ImGui::FindWindowByName(DialogStack::windowName(0).c_str());
    ASSERT_NE(dialog, nullptr);
    const ImU32 primary = toImColor(themeForId(0).scheme.primary);
    float top = FLT_MAX, bottom = -FLT_MAX;
    for (const ImDrawVert& v : dialog->DrawList->VtxBuffer) {
      if (v.col != primary) continue;
      top = std::min(top, v.pos.y);
      bottom = std::max(bottom, v.pos.y);
    }
    EXPECT_FLOAT_EQ(bottom - top, 50.0f);
    const float blockTop = lines.front().pos.y - leading;
    const float blockBottom = lines.back().pos.y - leading + 1.1f * size;
    EXPECT_NEAR((blockTop + blockBottom) / 2, (top + bottom) / 2, 0.5f);
    h_.pressKey(ImGuiKey_Escape);
  }
}

// The drawer's entry opens the dialog through the shell's wiring, in the application's own frame
// loop, and a click outside closes it again without touching the page.
class NotificationsInTheApp : public ::testing::Test {
 protected:
  NotificationsInTheApp() {
    auto ui = std::make_unique<UiContext>();
    static FontconfigLocator fonts;
    ui->loadSharedFonts(fonts, FontOptions{});
    context_ = ui->context();
    app_ = std::make_unique<App>(std::move(ui), std::make_unique<HeadlessWindow>(ImVec2(1600, 1000)));
    app_->attachShell(std::make_unique<AppShell>(services_, "en_US.UTF-8"));
    AppShell& shell = *app_->shell();
    PageEnvironment env;
    env.themeId = [&shell] { return shell.themes().themeId(); };
    env.urls = &fake_.urls;
    env.homePageUrl = "https://example.invalid/home";
    page_ = std::make_unique<MainPage>(std::move(env));
    shell.connect(page_->hooks(), app_->ui());
    app_->setPage([this](Ui& ui, CalcState& state, PageState& page) { page_->draw(ui, state, page); });
    recorder_ = std::make_unique<ItemRecorder>(context_);
    frames(3);
  }
  ~NotificationsInTheApp() override {
    ImGui::SetCurrentContext(context_);
    recorder_.reset();
  }

  // A frame, then more while the loop would draw them right away (animations, settling).
  void frames(int n) {
    for (int i = 0; i < n || (i < 30 && app_->waitTimeout() == 0.0); ++i) {
      recorder_->clear();
      app_->step();
    }
  }
  void click(ImVec2 pos) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = pos;
    frames(2);
    io.MouseDown[ImGuiMouseButton_Left] = true;
    frames(2);
    io.MouseDown[ImGuiMouseButton_Left] = false;
    frames(2);
  }
  bool click(std::string_view label) {
    for (const UiItem& it : recorder_->items()) {
      if ((it.shownLabel() == label || it.label == label) && !it.clipped) {
        click(it.center());
        return true;
      }
    }
    return false;
  }
  bool has(std::string_view label) const {
    return std::any_of(recorder_->items().begin(), recorder_->items().end(),
                       [&](const UiItem& it) { return it.label == label; });
  }
  // Whether the ImGui window was drawn in the last frame (not hidden while it appears).
  bool visible(const char* window) const {
    const ImGuiWindow* w = ImGui::FindWindowByName(window);
    return w && w->Active && !w->Hidden;
  }
  bool shows(std::string_view needle) const {
    return std::any_of(recorder_->texts().begin(), recorder_->texts().end(),
                       [&](const UiText& t) { return t.text.find(needle) != std::string::npos; });
  }

  MemoryPreferences prefs_;
  FakeServices fake_{prefs_};
  Services& services_ = fake_.services;
  ImGuiContext* context_ = nullptr;
  std::unique_ptr<App> app_;
  std::unique_ptr<MainPage> page_;
  std::unique_ptr<ItemRecorder> recorder_;
};

TEST_F(NotificationsInTheApp, TheDrawerOpensItAndAClickOutsideClosesIt) {
  // Notices come from the content service. With a headline the entry stands first in the drawer.
  fake_.settings.contentServiceUrl = "https://content.test";
  app_->state().notificationemergency = "Server maintenance today";
  app_->state().notificationhistory = "Version 3.0 is out.";
  app_->page().labelText = "earlier";
  ASSERT_TRUE(click("Menu##drawer"));
  ASSERT_TRUE(click("Notifications"));
  EXPECT_TRUE(shows("Server maintenance today"));
  EXPECT_TRUE(has("##notificationhistory"));
  ASSERT_EQ(app_->ui().dialogs().size(), 1u);
  // Drawn, over the drawer it was opened from: the two popups do not close each other.
  EXPECT_TRUE(visible("##dialog0"));
  EXPECT_TRUE(visible("##drawer"));

  const CalcState before = app_->state();
  click(ImVec2(1500, 900));  // outside the dialog, over the page
  EXPECT_TRUE(app_->ui().dialogs().empty());
  EXPECT_FALSE(visible("##dialog0"));
  EXPECT_FALSE(has("##notificationhistory"));
  EXPECT_EQ(app_->page().labelText, "earlier");
  EXPECT_TRUE(app_->state() == before);
  // The drawer is still there, as under a page, and the next click outside it closes it: nothing
  // unseen stays open to eat clicks, and the drawer then opens again at once.
  EXPECT_TRUE(page_->drawerOpen());
  EXPECT_TRUE(visible("##drawer"));
  click(ImVec2(1500, 900));
  EXPECT_FALSE(page_->drawerOpen());
  ASSERT_TRUE(click("Menu##drawer"));
  EXPECT_TRUE(page_->drawerOpen());
  EXPECT_TRUE(shows("Notifications"));
}

// With no browser the opener starts and then fails: the page, through the shell, says so.
TEST_F(NotificationsInTheApp, AnOpenerThatFailsLaterShowsCouldNotLaunch) {
  app_->addTasks(std::make_unique<UrlLauncherTasks>(fake_.urls));
  fake_.urls.failLater(true);
  ASSERT_TRUE(click("Menu##drawer"));
  ASSERT_TRUE(click("Official Website"));
  frames(2);
  ASSERT_EQ(fake_.urls.launched().size(), 1u);
  ASSERT_TRUE(app_->ui().snackBars().current());
  EXPECT_EQ(app_->ui().snackBars().current()->text,
            "Could not launch " + fake_.urls.launched()[0] + ": no web browser could open it");
}
