#include "engine/calcstate.h"
#include "engine/stat_stages.h"

void stageEnergyRecharge(CalcState& s) {
  (void)s;
}
void stageHP(CalcState& s) {
  (void)s;
}
void stageDEF(CalcState& s) {
  (void)s;
}
void stageEM(CalcState& s) {
  (void)s;
}
