// Expansion tiles: a title row (a text, or any row the caller draws) with an arrow at its end, and
// children shown while the tile is open. The open state lives in ImGui's storage under the tile's
// ID, so it survives rebuilds and does not follow the title's text.
//
// The title is drawn first and may hold items of its own (a damage row is a child window that
// scrolls sideways), so the tile does not lay a button over it: it watches the mouse over the title
// row itself and counts a click that no item of the title took.
#include <imgui_internal.h>

#include "ui/ui_context.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr float kTitleHeight = 30.0f;  // the least height of a title row
constexpr float kArrowRoom = 28.0f;    // the arrow's part at the row's end
constexpr float kTitleFont = 15.0f;

// Whether the mouse is over the current window or one of its child windows (not a popup above).
bool windowOrChildHovered() {
  ImGuiContext& g = *ImGui::GetCurrentContext();
  for (ImGuiWindow* w = g.HoveredWindow; w; w = w->ParentWindow) {
    if (w == g.CurrentWindow) return true;
    if (!(w->Flags & ImGuiWindowFlags_ChildWindow)) return false;
  }
  return false;
}

// Keys of the tile's storage, in its ID scope.
struct TileKeys {
  ImGuiID open = ImGui::GetID("open");
  ImGuiID seen = ImGui::GetID("seen");
  ImGuiID height = ImGui::GetID("height");
  ImGuiID down = ImGui::GetID("down");
};

// The tile with its title drawn by `title`; `label` names the title row for the harness.
bool beginExpansionTileWith(WidgetId id, TileStart start, std::string_view label,
                            const std::function<void()>& title) {
  id.push();
  ImGuiContext& g = *ImGui::GetCurrentContext();
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  ImGuiStorage* st = ImGui::GetStateStorage();
  const TileKeys keys;
  const int frame = ImGui::GetFrameCount();
  const bool appearing = st->GetInt(keys.seen, -1) < frame - 1;
  // 0: never set; 1: closed; 2: open. A text-titled tile new to this window takes the state the user
  // left it in wherever it was drawn before (drawn titles, such as damage rows, are keyed by row
  // numbers that repeat from panel to panel, so they keep to their window).
  UiContext* ui = label.empty() ? nullptr : currentUiContext();
  const ImGuiID memoryKey = ImHashData(label.data(), label.size(), id.key());
  int open = st->GetInt(keys.open, 0);
  if (open == 0 && ui) open = ui->memory().GetInt(memoryKey, 0);
  if (open == 0 || (start == TileStart::OpenWhenShown && appearing)) {
    open = start == TileStart::Closed ? 1 : 2;
  }
  st->SetInt(keys.seen, frame);

  const float w = ImGui::GetContentRegionAvail().x;
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // The hover shade goes under the title, so it uses the row's height of the last frame.
  const float lastH = st->GetFloat(keys.height, px(kTitleHeight));
  const ImVec2 lastMax(pos.x + w, pos.y + lastH);
  if (windowOrChildHovered() && ImGui::IsMouseHoveringRect(pos, lastMax)) {
    dl->AddRectFilled(pos, lastMax, toImColor(0x14000000));
  }

  // The title, in the width left of the arrow.
  const float oldWorkMax = window->WorkRect.Max.x, oldContentMax = window->ContentRegionRect.Max.x;
  window->WorkRect.Max.x = window->ContentRegionRect.Max.x = pos.x + w - px(kArrowRoom);
  ImGui::BeginGroup();
  title();
  ImGui::EndGroup();
  window->WorkRect.Max.x = oldWorkMax;
  window->ContentRegionRect.Max.x = oldContentMax;
  const float h = std::max(px(kTitleHeight), ImGui::GetItemRectMax().y - pos.y);
  st->SetFloat(keys.height, h);
  const ImRect row(pos, {pos.x + w, pos.y + h});

  // The row as an item: keyboard navigation reaches it, and the harness finds a text title by its
  // text ("###" keeps the text out of the ID).
  const ImGuiID rowId = ImGui::GetID(labelWithId(label, "###title"));
  ImGui::ItemAdd(row, rowId);

  bool toggle = false;
  const bool over = windowOrChildHovered() && ImGui::IsMouseHoveringRect(row.Min, row.Max);
  // A press that an item of the title took (a scroll bar, a chip) is not the tile's.
  const bool takenByTitle = g.ActiveId != 0 && g.ActiveId != rowId && g.ActiveIdIsJustActivated;
  if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) st->SetBool(keys.down, over && !takenByTitle);
  if (ImGui::IsMouseReleased(ImGuiMouseButton_Left) && st->GetBool(keys.down, false)) {
    st->SetBool(keys.down, false);
    if (over) {
      toggle = true;
      // Focused after the release, so Enter or Space works on it next.
      ImGui::SetFocusID(rowId, window);
    }
  }
  if (focusActivated(rowId)) toggle = true;
  if (toggle) open = open == 2 ? 1 : 2;
  st->SetInt(keys.open, open);
  if (ui) ui->memory().SetInt(memoryKey, open);

  // The arrow: down when closed, up when open.
  const float ax = pos.x + w - px(14.0f), ay = pos.y + h * 0.5f;
  const float aw = px(5.0f), ah = px(3.0f);
  ShapeKey arrow;
  arrow << ax << ay << aw << ah << open;
  drawCachedShape(dl, arrow, [&] {
    if (open == 2) {
      dl->AddTriangleFilled({ax - aw, ay + ah}, {ax + aw, ay + ah}, {ax, ay - ah}, toImColor(0xFF616161));
    } else {
      dl->AddTriangleFilled({ax - aw, ay - ah}, {ax + aw, ay - ah}, {ax, ay + ah}, toImColor(0xFF616161));
    }
  });
  if (open != 2) {
    ImGui::PopID();
    return false;
  }
  return true;
}

}  // namespace

std::optional<bool> expansionTileOpen(WidgetId id, std::string_view title) {
  UiContext* ui = currentUiContext();
  const int open = ui ? ui->memory().GetInt(ImHashData(title.data(), title.size(), id.key()), 0) : 0;
  if (open == 0) return std::nullopt;
  return open == 2;
}

bool beginExpansionTile(WidgetId id, TileStart start, const std::function<void()>& title) {
  return beginExpansionTileWith(id, start, {}, title);
}

bool beginExpansionTile(WidgetId id, std::string_view title, TileStart start) {
  return beginExpansionTileWith(id, start, title, [&] {
    // The text's box centred in the row.
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const ImVec2 linePos(pos.x + px(2.0f), pos.y);
    drawTextInLine(linePos, title, kTitleFont, kTitleHeight / kTitleFont, kBlack);
    offerCopy(linePos, {linePos.x + textWidth(title, kTitleFont), pos.y + px(kTitleHeight)}, title);
    ImGui::Dummy({ImGui::GetContentRegionAvail().x, px(kTitleHeight)});
  });
}

void endExpansionTile() {
  ImGui::PopID();
}

}  // namespace vc
