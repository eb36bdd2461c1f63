/*
 * Draws a rounded, translucent white box behind the widgets created while a PanelBox is alive. The
 * constructor sends those widgets to draw-list channel 1 and narrows the window's work and content
 * rects. The destructor restores the rects and fills the box on channel 0, then merges, so the box
 * lies under the widgets.
 */
#include <imgui_internal.h>

#include "mainpage/widgets.h"

namespace {
constexpr float kMargin = 10.0f;
constexpr float kPadding = 10.0f;
}  // namespace

PanelBox::PanelBox() {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  start_ = ImGui::GetCursorScreenPos();
  width_ = ImGui::GetContentRegionAvail().x;
  split_.Split(w->DrawList, 2);
  split_.SetCurrentChannel(w->DrawList, 1);
  // Narrow the content region to the inside of the box so widgets size themselves to it.
  oldWorkMax_ = w->WorkRect.Max.x;
  oldContentMax_ = w->ContentRegionRect.Max.x;
  const float innerRight = start_.x + width_ - kMargin - kPadding;
  w->WorkRect.Max.x = innerRight;
  w->ContentRegionRect.Max.x = innerRight;
  ImGui::SetCursorScreenPos({start_.x, start_.y + kMargin + kPadding});
  ImGui::Indent(kMargin + kPadding);
  ImGui::BeginGroup();
}

PanelBox::~PanelBox() {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  ImGui::EndGroup();
  // EndGroup must come first so the item rect covers the whole group; the box then ends kPadding
  // below it.
  const float bottom = ImGui::GetItemRectMax().y + kPadding;
  ImGui::Unindent(kMargin + kPadding);
  w->WorkRect.Max.x = oldWorkMax_;
  w->ContentRegionRect.Max.x = oldContentMax_;
  split_.SetCurrentChannel(w->DrawList, 0);
  w->DrawList->AddRectFilled({start_.x + kMargin, start_.y + kMargin}, {start_.x + width_ - kMargin, bottom},
                             toImColor(withOpacity(kWhite, 0.8f)), 10.0f);
  split_.Merge(w->DrawList);
  ImGui::SetCursorScreenPos({start_.x, bottom});
  // Takes off the item spacing ImGui adds after the dummy, so the next item starts exactly kMargin
  // below the box.
  ImGui::Dummy({width_, kMargin - ImGui::GetStyle().ItemSpacing.y});
}

void panelTitle(std::string_view title) {
  sizedText(title, 20.0f);
  ImGui::Dummy({0.0f, 10.0f - ImGui::GetStyle().ItemSpacing.y});
}
