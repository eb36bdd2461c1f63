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

void drawDamageColumn(PageContext&, CalcState&, PageState&) {
  pendingPanel("Normal ATK DMG Panel");
  pendingPanel("Elemental Skill Panel");
  pendingPanel("Elemental Burst Panel");
  pendingPanel("Elemental Reactions Panel");
}

}  // namespace vc
