#pragma once
// The weapon picker and the two artifact-set pickers: modal dialogs on the dialog stack. A row
// pressed writes the state through the weapon catalogue or the set switchboard and closes the
// dialog with "user1", which the page's label setter turns into a rebuild. Dismissed (a click
// outside, Escape), they close with no result: nothing changes and the page is not rebuilt.
#include "ui/dialog_stack.h"

namespace vc {

inline constexpr const char* kPickerResult = "user1";

// Lists the weapons of the selected character's weapon type, each type's list ending with its
// bare weapon ("Custom"); the user-defined character sees all five lists.
class WeaponPicker final : public Dialog {
 public:
  void draw(Ui& ui, CalcState& state, PageState& page) override;
  float width() const override;
};

// Lists the 27 sets for slot 'A' or 'B'.
class SetPicker final : public Dialog {
 public:
  explicit SetPicker(char slot) : slot_(slot) {}
  void draw(Ui& ui, CalcState& state, PageState& page) override;
  float width() const override;
  char slot() const { return slot_; }

 private:
  char slot_;
};

}  // namespace vc
