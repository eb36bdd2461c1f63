/*
 * Fills the record text fields with the calculator's default values, and keeps a rebuild flag and
 * count. requestRebuild raises both; takeRebuildRequest clears only the flag.
 */
#include "ui/page_state.h"

#include "damage/format.h"

namespace vc {

PageState::PageState() {
  const CalcState defaults;
  for (const auto& f : kRecordTextFields) (this->*f.field).text = fieldStartText(f, defaults);
}

std::string fieldStartText(const PageTextField& f, const CalcState& s) {
  if (f.integer) return std::to_string(s.*f.integer);
  std::string text = formatShortest(s.*f.real);
  // A formatted "100.0" drops its last two characters and shows "100".
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

void PageState::requestRebuild(const std::function<void()>& update) {
  if (update) update();
  rebuildRequested_ = true;
  ++rebuildRequests_;
}

bool PageState::takeRebuildRequest() {
  const bool r = rebuildRequested_;
  // Only the flag is cleared, so the request count keeps growing for the page to compare.
  rebuildRequested_ = false;
  return r;
}

void PageState::_setLabel(const std::optional<std::string>& result) {
  if (!result) return;
  requestRebuild([&] { labelText = *result; });
}

}  // namespace vc
