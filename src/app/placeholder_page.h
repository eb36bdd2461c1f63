#pragma once
#include "app/page_state.h"
#include "app/ui.h"
#include "engine/calcstate.h"

// Stands in for the main page until it exists: the selected character and a few values of the state.
void drawPlaceholderPage(Ui& ui, CalcState& state, PageState& page);
