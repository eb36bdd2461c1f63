#pragma once
// The main page: one build per frame from the calculator state. A frame that follows a change (a
// rebuild) sets the character from the theme id and runs the stat pass once before any panel is
// drawn; frames drawn only for hover or animation reuse the last pass.
//
// Frame, from the outside in: the app bar and drawer, the page scroll view holding the swipe
// detector and the five-column grid, the speed dial, snack bars and dialogs.
#include <imgui.h>
#include <imgui_internal.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "mainpage/grid_layout.h"
#include "mainpage/page_context.h"
#include "mainpage/panel_cache.h"
#include "mainpage/swipe_detector.h"
#include "ui/overlays.h"
#include "ui/ui.h"

namespace vc {

struct CalcState;
struct PageState;
class UrlLauncher;

// What the page needs of the application around it.
struct PageEnvironment {
  std::function<int()> themeId;                       // the theme switcher's current id
  std::function<void(int)> setThemeId;                // switches the theme and stores the id
  std::function<void(const char* locale)> setLocale;  // "en", "zh-CN", "ja"
  UrlLauncher* urls = nullptr;
  std::string homePageUrl;  // passed through the translation call before it is opened
  std::string creditText = "Vellocrest";
  // The phone's entries "App Icon" and "Setup Widget"; the desktop has neither.
  bool iOS = false;
};

// The page's sections the speed dial scrolls to.
enum class Anchor { BasicPanel, OptionsPanel, DmgPanel, MoreFunctions, Count };

class MainPage {
 public:
  explicit MainPage(PageEnvironment env);

  void draw(Ui& ui, CalcState& state, PageState& page);

  // A change from outside a control (a reply, a loaded build): the next frame is a rebuild.
  void markRebuild() { rebuildPending_ = true; }
  // Stat passes run so far.
  long statPassRuns() const { return statPassRuns_; }

  PageActions& hooks() { return hooks_; }
  PageEnvironment& environment() { return env_; }

  bool drawerOpen() const { return drawerOpen_; }
  void openDrawer() { drawerOpen_ = true; }
  bool speedDialOpen() const { return dialOpen_; }
  void openSpeedDial(bool open) { dialOpen_ = open; }

  // The speed dial's scroll actions: each section's top at the top of the view, over 400 ms.
  void scrollTo(Anchor a);
  void scrollToTop();
  float pageScrollY() const { return pageScrollY_; }
  // Where each of the five columns was drawn in the last frame (screen rectangle).
  const ImRect& columnRect(int i) const { return columnRects_[i]; }

  // The page's swipe callback: true switches the unreleased-content mode on.
  void unreleasedmodegesture(bool done, CalcState& state, PageContext& ctx);

 private:
  struct ScrollAnim {
    float from = 0, to = 0;
    double start = -1;  // set at the first frame that runs it
  };
  // The speed-dial button's rise above the snack bar, in screen pixels.
  struct Lift {
    float from = 0, to = 0;
    double start = -1e9;
  };
  struct AnchorPlace {
    int column = -1;
    float columnTop = 0;  // page content y of the column's top
    float localY = 0;     // y inside the column's content
  };

  void drawAppBar(PageContext& ctx, CalcState& state);
  void drawBody(PageContext& ctx, CalcState& state, PageState& page);
  void drawColumn(int index, PageContext& ctx, CalcState& state, PageState& page, float width, float height,
                  bool fixed);
  void drawColumnContent(int index, PageContext& ctx, CalcState& state, PageState& page);
  void placeAnchor(Anchor a);
  void drawDrawer(PageContext& ctx, CalcState& state);
  void drawSpeedDial(PageContext& ctx, CalcState& state);
  // How far the button stands raised now: it eases to `target`, the room the snack bar shown takes,
  // as the bar comes and goes, asking for frames only while it moves.
  float dialLift(Ui& ui, float target);
  void runDialAction(DialAction a, PageContext& ctx, CalcState& state);
  // Where `section` begins: the focus goes to its first control, if a dial entry scrolled there.
  void takeSectionFocus(DialAction section);
  bool scrolling() const;  // the page or a column is being scrolled to a section
  void watchSwipe(const ImVec2& gridMin, const ImVec2& gridMax);

  PageEnvironment env_;
  PageActions hooks_;
  CustomGestureDetector swipe_;
  bool rebuildPending_ = true;  // the first frame runs the pass
  long statPassRuns_ = 0;
  long statPassStamp_ = -1;  // the number of this page's last pass among all pages' passes
  unsigned long seenRebuildRequests_ = 0;
  bool drawerOpen_ = false;
  ImGuiID menuButton_ = 0;        // the app bar's button that opens the drawer
  bool focusMenuButton_ = false;  // the drawer closed in the last frame
  ImGuiID pageOpener_ = 0;        // the drawer's entry whose page is shown: it takes the focus back
  bool dialOpen_ = false;
  ImGuiID dialButton_ = 0;
  // The section a dial entry scrolls to, whose first control takes the focus once the scroll ends,
  // and how many frames past the scroll it waits for that control.
  std::optional<DialAction> focusSection_;
  int focusSectionFrames_ = 0;
  Lift dialLift_;
  PageState* page_ = nullptr;  // while a frame is drawn
  bool panning_ = false;
  int settleFrames_ = 0;
  bool swipeDone_ = false;  // the last segment completed during this frame
  int currentColumn_ = -1;
  bool columnInChild_ = false;
  float columnTop_ = 0;
  float pageScrollY_ = 0;
  std::optional<ScrollAnim> pageScroll_;
  std::optional<ScrollAnim> columnScroll_[5];
  AnchorPlace anchors_[static_cast<int>(Anchor::Count)];
  ImRect columnRects_[5];
  // Reused frame to frame, so a redraw allocates nothing for them.
  std::vector<GridCell> gridCells_;
  std::vector<DialEntry> dialShown_;
  PanelCaches panelCaches_;  // the stat panels' and damage column's models between passes
};

}  // namespace vc
