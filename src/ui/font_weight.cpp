#include "ui/font_weight.h"

#include "ui/ui_context.h"

namespace vc {

ImFont* fontOf(FontWeight weight) {
  const UiContext* ui = currentUiContext();
  if (!ui) return ImGui::GetFont();
  const UiFonts& fonts = ui->fonts();
  ImFont* font = weight == FontWeight::Regular ? fonts.font : fonts.bold;
  return font ? font : ImGui::GetFont();
}

}  // namespace vc
