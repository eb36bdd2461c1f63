#include "mainpage/input_controls.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "mainpage/page_context.h"
#include "mainpage/panel_cache.h"
#include "platform/localization.h"
#include "ui/handlers.h"
#include "ui/line_breaks.h"
#include "ui/widgets.h"

namespace vc {

std::string_view sliderCaption(const InputSlider& slider, const CalcState& s) {
  // Some twenty captions a frame, most of them unchanged: kept by label, value and translations.
  struct Kept {
    const char* label = nullptr;
    std::size_t labelSize = 0;
    int value = 0;
    std::uint64_t generation = 0;
    std::uint32_t used = 0;
    ShortText text;
  };
  // Two places for each hash, the less recently asked for one given up.
  static std::array<Kept, 64> kept;
  static std::uint32_t clock = 0;
  ++clock;
  const int value = s.*slider.value;
  const std::uint64_t generation = textGeneration();
  const auto at = reinterpret_cast<std::uintptr_t>(slider.label.data());
  const std::size_t slot =
      ((at ^ (at >> 7) ^ static_cast<std::uintptr_t>(value) * 0x9E3779B1u) >> 3) & (kept.size() - 2);
  for (std::size_t i = slot; i < slot + 2; ++i) {
    Kept& k = kept[i];
    if (k.label == slider.label.data() && k.labelSize == slider.label.size() && k.value == value &&
        k.generation == generation && k.used != 0) {
      k.used = clock;
      return k.text;
    }
  }
  Kept& k = kept[slot].used <= kept[slot + 1].used ? kept[slot] : kept[slot + 1];
  k.label = slider.label.data();
  k.labelSize = slider.label.size();
  k.value = value;
  k.generation = generation;
  k.used = clock;
  k.text = ShortText();
  k.text << tr(slider.label) << ": " << value;
  return k.text;
}

float reservedCaptionWidth(std::string_view prefix, int digits, float size) {
  // A digit's width is its advance at this size: the widest of ten, without measuring ten texts.
  return textWidth(prefix, size) + digitAdvance(size) * static_cast<float>(digits);
}

namespace {
float measureCaptionWidth(const InputSlider& slider, float size) {
  const int digits = static_cast<int>(
      std::max((ShortText() << slider.min).view().size(), (ShortText() << slider.max).view().size()));
  ShortText prefix;
  prefix << tr(slider.label) << ": ";
  return reservedCaptionWidth(prefix, digits, size);
}

// A caption's reserved width, by everything it is measured from: the label and range, the size and
// scale, the translations and the font (a font that gains glyphs is another).
struct CaptionWidthKey {
  const char* label = nullptr;
  std::size_t labelSize = 0;
  int min = 0, max = 0;
  float size = 0;
  MeasuredIn in;
  std::uint64_t generation = 0;
  bool operator==(const CaptionWidthKey&) const = default;
};
}  // namespace

float sliderCaptionWidth(const InputSlider& slider, float size) {
  // Rows lay themselves out with these widths several times a frame, and every frame: the few
  // captions of the page are kept.
  const CaptionWidthKey key{slider.label.data(), slider.label.size(), slider.min, slider.max, size,
                            MeasuredIn::now(),   textGeneration()};
  struct Kept {
    CaptionWidthKey key;
    float width = 0;
  };
  static std::array<Kept, 32> kept;
  static std::size_t next = 0;
  for (const Kept& k : kept) {
    if (k.key == key) return k.width;
  }
  Kept& k = kept[next];
  next = (next + 1) % kept.size();
  k.key = key;
  k.width = measureCaptionWidth(slider, size);
  return k.width;
}

namespace {
// The text's lines at `size` in `width`; more than kMaxLines share the last line.
void fillLines(WordLines& out, std::string_view text, float width, const LineRule& rule) {
  out.count = 0;
  std::size_t at = 0;
  while (at < text.size() && out.count + 1 < WordLines::kMaxLines) {
    LineRule here = rule;
    if (here.keep != std::string_view::npos)
      here.keep = here.keep >= at ? here.keep - at : std::string_view::npos;
    const LineSpan line = firstLine(text.substr(at), width, out.size, here);
    if (line.next >= text.size() - at) break;
    out.lines[static_cast<std::size_t>(out.count++)] = text.substr(at, line.end);
    at += line.next;
  }
  out.lines[static_cast<std::size_t>(out.count++)] = text.substr(at);
}
}  // namespace

WordLines breakWords(std::string_view text, float size, float lineHeight, float width, float maxHeight,
                     bool keepLastTwo) {
  WordLines out;
  out.lineHeight = lineHeight;
  width = std::max(width, 1.0f);
  // Lines break by the interface's one rule, at the size: smaller only where a piece it never breaks
  // (a Latin word) is wider than the whole width.
  LineRule rule{std::string_view::npos, false};
  out.size = fitUnbroken(text, size, width, rule);
  // The value stays with its label word where the two fit together; else it takes a line of its own.
  if (keepLastTwo) {
    LineRule glued = rule;
    glued.keep = text.rfind(' ');
    if (widestUnbroken(text, out.size, glued) <= width) rule = glued;
  }
  fillLines(out, text, width, rule);
  // Too many lines for the room: smaller, in steps, until they fit.
  while (maxHeight > 0 && out.height() > maxHeight && out.size > 1.0f) {
    out.size = fittedTextSize(out.size - 1.0f / uiScale());
    fillLines(out, text, width, rule);
  }
  return out;
}

void drawWordLines(const WordLines& lines, std::string_view text, ImVec2 pos, float width,
                   std::uint32_t argb) {
  const float lineH = lineBoxHeight(lines.size, lines.lineHeight);
  if (lines.count == 1) {
    // One line: an item like any selectable text, so it is found and copied whole.
    const ImVec2 screen = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos({pos.x + (width - textWidth(text, lines.size)) / 2, pos.y});
    selectableText(text, lines.size, argb, lines.lineHeight);
    ImGui::SetCursorScreenPos(screen);
    return;
  }
  float widest = 0;
  for (int i = 0; i < lines.count; ++i) {
    const std::string_view line = lines.lines[static_cast<std::size_t>(i)];
    const float w = textWidth(line, lines.size);
    widest = std::max(widest, w);
    drawTextInLine({pos.x + (width - w) / 2, pos.y + lineH * static_cast<float>(i)}, line, lines.size,
                   lines.lineHeight, argb);
  }
  offerCopy({pos.x + (width - widest) / 2, pos.y}, {pos.x + (width + widest) / 2, pos.y + lines.height()},
            text);
}

void inputSlider(PageContext& ctx, CalcState& s, const InputSlider& slider, float width,
                 std::uint32_t color) {
  const SliderRange range{slider.min, slider.max, slider.divisions};
  // Named after its variable, so sliders that share a caption ("Lv") stay apart.
  const ShortText id = ShortText("##") << slider.name;
  if (auto v = stopSlider(id.c_str(), range, s.*slider.value, width,
                          SliderColors{color, withOpacity(color, 0.3f)})) {
    setValue(ctx, s.*slider.value, *v);
  }
}

}  // namespace vc
