/*
 * Keeps one process-wide function table, filled by a static LibraryOnce from the macro's symbol
 * list; gfx() hands out that same table.
 */
#include "card/card_graphics.h"

namespace vc {

namespace {
CardGraphicsApi& table() {
  static CardGraphicsApi api;
  return api;
}
}  // namespace

std::string openCardGraphics(const std::string& soname) {
  static LibraryOnce once;
  CardGraphicsApi& api = table();
  const LibrarySymbol symbols[] = {VC_CARD_GRAPHICS_FUNCTIONS(VC_LIBRARY_SYMBOL)};
  return once.open(soname, symbols);
}

const CardGraphicsApi& gfx() {
  return table();
}

}  // namespace vc
