#pragma once

namespace vc {

// Values of four characters that are neither damage nor multipliers. Each is written only while its
// own character is selected and otherwise keeps its last value.
struct CharacterSpecialValues {
  double ganyueqilinhp = 0.0;
  // Percent by which energy recharge raises the energy Raiden's burst restores.
  double raidenenergyrestorationbonus = 0.0;
  double raidenenergyrestorationtotal = 0.0;
  double zhonglieshieldtotal = 0.0;
  double kokomiekurageregen = 0.0;
  double kokomiqregen = 0.0;
  bool operator==(const CharacterSpecialValues&) const = default;
};

}  // namespace vc
