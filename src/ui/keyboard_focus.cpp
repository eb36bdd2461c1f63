#include "ui/keyboard_focus.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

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

// A slot of io.KeysDown no key is ever reported in, where a key press is played again for ImGui.
constexpr int kReplayedKey = IM_ARRAYSIZE(ImGuiIO::KeysDown) - 2;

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
  frameWanted_ = false;
  ImGuiIO& io = g.IO;
  editing_ = editingText(g);
  listOnTop_ = listOnTop(g);
  initResult_ = g.NavInitResultId;
  popupsAtStart_ = g.OpenPopupStack.Size;
  // The window hands keys over at their ImGuiKey value; a key ImGui is not to see maps to a slot
  // no key is ever reported in (ImGui wants the navigation keys mapped to something).
  constexpr int kNowhere = IM_ARRAYSIZE(io.KeysDown) - 1;
  const auto hide = [&](ImGuiKey k, bool hidden) {
    // A key held down since it was hidden stays hidden until it is let go: else ImGui would take
    // the press that started editing a field for a second one, which ends the editing.
    if (!hidden && hidden_[static_cast<std::size_t>(k)] && io.KeysDown[k]) hidden = true;
    hidden_[static_cast<std::size_t>(k)] = hidden;
    io.KeyMap[k] = hidden ? kNowhere : k;
  };
  for (int k = 0; k < ImGuiKey_COUNT; ++k) hide(k, false);
  hide(ImGuiKey_Tab, true);
  hide(ImGuiKey_Space, true);
  for (ImGuiKey k : {ImGuiKey_LeftArrow, ImGuiKey_RightArrow, ImGuiKey_UpArrow, ImGuiKey_DownArrow, ImGuiKey_Enter,
                     ImGuiKey_KeyPadEnter})
    hide(k, !editing_);
  hide(ImGuiKey_Escape, !editing_ && !listOnTop_);
  replayTyping();
}

void KeyboardFocus::afterNewFrame() {
  ImGuiContext& g = *GImGui;
  const ImGuiIO& io = g.IO;
  escapeTaken_ = false;
  focusAtStart_ = g.NavId;
  if (carriedBy_ >= 0 && !ImGui::IsKeyDown(carriedBy_)) carriedBy_ = -1;
  // What ImGui focused on its own in a page that appeared (its first control) is no choice of the
  // player's: as at the start, Tab and the arrows begin at the first control and Enter presses nothing.
  if (initResult_ != 0 && g.NavId == initResult_ && g.OpenPopupStack.Size == 0) {
    ownFocus_ = g.NavId;
  } else if (g.NavId != ownFocus_) {
    ownFocus_ = 0;
  }
  for (bool clicked : io.MouseClicked) {
    if (!clicked) continue;
    // A click focuses what it presses, and the keys go on from there, but with no ring.
    visible_ = false;
    chosen_ = true;
    returnTo_ = {};
    ownFocus_ = 0;
    giveBack_ = 0;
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
        if (g.NavId != focusAtStart_) carriedBy_ = a.key;
        break;
      }
    }
  }
  const bool enter = keyPressed(ImGuiKey_Enter) || keyPressed(ImGuiKey_KeyPadEnter);
  // On the page, what ImGui focused on its own (the app bar's button at start) is not pressed until
  // the player has put the focus somewhere; a dialog's first control is its default.
  const int focus = g.OpenPopupStack.Size > 0 ? findStop(g.NavId) : findStop(chosenFocus());
  enterOnField_ = enter && (editing_ || (focus >= 0 && stops_[static_cast<std::size_t>(focus)].textField));
  typeIntoFocusedField(focus);
  if ((enter || keyPressed(ImGuiKey_Space)) && !editing_ && g.ActiveId == 0) {
    if (focus >= 0) {
      const Stop& s = stops_[static_cast<std::size_t>(focus)];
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

ImGuiID KeyboardFocus::chosenFocus() const {
  return chosen_ && GImGui->NavId != ownFocus_ ? GImGui->NavId : 0;
}

void KeyboardFocus::moveTo(const Stop& stop, bool tabbed) {
  ImGuiContext& g = *GImGui;
  ImGuiWindow* w = stop.window;
  // Into a passing window (a snack bar): remember where from, for when it goes.
  const int from = chosen_ ? findStop(g.NavId) : -1;
  if (!stop.passing) {
    returnTo_ = {};
  } else if (from >= 0 && !stops_[static_cast<std::size_t>(from)].passing) {
    returnTo_ = {stops_[static_cast<std::size_t>(from)].id, stops_[static_cast<std::size_t>(from)].window};
  }
  giveBack_ = 0;  // the keys chose another control
  // Leaving a text field ends its editing, as a click elsewhere does.
  if (g.ActiveId != 0 && g.ActiveId != stop.id) ImGui::ClearActiveID();
  ImGui::FocusWindow(w);
  ImGui::SetFocusID(stop.id, w);
  w->NavRectRel[0] = stop.rel;
  g.NavDisableHighlight = false;
  g.NavDisableMouseHover = true;
  g.NavMousePosDirty = false;
  scrollIntoView(stop);
  // Tab into a text field starts editing it, its text selected, as in any desktop form.
  if (tabbed && stop.textField) {
    g.NavActivateInputId = stop.id;
    g.NavActivateFlags = ImGuiActivateFlags_PreferInput;
  }
  standAt(static_cast<int>(&stop - stops_.data()));
  visible_ = true;
  chosen_ = true;
  ownFocus_ = 0;
}

void KeyboardFocus::stepTab(bool backward) {
  const int n = static_cast<int>(stops_.size());
  // Until the user has put the focus somewhere, whatever ImGui focused on its own does not count.
  int from = findStop(chosenFocus());
  if (n == 0) return;
  if (from < 0 && pending_.window && lastIndex_ >= 0 && lastIndex_ < n) {
    from = lastIndex_;  // still on the way into a window that was out of view
  } else if (from < 0) {
    from = resumeIndex(backward);
  }
  stepTabFrom(from, backward);
}

// Where Tab goes on from when the focused control went (a tile closed, a dialog with it): from where it
// stood. A screen that is gone with it (a page opened or left) starts over at its first control.
int KeyboardFocus::resumeIndex(bool backward) const {
  const int layer = GImGui->OpenPopupStack.Size;
  const int n = static_cast<int>(stops_.size());
  const bool stood = chosen_ && lastIndex_ >= 0 && lastIndex_ < n &&
                     stops_[static_cast<std::size_t>(lastIndex_)].layer == layer &&
                     stops_[static_cast<std::size_t>(lastIndex_)].window->RootWindow == lastRoot_;
  return stood ? lastIndex_ - (backward ? 0 : 1) : (backward ? n : -1);
}

void KeyboardFocus::standAt(int index) {
  lastIndex_ = index;
  lastRoot_ = stops_[static_cast<std::size_t>(index)].window->RootWindow;
}

void KeyboardFocus::stepTabFrom(int from, bool backward) {
  const int n = static_cast<int>(stops_.size());
  const int step = backward ? -1 : 1;
  pending_ = {};
  for (int k = 1; k <= n; ++k) {
    const int i = (((from + step * k) % n) + n) % n;
    Stop& s = stops_[static_cast<std::size_t>(i)];
    if (!reachable(s)) continue;
    if (!s.placeholder) {
      moveTo(s, true);
      return;
    }
    // A window out of view that ImGui has never laid out: scroll it into view; its first control
    // (its last, going back) takes the focus once it is drawn.
    ImGui::ScrollToRectEx(s.window, s.rect(), ImGuiScrollFlags_KeepVisibleEdgeX | ImGuiScrollFlags_KeepVisibleEdgeY);
    pending_ = {s.target, s.rank, backward, 0};
    standAt(i);
    visible_ = chosen_ = true;
    return;
  }
}

void KeyboardFocus::stepArrow(ImGuiDir dir) {
  const int cur = findStop(chosenFocus());
  if (cur < 0) {
    // Nothing focused yet: the first control (or the last, going back).
    const bool back = dir == ImGuiDir_Left || dir == ImGuiDir_Up;
    const int n = static_cast<int>(stops_.size());
    for (int k = 0; k < n; ++k) {
      const Stop& s = stops_[static_cast<std::size_t>(back ? n - 1 - k : k)];
      if (reachable(s)) {
        moveTo(s, false);
        return;
      }
    }
    return;
  }
  const Stop& from = stops_[static_cast<std::size_t>(cur)];
  const std::uint8_t axis = (dir == ImGuiDir_Left || dir == ImGuiDir_Right) ? kHorizontalKeys : kVerticalKeys;
  if (from.keptArrows & axis) {
    visible_ = true;  // the control moves its own value, and the keys are in use: its ring shows
    return;
  }
  // The direction a control lies in is ImGui's: from the gaps between the boxes (the vertical one
  // taken between their middle parts, so items touching on a line stay in the line), else from the
  // centres. Among those in the asked direction the nearest wins, a step aside counting twice a
  // step ahead: Down from a button goes to the one under it, not to a shorter one beside that.
  const ImRect a = from.rect();
  const bool vertical = dir == ImGuiDir_Up || dir == ImGuiDir_Down;
  const Stop* best = nullptr;
  float bestScore = FLT_MAX, bestCentre = FLT_MAX;
  for (const Stop& s : stops_) {
    if (&s == &from || !reachable(s) || s.placeholder) continue;
    const ImRect b = s.rect();
    const float gapX = intervalGap(b.Min.x, b.Max.x, a.Min.x, a.Max.x);
    const float gapY = intervalGap(ImLerp(b.Min.y, b.Max.y, 0.2f), ImLerp(b.Min.y, b.Max.y, 0.8f),
                                   ImLerp(a.Min.y, a.Max.y, 0.2f), ImLerp(a.Min.y, a.Max.y, 0.8f));
    const float dcx = (b.Min.x + b.Max.x) - (a.Min.x + a.Max.x);
    const float dcy = (b.Min.y + b.Max.y) - (a.Min.y + a.Max.y);
    ImGuiDir q;
    if (gapX != 0.0f || gapY != 0.0f) {
      // Apart on both axes: the vertical gap decides unless the items are side by side.
      const float dx = gapY != 0.0f && gapX != 0.0f ? gapX / 1000.0f + (gapX > 0.0f ? 1.0f : -1.0f) : gapX;
      q = quadrant(dx, gapY);
    } else if (dcx != 0.0f || dcy != 0.0f) {
      q = quadrant(dcx, dcy);
    } else {
      continue;  // the same box: no direction leads there
    }
    if (q != dir) continue;
    const float ahead = std::fabs(vertical ? gapY : gapX), aside = std::fabs(vertical ? gapX : gapY);
    const float score = ahead + 2.0f * aside;
    const float centre = std::fabs(dcx) + std::fabs(dcy);
    if (score < bestScore || (score == bestScore && centre < bestCentre)) {
      best = &s;
      bestScore = score;
      bestCentre = centre;
    }
  }
  if (!best && held_) best = wrapArrow(from, dir);
  if (best) moveTo(*best, false);
}

bool KeyboardFocus::reachable(const Stop& s) const {
  const int layer = GImGui->OpenPopupStack.Size;
  return s.layer == layer && (layer > 0 || !held_ || s.window->RootWindow == held_);
}

// Inside a held layer an arrow that finds nothing ahead goes round: to the farthest control behind,
// in the same column (Up, Down) or row (Left, Right).
const KeyboardFocus::Stop* KeyboardFocus::wrapArrow(const Stop& from, ImGuiDir dir) const {
  const ImRect a = from.rect();
  const bool vertical = dir == ImGuiDir_Up || dir == ImGuiDir_Down;
  // The farthest behind is the one whose centre, times `sign`, is the largest.
  const float sign = dir == ImGuiDir_Up || dir == ImGuiDir_Left ? 1.0f : -1.0f;
  const Stop* best = nullptr;
  float bestAt = -FLT_MAX;
  for (const Stop& s : stops_) {
    if (&s == &from || !reachable(s) || s.placeholder) continue;
    const ImRect b = s.rect();
    // A row counts by its middle part, as for the arrows' direction: rows that touch are not one.
    const bool inLine = vertical ? intervalGap(b.Min.x, b.Max.x, a.Min.x, a.Max.x) == 0.0f
                                 : intervalGap(ImLerp(b.Min.y, b.Max.y, 0.2f), ImLerp(b.Min.y, b.Max.y, 0.8f),
                                               ImLerp(a.Min.y, a.Max.y, 0.2f), ImLerp(a.Min.y, a.Max.y, 0.8f)) == 0.0f;
    const float at = sign * (vertical ? b.GetCenter().y : b.GetCenter().x);
    if (inLine && at > bestAt) {
      best = &s;
      bestAt = at;
    }
  }
  return best;
}

void KeyboardFocus::noteItem(ImGuiID id) {
  ImGuiContext& g = *GImGui;
  if (id == 0 || g.LastItemData.ID != id) return;
  if (g.LastItemData.InFlags & (ImGuiItemFlags_NoNav | ImGuiItemFlags_Disabled | ImGuiItemFlags_NoTabStop)) return;
  ImGuiWindow* w = g.CurrentWindow;
  // Title-bar buttons, and anything of the window ImGui keeps for items drawn outside any. An item
  // added to a window ImGui skips (out of view; a widget of the kit that adds its item itself) is
  // not laid out: the window's controls keep their place from the frame that drew them.
  if (w->IsFallbackWindow || w->SkipItems || w->DC.NavLayerCurrent != ImGuiNavLayer_Main) return;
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
  s.order = g.WindowsActiveCount;
  s.textField = (g.LastItemData.InFlags & ImGuiItemFlags_Inputable) != 0;
  s.passing = std::find(passingNext_.begin(), passingNext_.end(), w->RootWindow) != passingNext_.end();
  next_.push_back(s);
  if (focusNext_) {
    for (const ImGuiWindow* p = w; p; p = p->ParentWindow) {
      if (p != focusNext_) continue;
      focusNext_ = nullptr;
      startAt(s);
      break;
    }
  }
}

// The first control of a section the page was scrolled to takes the focus where it shows whole.
// Elsewhere (the section has none in view) nothing has the focus and the next Tab starts there, as
// after a link to a part of a web page.
void KeyboardFocus::startAt(const Stop& stop) {
  ImGuiContext& g = *GImGui;
  const ImRect r = stop.rect();
  bool shown = true;
  for (const ImGuiWindow* w = stop.window; w && shown; w = w == w->RootWindow ? nullptr : w->ParentWindow)
    shown = w->InnerClipRect.Contains(r);
  frameWanted_ = true;  // the ring
  if (shown) {
    focusItem(stop.id, stop.window);
    return;
  }
  if (g.ActiveId != 0) ImGui::ClearActiveID();
  g.NavId = 0;
  startId_ = stop.id;
  chosen_ = true;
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

bool KeyboardFocus::keptArrowPressed(ImGuiKey key) const {
  const ImGuiContext& g = *GImGui;
  const ImGuiID id = g.LastItemData.ID;
  return id != 0 && id == g.NavId && id == focusAtStart_ && key != carriedBy_ && keyPressed(key, true);
}

void KeyboardFocus::floatOver() {
  ImGuiWindow* root = GImGui->CurrentWindow->RootWindow;
  if (std::find(floatingNext_.begin(), floatingNext_.end(), root) == floatingNext_.end())
    floatingNext_.push_back(root);
}

void KeyboardFocus::passing() {
  ImGuiWindow* root = GImGui->CurrentWindow->RootWindow;
  if (std::find(passingNext_.begin(), passingNext_.end(), root) == passingNext_.end())
    passingNext_.push_back(root);
}

void KeyboardFocus::scrollIntoView(const Stop& stop) const {
  const ImGuiContext& g = *GImGui;
  // The ring stands outside the control: it keeps clear too.
  const float ring = focusRingReach();
  // In the order the last frame showed the windows: focusing a control's window brings it to the
  // front for now, but a bar drawn after it comes in front of it again.
  const auto shownIndex = [this](const ImGuiWindow* w) {
    const auto it = std::find(shownOrder_.begin(), shownOrder_.end(), w);
    return static_cast<int>(it - shownOrder_.begin());  // one not shown yet counts as in front
  };
  const int behind = shownIndex(stop.window->RootWindow);
  // The whole ring in view, above and below (sideways a ring keeps inside its window's edges).
  ImRect r = stop.rect();
  r.Min.y -= ring;
  r.Max.y += ring;
  // As ImGui scrolls a window and then its parents, one at a time, with the part of each window that
  // a floating window in front of the control hides (where it overlaps the control's columns) taken
  // as out of view.
  for (ImGuiWindow* w = stop.window; w; w = w->ParentWindow) {
    // What shows of the window: a window inside another that scrolls may reach far below it.
    float shownBottom = w->InnerRect.Max.y;
    for (const ImGuiWindow* c = w; (c->Flags & ImGuiWindowFlags_ChildWindow) && c->ParentWindow;
         c = c->ParentWindow)
      shownBottom = std::min(shownBottom, c->ParentWindow->InnerRect.Max.y);
    ImRect wanted = r;
    for (ImGuiWindow* f : floating_) {
      if (f == stop.window->RootWindow || f->Hidden || f->LastFrameActive < g.FrameCount - 1) continue;
      if (shownIndex(f) < behind) continue;
      const ImRect over = f->Rect();
      if (over.Max.x <= r.Min.x || over.Min.x >= r.Max.x || over.Min.y >= shownBottom) continue;
      wanted.Max.y = std::max(wanted.Max.y, r.Max.y + (shownBottom - over.Min.y));
    }
    const ImVec2 moved = ImGui::ScrollToRectEx(
        w, wanted, ImGuiScrollFlags_KeepVisibleEdgeX | ImGuiScrollFlags_KeepVisibleEdgeY | ImGuiScrollFlags_NoScrollParent);
    r.Min -= moved;
    r.Max -= moved;
    if (!(w->Flags & ImGuiWindowFlags_ChildWindow)) break;
  }
}

void KeyboardFocus::typeIntoFocusedField(int focus) {
  ImGuiContext& g = *GImGui;
  ImGuiIO& io = g.IO;
  if (editing_ || g.ActiveId != 0 || focus < 0 || !stops_[static_cast<std::size_t>(focus)].textField) return;
  // What a field being edited takes: ImGui leaves out what is typed with Ctrl (not with AltGr, which
  // is Ctrl+Alt) or Super.
  const bool shortcut = (io.KeyCtrl && !io.KeyAlt) || io.KeySuper;
  const bool paste = io.KeyCtrl && !io.KeyAlt && keyPressed(ImGuiKey_V);
  bool printable = false;
  for (ImWchar c : io.InputQueueCharacters) printable = printable || (c >= 0x20 && c != 0x7F);
  if (!paste && (shortcut || !printable)) return;
  // The field starts editing, its text selected, so what is typed takes its place, as after Tab.
  // ImGui drops the characters and keys of the frame in which the keys start editing a field: they
  // are handed over again in the next one.
  g.NavActivateInputId = stops_[static_cast<std::size_t>(focus)].id;
  g.NavActivateFlags = ImGuiActivateFlags_PreferInput;
  if (paste) {
    pasteTyped_ = true;
  } else {
    for (ImWchar c : io.InputQueueCharacters) typed_.push_back(c);
    io.InputQueueCharacters.resize(0);
  }
  frameWanted_ = true;
}

void KeyboardFocus::replayTyping() {
  ImGuiIO& io = GImGui->IO;
  io.KeysDown[kReplayedKey] = false;
  if (typed_.empty() && !pasteTyped_) return;
  if (editing_) {
    // Before whatever was typed since.
    for (ImWchar c : io.InputQueueCharacters) typed_.push_back(c);
    io.InputQueueCharacters.swap(typed_);
    // Ctrl+V pressed once more, on a slot of its own (V may be let go by now); with Ctrl let go too,
    // ImGui pastes nothing, and the clipboard's text comes as typed.
    if (pasteTyped_ && io.KeyCtrl) {
      io.KeyMap[ImGuiKey_V] = kReplayedKey;
      io.KeysDown[kReplayedKey] = true;
      io.KeysDownDuration[kReplayedKey] = -1.0f;
    } else if (pasteTyped_) {
      if (const char* text = ImGui::GetClipboardText()) io.AddInputCharactersUTF8(text);
    }
  }
  typed_.resize(0);
  pasteTyped_ = false;
}

void KeyboardFocus::giveBackFocus() {
  ImGuiContext& g = *GImGui;
  if (returnTo_.id == 0) return;
  // Only once the passing window that holds the focus has gone.
  if (!g.NavWindow || g.NavWindow->RootWindow->LastFrameActive == g.FrameCount) return;
  const Spot to = returnTo_;
  returnTo_ = {};
  const int i = findStop(to.id);
  if (i < 0 || stops_[static_cast<std::size_t>(i)].window != to.window) return;
  focusItem(to.id, to.window);
  standAt(i);
  frameWanted_ = true;  // its ring
}

void KeyboardFocus::ringOpenedDialog() {
  ImGuiContext& g = *GImGui;
  const int layer = g.OpenPopupStack.Size;
  // A dialog opened from the keyboard.
  if (layer > popupsAtStart_ && visible_ && (g.OpenPopupStack.back().Window == nullptr ||
                                             (g.OpenPopupStack.back().Window->Flags & ImGuiWindowFlags_Modal)))
    ringLayer_ = layer;
  if (ringLayer_ == 0) return;
  if (ringLayer_ != layer || !visible_) {
    ringLayer_ = 0;
    return;
  }
  // ImGui focuses the dialog's first item of its own, once it has been drawn; where that is none of
  // the controls (the window of a list that scrolls), its first control takes the focus.
  if (g.NavInitRequest || g.NavInitResultId != 0) return;
  ringLayer_ = 0;
  if (findStop(g.NavId) >= 0) return;
  for (std::size_t i = 0; i < stops_.size(); ++i) {
    const Stop& s = stops_[i];
    if (s.layer != layer || s.placeholder) continue;
    focusItem(s.id, s.window);
    standAt(static_cast<int>(i));
    frameWanted_ = true;  // its ring
    return;
  }
}

void KeyboardFocus::holdInWindow() {
  heldNext_ = GImGui->CurrentWindow->RootWindow;
}

void KeyboardFocus::focusItem(ImGuiID id, ImGuiWindow* window) {
  ImGuiContext& g = *GImGui;
  // A control under an open popup does not take the focus from it (focusing its window would close it).
  if (id == 0 || !window || g.OpenPopupStack.Size > popupDepth(window->RootWindow)) return;
  if (g.ActiveId != 0 && g.ActiveId != id) ImGui::ClearActiveID();
  ImGui::FocusWindow(window);
  ImGui::SetFocusID(id, window);
  // ImGui's pick of a first control for a window that appears would come after, and win.
  g.NavInitRequest = false;
  g.NavInitResultId = 0;
  g.NavDisableMouseHover = true;
  g.NavMousePosDirty = false;
  g.NavDisableHighlight = !visible_;
  chosen_ = true;
  ownFocus_ = 0;
  reveal_ = id;
  revealFrames_ = 0;
}

void KeyboardFocus::returnFocus(ImGuiID id) {
  pageReturn_ = id;
  pageReturning_ = true;
  pageReturnFrames_ = 0;
}

void KeyboardFocus::homeItem() {
  const ImGuiContext& g = *GImGui;
  if (g.LastItemData.ID != 0) homeNext_ = g.LastItemData.ID;
}

bool KeyboardFocus::drawnNow(int index) const {
  if (index < 0) return false;
  const Stop& s = stops_[static_cast<std::size_t>(index)];
  return !s.placeholder && s.window->LastFrameActive == GImGui->FrameCount && !s.window->SkipItems;
}

// The screen under a page that is gone draws again: the control that had the focus takes it back, or,
// when it is gone (a dialog a link closed, a list closed since), the home control. A popup of the
// screen (the drawer) may take a frame or two to lay out again.
void KeyboardFocus::returnAfterPage() {
  if (!pageReturning_) return;
  int i = pageReturn_ != 0 ? findStop(pageReturn_) : -1;
  if (!drawnNow(i)) {
    if (pageReturn_ != 0 && ++pageReturnFrames_ <= 2) {
      frameWanted_ = true;
      return;
    }
    i = home_ != 0 ? findStop(home_) : -1;
    if (!drawnNow(i)) i = -1;
  }
  pageReturning_ = false;
  if (i < 0) return;
  const Stop& s = stops_[static_cast<std::size_t>(i)];
  focusItem(s.id, s.window);
  standAt(i);
  frameWanted_ = true;  // its ring
}

// A control given the focus is scrolled into view (and clear of what floats over it) once it is drawn.
void KeyboardFocus::revealFocus() {
  if (reveal_ == 0) return;
  const ImGuiContext& g = *GImGui;
  if (g.NavId != reveal_) {
    reveal_ = 0;
    return;
  }
  const int i = findStop(reveal_);
  if (i >= 0 && !stops_[static_cast<std::size_t>(i)].placeholder) {
    reveal_ = 0;
    scrollIntoView(stops_[static_cast<std::size_t>(i)]);
    frameWanted_ = true;
    return;
  }
  if (++revealFrames_ <= 2) {
    frameWanted_ = true;
    return;
  }
  reveal_ = 0;
}

// Notes the control that opened each layer opened since: the one its window had the focus on.
void KeyboardFocus::noteOpeners() {
  const ImGuiContext& g = *GImGui;
  const int open = std::min(g.OpenPopupStack.Size, kLayers);
  for (int d = std::min(openersKnown_, open); d < open; ++d) {
    const ImGuiWindow* from = g.OpenPopupStack[d].SourceWindow;
    openers_[static_cast<std::size_t>(d)] = from ? from->NavLastIds[ImGuiNavLayer_Main] : 0;
  }
  openersKnown_ = open;
}

// A layer that closed gives the focus back to the control that opened it, looked up by its ID among
// the controls drawn now, in whichever window holds it in this layout (ImGui would go back to the
// window the layer was opened from, which a resize may have taken away). A layer or a page may take
// a frame or two to lay the control out again; where it is gone, the screen's home control takes it.
void KeyboardFocus::giveBackToOpener() {
  if (giveBack_ == 0) return;
  const int i = findStop(giveBack_);
  if (i < 0 || stops_[static_cast<std::size_t>(i)].placeholder) {
    if (++giveBackFrames_ <= 2) {
      frameWanted_ = true;
      return;
    }
    giveBack_ = 0;
    const int home = home_ != 0 ? findStop(home_) : -1;
    if (!drawnNow(home)) return;
    focusItem(home_, stops_[static_cast<std::size_t>(home)].window);
    standAt(home);
    frameWanted_ = true;
    return;
  }
  giveBack_ = 0;
  const Stop& s = stops_[static_cast<std::size_t>(i)];
  focusItem(s.id, s.window);  // and scrolled into view, below
  standAt(i);
  frameWanted_ = true;  // its ring
}

// Room after each scrolling window's last control for its ring: scrolled to its end, the window shows
// the ring whole. ImGui measures a window's content as the next frame begins it, from how far the
// content reached; the room is added to that reach. Windows that do not scroll are left as they are.
void KeyboardFocus::keepRoomForRings() {
  const float reach = focusRingReach() + 1.0f;  // and the pixel a content height rounds down by
  for (const Stop& s : next_) {
    ImGuiWindow* w = s.window;
    if (w->ScrollMax.y <= 0.0f || w->SkipItems) continue;
    // Past the content's end the window keeps its padding, and shows up to its border.
    const float end = w->Pos.y + s.rel.Max.y + reach + w->WindowBorderSize - w->WindowPadding.y;
    w->DC.CursorMaxPos.y = std::max(w->DC.CursorMaxPos.y, end);
  }
}

void KeyboardFocus::focusNextItem() {
  focusNext_ = GImGui->CurrentWindow;
}

void KeyboardFocus::endFrame() {
  ImGuiContext& g = *GImGui;
  shownOrder_.assign(g.Windows.begin(), g.Windows.end());
  keepRoomForRings();
  for (Stop& s : next_) s.rank = rankOf(s.window->RootWindow);
  // In rank order, keeping the drawing order within a rank: an insertion sort, which allocates
  // nothing (a redraw must not) and is quick on stops that are nearly in order already.
  const auto byRank = [](const Stop& a, const Stop& b) { return a.rank < b.rank; };
  for (auto it = next_.begin(); it != next_.end(); ++it) {
    std::rotate(std::upper_bound(next_.begin(), it, *it, byRank), it, it + 1);
  }
  keepSkippedStops();
  stops_.swap(next_);
  next_.clear();
  ranks_.clear();
  floating_.swap(floatingNext_);
  floatingNext_.clear();
  passingNext_.clear();
  held_ = heldNext_;
  heldNext_ = focusNext_ = nullptr;
  if (startId_ != 0) {
    // Where Tab goes on from while nothing has the focus (see startAt).
    for (std::size_t i = 0; i < stops_.size(); ++i)
      if (stops_[i].id == startId_) standAt(static_cast<int>(i));
    startId_ = 0;
  }
  if (pending_.window) enterPending();
  home_ = std::exchange(homeNext_, 0);
  giveBackFocus();
  ringOpenedDialog();
  returnAfterPage();
  // A layer that closed (a dialog, a list) gives the focus back to the control that opened it, which
  // may have moved out of view, or into another window, meanwhile.
  const int open = g.OpenPopupStack.Size;
  if (open < popupsAtStart_ && reveal_ == 0) {
    const ImGuiID opener = open < openersKnown_ ? openers_[static_cast<std::size_t>(open)] : 0;
    giveBack_ = opener != 0 ? opener : g.NavId;
    giveBackFrames_ = 0;
  }
  openersKnown_ = std::min(openersKnown_, open);
  noteOpeners();
  giveBackToOpener();
  revealFocus();
  // No ring on what ImGui focused on its own while the opener is still to come.
  if (!visible_ || g.NavId == 0 || giveBack_ != 0) return;
  const int i = findStop(g.NavId);
  if (i < 0) return;
  const Stop& s = stops_[static_cast<std::size_t>(i)];
  standAt(i);
  // Only a control drawn in this frame: one of a skipped window is out of view.
  if (!s.ownLook && !s.placeholder && s.window->LastFrameActive == g.FrameCount && !s.window->SkipItems)
    drawRing(s);
}

// A window ImGui skipped this frame (scrolled out of view) drew no items, but its controls are still
// there to be reached: they keep their place where the outermost skipped window around them was begun
// among this frame's items. Where a window lies on the screen cannot tell its place: a title bar stays
// above a body scrolled past it, columns stand side by side.
void KeyboardFocus::keepSkippedStops() {
  ImGuiContext& g = *GImGui;
  const auto skipped = [&](const ImGuiWindow* w) {
    return w->LastFrameActive == g.FrameCount && w->SkipItems;
  };
  const auto outermostSkipped = [&](const ImGuiWindow* w) {
    while ((w->Flags & ImGuiWindowFlags_ChildWindow) && w->ParentWindow && skipped(w->ParentWindow))
      w = w->ParentWindow;
    return w;
  };
  kept_.clear();
  for (const Stop& s : stops_) {
    if (!skipped(s.window)) continue;
    kept_.push_back(s);
    kept_.back().order = outermostSkipped(s.window)->BeginOrderWithinContext;
  }
  // A skipped window that was never laid out (it has been out of view from the start: it has no
  // content yet) stands in the order as one place, which Tab scrolls into view before going into it.
  for (ImGuiWindow* w : g.Windows) {
    if (!(w->Flags & ImGuiWindowFlags_ChildWindow) || !skipped(w)) continue;
    if (w->ContentSize.x > 0 || w->ContentSize.y > 0) continue;
    ImGuiWindow* parent = w->ParentWindow;
    if (!parent || parent->SkipItems || parent->IsFallbackWindow) continue;
    if (std::any_of(kept_.begin(), kept_.end(), [&](const Stop& k) { return k.window == w; })) continue;
    Stop p;
    p.id = w->ChildId;
    p.window = parent;
    p.rel = {w->Pos - parent->Pos, w->Pos + w->Size - parent->Pos};
    p.layer = popupDepth(w->RootWindow);
    p.rank = rankOf(w->RootWindow);
    p.order = w->BeginOrderWithinContext;
    p.placeholder = true;
    p.target = w;
    kept_.push_back(p);
  }
  // Within a rank the stops are in the order they were added, so their window counts only grow.
  for (const Stop& k : kept_) {
    const auto at = std::find_if(next_.begin(), next_.end(), [&](const Stop& s) {
      return s.rank > k.rank || (s.rank == k.rank && s.order > k.order);
    });
    next_.insert(at, k);
  }
}

int KeyboardFocus::popupDepth(const ImGuiWindow* root) const {
  const ImGuiContext& g = *GImGui;
  for (int i = 0; i < g.OpenPopupStack.Size; ++i) {
    if (g.OpenPopupStack[i].Window == root) return i + 1;
  }
  return 0;
}

void KeyboardFocus::enterPending() {
  const auto inside = [](const ImGuiWindow* w, const ImGuiWindow* outer) {
    for (; w; w = w->ParentWindow)
      if (w == outer) return true;
    return false;
  };
  const int n = static_cast<int>(stops_.size());
  for (int k = 0; k < n; ++k) {
    const int i = pending_.backward ? n - 1 - k : k;
    const Stop& s = stops_[static_cast<std::size_t>(i)];
    if (s.placeholder || !inside(s.window, pending_.window) || s.window->SkipItems) continue;
    pending_ = {};
    focusItem(s.id, s.window);
    scrollIntoView(s);
    standAt(i);
    frameWanted_ = true;  // its ring
    return;
  }
  if (++pending_.frames <= 2) {
    frameWanted_ = true;
    return;
  }
  // Laid out and still no control of it (or never shown): Tab goes on past its place, where the
  // stops of its root window added after it was begun stand.
  const ImGuiWindow* w = pending_.window;
  const bool backward = pending_.backward;
  const auto ofIt = [&](const Stop& s) { return (s.placeholder && s.target == w) || inside(s.window, w); };
  int at = 0;
  while (at < n) {
    const Stop& s = stops_[static_cast<std::size_t>(at)];
    const bool after =
        s.rank > pending_.rank || (s.rank == pending_.rank && s.order > w->BeginOrderWithinContext);
    if (after && !ofIt(s)) break;
    ++at;
  }
  pending_ = {};
  if (backward) {
    while (at > 0 && ofIt(stops_[static_cast<std::size_t>(at - 1)])) --at;
  } else {
    --at;
  }
  stepTabFrom(at, backward);
}

void KeyboardFocus::drawRing(const Stop& stop) const {
  ImGuiWindow* w = stop.window;
  ImDrawList* dl = w->DrawList;
  const ImRect& clip = w->InnerClipRect;
  dl->PushClipRect(clip.Min, clip.Max, false);
  drawFocusRing(dl, stop.rect(), px(kRingRounding), &clip);
  dl->PopClipRect();
}

void drawFocusRing(ImDrawList* dl, ImRect box, float rounding, const ImRect* within) {
  const float t = px(kRingWidth);
  box.Expand(px(kRingGap) + t * 0.5f);
  if (within) {
    // A control as wide as its window (a drawer entry) gets its ring inside the window's edge.
    const float in = t * 1.5f;
    box.Min = ImMax(box.Min, within->Min + ImVec2(in, in));
    box.Max = ImMin(box.Max, within->Max - ImVec2(in, in));
  }
  dl->AddRect(box.Min - ImVec2(t, t), box.Max + ImVec2(t, t), toImColor(kRingOuter), rounding + t, 0, t);
  dl->AddRect(box.Min, box.Max, toImColor(kRingInner), rounding, 0, t);
}

float focusRingReach() {
  return px(kRingGap + 2.0f * kRingWidth);
}

void drawFocusRingCircle(ImDrawList* dl, ImVec2 centre, float radius) {
  const float t = px(kRingWidth);
  const float r = radius + px(kRingGap) + t * 0.5f;
  dl->AddCircle(centre, r + t, toImColor(kRingOuter), 0, t);
  dl->AddCircle(centre, r, toImColor(kRingInner), 0, t);
}

bool itemShowsFocus() {
  const KeyboardFocus* k = currentKeyboardFocus();
  return k && k->ringShown() && ImGui::IsItemFocused();
}

bool KeyboardFocus::takeEscape(int popupLevel) {
  if (escapeTaken_ || listOnTop_ || popupLevel != popupsAtStart_) return false;
  if (!keyPressed(ImGuiKey_Escape)) return false;
  escapeTaken_ = true;
  showRing();  // the focus goes back to the opener of what closes, by the keyboard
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

bool keptArrowPressed(ImGuiKey key) {
  if (const KeyboardFocus* k = currentKeyboardFocus()) return k->keptArrowPressed(key);
  return ImGui::IsItemFocused() && keyPressed(key, true);
}

void floatOverPage() {
  if (KeyboardFocus* k = currentKeyboardFocus()) k->floatOver();
}

void passingWindow() {
  if (KeyboardFocus* k = currentKeyboardFocus()) k->passing();
}

void setKeyboardWindowRank(int rank) {
  if (KeyboardFocus* k = currentKeyboardFocus()) k->setWindowRank(rank);
}

void holdKeyboardInWindow() {
  if (KeyboardFocus* k = currentKeyboardFocus()) k->holdInWindow();
}

void focusKeyboardOn(ImGuiID id, ImGuiWindow* window) {
  if (KeyboardFocus* k = currentKeyboardFocus()) k->focusItem(id, window);
}

void returnKeyboardFocus(ImGuiID id) {
  if (KeyboardFocus* k = currentKeyboardFocus()) k->returnFocus(id);
}

void markHomeKeyboardItem() {
  if (KeyboardFocus* k = currentKeyboardFocus()) k->homeItem();
}

void focusNextKeyboardItem() {
  if (KeyboardFocus* k = currentKeyboardFocus()) k->focusNextItem();
}

void showKeyboardRing() {
  if (KeyboardFocus* k = currentKeyboardFocus()) k->showRing();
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

bool enterInTextField() {
  if (const KeyboardFocus* k = currentKeyboardFocus()) return k->enterOnField();
  return GImGui->ActiveIdPreviousFrame == GImGui->InputTextState.ID &&
         (keyPressed(ImGuiKey_Enter) || keyPressed(ImGuiKey_KeyPadEnter));
}

bool keyPressed(ImGuiKey key, bool repeat) {
  return ImGui::IsKeyPressed(key, repeat);
}

}  // namespace vc
