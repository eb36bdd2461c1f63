#include "ui/font_weight.h"

#include "ui/ui_context.h"

namespace vc {

TextWeight::TextWeight(FontWeight weight) {
  if (UiContext* ui = currentUiContext()) outerBold_ = ui->setBoldText(weight != FontWeight::Regular);
  ImGui::PushFont(fontOf(weight));
}

TextWeight::~TextWeight() {
  ImGui::PopFont();
  if (UiContext* ui = currentUiContext()) ui->setBoldText(outerBold_);
}

ImFont* fontOf(FontWeight weight) {
  UiContext* ui = currentUiContext();
  if (!ui) return ImGui::GetFont();
  const UiFonts& fonts = ui->fonts();
  if (weight == FontWeight::Regular) return fonts.font;
  // Not in the atlas yet: regular in this frame (which the app does not show), bold from the next.
  if (!fonts.bold) {
    ui->requestBold();
    return fonts.font;
  }
  return fonts.bold;
}

}  // namespace vc
