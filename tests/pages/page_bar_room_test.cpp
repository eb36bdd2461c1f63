// No control the keys focus on a companion page is left under a snack bar: while a bar shows, every
// page keeps room at its end to scroll its last controls clear of it, and Tab scrolls each control it
// reaches (and the focus ring around it) clear of the bar.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/pages_fixture.h"
#include "ui/snack_bars.h"

using namespace vc;

namespace {

// The ring stands this far outside its control.
constexpr float kRingReach = 3.0f;

ImRect barRect(const HeadlessUi& h) {
  ImGui::SetCurrentContext(h.context());
  const ImGuiWindow* w = ImGui::FindWindowByName("##snackbar");
  return w && w->Active ? w->Rect() : ImRect();
}

TEST(PageBarRoom, TabLeavesNoControlOfAnyPageUnderAShownBar) {
  // Lists of one page, and of several, whose pagers' buttons take the focus too.
  for (const int pages : {1, 3}) {
    for (const ImVec2 display : {ImVec2(1600, 1000), ImVec2(800, 600)}) {
      for (const FixturePageInfo& info : kFixturePages) {
        SCOPED_TRACE(testing::Message()
                     << info.name << " at " << display.x << " x " << display.y << ", " << pages << " pages");
        PageFixture f("en", display);
        f.fake.http.setHandler([pages](const HttpRequest& r) {
          HttpResponse reply = fixtureService(r);
          nlohmann::json list = nlohmann::json::parse(reply.body);
          list["meta"]["pagination"]["pageCount"] = pages;
          reply.body = list.dump();
          return reply;
        });
        f.open(info.page);
        f.h.ui().snackBars().show(
            {"Error: not a build record: expected a JSON object", 0xFFF44336, kOneDaySeconds, true});
        f.h.frame();
        ASSERT_GT(barRect(f.h).GetHeight(), 0.0f) << "the bar shows";
        std::vector<std::string> covered;
        std::set<std::string> reached;
        bool pagerNext = false;
        for (int i = 0; i < 90; ++i) {
          f.h.pressKey(ImGuiKey_Tab);
          const std::optional<UiItem> it = f.h.focusedItem();
          if (!it || it->window.starts_with("##snackbar")) continue;
          reached.insert(it->label);
          ImRect ring = it->rect;
          ring.Expand(kRingReach);
          const ImRect bar = barRect(f.h);
          if (ring.Overlaps(bar)) {
            covered.push_back(it->label + ": " + std::to_string(ring.Max.y) + " under the bar from " +
                              std::to_string(bar.Min.y));
          }
          if (it->rect.Max.y > display.y) covered.push_back(it->label + " below the window");
          if (it->label.starts_with("next")) pagerNext = true;
        }
        EXPECT_GT(reached.size(), 1u) << "Tab went through the page";
        if (pages > 1 && (info.page == FixturePage::DazizOder || info.page == FixturePage::Videos)) {
          EXPECT_TRUE(pagerNext) << "a pager's next page button took the focus";
        }
        EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
      }
    }
  }
}

}  // namespace
