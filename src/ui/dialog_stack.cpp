#include "ui/dialog_stack.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <iterator>
#include <string>

#include "ui/overlays.h"
#include "ui/page_state.h"
#include "ui/ui.h"

namespace vc {

void Dialog::closed(PageState& page, const DialogResult& result) {
  page._setLabel(result);
}

void Dialog::close(DialogResult result) {
  if (!closing_) closing_ = std::move(result);
}

DialogStack::~DialogStack() = default;

std::string DialogStack::windowName(std::size_t level) {
  return "##dialog" + std::to_string(level);
}

void DialogStack::draw(Ui& ui, CalcState& state, PageState& page) {
  // Closed between frames (by a reply, or by another dialog): their popups are still open.
  settle(ui, page);
  if (dialogs_.empty()) return;
  // A popup the page keeps open (the drawer a dialog was opened from) stays below the dialogs: their
  // popups open at the levels above it, as if begun inside it. Opened at the page's own level, the
  // dialog's popup and the page's would close each other every frame, and neither would show.
  ImGuiContext& g = *ImGui::GetCurrentContext();
  int below = 0;
  while (below < g.OpenPopupStack.Size && g.OpenPopupStack[below].PopupId != dialogs_[0]->popupId_) ++below;
  for (int i = 0; i < below; ++i) g.BeginPopupStack.push_back(g.OpenPopupStack[i]);
  drawLevel(0, ui, state, page);
  g.BeginPopupStack.resize(g.BeginPopupStack.Size - below);
  settle(ui, page);
}

namespace {

// ImGui keeps a window, with its scroll, by name: every dialog opened at a level reuses the window
// (and the child windows of the same names) of the one before it there. A dialog opens as new, at
// the top and left of its window and of every scrolling area inside it.
void scrollToStart(const std::string& name) {
  ImGuiWindow* window = ImGui::FindWindowByName(name.c_str());
  if (!window) return;
  for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
    if (w != window && w->RootWindow != window) continue;
    w->Scroll = ImVec2(0.0f, 0.0f);
    w->ScrollTarget = ImVec2(FLT_MAX, FLT_MAX);
  }
}

}  // namespace

void DialogStack::drawLevel(std::size_t level, Ui& ui, CalcState& state, PageState& page) {
  // Each dialog's popup opens inside the one below, so ImGui keeps them modal in order.
  Dialog& dialog = *dialogs_[level];
  const std::string name = windowName(level);
  if (!dialog.shown_) {
    scrollToStart(name);
    dialog.shown_ = true;
  }
  if (!ImGui::IsPopupOpen(name.c_str())) {
    ImGui::OpenPopup(name.c_str());
    // An auto-sized window shows from its second frame.
    ui.requestAnimationFrame();
  }
  dialog.popupId_ = ImGui::GetID(name.c_str());
  if (!beginDialog(name.c_str(), dialog.width())) {
    dialog.close();  // dismissed: no result
    return;
  }
  if (!dialog.closing()) dialog.draw(ui, state, page);
  if (!dialog.closing() && level + 1 < dialogs_.size()) drawLevel(level + 1, ui, state, page);
  if (dialog.closing()) ImGui::CloseCurrentPopup();
  endDialog();
}

void DialogStack::settle(Ui& ui, PageState& page) {
  const auto first =
      std::find_if(dialogs_.begin(), dialogs_.end(), [](const auto& d) { return d->closing(); });
  if (first == dialogs_.end()) return;
  // A popup still open for it (closed from outside its drawing) goes now, with those above it.
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  for (int i = 0; i < g.OpenPopupStack.Size; ++i) {
    if (g.OpenPopupStack[i].PopupId == (*first)->popupId_) {
      ImGui::ClosePopupToLevel(i, true);
      break;
    }
  }
  std::vector<std::unique_ptr<Dialog>> gone(std::make_move_iterator(first),
                                            std::make_move_iterator(dialogs_.end()));
  dialogs_.erase(first, dialogs_.end());
  // One more frame takes the closed dialogs off the screen.
  ui.requestAnimationFrame();
  // Topmost first; those taken along without closing themselves give no result. A result handler
  // may open a new dialog.
  for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
    (*it)->closed(page, (*it)->closing_.value_or(std::nullopt));
  }
}

}  // namespace vc
