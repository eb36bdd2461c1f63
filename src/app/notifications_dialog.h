#pragma once
// The notifications dialog: the headline notice (when there is one) on a bar in the theme colour,
// then the body of the notices as selectable, scrollable text. No buttons; a click outside it or
// Escape closes it.
#include "ui/themes.h"

namespace vc {

class Ui;
struct CalcState;
struct PageState;

inline constexpr const char* kNotificationsDialogId = "Notifications##dialog";

// Opens the dialog from the next frame on.
void _showSimpleDialogN(PageState& page);

// Draws the dialog while it is open; called every frame by the page.
void drawNotificationsDialog(Ui& ui, const CalcState& state, PageState& page, const Theme& theme);

}  // namespace vc
