#include "engine/calcstate.h"
#include "engine/stat_stages.h"

void stageCritShieldHealing(CalcState& s) {
  (void)s;
}
