// Values of four characters that are neither damage nor multipliers. Each is written only while its
// character is selected; readers show it only then.
#include "engine/calcstate.h"
#include "engine/stat_stages.h"
#include "engine/stat_terms.h"

namespace vc {

void stageCharacterValues(CalcState& s, const PassKeys& k) {
  if (k.isCharacter("ganyu")) {
    s.ganyueqilinhp = s.allHP * s.ganyueqilinhpratio / 100;
  } else if (k.isCharacter("raiden")) {
    // Below 100 % energy recharge the bonus turns negative and the burst restores less.
    s.raidenenergyrestorationbonus = (s.allERpercent - 100) * 0.6;
    s.raidenenergyrestorationtotal =
        (1 + s.raidenenergyrestorationbonus / 100) * s.raidenqenergyrestorationbase;
  } else if (k.isCharacter("zhongli")) {
    s.zhonglieshieldtotal =
        (s.zhonglieshieldbaseabsorption + s.zhonglieadditionalshieldabsorption / 100 * s.allHP) *
        (1 + s.allshieldstrengthpercent / 100) * 1.5;
  } else if (k.isCharacter("kokomi")) {
    const double healing = 1 + s.allHBpercent / 100 + s.allincomingHBpercent / 100;
    s.kokomiekurageregen = (s.allHP * (s.kokomiekurageregenratio + (s.kokomic2On ? 4.5 : 0.0)) / 100 +
                            s.kokomiekurageregenplus) *
                           healing;
    s.kokomiqregen =
        (s.allHP * (s.kokomiqregenratio + (s.kokomic2On ? 0.6 : 0.0)) / 100 + s.kokomiqregenplus) * healing;
  }
}

}  // namespace vc
