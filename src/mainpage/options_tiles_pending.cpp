// Stand-ins for the tile contents that are not written yet: an open tile shows nothing inside.
// Remove a stand-in when its real content lands.
#include "mainpage/options_tiles.h"

namespace vc {

void drawCharacterOptionsTile(PageContext&, CalcState&, PageState&) {}
void drawManualAdjustsTile(PageContext&, CalcState&, PageState&) {}
void drawDiyTile(PageContext&, CalcState&, PageState&) {}

}  // namespace vc
