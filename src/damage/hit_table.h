#pragma once
// The vocabulary in which every character's damage rows are written down as data: one constant
// table per character and panel, one line per row (number, tile, guard, kind, label, terms, extra
// DMG%, element, attack, multiplier, options). The damage column, the damage card and the analysis
// read the same tables; nothing here draws.
//
// A number a row reads is a state variable, a constant or (only where the row computes it) a
// captureless lambda; guards and elements that follow a switch are lambdas too.
#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/calcstate.h"
#include "engine/hit.h"

namespace vc {

enum class HitKind {
  B,  // one hit through the damage formula
  L,  // a sum of hits through the damage formula
  P,  // three values the stat pass computed
  S,  // one amount with one bar (heals, shields)
  X,  // a text line with one bar of its own scale
};

enum class DamagePanel { normal, skill, burst };

using StateTest = bool (*)(const CalcState&);
using StateNumber = double (*)(const CalcState&);
using StateElement = Element (*)(const CalcState&);
// The translation call: key to shown text (which outlives the call). Tests pass the identity so
// labels read in English keys.
using Translate = std::string_view (*)(std::string_view);

// A number a row reads: a state variable, a constant or a computed value.
class Num {
 public:
  constexpr Num() = default;
  constexpr Num(double constant) : constant_(constant) {}
  constexpr Num(double CalcState::*var) : var_(var) {}
  constexpr Num(StateNumber f) : fn_(f) {}
  template <typename F>
  requires std::convertible_to<F, StateNumber>
  constexpr Num(F f) : fn_(static_cast<StateNumber>(f)) {}

  double operator()(const CalcState& s) const { return fn_ ? fn_(s) : var_ ? s.*var_ : constant_; }
  constexpr bool isSet() const { return fn_ || var_ || constant_ != 0.0; }

 private:
  double constant_ = 0.0;
  double CalcState::*var_ = nullptr;
  StateNumber fn_ = nullptr;
};

// The element of a row: fixed, or following a switch.
class ElementOf {
 public:
  constexpr ElementOf(Element e) : fixed_(e) {}
  constexpr ElementOf(StateElement f) : fixed_(Element::physical), fn_(f) {}
  template <typename F>
  requires std::convertible_to<F, StateElement>
  constexpr ElementOf(F f) : fixed_(Element::physical), fn_(static_cast<StateElement>(f)) {}
  Element operator()(const CalcState& s) const { return fn_ ? fn_(s) : fixed_; }

 private:
  Element fixed_;
  StateElement fn_ = nullptr;
};

// One hit part: ratio percent of a stat.
struct Term {
  Num ratio;
  StatWord stat = StatWord::allatk;
};
constexpr Term atk(Num r) {
  return {r, StatWord::allatk};
}
constexpr Term hp(Num r) {
  return {r, StatWord::allHP};
}
constexpr Term def(Num r) {
  return {r, StatWord::alldef};
}
constexpr Term em(Num r) {
  return {r, StatWord::allEM};
}

// A short fixed-capacity list, so the tables stay constant data.
template <typename T, std::size_t N>
struct Few {
  std::array<T, N> items{};
  std::size_t count = 0;
  constexpr Few() = default;
  constexpr Few(std::initializer_list<T> list) {
    for (const T& t : list) items[count++] = t;
  }
  constexpr const T* begin() const { return items.data(); }
  constexpr const T* end() const { return items.data() + count; }
  constexpr bool empty() const { return count == 0; }
};
using Terms = Few<Term, 3>;
using Extras = Few<Num, 2>;  // extra DMG% of this hit alone

// The formula's per-hit options.
struct HitOptions {
  Num alonebonusCD = {};
  Num alonebonusCR = {};
  Num ignoreDef = {};
};

// How a label ends after its key (and second key, joined directly).
enum class Suffix {
  R,         // ":(" ratio "%)"
  R2,        // ":(" ratio rounded to two decimals "%)"
  Rx2,       // ":(" ratio "% ×2)"
  Rx3,       // ":(" ratio "% ×3)"
  Rx4,       // ":(" ratio "% ×4)"
  RHP,       // ":(" ratio "%HP)"
  Literal,   // the literal piece as it stands (":" , ":(400%)" ...)
  PerLoop,   // "/" + key "per loop" + ":"
  Computed,  // built by the row's function
};
using SuffixFn = std::string (*)(const CalcState&, Translate);

struct HitLabel {
  std::string_view key;
  Suffix form = Suffix::R;
  std::string_view literal = {};
  std::string_view key2 = {};   // a second key joined to the first with nothing between
  SuffixFn computed = nullptr;  // Suffix::Computed
  Num ratio = {};               // the R ratio when it is not the first term's
};
constexpr HitLabel lit(std::string_view key, std::string_view literal) {
  return {key, Suffix::Literal, literal};
}
constexpr HitLabel computed(std::string_view key, SuffixFn f) {
  return {key, Suffix::Computed, {}, {}, f};
}
template <typename F>
requires std::convertible_to<F, SuffixFn>
constexpr HitLabel computed(std::string_view key, F f) {
  return computed(key, static_cast<SuffixFn>(f));
}
constexpr HitLabel perLoop(std::string_view key) {
  return {key, Suffix::PerLoop};
}

// One part of an L row.
struct EntryDef {
  Terms terms;
  Extras extra = {};
  bool ignorereaction = false;
  Num multiplier = 1.0;
  int times = 1;  // "twice", "four times"
};
// An L row whose entries depend on the state (their count or flags).
using EntriesFn = void (*)(const CalcState&, LoopList&);

// The colours of rows that are not element-coloured.
inline constexpr std::uint32_t kGreenAccent400 = 0xFF00E676;
inline constexpr std::uint32_t kGrey900 = 0xFF212121;
inline constexpr std::uint32_t kRed900 = 0xFFB71C1C;

struct HitRow {
  int number = 0;
  int tile = 0;  // 0: a row standing alone in the panel
  HitKind kind = HitKind::B;
  HitLabel label;
  Terms terms;
  Extras extra;
  ElementOf element = Element::physical;
  AttackType attack = AttackType::other;
  Num multiplier = 1.0;
  HitOptions options;
  StateTest shown = nullptr;  // null: always
  std::span<const EntryDef> entries = {};
  EntriesFn entriesFn = nullptr;
  int twinOf = 0;  // a twin repeats row twinOf with a reaction factor
  Reaction reaction = Reaction::melt;
  std::array<Num, 3> values = {};  // P: non-crit, expectation, crit; S and X: values[0]
  std::uint32_t color = 0;         // S and X bars; a non-zero label colour for B and L
  double xScale = 0;               // X: the bar is value / xScale pixels (0: the damage bar)
  bool titleRow = false;           // a second title row of its tile
  bool startsOpen = false;         // the tile this row heads is open when first shown
  float gapAfter = 10.0f;          // logical pixels under the row or tile it heads

  template <typename F>
  requires std::convertible_to<F, StateTest>
  constexpr HitRow when(F f) const {
    HitRow r = *this;
    r.shown = static_cast<StateTest>(f);
    return r;
  }
  constexpr HitRow opts(HitOptions o) const {
    HitRow r = *this;
    r.options = o;
    return r;
  }
  constexpr HitRow labelColor(std::uint32_t c) const {
    HitRow r = *this;
    r.color = c;
    return r;
  }
  constexpr HitRow alsoTitle() const {
    HitRow r = *this;
    r.titleRow = true;
    return r;
  }
  constexpr HitRow open() const {
    HitRow r = *this;
    r.startsOpen = true;
    return r;
  }
  constexpr HitRow gap(float pixels) const {
    HitRow r = *this;
    r.gapAfter = pixels;
    return r;
  }
};

// ---- Row builders: the tables read like the row lists ----

// The parts every hit row has.
constexpr HitRow hit(int n, int tile, HitKind kind, HitLabel label, ElementOf e, AttackType a) {
  HitRow r;
  r.number = n;
  r.tile = tile;
  r.kind = kind;
  r.label = label;
  r.element = e;
  r.attack = a;
  return r;
}
constexpr HitRow B(int n, int tile, HitLabel label, Terms terms, ElementOf e, AttackType a,
                   Extras extra = {}) {
  HitRow r = hit(n, tile, HitKind::B, label, e, a);
  r.terms = terms;
  r.extra = extra;
  return r;
}
constexpr HitRow L(int n, int tile, HitLabel label, std::span<const EntryDef> entries, ElementOf e,
                   AttackType a) {
  HitRow r = hit(n, tile, HitKind::L, label, e, a);
  r.entries = entries;
  return r;
}
template <typename F>
requires std::convertible_to<F, EntriesFn>
constexpr HitRow L(int n, int tile, HitLabel label, F entries, ElementOf e, AttackType a) {
  HitRow r = L(n, tile, label, std::span<const EntryDef>{}, e, a);
  r.entriesFn = static_cast<EntriesFn>(entries);
  return r;
}
// Twin rows: the label's key (when given) stands before the reaction's key, as on the custom
// character's rows.
constexpr HitRow melt(int n, int tile, int of, std::string_view prefixKey = {}) {
  HitRow r;
  r.number = n;
  r.tile = tile;
  r.twinOf = of;
  r.reaction = Reaction::melt;
  r.label.key = prefixKey;
  return r;
}
constexpr HitRow vaporize(int n, int tile, int of, std::string_view prefixKey = {}) {
  HitRow r = melt(n, tile, of, prefixKey);
  r.reaction = Reaction::vaporize;
  return r;
}
constexpr HitRow P(int n, HitLabel label, Num noncrit, Num expectation, Num crit) {
  HitRow r;
  r.number = n;
  r.kind = HitKind::P;
  r.label = label;
  r.values = {noncrit, expectation, crit};
  return r;
}
constexpr HitRow S(int n, int tile, HitLabel label, Num value, std::uint32_t color) {
  HitRow r;
  r.number = n;
  r.tile = tile;
  r.kind = HitKind::S;
  r.label = label;
  r.values = {value, {}, {}};
  r.color = color;
  return r;
}
// xScale 0: the bar is a damage bar (value / 50 x dmgScale / 10); else value / xScale pixels.
constexpr HitRow X(int n, int tile, HitLabel label, Num value, std::uint32_t color, double xScale) {
  HitRow r = S(n, tile, label, value, color);
  r.kind = HitKind::X;
  r.xScale = xScale;
  return r;
}

// One character's blocks.
struct CharacterHits {
  std::string_view character;
  std::span<const HitRow> normal;
  std::span<const HitRow> skill;
  std::span<const HitRow> burst;
  std::span<const HitRow> rows(DamagePanel p) const {
    return p == DamagePanel::normal ? normal : p == DamagePanel::skill ? skill : burst;
  }
};

}  // namespace vc
