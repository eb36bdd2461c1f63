#define IMGUI_DEFINE_MATH_OPERATORS
#include "ui/keyboard_focus.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "ui/ui_context.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr std::uint8_t kHorizontalKeys = 1;
constexpr std::uint8_t kVerticalKeys = 2;

// The ring: a dark line inside a light one, so it reads on the pale panels and on the dark art alike.
constexpr std::uint32_t kRingInner = 0xFF202124;
constexpr std::uint32_t kRingOuter = 0xF2FFFFFF;
constexpr float kRingWidth = 2.0f;
constexpr float kRingGap = 1.0f;
constexpr float kRingRounding = 6.0f;

bool editingText(const ImGuiContext& g) {
  return g.ActiveId != 0 && g.InputTextState.ID == g.ActiveId;
}

// A dropdown's list or a menu: a popup that is not modal, which ImGui's own Escape closes.
bool listOnTop(const ImGuiContext& g) {
  if (g.OpenPopupStack.Size == 0) return false;
  const ImGuiWindow* w = g.OpenPopupStack.back().Window;
  return w && !(w->Flags & ImGuiWindowFlags_Modal);
}

// How far the interval [a0, a1] lies past [b0, b1] (negative: before it), 0 where they overlap.
float intervalGap(float a0, float a1, float b0, float b1) {
  if (a1 < b0) return a1 - b0;
  if (b1 < a0) return a0 - b1;
  return 0.0f;
}

ImGuiDir quadrant(float dx, float dy) {
  if (std::fabs(dx) > std::fabs(dy)) return dx > 0 ? ImGuiDir_Right : ImGuiDir_Left;
  return dy > 0 ? ImGuiDir_Down : ImGuiDir_Up;
}

}  // namespace

ImRect KeyboardFocus::Stop::rect() const {
  return {rel.Min + window->Pos, rel.Max + window->Pos};
}

void KeyboardFocus::beforeNewFrame() {
  ImGuiContext& g = *GImGui;
  ImGuiIO& io = g.IO;
  editing_ = editingText(g);
  listOnTop_ = listOnTop(g);
  popupsAtStart_ = g.OpenPopupStack.Size;
  // The window hands keys over at their ImGuiKey value; a key ImGui is not to see maps to a slot
  // no key is ever reported in (ImGui wants the navigation keys mapped to something).
  constexpr int kNowhere = IM_ARRAYSIZE(io.KeysDown) - 1;
  for (int k = 0; k < ImGuiKey_COUNT; ++k) io.KeyMap[k] = k;
  io.KeyMap[ImGuiKey_Tab] = kNowhere;
  io.KeyMap[ImGuiKey_Space] = kNowhere;
  if (!editing_) {
    for (ImGuiKey k : {ImGuiKey_LeftArrow, ImGuiKey_RightArrow, ImGuiKey_UpArrow, ImGuiKey_DownArrow,
                       ImGuiKey_Enter, ImGuiKey_KeyPadEnter})
      io.KeyMap[k] = kNowhere;
  }
  if (!editing_ && !listOnTop_) io.KeyMap[ImGuiKey_Escape] = kNowhere;
}

void KeyboardFocus::afterNewFrame() {
  ImGuiContext& g = *GImGui;
  const ImGuiIO& io = g.IO;
  escapeTaken_ = false;
  for (bool clicked : io.MouseClicked) {
    if (!clicked) continue;
    // A click focuses what it presses, and the keys go on from there, but with no ring.
    visible_ = false;
    chosen_ = true;
  }
  if (keyPressed(ImGuiKey_Tab, true) && !io.KeyCtrl && !io.KeyAlt) {
    stepTab(io.KeyShift);
  } else if (!editing_ && !io.KeyCtrl && !io.KeyAlt && !io.KeySuper) {
    constexpr struct {
      ImGuiKey key;
      ImGuiDir dir;
    } kArrows[] = {{ImGuiKey_LeftArrow, ImGuiDir_Left},
                   {ImGuiKey_RightArrow, ImGuiDir_Right},
                   {ImGuiKey_UpArrow, ImGuiDir_Up},
                   {ImGuiKey_DownArrow, ImGuiDir_Down}};
    for (const auto& a : kArrows) {
      if (keyPressed(a.key, true)) {
        stepArrow(a.dir);
        break;
      }
    }
  }
  const bool press = keyPressed(ImGuiKey_Enter) || keyPressed(ImGuiKey_KeyPadEnter) || keyPressed(ImGuiKey_Space);
  if (press && !editing_ && g.ActiveId == 0) {
    const int i = findStop(g.NavId);
    if (i >= 0) {
      const Stop& s = stops_[static_cast<std::size_t>(i)];
      // What ImGui does on its own keys: a text field starts editing, anything else is pressed.
      if (s.textField) {
        g.NavActivateInputId = s.id;
        g.NavActivateFlags = ImGuiActivateFlags_PreferInput;
      } else {
        g.NavActivateId = g.NavActivateDownId = g.NavActivatePressedId = s.id;
        g.NavActivateFlags = ImGuiActivateFlags_None;
      }
      visible_ = true;
    }
  }
  if (visible_) g.NavDisableHighlight = false;
}

int KeyboardFocus::findStop(ImGuiID id) const {
  if (id == 0) return -1;
  const int layer = GImGui->OpenPopupStack.Size;
  for (std::size_t i = 0; i < stops_.size(); ++i) {
    if (stops_[i].id == id && stops_[i].layer == layer) return static_cast<int>(i);
  }
  return -1;
}

void KeyboardFocus::moveTo(const Stop& stop, bool tabbed) {
  ImGuiContext& g = *GImGui;
  ImGuiWindow* w = stop.window;
  // Leaving a text field ends its editing, as a click elsewhere does.
  if (g.ActiveId != 0 && g.ActiveId != stop.id) ImGui::ClearActiveID();
  ImGui::FocusWindow(w);
  ImGui::SetFocusID(stop.id, w);
  w->NavRectRel[0] = stop.rel;
  g.NavDisableHighlight = false;
  g.NavDisableMouseHover = true;
  g.NavMousePosDirty = false;
  ImGui::ScrollToRectEx(w, stop.rect(), ImGuiScrollFlags_KeepVisibleEdgeX | ImGuiScrollFlags_KeepVisibleEdgeY);
  // Tab into a text field starts editing it, its text selected, as in any desktop form.
  if (tabbed && stop.textField) {
    g.NavActivateInputId = stop.id;
    g.NavActivateFlags = ImGuiActivateFlags_PreferInput;
  }
  lastIndex_ = static_cast<int>(&stop - stops_.data());
  visible_ = true;
  chosen_ = true;
}

void KeyboardFocus::stepTab(bool backward) {
  const int layer = GImGui->OpenPopupStack.Size;
  const int n = static_cast<int>(stops_.size());
  // Until the user has put the focus somewhere, whatever ImGui focused on its own does not count.
  int from = chosen_ ? findStop(GImGui->NavId) : -1;
  if (n == 0) return;
  if (from < 0) {
    // The focused control went (a tile closed, a dialog with it): go on from where it stood.
    const bool stood = chosen_ && lastIndex_ >= 0 && lastIndex_ < n &&
                       stops_[static_cast<std::size_t>(lastIndex_)].layer == layer;
    from = stood ? lastIndex_ - (backward ? 0 : 1) : (backward ? n : -1);
  }
  const int step = backward ? -1 : 1;
  for (int k = 1; k <= n + 1; ++k) {
    const int i = (((from + step * k) % n) + n) % n;
    if (stops_[static_cast<std::size_t>(i)].layer == layer) {
      moveTo(stops_[static_cast<std::size_t>(i)], true);
      return;
    }
  }
}

void KeyboardFocus::stepArrow(ImGuiDir dir) {
  const int layer = GImGui->OpenPopupStack.Size;
  const int cur = chosen_ ? findStop(GImGui->NavId) : -1;
  if (cur < 0) {
    // Nothing focused yet: the first control (or the last, going back).
    const bool back = dir == ImGuiDir_Left || dir == ImGuiDir_Up;
    const int n = static_cast<int>(stops_.size());
    for (int k = 0; k < n; ++k) {
      const Stop& s = stops_[static_cast<std::size_t>(back ? n - 1 - k : k)];
      if (s.layer == layer) {
        moveTo(s, false);
        return;
      }
    }
    return;
  }
  const Stop& from = stops_[static_cast<std::size_t>(cur)];
  const std::uint8_t axis = (dir == ImGuiDir_Left || dir == ImGuiDir_Right) ? kHorizontalKeys : kVerticalKeys;
  if (from.keptArrows & axis) return;  // the control moves its own value
  // Scored as ImGui scores its own moves, but over every window of the layer: the box distance
  // first (with vertical distances measured between the boxes' middle parts, so items touching on
  // a line stay in the line), then the centres'.
  const ImRect a = from.rect();
  const Stop* best = nullptr;
  float bestBox = FLT_MAX, bestCentre = FLT_MAX;
  for (const Stop& s : stops_) {
    if (&s == &from || s.layer != layer) continue;
    const ImRect b = s.rect();
    float dbx = intervalGap(b.Min.x, b.Max.x, a.Min.x, a.Max.x);
    const float dby = intervalGap(ImLerp(b.Min.y, b.Max.y, 0.2f), ImLerp(b.Min.y, b.Max.y, 0.8f),
                                  ImLerp(a.Min.y, a.Max.y, 0.2f), ImLerp(a.Min.y, a.Max.y, 0.8f));
    if (dby != 0.0f && dbx != 0.0f) dbx = dbx / 1000.0f + (dbx > 0.0f ? 1.0f : -1.0f);
    const float box = std::fabs(dbx) + std::fabs(dby);
    const float dcx = (b.Min.x + b.Max.x) - (a.Min.x + a.Max.x);
    const float dcy = (b.Min.y + b.Max.y) - (a.Min.y + a.Max.y);
    const float centre = std::fabs(dcx) + std::fabs(dcy);
    ImGuiDir q;
    if (dbx != 0.0f || dby != 0.0f) {
      q = quadrant(dbx, dby);
    } else if (dcx != 0.0f || dcy != 0.0f) {
      q = quadrant(dcx, dcy);
    } else {
      continue;  // the same box: no direction leads there
    }
    if (q != dir) continue;
    if (box < bestBox || (box == bestBox && centre < bestCentre)) {
      best = &s;
      bestBox = box;
      bestCentre = centre;
    }
  }
  if (best) moveTo(*best, false);
}

void KeyboardFocus::noteItem(ImGuiID id) {
  ImGuiContext& g = *GImGui;
  if (id == 0 || g.LastItemData.ID != id) return;
  if (g.LastItemData.InFlags & (ImGuiItemFlags_NoNav | ImGuiItemFlags_Disabled | ImGuiItemFlags_NoTabStop)) return;
  ImGuiWindow* w = g.CurrentWindow;
  // Title-bar buttons, and anything of the window ImGui keeps for items drawn outside any.
  if (w->IsFallbackWindow || w->DC.NavLayerCurrent != ImGuiNavLayer_Main) return;
  // The item a child window leaves in its parent is the child, not a control.
  for (const ImGuiWindow* child : w->DC.ChildWindows) {
    if (child->ChildId == id) return;
  }
  Stop s;
  s.id = id;
  s.window = w;
  const ImRect& r = g.LastItemData.NavRect;
  s.rel = {r.Min - w->Pos, r.Max - w->Pos};
  s.layer = g.BeginPopupStack.Size;
  s.textField = (g.LastItemData.InFlags & ImGuiItemFlags_Inputable) != 0;
  next_.push_back(s);
}

void KeyboardFocus::setWindowRank(int rank) {
  ImGuiWindow* root = GImGui->CurrentWindow->RootWindow;
  for (auto& r : ranks_) {
    if (r.first == root) {
      r.second = rank;
      return;
    }
  }
  ranks_.emplace_back(root, rank);
}

int KeyboardFocus::rankOf(const ImGuiWindow* root) const {
  for (const auto& r : ranks_) {
    if (r.first == root) return r.second;
  }
  return 0;
}

void KeyboardFocus::keepArrows(bool horizontal) {
  if (!next_.empty() && next_.back().id == GImGui->LastItemData.ID)
    next_.back().keptArrows |= horizontal ? kHorizontalKeys : kVerticalKeys;
}

void KeyboardFocus::keepOwnLook() {
  if (!next_.empty() && next_.back().id == GImGui->LastItemData.ID) next_.back().ownLook = true;
}

void KeyboardFocus::endFrame() {
  ImGuiContext& g = *GImGui;
  for (Stop& s : next_) s.rank = rankOf(s.window->RootWindow);
  std::stable_sort(next_.begin(), next_.end(), [](const Stop& a, const Stop& b) { return a.rank < b.rank; });
  // A window ImGui skipped this frame (scrolled out of view) drew no items, but its controls are
  // still there to be reached: they keep their place, before the first control of the same root
  // window that stands below them.
  const std::size_t live = next_.size();
  kept_.clear();
  for (const Stop& s : stops_) {
    if (s.window->LastFrameActive == g.FrameCount && s.window->SkipItems) kept_.push_back(s);
  }
  for (const Stop& k : kept_) {
    const float top = k.rect().Min.y;
    auto at = std::find_if(next_.begin(), next_.begin() + static_cast<std::ptrdiff_t>(live), [&](const Stop& s) {
      return s.rank > k.rank ||
             (s.rank == k.rank && s.window->RootWindow == k.window->RootWindow && s.rect().Min.y > top);
    });
    next_.insert(at, k);
  }
  stops_.swap(next_);
  next_.clear();
  ranks_.clear();
  if (!visible_ || g.NavId == 0) return;
  const int i = findStop(g.NavId);
  if (i < 0) return;
  const Stop& s = stops_[static_cast<std::size_t>(i)];
  lastIndex_ = i;
  // Only a control drawn in this frame: one of a skipped window is out of view.
  if (!s.ownLook && s.window->LastFrameActive == g.FrameCount && !s.window->SkipItems) drawRing(s);
}

void KeyboardFocus::drawRing(const Stop& stop) const {
  ImGuiWindow* w = stop.window;
  ImDrawList* dl = w->DrawList;
  const float t = px(kRingWidth);
  ImRect r = stop.rect();
  r.Expand(px(kRingGap) + t * 0.5f);
  dl->PushClipRect(w->InnerClipRect.Min, w->InnerClipRect.Max, false);
  const float round = px(kRingRounding);
  dl->AddRect(r.Min - ImVec2(t, t), r.Max + ImVec2(t, t), toImColor(kRingOuter), round + t, 0, t);
  dl->AddRect(r.Min, r.Max, toImColor(kRingInner), round, 0, t);
  dl->PopClipRect();
}

bool KeyboardFocus::takeEscape(int popupLevel) {
  if (escapeTaken_ || listOnTop_ || popupLevel != popupsAtStart_) return false;
  if (!keyPressed(ImGuiKey_Escape)) return false;
  escapeTaken_ = true;
  return true;
}

ImGuiID KeyboardFocus::focusedId() const {
  return GImGui ? GImGui->NavId : 0;
}

KeyboardFocus* currentKeyboardFocus() {
  UiContext* ui = currentUiContext();
  return ui ? &ui->keyboard() : nullptr;
}

void keepArrowKeys(bool horizontal) {
  if (KeyboardFocus* k = currentKeyboardFocus()) k->keepArrows(horizontal);
}

void keepOwnFocusLook() {
  if (KeyboardFocus* k = currentKeyboardFocus()) k->keepOwnLook();
}

void setKeyboardWindowRank(int rank) {
  if (KeyboardFocus* k = currentKeyboardFocus()) k->setWindowRank(rank);
}

bool takeEscape(int popupLevel) {
  if (KeyboardFocus* k = currentKeyboardFocus()) return k->takeEscape(popupLevel);
  return keyPressed(ImGuiKey_Escape);
}

bool takeEscapeHere() {
  return takeEscape(GImGui->BeginPopupStack.Size);
}

bool focusActivated(ImGuiID id) {
  return id != 0 && GImGui->NavActivateId == id;
}

bool keyPressed(ImGuiKey key, bool repeat) {
  return ImGui::IsKeyPressed(key, repeat);
}

}  // namespace vc
