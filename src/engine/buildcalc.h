#pragma once

namespace vc {

struct CalcState;

// One stat pass: installs the default weapon on a change of character, runs the frame, then every
// stage in its fixed order. Reads and writes only the state; each stage reads what earlier stages of
// the same pass wrote.
void buildcalc(CalcState& s);

}  // namespace vc
