#pragma once
// Wires the main page's weapon, set and artifact cards to the gear editors: each hook pushes its
// dialog onto the dialog stack, which draws it over the page.
namespace vc {

struct PageActions;
class DialogStack;

void connectGearEditors(PageActions& hooks, DialogStack& dialogs);

}  // namespace vc
