#pragma once
// A stat that is a sum of listed terms is kept as a table of {counts when, amount} rows in the order
// the terms are added, so the code reads like the table the stat comes from. The sum runs left to
// right over the rows; a row whose condition is false adds nothing.
#include <cmath>
#include <cstddef>
#include <string_view>

#include "engine/calcstate.h"

namespace vc {

template <typename T>
struct StatTerm {
  bool (*counts)(const CalcState&);
  T (*amount)(const CalcState&);
};

// `start` lets one sum run on through a second table (the ATK sum adds its bonus terms after the
// artifact terms in one left-to-right chain).
template <typename T, std::size_t N>
T sumTerms(const CalcState& s, const StatTerm<T> (&terms)[N], T start = T{}) {
  T sum = start;
  for (const StatTerm<T>& t : terms) {
    if (t.counts(s)) sum += t.amount(s);
  }
  return sum;
}

// A half rounds away from zero (std::round's rule), unlike printf or nearbyint.
inline int roundHalfAway(double x) {
  return static_cast<int>(std::round(x));
}

inline bool always(const CalcState&) {
  return true;
}
inline bool isCharacter(const CalcState& s, std::string_view key) {
  return s.character == key;
}
inline bool isWeapon(const CalcState& s, std::string_view key) {
  return s.weapon == key;
}

}  // namespace vc
