/*
 * Both pickers build their rows from a table, pass them to pickerList with their own row layout
 * and picture function, and act only on the row picked this frame. The weapon key goes to
 * weaponstatcontrol; the set key goes to artifactstatcontrol under the dialog's slot. The dialog
 * then closes with kPickerResult.
 */
#include "gear/pickers.h"

#include <vector>

#include "engine/artifact_sets.h"
#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"
#include "engine/weapon_lists.h"
#include "gear/picker_list.h"
#include "platform/localization.h"
#include "ui/gear_art.h"

namespace vc {

namespace {

// Fields are width, height, picture, labelWidth and gap. Weapon rows spread a 140 card and a 200
// label box across 400, so each of the three gaps is (400 - 140 - 200) / 3 = 20. Set rows put
// their label 10 after a 100 card.
constexpr PickerRowLayout kWeaponRow{400.0f, 150.0f, 140.0f, 200.0f, 0.0f};
constexpr PickerRowLayout kSetRow{400.0f, 110.0f, 100.0f, 0.0f, 10.0f};

}  // namespace

float WeaponPicker::width() const {
  return gearDialogWidth(kWeaponRow.width);
}

void WeaponPicker::draw(Ui&, CalcState& state, PageState&) {
  const CharacterInfo* info = findCharacter(state.character);
  std::vector<PickerItem> items;
  // A character that is not found gives an empty type, and weaponPickerRows returns no rows for
  // it.
  for (const WeaponListRow& row : weaponPickerRows(info ? info->wtype : std::string_view{}))
    items.push_back({row.label, row.key});
  const auto picked = pickerList(tr("Select Weapon:"), items, kWeaponRow, drawWeaponPicture);
  // The state is written only for a pick made while closing() is false.
  if (!picked || closing()) return;
  weaponstatcontrol(state, items[*picked].key);
  close(kPickerResult);
}

float SetPicker::width() const {
  return gearDialogWidth(kSetRow.width);
}

void SetPicker::draw(Ui&, CalcState& state, PageState&) {
  std::vector<PickerItem> items;
  for (const SetListRow& row : artifactSetList()) items.push_back({row.label, row.key});
  const char* title = slot_ == 'A' ? tr("Select Artifact 2-Set A:") : tr("Select Artifact 2-Set B:");
  const auto picked = pickerList(title, items, kSetRow, drawSetPicture);
  if (!picked || closing()) return;
  artifactstatcontrol(state, slot_ == 'A' ? "A" : "B", items[*picked].key);
  close(kPickerResult);
}

}  // namespace vc
