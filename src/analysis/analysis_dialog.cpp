#define IMGUI_DEFINE_MATH_OPERATORS
#include "analysis/analysis_dialog.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/calcstate.h"
#include "platform/localization.h"
#include "ui/character_art.h"
#include "ui/theme_style.h"
#include "ui/themes.h"
#include "ui/ui.h"
#include "ui/widgets.h"

namespace vc {

namespace {

// Logical pixels of a block before it is scaled down.
constexpr float kIconBox = 100.0f;
constexpr float kIconRadius = 10.0f;
constexpr float kTargetSize = 20.0f;
constexpr float kSubtitleSize = 10.0f;
constexpr float kRowSize = 15.0f;
constexpr float kRowGap = 10.0f;
constexpr float kTextInset = 12.0f;  // keeps wrapped lines off the box's edges
// Room the dialog leaves to the window's edges, and its title.
constexpr float kWindowMargin = 80.0f;
constexpr float kTitleSize = 20.0f;
constexpr float kTitleGap = 12.0f;

// One line of a block, stacked top to bottom; sizes in window pixels at the block's scale.
struct Item {
  enum Kind { icon, line, row } kind;
  ImVec2 size;
  std::string text;  // the text of a text item
  float textSize = 0;
  float wrap = 0;
  std::uint32_t color = kBlack;
  // A row: its pieces left to right, each a text and a colour, at one font size.
  std::vector<std::pair<std::string, std::uint32_t>> pieces;
};

Item textItem(std::string text, float size, float scale, float wrap, std::uint32_t color) {
  Item it{Item::line, wrappedTextSize(text, size * scale, wrap), std::move(text), size * scale, wrap, color,
          {}};
  return it;
}

// A gain row: label and gain, then, for a pair, the second label and gain in the on-error colour.
// A row wider than the box (a long translation) is drawn smaller so it stays inside.
Item rowItem(const GainRowValues& r, float scale, float width, std::uint32_t onError) {
  Item it{Item::row, {}, {}, kRowSize * scale, 0, kBlack, {}};
  const std::string label = tr(std::string(r.label));
  it.pieces.push_back({label + std::string(r.first.increment), kBlack});
  it.pieces.push_back({gainText(r.first.gain), kBlack});
  if (r.second) {
    it.pieces.push_back({label + std::string(r.second->increment), onError});
    it.pieces.push_back({gainText(r.second->gain), onError});
  }
  auto measure = [&] {
    float w = 0;
    for (const auto& p : it.pieces) w += textWidth(p.first, it.textSize);
    return w + px(kRowGap) * scale * static_cast<float>(it.pieces.size() - 1);
  };
  float w = measure();
  if (w > width && w > 0) {
    it.textSize *= width / w;
    w = measure();
  }
  it.size = ImVec2(w, px(it.textSize));
  return it;
}

std::vector<Item> blockItems(const CalcState& s, const AnalysisBlockDef& block, float scale, float width,
                             std::uint32_t onError) {
  std::vector<Item> items;
  const float wrap = std::max(width - 2 * px(kTextInset) * scale, px(40.0f));
  if (block.icon)
    items.push_back({Item::icon, ImVec2(px(kIconBox), px(kIconBox)) * scale, {}, 0, 0, kBlack, {}});
  if (block.target.empty()) {
    items.push_back(
        textItem(tr("There is no panel analysis for current charater"), kTargetSize, scale, wrap, kBlack));
    return items;
  }
  items.push_back(
      textItem(std::string(tr("Analysis Target:")) + targetName(block), kTargetSize, scale, wrap, kBlack));
  items.push_back(
      textItem(tr("DMG EXP plus when getting following bonus"), kSubtitleSize, scale, wrap, kBlack));
  for (const GainRowValues& r : blockRows(s, block)) items.push_back(rowItem(r, scale, width, onError));
  return items;
}

void drawIconCard(ImDrawList* dl, ImVec2 min, float side, std::string_view character) {
  const float radius = px(kIconRadius) * side / px(kIconBox);
  const ImVec2 max = min + ImVec2(side, side);
  // A card: a faint shadow below a white face, the picture fitted inside.
  dl->AddRectFilled(min + ImVec2(0, side * 0.02f), max + ImVec2(0, side * 0.02f), toImColor(0x33000000),
                    radius);
  dl->AddRectFilled(min, max, toImColor(kWhite), radius);
  drawCharacterIcon(dl, min + ImVec2(side, side) * 0.5f, side * 0.44f, character);
}

void drawItem(ImDrawList* dl, const Item& it, ImVec2 pos, const CalcState& s) {
  switch (it.kind) {
    case Item::icon:
      drawIconCard(dl, pos, it.size.x, s.character);
      break;
    case Item::line:
      drawWrappedText(pos, it.text, it.textSize, it.wrap, it.color);
      break;
    case Item::row: {
      const float scale = it.textSize / kRowSize;
      float x = pos.x;
      for (const auto& [text, color] : it.pieces) {
        drawText(ImVec2(x, pos.y), text, it.textSize, color);
        x += textWidth(text, it.textSize) + px(kRowGap) * scale;
      }
      break;
    }
  }
}

// One block: its box scaled to the room, the items stacked with the free space spread evenly, and a
// click anywhere on it closing the dialog.
bool drawBlock(const CalcState& s, const AnalysisBlockDef& block, int index, float room,
               std::uint32_t onError) {
  const ImVec2 box = px(ImVec2(block.width, block.height));
  const float scale = std::min(1.0f, room / box.x);
  const ImVec2 size = box * scale;
  if (room > size.x) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (room - size.x) * 0.5f);
  const ImVec2 min = ImGui::GetCursorScreenPos();

  IdScope id(index);
  const bool clicked = ImGui::InvisibleButton(kAnalysisBlockLabel.data(), size);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  if (ImGui::IsItemHovered()) {
    ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    dl->AddRectFilled(min, min + size, toImColor(withOpacity(kBlack, 0.04f)), px(8.0f) * scale);
  }

  const std::vector<Item> items = blockItems(s, block, scale, size.x, onError);
  float used = 0;
  for (const Item& it : items) used += it.size.y;
  const float gap = std::max(0.0f, (size.y - used) / static_cast<float>(items.size() + 1));
  float y = min.y + gap;
  dl->PushClipRect(min, min + size, true);
  for (const Item& it : items) {
    drawItem(dl, it, ImVec2(min.x + (size.x - it.size.x) * 0.5f, y), s);
    y += it.size.y + gap;
  }
  dl->PopClipRect();
  return clicked;
}

}  // namespace

void _showSimpleDialogC(DialogStack& dialogs) {
  dialogs.push<PanelAnalysisDialog>();
}

bool panelanalysisbody(const Ui& ui, const CalcState& s) {
  const std::uint32_t onError = themeForId(ui.themeId()).scheme.onError;
  const std::vector<const AnalysisBlockDef*> blocks = blocksFor(s.character);
  const ImGuiStyle& style = ImGui::GetStyle();
  const ImVec2 viewport = ImGui::GetMainViewport()->Size;

  sizedText(tr("Panel Analysis"), kTitleSize);
  ImGui::Dummy(ImVec2(0, px(kTitleGap)));

  // As wide as the widest block, as far as the window allows; as tall as the blocks, scrolling when
  // the window is shorter (then the scroll bar takes its width from the blocks).
  float widest = 0;
  for (const auto* b : blocks) widest = std::max(widest, px(b->width));
  const float room = std::max(px(40.0f), viewport.x - px(kWindowMargin) - 2 * style.WindowPadding.x);
  const float maxHeight = std::max(
      px(100.0f), viewport.y - px(kWindowMargin) - ImGui::GetCursorPosY() - 2 * style.WindowPadding.y);
  auto heightAt = [&](float width) {
    float height = 0;
    for (const auto* b : blocks) height += px(b->height) * std::min(1.0f, width / px(b->width));
    return height;
  };
  float width = std::min(widest, room);
  const bool scrolls = heightAt(width) > maxHeight;
  const float scrollbar = scrolls ? style.ScrollbarSize : 0.0f;
  if (scrolls) width = std::min(widest, std::max(px(40.0f), room - scrollbar));

  bool pressed = false;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
  ImGui::BeginChild("##analysisblocks", ImVec2(width + scrollbar, std::min(heightAt(width), maxHeight)),
                    false, ImGuiWindowFlags_NoBackground);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    pressed |= drawBlock(s, *blocks[i], static_cast<int>(i), width, onError);
  }
  ImGui::EndChild();
  ImGui::PopStyleVar();
  return pressed;
}

void PanelAnalysisDialog::draw(Ui& ui, CalcState& state, PageState&) {
  if (panelanalysisbody(ui, state)) closeanalysisdialog();
}

}  // namespace vc
