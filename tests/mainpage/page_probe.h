#pragma once
// The main page on the headless harness at a width and in a language, with what its layout tests
// measure: where a text lies (with the font it was drawn in) and an item scrolled into view.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page_fixture.h"
#include "ui/widgets.h"

namespace vc {

// Where a text drawn in the last frame lies, measured with the font it was drawn in.
inline ImRect textRect(const UiText& t) {
  const ImVec2 size =
      t.font->CalcTextSizeA(t.size, FLT_MAX, t.wrapWidth, t.text.c_str(), t.text.c_str() + t.text.size());
  return {t.pos, {t.pos.x + size.x, t.pos.y + size.y}};
}

// The widest run of Latin letters, digits and signs in `text` at `size`: the one piece the
// interface's line-breaking rule never breaks, neither at a blank nor between Chinese or Japanese
// characters, and so the one piece of a text that may shrink instead.
inline float widestLatinRun(std::string_view text, float size) {
  float widest = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ' && static_cast<unsigned char>(text[i]) < 0x80) continue;
    widest = std::max(widest, textWidth(text.substr(start, i - start), size));
    start = i + 1;
  }
  return widest;
}

// The texts drawn last with their top left inside `r`, in drawing order.
template <class Drawn>
std::vector<UiText> textsIn(const Drawn& drawn, const ImRect& r) {
  std::vector<UiText> out;
  for (const UiText& t : drawn.texts()) {
    if (t.pos.x >= r.Min.x - 0.5f && t.pos.x < r.Max.x && t.pos.y >= r.Min.y - 1.0f && t.pos.y < r.Max.y)
      out.push_back(t);
  }
  return out;
}

// `lines`, drawn one under another, each by itself (ImGui's own wrapping knows nothing of Chinese
// and Japanese lines), are the whole of `text` broken at blanks (dropped) or between Chinese and
// Japanese characters, no line opening with a closing mark.
inline void expectLinesMake(std::string_view text, const std::vector<UiText>& lines) {
  std::string joined;
  float y = -1e9f;
  for (const UiText& t : lines) {
    SCOPED_TRACE(t.text);
    EXPECT_GT(t.pos.y, y) << "under the line before";
    y = t.pos.y;
    EXPECT_EQ(t.wrapWidth, 0.0f) << "broken by the interface's rule";
    EXPECT_FALSE(t.text.starts_with(":") || t.text.starts_with("%") || t.text.starts_with("\xE3\x83\xBC"))
        << "a closing mark opens the line";
    if (!joined.empty() && text.substr(joined.size()).starts_with(" ")) joined += " ";
    joined += t.text;
  }
  EXPECT_EQ(joined, text);
}

// A page at a width in a language. Four columns fit a tall window whole; stacked ones (below 992)
// are scrolled to.
struct LaidOutPage {
  static constexpr float kAppBar = 56.0f;

  LaidOutPage(MemoryPreferences& prefs, float width, const char* locale)
      : rig(prefs, {width, width >= 992 ? 5200.0f : 1000.0f}) {
    rig.l10n.setLocale(locale);
    rig.h.frame();
  }

  // The item keyed `id`, scrolled into view: whole, below the app bar and not clipped.
  std::optional<UiItem> inView(std::string_view id) {
    ImGui::SetCurrentContext(rig.h.context());
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    for (int tries = 0; tries < 400; ++tries) {
      const auto it = rig.h.item(id);
      if (it && !it->clipped && it->rect.Min.y >= kAppBar && it->rect.Max.y <= display.y) return it;
      // Up while it stands above the view, else down; over the page's left edge, where no control is.
      const bool above = it && it->rect.Min.y < kAppBar;
      rig.h.scroll({2.0f, display.y * 0.5f}, above ? 1.0f : -1.0f);
    }
    return std::nullopt;
  }

  PageRig rig;
};

}  // namespace vc
