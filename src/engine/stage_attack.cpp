#include "engine/calcstate.h"
#include "engine/stat_stages.h"

void stageATK(CalcState& s) {
  (void)s;
}
