#pragma once
// Values that the stat pass's frame writes before the first stage: the character the frame last
// handled, the keep-weapon latch, the any-buff flag, the talent values that early stages need and the
// total enemy DEF reduction.
#include <string>

namespace vc {

struct FrameValues {
  std::string lastcharacter = "";
  bool keepweaponOn = false;
  bool anybuffOn = false;
  double ittoqdef2atkratio = 0.0;
  double xiaoqbanedmgbonus = 0.0;
  double ayatoenamisenbonus = 0.0;
  double ayatoqsuiyuunormalatkbonus = 0.0;
  int enemydefdebuff = 0;
  // Written only while their own character is selected; otherwise they keep the last value.
  double raidenetranscendencebuff = 0.0;
  double eulaeicetideresdecrease = 0.0;
  bool operator==(const FrameValues&) const = default;
};

}  // namespace vc
