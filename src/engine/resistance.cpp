#include "engine/resistance.h"

#include <algorithm>

#include "engine/calcstate.h"

namespace vc {

double enemyresvtores(int res) {
  if (res < 0) return 1.0 - (res / 2.0) / 100.0;
  if (res <= 75) return 1.0 - res / 100.0;
  if (res < 800) return 1.0 / ((4 * res) / 100.0 + 1.0);
  return 0.0;
}

double clampedDefReduction(const CalcState& s) {
  return static_cast<double>(std::clamp(s.enemydefdebuff, 0, 100));
}

}  // namespace vc
