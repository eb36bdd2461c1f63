// Placing the next item: centred in the room left on its line, or a set gap below the item before.
#include <imgui_internal.h>

#include <cmath>

#include "ui/widgets.h"

namespace vc {

void centreNext(float width) {
  const float avail = ImGui::GetContentRegionAvail().x;
  if (width < avail) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - width) * 0.5f);
}

void itemGap(float logical) {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  ImGuiStorage* st = ImGui::GetStateStorage();
  static const ImGuiID kY = ImHashStr("vc.gap.y"), kFrame = ImHashStr("vc.gap.frame");
  const float y = w->DC.CursorPos.y;
  // Right after another gap the cursor already stands where the next item would: the gaps add up.
  // Otherwise the gap starts at the bottom of the line laid out last (not at the cursor less the
  // spacing, which ImGui rounds down).
  const bool afterGap = st->GetInt(kFrame, -1) == ImGui::GetFrameCount() && st->GetFloat(kY, -1.0f) == y;
  // On a whole pixel, as ImGui lays items out.
  const float to =
      std::round((afterGap ? y : w->DC.CursorPosPrevLine.y + w->DC.PrevLineSize.y) + px(logical));
  // Extends the window's content too, so a gap that ends a block counts.
  ImGui::SetCursorScreenPos({w->DC.CursorPos.x, to});
  st->SetInt(kFrame, ImGui::GetFrameCount());
  st->SetFloat(kY, to);
}

}  // namespace vc
