#pragma once
// Where a focused control's ring stands, and what of it shows: for tests that check a ring is whole.
#include <imgui.h>
#include <imgui_internal.h>

#include "app/item_hooks.h"
#include "ui/keyboard_focus.h"

namespace vc {

// The control's box grown by the ring that stands out of it.
inline ImRect focusRingOf(const UiItem& it) {
  ImRect ring = it.rect;
  ring.Expand(focusRingReach());
  return ring;
}

// What shows of the item's window: clipped by each window around it and by the display.
inline ImRect shownOfWindow(const UiItem& it, ImVec2 display) {
  ImRect shown(ImVec2(0, 0), display);
  for (const ImGuiWindow* w = ImGui::FindWindowByName(it.window.c_str()); w; w = w->ParentWindow)
    shown.ClipWithFull(w->InnerClipRect);
  return shown;
}

}  // namespace vc
