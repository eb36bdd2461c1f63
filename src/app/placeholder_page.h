#pragma once
#include "engine/calcstate.h"
#include "ui/page_state.h"
#include "ui/ui.h"

namespace vc {

// Stands in for the main page until it exists: the selected character and a few values of the state.
void drawPlaceholderPage(Ui& ui, CalcState& state, PageState& page);

}  // namespace vc
