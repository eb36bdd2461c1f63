/*
 * Sets three page hooks that push gear dialogs, capturing the dialog stack by reference, which
 * must outlive them; slots other than 'A' or 'B' and pieces outside 1 to 5 push nothing.
 */
#include "app/gear_hooks.h"

#include "gear/pickers.h"
#include "gear/substat_editor.h"
#include "mainpage/page_context.h"
#include "ui/dialog_stack.h"

namespace vc {

void connectGearEditors(PageActions& hooks, DialogStack& dialogs) {
  hooks.showWeaponPicker = [&dialogs] { dialogs.push<WeaponPicker>(); };
  hooks.showSetPicker = [&dialogs](char slot) {
    if (slot == 'A' || slot == 'B') dialogs.push<SetPicker>(slot);
  };
  hooks.showArtifactEditor = [&dialogs](int piece) {
    if (piece >= 1 && piece <= 5) dialogs.push<SubstatEditor>(piece);
  };
}

}  // namespace vc
