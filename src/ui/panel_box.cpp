#include <imgui_internal.h>

#include <memory>
#include <vector>

#include "ui/widgets.h"

namespace vc {

namespace {
constexpr float kMargin = 10.0f;
constexpr float kPadding = 10.0f;
constexpr float kRadius = 10.0f;
}  // namespace

namespace {
// Splitters by nesting depth, kept for the life of the program so their buffers are reused instead
// of allocated anew for every box of every frame.
std::vector<std::unique_ptr<ImDrawListSplitter>>& splitterPool() {
  static std::vector<std::unique_ptr<ImDrawListSplitter>> pool;
  return pool;
}
std::size_t gBoxDepth = 0;

ImDrawListSplitter& takeSplitter() {
  auto& pool = splitterPool();
  if (gBoxDepth == pool.size()) pool.push_back(std::make_unique<ImDrawListSplitter>());
  return *pool[gBoxDepth++];
}
}  // namespace

PanelBox::PanelBox() : split_(takeSplitter()) {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  start_ = ImGui::GetCursorScreenPos();
  width_ = ImGui::GetContentRegionAvail().x;
  split_.Split(w->DrawList, 2);
  split_.SetCurrentChannel(w->DrawList, 1);
  // Narrow the content region to the inside of the box so widgets size themselves to it.
  oldWorkMax_ = w->WorkRect.Max.x;
  oldContentMax_ = w->ContentRegionRect.Max.x;
  const float inset = px(kMargin + kPadding);
  const float innerRight = start_.x + width_ - inset;
  w->WorkRect.Max.x = innerRight;
  w->ContentRegionRect.Max.x = innerRight;
  ImGui::SetCursorScreenPos({start_.x, start_.y + inset});
  ImGui::Indent(inset);
  ImGui::BeginGroup();
}

PanelBox::~PanelBox() {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  ImGui::EndGroup();
  const float margin = px(kMargin);
  const float bottom = ImGui::GetItemRectMax().y + px(kPadding);
  ImGui::Unindent(px(kMargin + kPadding));
  w->WorkRect.Max.x = oldWorkMax_;
  w->ContentRegionRect.Max.x = oldContentMax_;
  split_.SetCurrentChannel(w->DrawList, 0);
  const ImVec2 min(start_.x + margin, start_.y + margin), max(start_.x + width_ - margin, bottom);
  const ImU32 fill = toImColor(withOpacity(kWhite, 0.8f));
  const float radius = px(kRadius);
  ShapeKey key;
  key << min << max << fill << radius;
  drawCachedShape(w->DrawList, key, [&] { w->DrawList->AddRectFilled(min, max, fill, radius); });
  split_.Merge(w->DrawList);
  --gBoxDepth;
  ImGui::SetCursorScreenPos({start_.x, bottom});
  ImGui::Dummy({width_, margin - ImGui::GetStyle().ItemSpacing.y});
}

void panelTitle(std::string_view title) {
  selectableText(title, 20.0f);
  ImGui::Dummy({0.0f, px(10.0f) - ImGui::GetStyle().ItemSpacing.y});
}

}  // namespace vc
