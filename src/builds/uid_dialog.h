#pragma once
// The import dialog: the UID field, the import button with its countdown, one card per showcased
// character and the notes. A tap on a card loads that character; the dialog stays open.
#include <functional>

#include "builds/uid_import.h"
#include "ui/countdown_button.h"
#include "ui/dialog_stack.h"

namespace vc {

struct UidDialogContext {
  UidSession& session;
  Services& services;
  ReviewService& review;
  RecordApplyHooks applyHooks;
  // Has the frame loop draw a frame: the countdown's ticks come with no input.
  std::function<void()> requestFrame;
};

class UidImportDialog final : public Dialog {
 public:
  // Fills the field: the UID last typed or looked up, else the one stored at the last lookup.
  UidImportDialog(UidDialogContext ctx, CalcState& state, PageState& page);
  void draw(Ui& ui, CalcState& state, PageState& page) override;
  float width() const override { return 560.0f; }

 private:
  void loadCard(Ui& ui, CalcState& state, PageState& page, int slot);

  UidDialogContext ctx_;
  CountdownButton button_;  // the import button; closing the dialog ends its countdown
};

// The four lines of the note below the cards.
extern const char* const kUidNote;

}  // namespace vc
