#pragma once
// The "Panel Analysis" dialog: the title and the selected character's analysis blocks (one, or two
// for Tartaglia), each a card that a click anywhere closes with "user1". A click outside the dialog
// or Escape dismisses it with no result. It reads the state and writes nothing.
#include <string_view>

#include "analysis/analysis_blocks.h"
#include "ui/dialog_stack.h"

namespace vc {

class PanelAnalysisDialog final : public Dialog {
 public:
  // The width follows the character's blocks, so the content sizes the dialog.
  void draw(Ui& ui, CalcState& state, PageState& page) override;

 private:
  // The press of every block, whichever it is: closes the dialog with "user1".
  void closeanalysisdialog() { close("user1"); }
};

// The dialog's content: the title and the blocks of `character`. True when a block was pressed.
bool panelanalysisbody(const Ui& ui, const CalcState& state);

// Opens the dialog above any open one; its result goes to the page's label setter.
void _showSimpleDialogC(DialogStack& dialogs);

// The ID label of each block's click area, for tests and tools that find it.
inline constexpr std::string_view kAnalysisBlockLabel = "##analysisblock";

}  // namespace vc
