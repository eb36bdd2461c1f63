#pragma once
// A stat that is a sum of listed terms is kept as a table of {counts when, amount} rows in the order
// the terms are added, so the code reads like the table the stat comes from. The sum runs left to
// right over the rows; a row whose condition is false adds nothing.
#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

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
  using Value = T;
  TermGate gate;
  T (*amount)(const CalcState&) = nullptr;
  T CalcState::*field = nullptr;

  constexpr StatTerm(TermGate g, T (*a)(const CalcState&)) : gate(g), amount(a) {}
  constexpr StatTerm(TermGate g, T CalcState::*f) : gate(g), field(f) {}
};

// Calls add(value) for every term of the table that counts, in table order. The table is a template
// argument so each row's condition and amount are known when compiled: a row costs a compare or
// two and its amount is inlined, with no call through a pointer.
template <const auto& terms, typename Add>
inline void forEachCountedTerm(const CalcState& s, const PassKeys& k, Add&& add) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (
        [&] {
          constexpr auto t = terms[I];
          if constexpr (t.gate.character != kAnyKey) {
            if (k.character != t.gate.character) return;
          }
          if constexpr (t.gate.weapon != kAnyKey) {
            if (k.weapon != t.gate.weapon) return;
          }
          if constexpr (t.gate.on != nullptr) {
            if (!(s.*(t.gate.on))) return;
          }
          if constexpr (t.gate.test != nullptr) {
            if (!t.gate.test(s, k)) return;
          }
          if constexpr (t.field != nullptr) {
            add(s.*(t.field));
          } else {
            add(t.amount(s));
          }
        }(),
        ...);
  }
  (std::make_index_sequence<std::size(terms)>{});
}

// Calls f(std::integral_constant<std::size_t, I>) for each row I of a constant table, unrolled, so
// the body can bind `constexpr const auto& row = table[i]` and read fields and call functions the
// row names without going through pointers held in memory.
template <const auto& rows, typename F>
inline void forEachFixedRow(F&& f) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (f(std::integral_constant<std::size_t, I>{}), ...);
  }
  (std::make_index_sequence<std::size(rows)>{});
}

// The sum of a table's counting terms, left to right. `start` lets one sum run on through a second
// table (the ATK sum adds its bonus terms after the artifact terms in one left-to-right chain).
template <const auto& terms, typename T = typename std::remove_cvref_t<decltype(terms[0])>::Value>
T sumTerms(const CalcState& s, const PassKeys& k, T start = T{}) {
  T sum = start;
  forEachCountedTerm<terms>(s, k, [&](T v) { sum += v; });
  return sum;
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
