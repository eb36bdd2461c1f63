#pragma once
// A UI context with the fonts every test program shares (built once per process).
#include <memory>

#include "platform/fonts.h"
#include "ui/ui_context.h"

namespace vc {

inline std::unique_ptr<UiContext> uiWithSharedFonts() {
  auto ui = std::make_unique<UiContext>();
  static FontconfigLocator fonts;
  ui->loadSharedFonts(fonts, FontOptions{});
  return ui;
}

}  // namespace vc
