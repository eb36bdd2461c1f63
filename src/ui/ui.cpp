#include "ui/ui.h"

#include <imgui.h>

#include "platform/localization.h"
#include "ui/themes.h"

namespace vc {

int Ui::themeId() const {
  return themes_ ? themes_->themeId() : localThemeId_;
}

void Ui::setThemeId(int id) {
  if (themes_) {
    themes_->setThemeId(id);
  } else {
    localThemeId_ = id;
  }
}

std::string_view Ui::locale() const {
  return localization_ ? localization_->locale() : localLocale_;
}

void Ui::setLocale(std::string_view tag) {
  if (localization_) {
    localization_->setLocale(tag);
  } else if (isSupportedLocale(tag)) {
    localLocale_ = std::string(tag);
  }
}

void Ui::drawOverlays(CalcState& state, PageState& page) {
  dialogs_.draw(*this, state, page);
  // After the dialogs, so a dialog opened or closed in this frame is known: the bar goes behind
  // the lowest one, under its barrier, in this very frame.
  const float reach = snackBars_.shownReach();
  snackBars_.draw(ImGui::GetTime());
  // What keeps clear of the bar (the floating button), drawn before it, follows in the next frame.
  if (snackBars_.shownReach() != reach) requestAnimationFrame();
}

}  // namespace vc
