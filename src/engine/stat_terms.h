#pragma once
// A stat that is a sum of listed terms is kept as a table of {counts when, amount} rows in the order
// the terms are added, so the code reads like the table the stat comes from. The sum runs left to
// right over the rows; a row whose condition is false adds nothing.
#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/calcstate.h"
#include "engine/pass_keys.h"

namespace vc {

// When a term counts: every condition it names holds. The character and weapon are compared by the
// keys the pass resolved; `on` is a switch of the state; `test` is anything else. A term that names
// nothing always counts.
using TermTest = bool (*)(const CalcState&, const PassKeys&);
inline constexpr int kAnyKey = -2;  // unlike kNoKey, which an unknown key resolves to

struct TermGate {
  int character = kAnyKey;
  int weapon = kAnyKey;
  bool CalcState::*on = nullptr;
  TermTest test = nullptr;

  bool holds(const CalcState& s, const PassKeys& k) const {
    return (character == kAnyKey || character == k.character) && (weapon == kAnyKey || weapon == k.weapon) &&
           (on == nullptr || s.*on) && (test == nullptr || test(s, k));
  }
};

inline constexpr TermGate kAlways{};
constexpr TermGate when(bool CalcState::*on) {
  return {.on = on};
}
constexpr TermGate when(TermTest test) {
  return {.test = test};
}
constexpr TermGate whenCharacter(CharacterKey c, bool CalcState::*on = nullptr) {
  return {.character = c.index, .on = on};
}
constexpr TermGate whenCharacter(CharacterKey c, TermTest test) {
  return {.character = c.index, .test = test};
}
constexpr TermGate whenWeapon(WeaponKey w, bool CalcState::*on = nullptr) {
  return {.weapon = w.index, .on = on};
}
constexpr TermGate whenWeapon(WeaponKey w, TermTest test) {
  return {.weapon = w.index, .test = test};
}

// A term's amount is a function of the state or, when it is one field read as it stands, that field.
template <typename T>
struct StatTerm {
  TermGate gate;
  T (*amount)(const CalcState&) = nullptr;
  T CalcState::*field = nullptr;

  constexpr StatTerm(TermGate g, T (*a)(const CalcState&)) : gate(g), amount(a) {}
  constexpr StatTerm(TermGate g, T CalcState::*f) : gate(g), field(f) {}

  T value(const CalcState& s) const { return field != nullptr ? s.*field : amount(s); }
};

// `start` lets one sum run on through a second table (the ATK sum adds its bonus terms after the
// artifact terms in one left-to-right chain).
template <typename T>
T sumTerms(const CalcState& s, const PassKeys& k, std::span<const StatTerm<T>> terms, T start = T{}) {
  T sum = start;
  for (const StatTerm<T>& t : terms) {
    if (t.gate.holds(s, k)) sum += t.value(s);
  }
  return sum;
}
template <typename T, std::size_t N>
T sumTerms(const CalcState& s, const PassKeys& k, const StatTerm<T> (&terms)[N], T start = T{}) {
  return sumTerms(s, k, std::span<const StatTerm<T>>(terms), start);
}

// A half rounds away from zero (std::round's rule), unlike printf or nearbyint.
inline int roundHalfAway(double x) {
  return static_cast<int>(std::round(x));
}

// For callers outside the pass (display rows), which compare the state's keys as they stand.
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
