#pragma once
// The main page on the headless harness at a width and in a language, with what its layout tests
// measure: where a text lies (with the font it was drawn in) and an item scrolled into view.
#include <imgui.h>
#include <imgui_internal.h>

#include <optional>
#include <string_view>

#include "page_fixture.h"

namespace vc {

// Where a text drawn in the last frame lies, measured with the font it was drawn in.
inline ImRect textRect(const UiText& t) {
  const ImVec2 size =
      t.font->CalcTextSizeA(t.size, FLT_MAX, t.wrapWidth, t.text.c_str(), t.text.c_str() + t.text.size());
  return {t.pos, {t.pos.x + size.x, t.pos.y + size.y}};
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
