// A redraw of a screen that has settled allocates nothing: most frames are drawn only because the
// pointer moved or something animates, and they must not churn the heap. Each screen is opened as a
// user would, switched to the language, drawn until it settles, and then a few more frames are
// drawn while every heap allocation is counted. The program counts every allocation it makes, so
// this check has a test program of its own. A failure names the screen, the language, the count,
// and the call stacks the allocations came from.
#include "support/counted_allocations.h"
// (first: it replaces the allocation functions of this program)
#include <cxxabi.h>
#include <execinfo.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "app/pages_wiring.h"
#include "builds/record.h"
#include "engine/calcstate.h"
#include "engine/weapon_catalogue.h"
#include "mainpage/page_fixture.h"
#include "pages/daziz_oder.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "support/busy_build.h"
#include "support/drawn_glyphs.h"
#include "support/fake_services.h"

namespace vc::redraw_allocations {

// Where the allocations of the counted frames came from: up to kSites different call stacks, each
// with how often it allocated and the size of its first allocation. Noted from the allocation hook,
// so it keeps fixed arrays only.
constexpr int kDepth = 28;
constexpr int kSites = 6;
struct Site {
  std::array<void*, kDepth> frames{};
  int depth = 0;
  std::size_t firstSize = 0;
  std::uint64_t count = 0;
};
std::array<Site, kSites> gSites;
int gSiteCount = 0;
std::uint64_t gUnnoted = 0;  // allocations of stacks beyond the first kSites
thread_local bool tNoting = false;

// Outside the anonymous namespace, so its name shows in a stack and is left out of the report.
void noteAllocation(std::size_t size) {
  if (tNoting) return;  // backtrace() may allocate
  tNoting = true;
  Site s;
  s.depth = backtrace(s.frames.data(), kDepth);
  auto same = [&](const Site& o) { return o.depth == s.depth && o.frames == s.frames; };
  Site* end = gSites.data() + gSiteCount;
  if (Site* known = std::find_if(gSites.data(), end, same); known != end) {
    ++known->count;
  } else if (gSiteCount < kSites) {
    s.firstSize = size;
    s.count = 1;
    gSites[static_cast<std::size_t>(gSiteCount++)] = s;
  } else {
    ++gUnnoted;
  }
  tNoting = false;
}

namespace {

// The name of a frame of backtrace_symbols(): "program(mangled+0x1f) [0x...]" gives the demangled
// name, a frame without one (a function of a file's own, with internal linkage) its program and
// offset, for addr2line.
std::string frameName(const char* symbol) {
  const std::string line(symbol);
  const auto open = line.find('('), plus = line.find('+', open);
  if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name.size() > 160 ? name.substr(0, 160) + "..." : name;
  }
  const auto slash = line.rfind('/');
  return slash == std::string::npos ? line : line.substr(slash + 1);
}

// The frames that are the counting itself.
bool isCounting(const std::string& name) {
  for (const char* own : {"vc::redraw_allocations::noteAllocation", "countedMalloc", "countedImGuiAlloc",
                          "operator new", "ImGui::MemAlloc"}) {
    if (name.rfind(own, 0) == 0) return true;
  }
  return false;
}

std::string describeSites() {
  std::string out;
  for (int i = 0; i < gSiteCount; ++i) {
    const Site& s = gSites[static_cast<std::size_t>(i)];
    out += "  " + std::to_string(s.count) + " from here (the first of " + std::to_string(s.firstSize) +
           " bytes):\n";
    char** symbols = backtrace_symbols(s.frames.data(), s.depth);
    bool theirs = false;
    for (int f = 0; symbols && f < s.depth; ++f) {
      const std::string name = frameName(symbols[f]);
      if (name.find("testing::") != std::string::npos) break;  // the test runner's frames below the test
      theirs = theirs || !isCounting(name);
      if (theirs) out += "      " + name + "\n";
    }
    std::free(static_cast<void*>(symbols));
  }
  if (gUnnoted > 0) out += "  " + std::to_string(gUnnoted) + " more from other places\n";
  return out;
}

// What a screen under the check provides: the harness it is drawn on, and what runs between its
// frames (replies arriving).
struct ScreenRig {
  virtual ~ScreenRig() = default;
  virtual HeadlessUi& harness() = 0;
  virtual Localization& localization() = 0;
  virtual void betweenFrames() {}
  // Empty when the screen shows what the check needs; else what is missing.
  std::string missing;
};

// The main page as the app draws it, with its dialogs over it.
struct MainPageRig : ScreenRig {
  MainPageRig() : page(prefs, {1600, 3000}) {}
  HeadlessUi& harness() override { return page.h; }
  Localization& localization() override { return page.l10n; }
  void rebuild() {
    page.page->markRebuild();
    page.h.frame();
  }
  MemoryPreferences prefs;
  PageRig page;
};

std::unique_ptr<ScreenRig> defaultMainPage() {
  return std::make_unique<MainPageRig>();
}

std::unique_ptr<ScreenRig> busyMainPage() {
  auto rig = std::make_unique<MainPageRig>();
  busyBuild(rig->page.state);
  rig->rebuild();
  return rig;
}

// The drawer open over the page, with a notice headline of kilobytes (cut to a few lines in its
// entry) and the update notice.
std::unique_ptr<ScreenRig> drawerWithALongNotice() {
  auto rig = std::make_unique<MainPageRig>();
  PageRig& p = rig->page;
  while (p.state.notificationemergency.size() < 2900)
    p.state.notificationemergency += "Maintenance on every server tonight, from eight to ten. ";
  p.state.newversionOn = true;
  p.state.serverversion = "12.34.5";
  p.page->openDrawer();
  rig->rebuild();
  if (!p.h.item("Notifications")) rig->missing += "the drawer is not open; ";
  return rig;
}

// Every tile of the Options panel open: weapon "khaj" and both set slots "witch" give the Weapon and
// Artifact tiles their chips; the tiles that start closed are opened by a click on their titles.
// The window is tall enough to show them all.
std::unique_ptr<ScreenRig> everyOptionsTileOpen() {
  auto rig = std::make_unique<MainPageRig>();
  PageRig& p = rig->page;
  p.h.setDisplaySize({1600, 7000});
  weaponstatcontrol(p.state, "khaj");
  p.state.keepweaponOn = true;
  p.state.artifactAselect = p.state.artifactBselect = "witch";
  p.state.witch2On = p.state.witch4On = true;
  rig->rebuild();
  for (const char* title : {"Usual Buffs###title", "Manual Adjusts###title"}) {
    if (!p.click(title)) rig->missing += std::string("no ") + title + "; ";
  }
  for (const char* chip : {"Bennet(burst)###chip", "HP+20% EM+73###chip"}) {
    if (!p.h.item(chip)) rig->missing += std::string("no ") + chip + " (a tile stayed closed); ";
  }
  return rig;
}

// The keyboard's focus on an option chip, its ring drawn round it: Tab pressed until it gets there.
std::unique_ptr<ScreenRig> keyboardFocusOnAChip() {
  auto rig = std::make_unique<MainPageRig>();
  HeadlessUi& h = rig->page.h;
  const auto onAChip = [&] {
    for (const UiItem& it : h.allItems()) {
      if (it.id == h.context()->NavId) return it.label.ends_with("###chip");
    }
    return false;
  };
  for (int i = 0; i < 200 && !onAChip(); ++i) h.pressKey(ImGuiKey_Tab);
  if (!onAChip()) rig->missing += "Tab reached no chip; ";
  return rig;
}

// The shared-builds page with saved builds of several characters (and the custom one), and the
// verified and shared strips filled by the content service's replies.
struct DazizOderRig : ScreenRig {
  DazizOderRig() : l10n(prefs), active((l10n.start("en_US.UTF-8"), l10n)), h(options()) {
    std::vector<std::string> saved;
    const char* characters[] = {"ganyu", "raiden", "hutao", "nahida", "yelan", "diy"};
    for (int i = 0; i < 12; ++i) {
      CalcState s;
      s.character = characters[i % 6];
      s.Constellation = i % 7;
      saved.push_back(recordText(s));
    }
    prefs.setStringList("items", saved);
    fake.settings.contentServiceUrl = "https://svc";
    fake.http.setHandler([list = listReply(saved)](const HttpRequest&) {
      return HttpResponse{200, list, {}};
    });
    h.setDraw([this](Ui& ui) { routes.draw(ui); });
    page = &routes.push<DazizOderPage>(pagesEnv(fake.services));
    h.frame();
    betweenFrames();
    h.frame();
    if (page->saved().items.size() != saved.size()) missing += "the saved builds are not all shown; ";
    if (page->shared().items.empty()) missing += "the shared strip is empty; ";
  }
  static HeadlessUi::Options options() {
    HeadlessUi::Options o;
    o.displaySize = {1600, 2600};
    return o;
  }
  // A list of the content service: the saved builds again, as verified and shared entries.
  static std::string listReply(const std::vector<std::string>& records) {
    std::string data;
    for (std::size_t i = 0; i < records.size(); ++i) {
      data += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) +
              R"(,"attributes":{"character":)" + nlohmann::json::parse(records[i])["character"].dump() +
              R"(,"buildinfo":)" + nlohmann::json(records[i]).dump() + "}}";
    }
    return R"({"data":[)" + data + R"(],"meta":{"pagination":{"pageCount":2}}})";
  }
  HeadlessUi& harness() override { return h; }
  Localization& localization() override { return l10n; }
  void betweenFrames() override { fake.http.poll(); }

  MemoryPreferences prefs;
  FakeServices fake{prefs};
  Localization l10n;
  ActiveLocalization active;
  PageRoutes routes;
  HeadlessUi h;
  DazizOderPage* page = nullptr;
};

struct Screen {
  const char* name;
  std::unique_ptr<ScreenRig> (*open)();
};
const Screen kScreens[] = {
    {"main page, default build", defaultMainPage},
    {"main page, busy build", busyMainPage},
    {"main page, every Options tile open", everyOptionsTileOpen},
    {"main page, the drawer open with a long notice", drawerWithALongNotice},
    {"main page, the keyboard's focus on a chip", keyboardFocusOnAChip},
    {"Daziz Oder, saved builds", [] { return std::unique_ptr<ScreenRig>(std::make_unique<DazizOderRig>()); }},
};
const char* const kLanguages[] = {"en", "zh-CN"};

// Wake-ups of the harness (each draws a frame and one to settle, and more while the screen asks)
// until the screen has settled: long enough for every bar to have grown in.
constexpr int kSettleWakeUps = 60;
constexpr int kCountedWakeUps = 3;
// Enough for the atlas to take in every size and character a screen draws.
constexpr int kShortSettleWakeUps = 4;

// A screen opened and switched to `language`, then woken `wakeUps` times; what kept it from showing
// what the checks need is in its `missing`.
std::unique_ptr<ScreenRig> openSettled(const Screen& screen, const char* language, int wakeUps) {
  std::unique_ptr<ScreenRig> rig = screen.open();
  if (!rig->missing.empty()) return rig;
  if (!rig->localization().setLocale(language)) {
    rig->missing += std::string("no language ") + language + "; ";
    return rig;
  }
  for (int i = 0; i < wakeUps; ++i) {
    rig->harness().frame();
    rig->betweenFrames();
  }
  return rig;
}

struct Counted {
  std::uint64_t allocations = 0;
  int frames = 0;
  std::string sites;
};

// Draws a settled screen a few more times, counting its heap allocations. The harness's item
// recorder (which keeps every label it sees) is set aside meanwhile, and no reply is polled (none is
// due): the counts are the screen's own.
Counted countRedraws(ScreenRig& rig) {
  HeadlessUi& h = rig.harness();
  ImGuiContext* g = h.context();
  void* recorder = g->TestEngine;
  g->TestEngine = nullptr;
  gSiteCount = 0;
  gUnnoted = 0;
  const int firstFrame = g->FrameCount;
  gAllocationSeen = noteAllocation;
  const std::uint64_t before = gAllocations.load();
  for (int i = 0; i < kCountedWakeUps; ++i) h.frame();
  const std::uint64_t after = gAllocations.load();
  gAllocationSeen = nullptr;
  g->TestEngine = recorder;
  return {after - before, g->FrameCount - firstFrame, describeSites()};
}

TEST(RedrawAllocations, SettledScreensRedrawWithoutAllocating) {
  {
    // backtrace() loads its unwinder at its first call; that is no allocation of a screen's.
    void* warm[1];
    backtrace(warm, 1);
  }
  for (const Screen& screen : kScreens) {
    for (const char* language : kLanguages) {
      const std::string what = std::string(screen.name) + ", " + language;
      SCOPED_TRACE(what);
      const std::unique_ptr<ScreenRig> rig = openSettled(screen, language, kSettleWakeUps);
      ASSERT_EQ(rig->missing, "");
      const Counted c = countRedraws(*rig);
      ASSERT_GT(c.frames, 0);
      EXPECT_EQ(c.allocations, 0u) << what << ": " << c.allocations << " heap allocations in " << c.frames
                                   << " frames drawn after it settled\n"
                                   << c.sites;
    }
  }
}

// Every character a settled screen shows is in the font atlas, in every language: none is drawn as
// the mark of a missing glyph (the atlas takes characters in as text draws them, through the kit and
// through ImGui's own text functions).
TEST(RedrawAllocations, SettledScreensDrawEveryCharacter) {
  for (const Screen& screen : kScreens) {
    for (const char* language : {"en", "zh-CN", "ja"}) {
      const std::string what = std::string(screen.name) + ", " + language;
      SCOPED_TRACE(what);
      const std::unique_ptr<ScreenRig> rig = openSettled(screen, language, kShortSettleWakeUps);
      ASSERT_EQ(rig->missing, "");
      ImGui::SetCurrentContext(rig->harness().context());
      const ImDrawData* drawn = ImGui::GetDrawData();
      ASSERT_NE(drawn, nullptr);
      EXPECT_EQ(drawnMissingGlyphs(*drawn, *ImGui::GetIO().Fonts), 0);
    }
  }
}

// Every glyph a settled screen draws is drawn from a font rasterised at its size, or within a pixel
// of it: no text is a smaller bitmap scaled up (soft) or a larger one scaled down.
TEST(RedrawAllocations, SettledScreensDrawEveryGlyphAtItsOwnSize) {
  for (const Screen& screen : kScreens) {
    for (const char* language : {"en", "zh-CN", "ja"}) {
      const std::string what = std::string(screen.name) + ", " + language;
      SCOPED_TRACE(what);
      const std::unique_ptr<ScreenRig> rig = openSettled(screen, language, kShortSettleWakeUps);
      ASSERT_EQ(rig->missing, "");
      ImGui::SetCurrentContext(rig->harness().context());
      const UiFonts& fonts = rig->harness().fonts();
      std::map<const ImFont*, int> emOf{{fonts.font, fonts.em}, {fonts.bold, fonts.em}};
      for (const SizedFont& f : fonts.sized) emOf[f.font] = f.em;
      struct Source {
        const ImFontGlyph* glyph;
        int em;
      };
      std::map<std::pair<float, float>, Source> byCorner;
      for (const auto& [font, em] : emOf) {
        if (!font) continue;
        for (const ImFontGlyph& g : font->Glyphs)
          if (g.Visible) byCorner.emplace(std::pair{g.U0, g.V0}, Source{&g, em});
      }
      const ImDrawData* drawn = ImGui::GetDrawData();
      ASSERT_NE(drawn, nullptr);
      int glyphs = 0, offSize = 0;
      std::string example;
      for (int l = 0; l < drawn->CmdListsCount; ++l) {
        const ImVector<ImDrawVert>& v = drawn->CmdLists[l]->VtxBuffer;
        for (int i = 0; i + 3 < v.Size; ++i) {
          const auto it = byCorner.find({v[i].uv.x, v[i].uv.y});
          if (it == byCorner.end()) continue;
          const ImFontGlyph& g = *it->second.glyph;
          if (v[i + 2].uv.x != g.U1 || v[i + 2].uv.y != g.V1) continue;  // not this glyph's quad
          ++glyphs;
          const float scale = (v[i + 2].pos.y - v[i].pos.y) / (g.Y1 - g.Y0);
          if (std::abs(scale - 1.0f) * static_cast<float>(it->second.em) > 1.01f) {
            ++offSize;
            if (example.empty()) {
              char utf8[5];
              example = std::string(ImTextCharToUtf8(utf8, g.Codepoint)) + " of the font of em " +
                        std::to_string(it->second.em) + " drawn at " + std::to_string(scale) + " x";
            }
          }
          i += 3;
        }
      }
      EXPECT_GT(glyphs, 100);
      EXPECT_EQ(offSize, 0) << "of " << glyphs << " glyphs, e.g. " << example;
    }
  }
}

}  // namespace
}  // namespace vc::redraw_allocations
