// Rows of items that wrap onto more lines: the slots' layout, and the cursor put at each slot.
#include <algorithm>
#include <span>
#include <vector>

#include "ui/widgets.h"

namespace vc {

std::vector<RowSlot> layoutWrapRow(std::span<const float> widths, float avail, float spacing,
                                   RowAlign align) {
  std::vector<RowSlot> slots;
  layoutWrapRow(widths, avail, spacing, align, slots);
  return slots;
}

void layoutWrapRow(std::span<const float> widths, float avail, float spacing, RowAlign align,
                   std::vector<RowSlot>& slots) {
  slots.assign(widths.size(), RowSlot{});
  std::size_t lineStart = 0;
  int line = 0;
  float x = 0;
  float widest = 0;
  auto closeLine = [&](std::size_t end) {
    const float used = x - spacing;
    widest = std::max(widest, used);
    if (align == RowAlign::Start || align == RowAlign::EndBlock || end == lineStart) return;
    const float shift = std::max(0.0f, (avail - used) * (align == RowAlign::Centre ? 0.5f : 1.0f));
    for (std::size_t i = lineStart; i < end; ++i) slots[i].x += shift;
  };
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (i > lineStart && x + widths[i] > avail) {
      closeLine(i);
      ++line;
      lineStart = i;
      x = 0;
    }
    slots[i] = {line, x};
    x += widths[i] + spacing;
  }
  closeLine(widths.size());
  if (align == RowAlign::EndBlock) {
    for (RowSlot& slot : slots) slot.x += std::max(0.0f, avail - widest);
  }
}

namespace {
// The slot buffers of the rows being drawn, by nesting depth, kept from frame to frame. A deeper row
// may grow the pool; the buffers move with their vectors, so a placer's view of them stays valid.
std::vector<std::vector<RowSlot>>& wrapRowPool() {
  static std::vector<std::vector<RowSlot>> pool;
  return pool;
}
std::size_t gWrapRowDepth = 0;
std::vector<RowSlot>& takeWrapRowSlots() {
  auto& pool = wrapRowPool();
  if (pool.size() <= gWrapRowDepth) pool.resize(gWrapRowDepth + 1);
  return pool[gWrapRowDepth++];
}
// Lays the row out into `slots` and hands them to the placer.
std::span<const RowSlot> laidOut(std::vector<RowSlot>& slots, std::span<const float> widths, RowAlign align,
                                 float spacing) {
  layoutWrapRow(widths, ImGui::GetContentRegionAvail().x, px(spacing), align, slots);
  return slots;
}
}  // namespace

WrapRow::WrapRow(std::span<const float> widths, RowAlign align, float spacing, float runSpacing)
    : placer_(laidOut(takeWrapRowSlots(), widths, align, spacing), runSpacing) {}

WrapRow::~WrapRow() {
  --gWrapRowDepth;
}

SlotPlacer::SlotPlacer(std::span<const RowSlot> slots, float runSpacing)
    : slots_(slots), runSpacing_(px(runSpacing)), origin_(ImGui::GetCursorScreenPos()) {
  lineTop_ = lineBottom_ = origin_.y;
}

void SlotPlacer::next() {
  if (index_ > 0) lineBottom_ = std::max(lineBottom_, ImGui::GetItemRectMax().y);
  if (index_ >= slots_.size()) {
    // Past the last item: the row's bottom left (more items than slots stand below it).
    ImGui::SetCursorScreenPos({origin_.x, lineBottom_});
    return;
  }
  const RowSlot& slot = slots_[index_++];
  if (slot.line != line_) {
    if (line_ >= 0) lineTop_ = lineBottom_ + runSpacing_;
    line_ = slot.line;
  }
  ImGui::SetCursorScreenPos({origin_.x + slot.x, lineTop_});
}

}  // namespace vc
