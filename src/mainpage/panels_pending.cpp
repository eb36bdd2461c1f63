// Stand-ins for the panels whose drawing is not written yet: each shows its panel's frame and
// title so the page keeps its shape. Remove a stand-in when its real panel lands.
#include "engine/calcstate.h"
#include "mainpage/page_context.h"
#include "mainpage/panels.h"
#include "platform/localization.h"
#include "ui/page_state.h"
#include "ui/widgets.h"

namespace vc {

namespace {
void pendingPanel(const char* title) {
  PanelBox box;
  panelTitle(tr(title));
}
}  // namespace

void drawBasicPanel(PageContext&, CalcState&, PageState&) {
  pendingPanel("Basic Panel");
}
void drawCritPanel(PageContext&, CalcState&, PageState&) {
  pendingPanel("Crit Panel");
}
void drawDamageplusPanel(PageContext&, CalcState&, PageState&) {
  pendingPanel("Damageplus Panel");
}
void drawReactionPanel(PageContext&, CalcState&, PageState&) {
  pendingPanel("Reaction Panel");
}

}  // namespace vc
