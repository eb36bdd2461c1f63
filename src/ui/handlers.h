#pragma once
// The handler kinds every control of the main page uses. Each runs the same steps: take what the
// control reported, request a rebuild whose update step writes the state, return. The next frame
// is a rebuild: it runs the stat pass once and draws every panel from the new state.
#include <functional>
#include <string_view>

#include "ui/widgets.h"

namespace vc {

// Where handlers send their writes: the update step runs at once, then the page is built again
// (stat pass included) at the next frame; several requests before that frame give one build.
class RebuildRequester {
 public:
  virtual ~RebuildRequester() = default;
  virtual void requestRebuild(const std::function<void()>& update = {}) = 0;
};

// Value setters: the control's new value, converted, into one variable.
void setValue(RebuildRequester& r, bool& var, bool reported);  // chip, check box
void setValue(RebuildRequester& r, int& var, int reported);    // dropdown code, slider stop value
void setIntegerFromField(RebuildRequester& r, int& var, std::string_view text);     // integer field
void setDecimalFromField(RebuildRequester& r, double& var, std::string_view text);  // real field

// Constant setter: a fixed value k, whatever the control reports.
template <class T>
void setConstant(RebuildRequester& r, T& var, T k) {
  r.requestRebuild([&var, k] { var = k; });
}

// Stack toggle: k, or 0 when the variable already holds k.
void toggleStack(RebuildRequester& r, int& var, int k);

// Display-only chip: writes nothing. Some only request a rebuild; others do nothing at all.
enum class DisplayOnly { Nothing, Rebuild };
void displayOnlyChip(RebuildRequester& r, DisplayOnly kind);

// Linked setter: several writes (or a derived one), in the order the step lists them.
void setLinked(RebuildRequester& r, const std::function<void()>& writes);

}  // namespace vc
