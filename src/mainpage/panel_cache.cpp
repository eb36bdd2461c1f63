/*
 * Records and compares the inputs a cached panel model was built from.
 */
#include "mainpage/panel_cache.h"

#include <imgui.h>

#include "mainpage/page_context.h"
#include "platform/localization.h"
#include "ui/widgets.h"

namespace vc {

MeasuredIn MeasuredIn::now() {
  const ImFont* font = ImGui::GetFont();
  return {font, font->Glyphs.Data, font->Glyphs.Size, uiScale()};
}

bool PanelCacheKey::matches(const PageContext& ctx, int scale, std::string_view character) const {
  // A context with statPass below zero never matches. An unset key keeps statPass_ at -1, which
  // cannot equal a running pass count, so it fails until set() runs.
  return ctx.statPass >= 0 && statPass_ == ctx.statPass && textGeneration_ == textGeneration() &&
         scale_ == scale && uiScale_ == uiScale() && character_ == character;
}

void PanelCacheKey::set(const PageContext& ctx, int scale, std::string_view character) {
  statPass_ = ctx.statPass;
  textGeneration_ = textGeneration();
  scale_ = scale;
  uiScale_ = uiScale();
  character_.assign(character);
}

}  // namespace vc
