#include "app/placeholder_page.h"

#include <imgui.h>

namespace vc {

void drawPlaceholderPage(Ui&, CalcState& state, PageState& page) {
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(vp->WorkPos);
  ImGui::SetNextWindowSize(vp->WorkSize);
  // The window has no decoration, cannot be moved and saves no layout, and focusing it never
  // brings it to the front, so windows drawn over it stay on top.
  constexpr ImGuiWindowFlags kPageFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                          ImGuiWindowFlags_NoSavedSettings |
                                          ImGuiWindowFlags_NoBringToFrontOnFocus;
  ImGui::Begin("Vellocrest", nullptr, kPageFlags);
  ImGui::TextUnformatted("Vellocrest");
  ImGui::Separator();
  ImGui::Text("Character: %s", state.character.c_str());
  ImGui::Text("Level: %d", state.level);
  ImGui::Text("Dmg scale: %d   Stat scale: %d", page.dmgScale, page.statScale);
  ImGui::Text("Weapon: %s  R%d", state.weapon.c_str(), state.weaponref);
  if (ImGui::Checkbox("Blizzard 2-piece", &state.blizzard2On)) page.requestRebuild();
  // CJK text, so a glance at the window shows the merged font works.
  ImGui::TextUnformatted("Fonts: Latin, 伤害计算, ダメージ計算");
  ImGui::End();
}

}  // namespace vc
