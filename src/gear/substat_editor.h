#pragma once
// The sub-stat editor of one artifact: ten rows, each a checkbox, two arrows, the row's text and a
// continuous slider. Every change is written at once and rebuilds the page behind the dialog (the
// label setter with a text); there is no confirm, and the dialog never closes itself.
#include "ui/dialog_stack.h"

namespace vc {

class SubstatEditor final : public Dialog {
 public:
  // piece: 1 flower, 2 plume, 3 sands, 4 goblet, 5 circlet.
  explicit SubstatEditor(int piece) : piece_(piece) {}
  void draw(Ui& ui, CalcState& state, PageState& page) override;
  float width() const override;
  int piece() const { return piece_; }

 private:
  int piece_;
};

}  // namespace vc
