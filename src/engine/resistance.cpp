/*
 * Bounds the stored enemy DEF reduction to 0..100 before any multiplier uses it.
 */
#include "engine/resistance.h"

#include <algorithm>

#include "engine/calcstate.h"

namespace vc {

double clampedDefReduction(const CalcState& s) {
  return static_cast<double>(std::clamp(s.enemydefdebuff, 0, 100));
}

}  // namespace vc
