// What the companion pages draw fits where they draw it, in the three languages at 1600, 1280 and
// 800 wide: no text overlaps another, a button's caption stays inside its button and no other text
// reaches into a button, no text runs off a window that does not scroll sideways, a title stays in
// its title bar, a build card stands whole in its strip with room for its badge above, and the
// card's refinement stands on the weapon's 170 x 170 group where the card puts it; the pagers keep
// their 320 x 40 with the page text in their middle.
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cfloat>
#include <string>
#include <vector>

#include "pages/build_cards.h"
#include "support/pages_fixture.h"

using namespace vc;

namespace {

constexpr float kTolerance = 0.5f;  // a rounding, not a clipped stroke

// The rectangle a text takes as drawn: its font and line box, wrapped where it was wrapped.
ImRect box(const UiText& t) {
  const ImVec2 size =
      t.font->CalcTextSizeA(t.size, FLT_MAX, t.wrapWidth, t.text.data(), t.text.data() + t.text.size());
  return {t.pos, {t.pos.x + size.x, t.pos.y + size.y}};
}

bool overlap(const ImRect& a, const ImRect& b) {
  return a.Min.x < b.Max.x - kTolerance && b.Min.x < a.Max.x - kTolerance && a.Min.y < b.Max.y - kTolerance &&
         b.Min.y < a.Max.y - kTolerance;
}

bool inside(const ImRect& inner, const ImRect& outer) {
  return inner.Min.x >= outer.Min.x - kTolerance && inner.Max.x <= outer.Max.x + kTolerance &&
         inner.Min.y >= outer.Min.y - kTolerance && inner.Max.y <= outer.Max.y + kTolerance;
}

std::string describe(const ImRect& r) {
  return "(" + std::to_string(r.Min.x) + ", " + std::to_string(r.Min.y) + ")-(" + std::to_string(r.Max.x) +
         ", " + std::to_string(r.Max.y) + ")";
}

// The buttons of each page: those with a caption (a translation key, or a text shown as it
// stands) and those that show only an icon, by their labels.
struct PageButtons {
  std::vector<std::string> captioned;
  std::vector<std::string> iconOnly;
};

PageButtons buttonsOf(FixturePage page) {
  switch (page) {
    case FixturePage::DazizOder:
      return {{tr("Open Link"), tr("Copy Panel"), tr("Delete Panel")}, {"back", "previous", "next"}};
    case FixturePage::Videos:
      return {{tr("Open Video"), tr("Open Build")}, {"back", "previous", "next"}};
    case FixturePage::Website:
      return {{"Amber project"}, {"back"}};
    case FixturePage::Widget:
      return {{tr("Save"), "USA", tr("How to obtain cookie")}, {"back"}};
    case FixturePage::AppIcon:
      return {{}, {"back", "icon1", "icon2", "icon3", "icon4"}};
    case FixturePage::Sponsor:
      return {{tr("Open Sponsor page")}, {tr("Close")}};
  }
  return {};
}

void checkTexts(const PageFixture& f) {
  std::vector<const UiText*> texts;
  for (const UiText& t : f.h.texts())
    if (!t.text.empty() && t.font) texts.push_back(&t);
  ASSERT_FALSE(texts.empty());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const UiText& a = *texts[i];
    const ImRect ra = box(a);
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const UiText& b = *texts[j];
      if (b.window != a.window) continue;
      EXPECT_FALSE(overlap(ra, box(b)))
          << "\"" << a.text << "\" " << describe(ra) << " overlaps \"" << b.text << "\" " << describe(box(b));
    }
    // A window that does not scroll sideways holds its texts whole.
    const ImGuiWindow* w = ImGui::FindWindowByName(a.window.c_str());
    ASSERT_NE(w, nullptr) << a.window;
    if (!(w->Flags & ImGuiWindowFlags_HorizontalScrollbar)) {
      EXPECT_GE(ra.Min.x, w->InnerClipRect.Min.x - kTolerance) << a.text << " " << describe(ra);
      EXPECT_LE(ra.Max.x, w->InnerClipRect.Max.x + kTolerance) << a.text << " " << describe(ra);
    }
  }
}

void checkButtons(const PageFixture& f, const PageButtons& buttons) {
  const auto checkOne = [&](const std::string& label, bool captioned) {
    const std::vector<UiItem> items = f.h.items(label);
    EXPECT_FALSE(items.empty()) << label;
    for (const UiItem& item : items) {
      // A strip draws no card out of its view, only the places of the card's buttons.
      const ImGuiWindow* w = ImGui::FindWindowByName(item.window.c_str());
      if (item.clipped && w && (w->Flags & ImGuiWindowFlags_HorizontalScrollbar)) continue;
      bool captionInside = false;
      for (const UiText& t : f.h.texts()) {
        if (t.text.empty() || !t.font) continue;
        const ImRect r = box(t);
        if (!overlap(r, item.rect)) continue;
        const bool caption = captioned && t.text == label;
        if (caption) captionInside = true;
        EXPECT_TRUE(caption && inside(r, item.rect))
            << "\"" << t.text << "\" " << describe(r) << " reaches into the button \"" << label << "\" "
            << describe(item.rect);
      }
      if (captioned) {
        EXPECT_TRUE(captionInside) << "the button \"" << label << "\" shows its caption";
      }
    }
  };
  for (const std::string& label : buttons.captioned) checkOne(label, true);
  for (const std::string& label : buttons.iconOnly) checkOne(label, false);
}

void checkTitleBar(const PageFixture& f, const std::string& title) {
  const UiText* t = f.shown(title);
  ASSERT_NE(t, nullptr) << title;
  const ImRect r = box(*t);
  EXPECT_GE(r.Min.y, 0.0f) << describe(r);
  EXPECT_LE(r.Max.y, PageRoutes::kTitleBarHeight) << describe(r);
}

// Every strip holds its cards whole, with the 15 the verified badge reaches above a card; on every
// card the refinement stands at (110, 120) of the gear group, which starts 140 below the number,
// and inside the group's 170 x 170.
void checkCards(const PageFixture& f) {
  int cards = 0;
  for (const UiItem& item : f.h.allItems()) {
    const ImGuiWindow* w = ImGui::FindWindowByName(item.window.c_str());
    if (!w || !(w->Flags & ImGuiWindowFlags_HorizontalScrollbar)) continue;
    EXPECT_LE(item.rect.Max.y, w->InnerClipRect.Max.y + kTolerance)
        << item.label << " " << describe(item.rect) << " below its strip's view";
    if (item.label != "card") continue;
    ++cards;
    EXPECT_NEAR(item.rect.GetWidth(), kBuildCardWidth, kTolerance);
    EXPECT_GE(item.rect.Min.y - 15, w->InnerClipRect.Min.y - kTolerance) << describe(item.rect);
    // The card's constellation, number and refinement: its texts of those sizes.
    const UiText *c = nullptr, *n = nullptr, *r = nullptr;
    for (const UiText& t : f.h.texts()) {
      if (t.window != item.window || !item.rect.Contains(t.pos)) continue;
      if (t.em == kConsText) c = &t;
      if (t.em == kNumberText) n = &t;
      if (t.em == kRefinementText) r = &t;
    }
    ASSERT_TRUE(c && n && r) << describe(item.rect);
    SCOPED_TRACE(n->text);
    const ImVec2 group{c->pos.x, box(*n).Max.y + 140};
    EXPECT_NEAR(r->pos.x, group.x + 110, kTolerance);
    EXPECT_NEAR(r->pos.y, group.y + 120, kTolerance);
    EXPECT_TRUE(inside(box(*r), {group, {group.x + 170, group.y + 170}}))
        << r->text << " " << describe(box(*r));
  }
  EXPECT_GE(cards, 3) << "cards in each strip";
}

// Both pagers are rows 320 wide and 40 high in three equal thirds: the arrow buttons fill the outer
// thirds (4 in from each edge of theirs) and the page text stands in the middle of the middle one.
void checkPagers(const PageFixture& f) {
  const std::vector<UiItem> previous = f.h.items("previous");
  const std::vector<UiItem> next = f.h.items("next");
  ASSERT_EQ(previous.size(), 2u) << "the verified and the shared pager";
  ASSERT_EQ(next.size(), previous.size());
  for (std::size_t i = 0; i < previous.size(); ++i) {
    const ImRect row{{previous[i].rect.Min.x - 4, previous[i].rect.Min.y},
                     {next[i].rect.Max.x + 4, next[i].rect.Max.y}};
    SCOPED_TRACE(describe(row));
    EXPECT_NEAR(row.GetWidth(), 320, kTolerance);
    EXPECT_NEAR(row.GetHeight(), 40, kTolerance);
    EXPECT_NEAR(previous[i].rect.GetWidth(), 320.0f / 3 - 8, kTolerance);
    EXPECT_NEAR(next[i].rect.Min.y, previous[i].rect.Min.y, kTolerance);
    int pageTexts = 0;
    for (const UiText& t : f.h.texts()) {
      if (t.text != "1/1" || !row.Contains(t.pos)) continue;
      ++pageTexts;
      const ImRect r = box(t);
      EXPECT_NEAR(r.GetCenter().x, row.GetCenter().x, 1.0f) << describe(r);
      EXPECT_NEAR(r.GetCenter().y, row.GetCenter().y, 1.0f) << describe(r);
    }
    EXPECT_EQ(pageTexts, 1);
  }
}

TEST(PagesLayout, NothingOverlapsOrRunsOutInEveryLanguageAtThreeWidths) {
  for (const char* locale : kFixtureLocales) {
    for (float width : {1600.0f, 1280.0f, 800.0f}) {
      for (const FixturePageInfo& page : kFixturePages) {
        SCOPED_TRACE(std::string(locale) + " " + std::to_string(static_cast<int>(width)) + " " + page.name);
        PageFixture f(locale, {width, 2600});
        f.open(page.page);
        ImGui::SetCurrentContext(f.h.context());
        checkTexts(f);
        checkButtons(f, buttonsOf(page.page));
        if (!f.routes.top()->title().empty()) checkTitleBar(f, std::string(f.routes.top()->title()));
        if (page.page == FixturePage::DazizOder) {
          checkCards(f);
          checkPagers(f);
        }
      }
    }
  }
}

}  // namespace

namespace {

// A caption too long for its button is drawn smaller, down to 10, so it stays inside.
TEST(PageButtons, ACaptionTooLongForItsButtonIsDrawnSmaller) {
  HeadlessUi h;
  const std::string caption = "Open the build's page in the browser";
  h.setDraw([&](Ui&) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({600, 400});
    ImGui::Begin("buttons", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::SetCursorScreenPos({20, 20});
    filledButton("filled", caption, Icon::Link, 0xFF2196F3, {220, 36});
    ImGui::SetCursorScreenPos({20, 100});
    outlinedButton("outlined", caption, {200, 60}, 30, 0xFF2196F3);
    ImGui::End();
  });
  h.frame();
  const std::vector<UiItem> buttons = h.items(caption);
  ASSERT_EQ(buttons.size(), 2u);
  std::vector<const UiText*> shown;
  for (const UiText& t : h.texts())
    if (t.text == caption) shown.push_back(&t);
  ASSERT_EQ(shown.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(inside(box(*shown[i]), buttons[i].rect)) << describe(box(*shown[i]));
    EXPECT_GE(shown[i]->em, 10.0f);
  }
  EXPECT_LT(shown[0]->em, kBodyText);
  EXPECT_LT(shown[1]->em, 30.0f);
}

// A verified card's title longer than its bar is drawn smaller, and past the floor cut with "…":
// either way it stays inside the bar.
TEST(BuildCardTitle, ALongTitleIsDrawnSmallerThenCut) {
  const std::string longer = "Freeze team with two healers today";
  const std::string longest =
      "Freeze team with two healers and a shielder, for the hardest floors of the abyss";
  for (const std::string& title : {longer, longest}) {
    SCOPED_TRACE(title);
    PageFixture f("en", {1600, 1200});
    f.fake.http.setHandler([&](const HttpRequest& r) {
      HttpResponse reply = fixtureService(r);
      if (r.url.find("filters[verified]") == std::string::npos) return reply;
      nlohmann::json list = nlohmann::json::parse(reply.body);
      list["data"][0]["attributes"]["CNtitle"] = title;
      reply.body = list.dump();
      return reply;
    });
    f.open(FixturePage::DazizOder);
    const UiText* c = f.shown("C3");
    ASSERT_NE(c, nullptr);
    const UiText* drawn = nullptr;
    for (const UiText& t : f.h.texts())
      if (t.bold && t.text.starts_with("Freeze")) drawn = &t;
    ASSERT_NE(drawn, nullptr);
    const ImRect bar{{c->pos.x, drawn->pos.y}, {c->pos.x + kBuildCardWidth - 16, drawn->pos.y + drawn->size}};
    EXPECT_TRUE(inside(box(*drawn), bar)) << describe(box(*drawn)) << " in " << describe(bar);
    EXPECT_LT(drawn->em, kBodyText);
    if (title == longer) {
      EXPECT_EQ(drawn->text, title);
    } else {
      EXPECT_TRUE(drawn->text.ends_with("…")) << drawn->text;
      EXPECT_GE(drawn->em, 11.0f);
    }
  }
}

}  // namespace
