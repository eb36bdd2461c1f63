#include "engine/calcstate.h"
#include "engine/stat_stages.h"

void runPassFrame(CalcState& s) {
  (void)s;
}
