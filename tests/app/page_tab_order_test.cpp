// Tab through the companion pages in the real window: every control of a page, in reading order, on
// every round, wherever the page and its strips are scrolled; the first Tab on a page just opened
// goes to its first control, its way back.
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "pages/daziz_oder.h"
#include "pages/video_page.h"
#include "pages/widget_page.h"
#include "real_window_fixture.h"

namespace vc::realwin {
namespace {

std::string tabOrderRecord(const std::string& character) {
  return nlohmann::json{
      {"character", character},        {"Constellation", 1},        {"weapon", "amos"}, {"weaponref", 1},
      {"artifactAselect", "blizzard"}, {"artifactBselect", "witch"}}
      .dump();
}

// The content service: 6 verified builds on one page, 10 shared builds on the first of 3 pages (more
// than a strip shows, at any width), 7 videos (every other one with a build).
constexpr int kVerifiedBuilds = 6;
constexpr int kSharedBuilds = 10;
constexpr int kVideos = 7;

HttpResponse tabOrderService(const HttpRequest& r) {
  const auto reply = [](const nlohmann::json& data, int pageCount) {
    return HttpResponse{
        200,
        nlohmann::json{{"data", data}, {"meta", {{"pagination", {{"pageCount", pageCount}}}}}}.dump(),
        {}};
  };
  if (r.url.find("d-videos") != std::string::npos) {
    nlohmann::json data = nlohmann::json::array();
    for (int i = 0; i < kVideos; ++i) {
      nlohmann::json a{{"title", "Guide " + std::to_string(i + 1)},
                       {"user", "maker"},
                       {"videolink", "https://v.example/" + std::to_string(i)}};
      if (i % 2 == 0) {
        a["dbuildlink"] = "https://site/build.html?id=" + std::to_string(i);
        a["description"] = "The build of the video.";
      }
      data.push_back({{"id", i}, {"attributes", a}});
    }
    return reply(data, 3);
  }
  const bool verified = r.url.find("verified") != std::string::npos;
  const char* characters[] = {"ganyu", "raiden", "hutao", "nahida", "yelan", "xiao"};
  nlohmann::json data = nlohmann::json::array();
  for (int i = 0; i < (verified ? kVerifiedBuilds : kSharedBuilds); ++i) {
    const std::string c = characters[i % 6];
    data.push_back(
        {{"id", (verified ? 100 : 500) + i},
         {"attributes",
          {{"character", c}, {"buildinfo", tabOrderRecord(c)}, {"CNtitle", "Build"}, {"CNinfo", "Notes."}}}});
  }
  return reply(data, verified ? 1 : 3);
}

// One Tab press: where the focus went.
struct TabStep {
  ImGuiID id = 0;
  std::string label;  // as shown
  std::string window;
  bool ring = false;
  bool inView = false;
  // Where the control lies on the page as a whole, unscrolled: the area it belongs to (the title
  // bar, or the top of its block in the page's body), then its place in that area.
  std::tuple<int, float, float, float> place;
};

std::string parentOf(const std::string& window) {
  const std::size_t slash = window.rfind('/');
  return slash == std::string::npos ? std::string() : window.substr(0, slash);
}

const Presented::Shown* shownWindow(const Presented& p, const std::string& name) {
  for (const auto* list : {&p.windows, &p.children})
    for (const auto& w : *list)
      if (w.name == name) return &w;
  return nullptr;
}

TabStep stepOf(const Presented& p) {
  TabStep s;
  s.id = p.focus;
  s.ring = p.ring;
  const std::optional<UiItem> it = focusedItem(p);
  if (!it) return s;
  s.label = std::string(it->shownLabel());
  s.window = it->window;
  s.inView = wholeInView(p, *it);
  const Presented::Shown* w = shownWindow(p, it->window);
  if (!w) return s;
  if (parentOf(it->window).empty()) {
    s.place = {0, it->rect.Min.y, it->rect.Min.x, 0};  // the title bar
    return s;
  }
  // In the page's body, or in a strip of it that scrolls sideways.
  const bool inBody = parentOf(parentOf(it->window)).empty();
  const Presented::Shown* body = inBody ? w : shownWindow(p, parentOf(it->window));
  if (!body) return s;
  const float blockTop = (inBody ? it->rect.Min.y : w->rect.Min.y) + body->scrollY;
  s.place = {1, blockTop, it->rect.Min.x + (inBody ? 0 : w->scrollX), it->rect.Min.y + body->scrollY};
  return s;
}

class PageTabOrder : public RealWindow {
 protected:
  // Tab `presses` times from where the focus is; each step.
  std::vector<TabStep> tabs(int presses) {
    std::vector<TabStep> steps;
    for (int i = 0; i < presses; ++i) {
      if (!press("Tab")) break;
      steps.push_back(stepOf(window_->presented()));
    }
    return steps;
  }
  // Opens a drawer entry from the keyboard, the focus first on the app bar's menu button.
  bool openFromDrawer(std::string_view entry) {
    return tabTo("Menu") && press("Return") && tabTo(entry) && press("Return") &&
           showsCompanionPage(window_->presented());
  }
};

std::string describe(const std::vector<TabStep>& steps, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to && i < steps.size(); ++i)
    out += "\n  " + std::to_string(i + 1) + ": " + steps[i].label + " in " + steps[i].window;
  return out;
}

// Two rounds and the start of a third: `round` steps each, the same every time.
void expectSameRounds(const std::vector<TabStep>& steps, std::size_t round) {
  ASSERT_GE(steps.size(), 2 * round + 1) << describe(steps, 0, steps.size());
  for (std::size_t i = 0; i + round < steps.size(); ++i) {
    if (steps[i + round].id == steps[i].id) continue;
    ADD_FAILURE() << "press " << i + 1 + round << " is not where press " << i + 1
                  << " was a round before:" << describe(steps, i, i + 1)
                  << describe(steps, i + round, i + round + 1);
    return;
  }
}

TEST_F(PageTabOrder, DazizOderTabReachesEveryControlInReadingOrderOnEveryRound) {
  fake_.settings.contentServiceUrl = "https://svc";
  fake_.settings.buildPageUrl = "https://site/build.html?id=";
  fake_.http.setHandler(tabOrderService);
  constexpr int kSavedBuilds = 2;
  prefs_.setStringList("items", {tabOrderRecord("hutao"), tabOrderRecord("ganyu")});
  // The back arrow, the filter, two buttons on every card, the shared list's "next" (its
  // "previous" and both of the verified list's are disabled on their first pages).
  constexpr std::size_t kRound = 2 + 2 * (kVerifiedBuilds + kSavedBuilds + kSharedBuilds) + 1;
  // Opened at each size in turn, from the keyboard: each opening is a page of its own.
  struct Size {
    int width, height;
    std::vector<TabStep> steps;
  };
  Size sizes[] = {{kWidth, kHeight, {}}, {800, 600, {}}};
  run([&] {
    for (Size& size : sizes) {
      ASSERT_TRUE(resizeTo(size.width, size.height));
      ASSERT_TRUE(openFromDrawer("Daziz Oder"));
      size.steps = tabs(static_cast<int>(2 * kRound + 2));
      ASSERT_TRUE(press("Escape") && !showsCompanionPage(window_->presented()));
      ASSERT_TRUE(press("Escape"));  // the drawer
    }
  });
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    const std::vector<TabStep>& steps = size.steps;
    ASSERT_EQ(steps.size(), 2 * kRound + 2);
    EXPECT_EQ(steps[0].label, "back") << "the first Tab on the page goes to its first control";
    EXPECT_EQ(steps[1].label, "filter");
    std::map<std::string, int> counts;
    std::set<ImGuiID> ids;
    for (std::size_t i = 0; i < kRound; ++i) {
      ++counts[steps[i].label];
      ids.insert(steps[i].id);
    }
    EXPECT_EQ(ids.size(), kRound) << "one round reaches as many controls as the page has";
    EXPECT_EQ(counts["Open Link"], kVerifiedBuilds + kSharedBuilds);
    EXPECT_EQ(counts["Copy Panel"], kVerifiedBuilds + kSavedBuilds + kSharedBuilds);
    EXPECT_EQ(counts["Delete Panel"], kSavedBuilds);
    EXPECT_EQ(counts["next"], 1);
    expectSameRounds(steps, kRound);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      EXPECT_TRUE(steps[i].ring && steps[i].inView)
          << "not shown ringed and whole:" << describe(steps, i, i + 1);
      if (i % kRound != 0) {
        EXPECT_LT(steps[i - 1].place, steps[i].place)
            << "out of reading order:" << describe(steps, i - 1, i + 1);
      }
    }
  }
}

// With a red bar shown (left from the main page), the last controls of Daziz Oder, which Shift+Tab
// reaches first after the bar's own, stand clear of the bar with their rings: the page keeps room at
// its end for it. (Every control of every page, on the headless harness: PageBarRoom.)
TEST_F(PageTabOrder, DazizOderWithABarShownItsLastControlsStandClearOfIt) {
  fake_.settings.contentServiceUrl = "https://svc";
  fake_.settings.buildPageUrl = "https://site/build.html?id=";
  fake_.http.setHandler(tabOrderService);
  app_->ui().snackBars().show(
      {"Error: not a build record: expected a JSON object", 0xFFF44336, kOneDaySeconds, true});
  std::vector<std::string> covered;
  std::vector<std::string> next;
  run([&] {
    // The window opens at the larger size: the smaller first, so that each is a resize.
    for (const ImVec2 size : {ImVec2(800, 600), ImVec2(kWidth, kHeight)}) {
      const std::string at =
          std::to_string(static_cast<int>(size.x)) + " x " + std::to_string(static_cast<int>(size.y));
      ASSERT_TRUE(resizeTo(static_cast<int>(size.x), static_cast<int>(size.y)));
      // The second time, the drawer closed has left the focus on the menu button.
      const Presented shown = window_->presented();
      const std::optional<UiItem> focused = focusedItem(shown);
      if (!shown.ring || !focused || focused->shownLabel() != "Menu") {
        ASSERT_TRUE(tabTo("Menu"));
      }
      ASSERT_TRUE(press("Return") && tabTo("Daziz Oder") && press("Return"));
      ASSERT_TRUE(showsCompanionPage(window_->presented()));
      ASSERT_TRUE(press("Tab"));  // the back arrow
      for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(press("Tab", "Shift_L"));
        const Presented p = window_->presented();
        const std::optional<UiItem> it = focusedItem(p);
        const Presented::Shown* bar = shownWindow(p, "##snackbar");
        ASSERT_TRUE(bar) << at << ": the bar shows";
        if (!it || it->window.starts_with("##snackbar")) continue;
        if (it->shownLabel() == "next") next.push_back(at);
        ImRect ring = it->rect;
        ring.Expand(3.0f);  // the ring stands this far outside its control
        if (ring.Overlaps(bar->rect) || !wholeInView(p, *it))
          covered.push_back(at + ": " + std::string(it->shownLabel()) + " in " + it->window);
      }
      ASSERT_TRUE(press("Escape") && !showsCompanionPage(window_->presented()));
      ASSERT_TRUE(press("Escape"));  // the drawer
    }
  });
  EXPECT_EQ(next.size(), 2u) << "the shared list's next page button took the focus at both sizes";
  EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
}

// The other pages, each opened as a player opens it: from the drawer, or (the video page, only in
// Chinese in the drawer, and the widget set-up, a link's) already open at the start.
TEST_F(PageTabOrder, TheOtherPagesTabThroughEveryControlInReadingOrderOnEveryRound) {
  Settings& s = fake_.settings;
  s.contentServiceUrl = "https://svc";
  s.cookieHelpUrl = "https://site/cookie.html";
  s.sponsorPageUrl = "https://site/sponsor.html";
  s.wikiSiteUrl = "https://wiki.example/";
  s.wishCounterUrl = "https://wish.example/";
  s.abyssStatsUrl = "https://abyss.example/";
  fake_.http.setHandler(tabOrderService);
  pages_->routes().push<VideoPage>(pages_->env());
  pages_->routes().push<AppWidgetPage>(pages_->env());
  struct PageCase {
    const char* name;
    const char* drawerEntry;
    std::vector<std::string> controls;  // in reading order
    std::vector<TabStep> steps;
  };
  PageCase cases[] = {
      {"widget set-up", nullptr, {"back", "Save", "", "CN", "How to obtain cookie"}, {}},
      // Under the widget set-up: shown once that is left. The cards in rows of four.
      {"videos",
       nullptr,
       {"back", "next", "Open Video", "Open Build", "Open Video", "Open Video", "Open Build", "Open Video",
        "Open Video", "Open Build", "Open Video", "Open Video", "Open Build"},
       {}},
      {"toolbox",
       "Solmere toolbox",
       {"back", "Solmere Wiki", "Wish Counter", "Abyss Statistics", "Amber project"},
       {}},
      // Its way back is the close button at the top right, above the emblem.
      {"sponsor", "Buy Me a Coffee", {"Close", "emblem", "Open Sponsor page"}, {}},
  };
  run([&] {
    for (PageCase& c : cases) {
      if (c.drawerEntry) ASSERT_TRUE(openFromDrawer(c.drawerEntry)) << c.name;
      c.steps = tabs(static_cast<int>(2 * c.controls.size() + 1));
      ASSERT_TRUE(press("Escape"));                     // back
      if (c.drawerEntry) ASSERT_TRUE(press("Escape"));  // the drawer it was opened from
    }
  });
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> expected, seen;
    for (int round = 0; round < 2; ++round)
      expected.insert(expected.end(), c.controls.begin(), c.controls.end());
    expected.push_back(c.controls.front());
    for (const TabStep& step : c.steps) {
      seen.push_back(step.label);
      EXPECT_TRUE(step.ring && step.inView) << step.label << " is not shown ringed and whole";
    }
    EXPECT_EQ(seen, expected);
    expectSameRounds(c.steps, c.controls.size());
  }
}

}  // namespace
}  // namespace vc::realwin
