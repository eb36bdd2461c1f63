#include "ui/page_state.h"

namespace vc {

void PageState::requestRebuild(const std::function<void()>& update) {
  if (update) update();
  rebuildRequested_ = true;
}

bool PageState::takeRebuildRequest() {
  const bool r = rebuildRequested_;
  rebuildRequested_ = false;
  return r;
}

void PageState::_setLabel(const std::optional<std::string>& result) {
  if (!result) return;
  requestRebuild([&] { labelText = *result; });
}

}  // namespace vc
