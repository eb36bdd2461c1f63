#pragma once
// The notifications dialog: the headline notice (when there is one) on a bar in the theme colour,
// then the body of the notices as selectable, scrollable text, or, with no content service to
// fetch them from, a note that says so. No buttons; a click outside it or Escape closes it, with no
// result.
#include "ui/dialog_stack.h"

namespace vc {

struct Settings;

class NotificationsDialog final : public Dialog {
 public:
  explicit NotificationsDialog(bool serviceConfigured) : serviceConfigured_(serviceConfigured) {}
  void draw(Ui& ui, CalcState& state, PageState& page) override;
  float width() const override { return 420.0f; }

 private:
  bool serviceConfigured_;
};

// Opens the dialog above any open one; its result (none) goes to the page's label setter.
void _showSimpleDialogN(DialogStack& dialogs, const Settings& settings);

}  // namespace vc
