#include "mainpage/main_page.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <iterator>
#include <optional>

#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "engine/reset_buffs.h"
#include "engine/tables_game.h"
#include "mainpage/action_column.h"
#include "mainpage/panels.h"
#include "platform/localization.h"
#include "ui/character_art.h"
#include "ui/page_state.h"
#include "ui/themes.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr float kAppBarHeight = 56.0f;
// The room the menu button takes at the bar's start, kept free at its end too.
constexpr float kAppBarLead = 56.0f;
constexpr float kAppBarTitle = 20.0f;
constexpr float kTitleGap = 10.0f;
// The version pill.
constexpr float kPillWidth = 120.0f;
constexpr float kPillHeight = 28.0f;
constexpr float kPillRadius = 10.0f;
constexpr float kPillInset = 4.0f;
constexpr float kBadgeText = 15.0f;
// The speed-dial button: its size, and its distance from the window's bottom right corner and from
// the snack bar under it; the open dial's rows, and the gap between them where the window has room.
constexpr float kDialButton = 56.0f;
constexpr float kDialMargin = 16.0f;
constexpr float kDialRow = 44.0f;
constexpr float kDialGap = 10.0f;
constexpr double kScrollSeconds = 0.4;

constexpr ImGuiWindowFlags kFixedWindow =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;

// Column backgrounds: lightGreen 50, yellow 50, red 50; column 1 takes the theme's secondary colour
// and column 5 none.
constexpr std::uint32_t kColumnBackground[5] = {0, 0xFFF1F8E9, 0xFFFFFDE7, 0xFFFFEBEE, 0};

}  // namespace

MainPage::MainPage(PageEnvironment env)
    : env_(std::move(env)),
      swipe_({GestureLine(SwipeDirection::Right), GestureLine(SwipeDirection::Left)},
             [this](bool done) { swipeDone_ = swipeDone_ || done; }) {}

void PageContext::requestRebuild(const std::function<void()>& update) {
  page.requestRebuild(update);
  if (markRebuild_) markRebuild_();
}

void MainPage::draw(Ui& ui, CalcState& state, PageState& page) {
  page_ = &page;
  // 1. The character follows the theme id; 2. one stat pass per rebuild, before any panel.
  const int themeId = env_.themeId ? env_.themeId() : 0;
  const std::string_view key = themeidtocharacter(themeId);
  if (!key.empty() && state.character != key) {
    state.character = std::string(key);
    rebuildPending_ = true;
  }
  // A control's request marks this page; a reply's or a timer's reaches it through the page state;
  // a dialog's, made after the page was drawn, through the count of requests.
  if (rebuildPending_ || page.rebuildRequested() || page.rebuildRequests() != seenRebuildRequests_) {
    rebuildPending_ = false;
    buildcalc(state);
    ++statPassRuns_;
    // Numbered across every page of the process, so a cache keyed on the number (a static one in a
    // panel) never takes another page's pass, or a page made anew, for the one it was built for.
    static long passesOfAllPages = 0;
    statPassStamp_ = ++passesOfAllPages;
  }
  seenRebuildRequests_ = page.rebuildRequests();

  const ImGuiViewport* vp = ImGui::GetMainViewport();
  const Theme theme = themeForId(themeId);
  const ThemeColors colors{theme.scheme.primary, theme.scheme.secondary};
  // The page's widths (breakpoints, column heights) are logical pixels.
  const float scale = uiScale();
  PageContext ctx(
      ui, page, hooks_, colors, vp->WorkSize.x / scale, vp->WorkSize.y / scale,
      [this] { rebuildPending_ = true; }, statPassStamp_);

  ctx.panelCaches = &panelCaches_;
  drawBody(ctx, state, page);
  drawAppBar(ctx, state);
  drawSpeedDial(ctx, state);
  drawDrawer(ctx, state);
  page_ = nullptr;
  // A section waiting for the focus keeps the frames coming a little past its scroll.
  if (focusSection_) {
    if (!scrolling() && --focusSectionFrames_ < 0) {
      focusSection_.reset();
    } else {
      ui.requestAnimationFrame();
    }
  }
  // A menu that just opened sizes itself over the next frames.
  if (settleFrames_ > 0) {
    --settleFrames_;
    ui.requestAnimationFrame();
  }
}

// ---- App bar ---------------------------------------------------------------------------------

void MainPage::drawAppBar(PageContext& ctx, CalcState& state) {
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(vp->WorkPos);
  const float barH = px(kAppBarHeight);
  ImGui::SetNextWindowSize({vp->WorkSize.x, barH});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, toImColor(ctx.theme.secondary));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::Begin("##appbar", nullptr, kFixedWindow | ImGuiWindowFlags_NoScrollbar);
  // Drawn after the body, read before it.
  setKeyboardWindowRank(-1);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Shadow under the bar.
  dl->AddRectFilledMultiColor({vp->WorkPos.x, vp->WorkPos.y + barH - px(3.0f)},
                              {vp->WorkPos.x + vp->WorkSize.x, vp->WorkPos.y + barH}, toImColor(0x00000000),
                              toImColor(0x00000000), toImColor(0x30000000), toImColor(0x30000000));

  ImGui::SetCursorScreenPos(vp->WorkPos + px(ImVec2(8, 8)));
  if (ImGui::InvisibleButton("Menu##drawer", px(ImVec2(40, 40)))) {
    openDrawer();
    settleFrames_ = 2;
  }
  menuButton_ = ImGui::GetItemID();
  markHomeKeyboardItem();  // the focus comes back here when the control that had it is gone
  if (focusMenuButton_ && ImGui::GetFocusID() == 0) focusKeyboardOn(menuButton_, ImGui::GetCurrentWindow());
  focusMenuButton_ = false;
  if (ImGui::IsItemHovered())
    dl->AddCircleFilled(ImGui::GetItemRectMin() + px(ImVec2(20, 20)), px(20), toImColor(0x22000000));
  drawIcon(dl, Icon::Menu, ImGui::GetItemRectMin() + px(ImVec2(20, 20)), px(22), kBlack);

  // Title, then the version badge: "ver " + the character's name + the version, in a white pill. The
  // row is centred, and scaled down as a whole where the bar leaves it too little room.
  const char* title = tr("title");
  const ShortText badge = ShortText(tr("ver ")) << tr(state.character) << state.appversion;
  const float titleW = textWidth(title, kAppBarTitle);
  const float rowW = titleW + px(kTitleGap + kPillWidth);
  const float room = std::max(1.0f, vp->WorkSize.x - 2 * px(kAppBarLead));
  const float k = std::min(1.0f, room / rowW);
  const float x = vp->WorkPos.x + std::max(px(kAppBarLead), (vp->WorkSize.x - rowW * k) * 0.5f);
  const float cy = vp->WorkPos.y + barH * 0.5f;
  const float titleSize = fittedTextSize(kAppBarTitle * k);
  ImGui::SetCursorScreenPos({x, cy - textLineHeight(titleSize) * 0.5f});
  sizedText(title, titleSize);
  const ImVec2 boxMin(x + (titleW + px(kTitleGap)) * k, cy - px(kPillHeight) * k * 0.5f);
  const ImVec2 boxSize = px(ImVec2(kPillWidth, kPillHeight)) * k;
  ShapeKey box;
  box << boxMin << boxSize << px(1.0f);
  drawCachedShape(
      dl, box, [&] { dl->AddRectFilled(boxMin, boxMin + boxSize, toImColor(kWhite), px(kPillRadius) * k); });
  // Inside the pill, clear of its rounded ends where a line of text stands.
  const float badgeRoom = boxSize.x - 2 * px(kPillInset) * k;
  const float badgeSize = fitTextSize(badge, fittedTextSize(kBadgeText * k), badgeRoom);
  const float bw = textWidth(badge, badgeSize);
  ImGui::SetCursorScreenPos({boxMin.x + (boxSize.x - bw) * 0.5f, cy - textLineHeight(badgeSize) * 0.5f});
  sizedText(badge, badgeSize, ctx.theme.primary);
  ImGui::End();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
}

// ---- Body and grid ---------------------------------------------------------------------------

void MainPage::drawBody(PageContext& ctx, CalcState& state, PageState& page) {
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos({vp->WorkPos.x, vp->WorkPos.y + px(kAppBarHeight)});
  ImGui::SetNextWindowSize({vp->WorkSize.x, std::max(1.0f, vp->WorkSize.y - px(kAppBarHeight))});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, toImColor(0xFFFAFAFA));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, px(ImVec2(8, 4)));
  ImGui::Begin("##page", nullptr, kFixedWindow);
  ImGui::PopStyleVar(3);
  ImGui::PopStyleColor();

  // The scroll controller's animateTo moves the page, whoever asked.
  if (auto& target = page.scrollController.target) {
    pageScroll_ = ScrollAnim{pageScrollY_, *target, -1};
    target.reset();
    ctx.ui.requestAnimationFrame();
  }
  if (pageScroll_) {
    const double now = ImGui::GetTime();
    if (pageScroll_->start < 0) pageScroll_->start = now;
    const float to = std::min(pageScroll_->to, ImGui::GetScrollMaxY());
    const double p = std::clamp((now - pageScroll_->start) / kScrollSeconds, 0.0, 1.0);
    ImGui::SetScrollY(pageScroll_->from + (to - pageScroll_->from) * static_cast<float>(easeInOut(p)));
    if (p >= 1.0) {
      pageScroll_.reset();
    } else {
      ctx.ui.requestAnimationFrame();
    }
  }
  pageScrollY_ = ImGui::GetScrollY();
  page.scrollController.offset = pageScrollY_;

  const float W = ctx.windowWidth;
  const float contentW = ImGui::GetContentRegionAvail().x;
  const float H = px(columnHeight(ctx.windowHeight));
  const bool fixed = fixedColumnHeights(W);
  std::vector<GridCell>& cells = gridCells_;
  layoutGrid(W, kPageColumns, cells);
  // Logical grid positions to the window's pixels, within the room the scroll bar leaves.
  const float scale = W > 0 ? contentW / W : 1.0f;

  const ImVec2 gridMin = ImGui::GetCursorScreenPos();
  float lineTop = ImGui::GetCursorPosY();
  float lineBottom = lineTop;
  int line = 0;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    if (cells[i].line != line) {
      line = cells[i].line;
      lineTop = lineBottom;
    }
    ImGui::SetCursorPos({cells[i].x * scale, lineTop});
    const bool fixedHere = i == 0 || (i <= 3 && fixed);
    currentColumn_ = i;
    columnTop_ = lineTop;
    drawColumn(i, ctx, state, page, cells[i].width * scale, H, fixedHere);
    lineBottom = std::max(lineBottom, lineTop + columnRects_[i].GetHeight());
  }
  currentColumn_ = -1;
  ImGui::SetCursorPos({0, lineBottom});
  // Room below the last line for the speed dial, where that line reaches under it, and for a snack
  // bar while one shows (a control the keys focus is scrolled clear of both); elsewhere the page ends
  // with its last line, and scrolls no further.
  float lastRight = 0;
  for (const GridCell& c : cells)
    if (c.line == cells.back().line) lastRight = std::max(lastRight, c.x + c.width);
  const float room = (lastRight > W - kDialMargin - kDialButton ? px(kDialButton + kDialMargin + 8.0f) : 0.0f) +
                     ctx.ui.snackBars().shownReach();
  if (room > 0) ImGui::Dummy({contentW, room});
  const ImVec2 gridMax(gridMin.x + contentW, ImGui::GetWindowPos().y + ImGui::GetWindowHeight());

  watchSwipe({gridMin.x, ImGui::GetWindowPos().y}, gridMax);
  ImGui::End();
  if (swipeDone_) {
    swipeDone_ = false;
    unreleasedmodegesture(true, state, ctx);
  }
}

void MainPage::drawColumnContent(int index, PageContext& ctx, CalcState& state, PageState& page) {
  switch (index) {
    case 0:
      takeSectionFocus(DialAction::CharacterStats);  // the top of the page
      drawCharacterInputs(ctx, state, page);
      break;
    case 1:
      drawEquipment(ctx, state, page);  // the artifact cards stand inside its equipment box
      break;
    case 2:
      placeAnchor(Anchor::BasicPanel);
      takeSectionFocus(DialAction::BasicPanel);
      drawBasicPanel(ctx, state, page);
      drawCritPanel(ctx, state, page);
      drawDamageplusPanel(ctx, state, page);
      drawReactionPanel(ctx, state, page);
      drawEnemyPanels(ctx, state, page);
      placeAnchor(Anchor::OptionsPanel);
      takeSectionFocus(DialAction::OptionsPanel);
      drawOptionsPanel(ctx, state, page);
      break;
    case 3:
      placeAnchor(Anchor::DmgPanel);
      takeSectionFocus(DialAction::DmgPanel);
      drawDamageColumn(ctx, state, page);
      break;
    default:
      // The strip's buttons, above the credit line that "More functions" scrolls to.
      takeSectionFocus(DialAction::MoreFunctions);
      drawActionColumn(
          ctx, state, page, [this] { placeAnchor(Anchor::MoreFunctions); }, env_.creditText);
      break;
  }
}

void MainPage::drawColumn(int index, PageContext& ctx, CalcState& state, PageState& page, float width,
                          float height, bool fixed) {
  ImGui::PushID(index);
  const std::uint32_t bg = index == 0 ? ctx.theme.secondary : kColumnBackground[index];
  if (!fixed) {
    // As tall as its content: drawn straight into the page, inside a narrowed content region,
    // with its background laid under it afterwards.
    ImGuiWindow* w = ImGui::GetCurrentWindow();
    const ImVec2 start = ImGui::GetCursorScreenPos();
    std::optional<ReservedRect> background;
    if ((bg >> 24) != 0) background.emplace(w->DrawList);
    const float oldWork = w->WorkRect.Max.x, oldContent = w->ContentRegionRect.Max.x;
    w->WorkRect.Max.x = w->ContentRegionRect.Max.x = start.x + width;
    const float indent = start.x - (w->Pos.x + w->DC.Indent.x - w->Scroll.x);
    if (indent > 0) ImGui::Indent(indent);
    columnInChild_ = false;
    ImGui::BeginGroup();
    drawColumnContent(index, ctx, state, page);
    ImGui::EndGroup();
    const float h = std::max(1.0f, ImGui::GetItemRectMax().y - start.y);
    if (indent > 0) ImGui::Unindent(indent);
    w->WorkRect.Max.x = oldWork;
    w->ContentRegionRect.Max.x = oldContent;
    if (background) background->fill(start, start + ImVec2(width, h), toImColor(bg));
    columnRects_[index] = {start, start + ImVec2(width, h)};
    ImGui::SetCursorScreenPos(start);
    ImGui::Dummy({width, h});
    ImGui::PopID();
    return;
  }

  // Fixed height H: a child window; the equipment, stat and damage columns scroll by themselves.
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoSavedSettings;
  if (index == 0) flags |= ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
  ImGui::PushStyleColor(ImGuiCol_ChildBg, toImColor(bg));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  // The column's controls keep the IDs they have where the column is drawn straight into the page:
  // a control is the same one in every layout (the keyboard's focus finds it again after a resize).
  const ImGuiID scope = ImGui::GetCurrentWindow()->IDStack.back();
  ImGui::BeginChild("column", {width, height}, false, flags);
  ImGui::PushOverrideID(scope);
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
  columnRects_[index] = {ImGui::GetWindowPos(), ImGui::GetWindowPos() + ImGui::GetWindowSize()};
  columnInChild_ = true;
  ImGuiStorage* st = ImGui::GetStateStorage();
  const ImGuiID heightKey = ImGui::GetID("content-height");
  const float contentH = st->GetFloat(heightKey, 0.0f);
  if (index == 0) {
    const ImVec2 min = ImGui::GetWindowPos();
    drawCharacterSplash(ImGui::GetWindowDrawList(), min, min + ImGui::GetWindowSize(), bg, state.character);
    // Centred: push the content down by half the room it leaves.
    if (contentH > 0 && contentH < height) ImGui::SetCursorPosY((height - contentH) * 0.5f);
  }
  if (auto& anim = columnScroll_[index]) {
    const double now = ImGui::GetTime();
    if (anim->start < 0) {
      anim->start = now;
      anim->from = ImGui::GetScrollY();
    }
    const float to = std::min(anim->to, ImGui::GetScrollMaxY());
    const double p = std::clamp((now - anim->start) / kScrollSeconds, 0.0, 1.0);
    ImGui::SetScrollY(anim->from + (to - anim->from) * static_cast<float>(easeInOut(p)));
    if (p >= 1.0) {
      anim.reset();
    } else {
      ctx.ui.requestAnimationFrame();
    }
  }
  const float top = ImGui::GetCursorPosY();
  drawColumnContent(index, ctx, state, page);
  const float measured = ImGui::GetCursorPosY() - top;
  // A child scrolled out of view lays nothing out; keep the last real measure then.
  if (index == 0 && !ImGui::GetCurrentWindow()->SkipItems && std::abs(measured - contentH) > 0.5f) {
    st->SetFloat(heightKey, measured);
    ctx.ui.requestAnimationFrame();
  }
  ImGui::PopID();
  ImGui::EndChild();
  ImGui::PopID();
}

void MainPage::placeAnchor(Anchor a) {
  const float y = ImGui::GetCursorPosY();
  const AnchorPlace place{currentColumn_, columnTop_, columnInChild_ ? y : y - columnTop_};
  anchors_[static_cast<int>(a)] = place;
  // The page state's anchor keys say where each section was last drawn.
  if (!page_) return;
  AnchorKey PageState::*const kKeys[] = {&PageState::basicPanelKey, &PageState::optionsPanelKey,
                                         &PageState::dmgPanelKey, &PageState::moreFunctionsKey};
  AnchorKey& key = page_->*kKeys[static_cast<int>(a)];
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  key = {true,
         place.columnTop + (columnInChild_ ? 0.0f : place.localY),
         pos.x,
         pos.y,
         ImGui::GetContentRegionAvail().x,
         0.0f};
}

void MainPage::takeSectionFocus(DialAction section) {
  if (focusSection_ != section) return;
  // Not once the focus has left the dial's button (a click, a key while the page scrolls).
  if (ImGui::GetFocusID() != dialButton_) {
    focusSection_.reset();
    return;
  }
  // Where the scroll has ended (its last step is taken as the next frame begins), the section in view.
  bool moving = scrolling() || ImGui::GetCurrentWindow()->SkipItems;
  for (const ImGuiWindow* w = ImGui::GetCurrentWindow(); w; w = w->ParentWindow)
    moving = moving || w->ScrollTarget.x != FLT_MAX || w->ScrollTarget.y != FLT_MAX;
  if (moving) return;
  focusSection_.reset();
  focusNextKeyboardItem();
}

bool MainPage::scrolling() const {
  return pageScroll_ || std::any_of(std::begin(columnScroll_), std::end(columnScroll_),
                                    [](const auto& a) { return a.has_value(); });
}

void MainPage::scrollTo(Anchor a) {
  const AnchorPlace& place = anchors_[static_cast<int>(a)];
  if (place.column < 0) return;
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  const bool columnScrolls =
      place.column >= 1 && place.column <= 3 && fixedColumnHeights(vp->WorkSize.x / uiScale());
  if (columnScrolls) {
    columnScroll_[place.column] = ScrollAnim{0, place.localY, -1};
    pageScroll_ = ScrollAnim{pageScrollY_, place.columnTop, -1};
  } else {
    pageScroll_ = ScrollAnim{pageScrollY_, place.columnTop + place.localY, -1};
  }
}

void MainPage::scrollToTop() {
  if (page_) {
    page_->scrollController.animateTo(0);
  } else {
    pageScroll_ = ScrollAnim{pageScrollY_, 0, -1};
  }
}

// ---- Swipe -----------------------------------------------------------------------------------

void MainPage::watchSwipe(const ImVec2& gridMin, const ImVec2& gridMax) {
  const ImGuiIO& io = ImGui::GetIO();
  if (!panning_) {
    const bool overPage = ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows);
    if (io.MouseClicked[ImGuiMouseButton_Left] && overPage && !ImGui::IsAnyItemHovered() &&
        ImRect(gridMin, gridMax).Contains(io.MousePos) && !drawerOpen_ && !dialOpen_) {
      panning_ = true;
      swipe_.panStart();
    }
    return;
  }
  if (!io.MouseDown[ImGuiMouseButton_Left]) {
    panning_ = false;
    swipe_.panEnd();
    return;
  }
  if (io.MouseDelta.x != 0 || io.MouseDelta.y != 0) {
    // The segments' distances are logical pixels.
    swipe_.panUpdate(io.MouseDelta.x / uiScale(), io.MouseDelta.y / uiScale());
    // Dragging empty space with the mouse also scrolls the page.
    ImGui::SetScrollY(ImGui::GetScrollY() - io.MouseDelta.y);
  }
}

void MainPage::unreleasedmodegesture(bool done, CalcState& state, PageContext& ctx) {
  if (!done) return;
  state.unreleasedmodeOn = true;
  std::printf("spoilermode:%s\n", state.unreleasedmodeOn ? "true" : "false");
  std::fflush(stdout);
  ctx.snacks.show({tr("Unreleased Content Mode Activated"), 0xFFF44336, kOneDaySeconds, true});
  ctx.requestRebuild();
}

// ---- Speed dial ------------------------------------------------------------------------------

namespace {

Icon dialIcon(DialAction a) {
  switch (a) {
    case DialAction::DamageCard:
      return Icon::Badge;
    case DialAction::ResetBuffs:
      return Icon::Restart;
    case DialAction::PanelAnalysis:
      return Icon::Insights;
    case DialAction::PasteBuild:
      return Icon::Paste;
    case DialAction::MoreFunctions:
      return Icon::MagicWand;
    case DialAction::DmgPanel:
      return Icon::PieChart;
    case DialAction::OptionsPanel:
      return Icon::EditAttributes;
    case DialAction::BasicPanel:
      return Icon::BarChart;
    case DialAction::CharacterStats:
      return Icon::AccountBox;
    case DialAction::ImportFromUid:
      return Icon::List;
  }
  return Icon::Plus;
}

}  // namespace

void MainPage::runDialAction(DialAction a, PageContext& ctx, CalcState& state) {
  focusSection_.reset();
  switch (a) {
    case DialAction::DamageCard:
      runHook(hooks_.showDamageCard);
      break;
    case DialAction::ResetBuffs:
      ctx.requestRebuild([&state] { resetBuffs(state); });
      break;
    case DialAction::PanelAnalysis:
      runHook(hooks_.showPanelAnalysis);
      break;
    case DialAction::PasteBuild:
      runHook(hooks_.dialPasteBuild);
      break;
    case DialAction::MoreFunctions:
      scrollTo(Anchor::MoreFunctions);
      focusSection_ = a;
      break;
    case DialAction::DmgPanel:
      scrollTo(Anchor::DmgPanel);
      focusSection_ = a;
      break;
    case DialAction::OptionsPanel:
      scrollTo(Anchor::OptionsPanel);
      focusSection_ = a;
      break;
    case DialAction::BasicPanel:
      scrollTo(Anchor::BasicPanel);
      focusSection_ = a;
      break;
    case DialAction::CharacterStats:
      scrollToTop();
      focusSection_ = a;
      break;
    case DialAction::ImportFromUid:
      runHook(hooks_.showUidImport);
      break;
  }
  focusSectionFrames_ = 4;
  if (pageScroll_ || (page_ && page_->scrollController.target)) ctx.ui.requestAnimationFrame();
}

float MainPage::dialLift(Ui& ui, float target) {
  const double now = ImGui::GetTime();
  const double p = std::clamp((now - dialLift_.start) / kSnackBarMotionSeconds, 0.0, 1.0);
  // The material toolkit's standard curve: quick off the mark, settling gently.
  const float shown = dialLift_.from + (dialLift_.to - dialLift_.from) *
                                           static_cast<float>(cubicBezier(0.4, 0.0, 0.2, 1.0, p));
  if (target != dialLift_.to) {
    dialLift_ = {shown, target, now};  // from where it stands now
    ui.requestAnimationFrame();
  } else if (p < 1.0) {
    ui.requestAnimationFrame();
  }
  return shown;
}

void MainPage::drawSpeedDial(PageContext& ctx, CalcState& state) {
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  std::vector<DialEntry>& entries = dialShown_;
  dialEntries(ctx.windowWidth, entries);
  // The labels are measured only while the menu shows them.
  float labelW = 0;
  if (dialOpen_) {
    for (const auto& e : entries) labelW = std::max(labelW, textWidth(tr(e.label.data()), kBodyText));
  }
  const float rowW = labelW + px(24.0f + 12.0f + 44.0f);
  // The button stands above the snack bar shown, rising and falling with it.
  const ImVec2 corner = vp->WorkPos + vp->WorkSize - px(ImVec2(kDialMargin, kDialMargin)) -
                        ImVec2(0, dialLift(ctx.ui, ctx.ui.snackBars().shownReach()));
  // The entries have the room from the window's top margin down to the button: in a short window
  // the gaps between them close, and where even that is too little, they scroll.
  const float rows = dialOpen_ ? static_cast<float>(entries.size()) : 0.0f;
  const float room = std::max(0.0f, corner.y - px(kDialButton + kDialMargin) - vp->WorkPos.y);
  const float gap = rows > 0 ? std::clamp(room / rows - px(kDialRow), 0.0f, px(kDialGap)) : px(kDialGap);
  const float listH = rows * (px(kDialRow) + gap) - gap;
  const float shownH = std::min(listH, std::max(room - gap, 1.0f));  // a child of height 0 fills its window
  const bool scrolls = shownH < listH - 0.5f;
  const float scrollbar = scrolls ? ImGui::GetStyle().ScrollbarSize : 0.0f;
  // The window's size is set, not measured from last frame's content: the button then sits at the
  // bottom right in the very frame the menu folds, instead of where the open menu's top was.
  const ImVec2 size(dialOpen_ ? std::max(rowW + px(6.0f) + scrollbar, px(kDialButton)) : px(kDialButton),
                    dialOpen_ ? shownH + gap + px(kDialButton) : px(kDialButton));
  ImGui::SetNextWindowPos(corner, ImGuiCond_Always, {1, 1});
  ImGui::SetNextWindowSize(size, ImGuiCond_Always);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, gap});
  ImGui::Begin("##speeddial", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing);
  // After the action strip, the last of the page.
  setKeyboardWindowRank(1);
  floatOverPage();  // the keys' focus keeps clear of it
  // Open, it is a layer like a menu: the keys go round its entries and its button.
  if (dialOpen_) holdKeyboardInWindow();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  std::optional<DialAction> chosen;
  if (dialOpen_) {
    ImGui::BeginChild("entries", {size.x, shownH}, false,
                      ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NavFlattened |
                          (scrolls ? ImGuiWindowFlags_None : ImGuiWindowFlags_NoScrollbar));
    // A list that scrolls opens on the entries nearest the button.
    if (ImGui::IsWindowAppearing()) ImGui::SetScrollY(listH);
    dl = ImGui::GetWindowDrawList();
    // The rings may stand out past the list's sides (and past its ends where it does not scroll).
    const ImRect listClip = ImGui::GetCurrentWindow()->InnerClipRect;
    const ImRect ringClip(vp->Pos.x, scrolls ? listClip.Min.y : vp->Pos.y, vp->Pos.x + vp->Size.x,
                          scrolls ? listClip.Max.y : vp->Pos.y + vp->Size.y);
    // Opening upward: the first entry sits nearest the button. They are drawn in menu order, which
    // Tab follows: from the button to the nearest entry and on away from it.
    const float rowStep = px(kDialRow) + gap;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const DialEntry& entry = entries[i];
      ImGui::SetCursorPosY(static_cast<float>(entries.size() - 1 - i) * rowStep);
      const char* label = tr(entry.label.data());
      const ImVec2 pos = ImGui::GetCursorScreenPos();
      const ShortText id = ShortText(label) << "###dial." << entry.label;  // keyed by the entry
      if (ImGui::InvisibleButton(id.c_str(), {rowW + px(6.0f), px(44.0f)})) chosen = entry.action;
      keepOwnFocusLook();  // the label's box and the disc take the ring, not the whole row
      const bool focused = itemShowsFocus();
      const bool hovered = ImGui::IsItemHovered();
      const float lw = textWidth(label, kBodyText);
      const ImVec2 circle(pos.x + rowW - px(22.0f - 6.0f), pos.y + px(22.0f));
      const float boxRight = circle.x - px(34.0f);
      const ImVec2 boxMin(boxRight - lw - px(24.0f), pos.y + px(8.0f));
      dl->AddRectFilled(boxMin + px(ImVec2(1, 2)), {boxRight + px(1.0f), pos.y + px(38.0f)},
                        toImColor(0x22000000), px(6.0f));
      dl->AddRectFilled(boxMin, {boxRight, pos.y + px(36.0f)}, toImColor(hovered ? 0xFFF5F5F5 : kWhite),
                        px(6.0f));
      drawText({boxMin.x + px(12.0f), pos.y + px(22.0f) - textLineHeight(kBodyText) * 0.5f}, label,
               kBodyText);
      dl->AddCircleFilled(circle + px(ImVec2(0, 2)), px(21.0f), toImColor(0x33000000));
      dl->AddCircleFilled(circle, px(21.0f), toImColor(ctx.theme.secondary));
      drawIcon(dl, dialIcon(entry.action), circle, px(20.0f), kBlack);
      if (focused) {
        dl->PushClipRect(ringClip.Min, ringClip.Max, false);
        drawFocusRing(dl, {boxMin, {boxRight, pos.y + px(36.0f)}}, px(6.0f));
        drawFocusRingCircle(dl, circle, px(21.0f));
        dl->PopClipRect();
      }
    }
    ImGui::EndChild();
    dl = ImGui::GetWindowDrawList();
  }
  // The button itself, at the bottom right.
  const float fullW = ImGui::GetWindowContentRegionMax().x;
  ImGui::SetCursorPosX(std::max(0.0f, fullW - px(kDialButton)));
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const bool escape = dialOpen_ && takeEscape(0);
  if (ImGui::InvisibleButton("Speed dial##dial", px(ImVec2(kDialButton, kDialButton)))) {
    dialOpen_ = !dialOpen_;
    focusSection_.reset();
    settleFrames_ = 2;
  }
  keepOwnFocusLook();
  dialButton_ = ImGui::GetItemID();
  // Closed by Escape or by an entry, the dial hands the focus back to its button, as a dialog to its
  // opener (a section an entry scrolls to takes it on from there).
  if (escape || chosen) focusKeyboardOn(ImGui::GetItemID(), ImGui::GetCurrentWindow());
  const bool dialFocused = itemShowsFocus();
  const ImVec2 c = pos + px(ImVec2(28, 28));
  ShapeKey key;
  key << c << px(ImVec2(0, 3)) << px(28.0f) << ctx.theme.secondary;
  drawCachedShape(ImGui::GetItemID(), key, [&] {
    dl->AddCircleFilled(c + px(ImVec2(0, 3)), px(28.0f), toImColor(0x40000000));
    dl->AddCircleFilled(c, px(28.0f), toImColor(ctx.theme.secondary));
  });
  drawIcon(dl, dialOpen_ ? Icon::Close : Icon::Plus, c, px(22.0f), kBlack);
  if (dialFocused) {
    // The ring stands out past the button's window, which is no larger than the button.
    dl->PushClipRect(vp->Pos, vp->Pos + vp->Size, false);
    drawFocusRingCircle(dl, c, px(28.0f));
    dl->PopClipRect();
  }
  const bool hoveredDial =
      ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows | ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
  ImGui::End();
  ImGui::PopStyleVar(2);

  if (chosen) {
    dialOpen_ = false;
    runDialAction(*chosen, ctx, state);
  } else if (dialOpen_ && ((!hoveredDial && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) || escape)) {
    // A tap elsewhere, or Escape, folds the menu.
    dialOpen_ = false;
  }
}

}  // namespace vc
