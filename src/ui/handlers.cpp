/*
 * Each handler converts the control's report first, then gives requestRebuild a lambda that writes
 * it into the variable, which the lambda holds by reference.
 */
#include "ui/handlers.h"

namespace vc {

void setValue(RebuildRequester& r, bool& var, bool reported) {
  r.requestRebuild([&var, reported] { var = reported; });
}

void setValue(RebuildRequester& r, int& var, int reported) {
  r.requestRebuild([&var, reported] { var = reported; });
}

void setIntegerFromField(RebuildRequester& r, int& var, std::string_view text) {
  // Parsed before the request, so the lambda keeps the number rather than a view of the field's
  // text.
  const int v = parseIntegerField(text);
  r.requestRebuild([&var, v] { var = v; });
}

void setDecimalFromField(RebuildRequester& r, double& var, std::string_view text) {
  const double v = parseDecimalField(text);
  r.requestRebuild([&var, v] { var = v; });
}

void toggleStack(RebuildRequester& r, int& var, int k) {
  // Reads var when the update runs: with k 3, a value of 3 becomes 0 and any other becomes 3.
  r.requestRebuild([&var, k] { var = var == k ? 0 : k; });
}

void displayOnlyChip(RebuildRequester& r, DisplayOnly kind) {
  if (kind == DisplayOnly::Rebuild) r.requestRebuild();
}

void setLinked(RebuildRequester& r, const std::function<void()>& writes) {
  r.requestRebuild(writes);
}

}  // namespace vc
