#include "analysis/analysis_dialog.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/calcstate.h"
#include "platform/localization.h"
#include "ui/character_art.h"
#include "ui/overlays.h"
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
// Room the dialog leaves to the window's edges.
constexpr float kWindowMargin = 80.0f;

// One item of a block, stacked top to bottom; sizes in window pixels at the block's scale.
struct Item {
  enum Kind { icon, line, row } kind;
  ImVec2 size;
  std::string text;  // the text of a text item
  float textSize = 0;
  float wrap = 0;
  std::uint32_t color = kBlack;
  // A row: its lines, each centred, and their pieces left to right, each a text and a colour, at one
  // font size and `gap` apart.
  using Piece = std::pair<std::string, std::uint32_t>;
  std::vector<std::vector<Piece>> lines;
  float gap = 0;
};

Item textItem(std::string text, float size, float scale, float wrap, std::uint32_t color) {
  Item it{
      Item::line, wrappedTextSize(text, size * scale, wrap), std::move(text), size * scale, wrap, color, {},
      0};
  return it;
}

float lineWidth(const std::vector<Item::Piece>& line, float size, float gap) {
  float w = 0;
  for (const auto& p : line) w += textWidth(p.first, size);
  return w + gap * static_cast<float>(line.size() - 1);
}

// A gain row: label and gain, then, for a pair, the second label and gain in the on-error colour.
// A pair wider than the box (the longer labels, a long translation) puts its second label and gain on
// a line of their own under the first; a line still too wide is drawn smaller so it stays inside.
Item rowItem(const GainRowValues& r, float scale, float width, std::uint32_t onError) {
  Item it{Item::row, {}, {}, kRowSize * scale, 0, kBlack, {}, px(kRowGap) * scale};
  const std::string label = tr(std::string(r.label));
  it.lines.push_back({{label + std::string(r.first.increment), kBlack}, {gainText(r.first.gain), kBlack}});
  if (r.second) {
    std::vector<Item::Piece> second = {{label + std::string(r.second->increment), onError},
                                       {gainText(r.second->gain), onError}};
    auto& first = it.lines.front();
    first.insert(first.end(), second.begin(), second.end());
    if (lineWidth(first, it.textSize, it.gap) > width) {
      first.resize(2);
      it.lines.push_back(std::move(second));
    }
  }
  auto widest = [&] {
    float w = 0;
    for (const auto& line : it.lines) w = std::max(w, lineWidth(line, it.textSize, it.gap));
    return w;
  };
  float w = widest();
  if (w > width && w > 0) {
    it.textSize *= width / w;
    it.gap *= width / w;
    w = widest();
  }
  it.size = ImVec2(w, textLineHeight(it.textSize) * static_cast<float>(it.lines.size()));
  return it;
}

std::vector<Item> blockItems(const CalcState& s, const AnalysisBlockDef& block, float scale, float width,
                             std::uint32_t onError) {
  std::vector<Item> items;
  const float wrap = std::max(width - 2 * px(kTextInset) * scale, px(40.0f));
  if (block.icon)
    items.push_back({Item::icon, ImVec2(px(kIconBox), px(kIconBox)) * scale, {}, 0, 0, kBlack, {}, 0});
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
      float y = pos.y;
      for (const auto& line : it.lines) {
        float x = pos.x + (it.size.x - lineWidth(line, it.textSize, it.gap)) * 0.5f;
        for (const auto& [text, color] : line) {
          drawText(ImVec2(x, y), text, it.textSize, color);
          x += textWidth(text, it.textSize) + it.gap;
        }
        y += textLineHeight(it.textSize);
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

  dialogTitle(tr("Panel Analysis"));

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
