#pragma once
// The row type of the stat panels' legend tables and the helpers their rows are written with. Only
// the stat panel files include this.
//
// A row reads like a line of the legend's table: shown when, label, colour, value shown and its
// number form, and how its bar segment differs (most rows: not at all).
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "damage/stat_panels.h"
#include "engine/calcstate.h"
#include "engine/stat_terms.h"

namespace vc::statpanel {

using S = const CalcState&;
using C = CalcState;

// A number in the type the table computes it in: an integer prints as digits ("20"), a real in its
// shortest form with at least one decimal ("14.0").
struct Num {
  double value = 0.0;
  bool whole = false;
};
constexpr Num I(long long v) {
  return {static_cast<double>(v), true};
}
constexpr Num D(double v) {
  return {v, false};
}

inline constexpr std::uint32_t kPlainBlack = 0xFF000000;

using Guard = bool (*)(S);
using Value = Num (*)(S);

// How a value is written: *text* (by its type), or rounded to 0, 1 or 2 decimals.
enum class Form : std::uint8_t { Text, Dp0, Dp1, Dp2 };

// A label: tr(key) + mid + tr(key2) + open + figure + close.
struct Label {
  std::string_view key;
  std::string_view mid = {};
  std::string_view key2 = {};
  std::string_view open = {};
  Value figure = nullptr;
  Form figureForm = Form::Text;
  std::string_view close = {};
};
// key alone, or key + a literal suffix ("%(25)", "%").
constexpr Label L(std::string_view key, std::string_view suffix = {}) {
  return {key, suffix};
}
// key + "%(" + figure + ")".
constexpr Label P(std::string_view key, Value figure, Form form) {
  return {key, {}, {}, "%(", figure, form, ")"};
}
// key + open + figure + close, for other brackets ("1%(", "(").
constexpr Label F(std::string_view key, std::string_view open, Value figure, Form form,
                  std::string_view close) {
  return {key, {}, {}, open, figure, form, close};
}

// How the segment differs from its item.
enum class Bar : std::uint8_t {
  Same,  // same guard, same value
  None,  // no segment
  Own,   // its own guard and value (barShown, barValue)
};

struct Row {
  Guard shown;
  Label label;
  std::uint32_t color;
  Value value;
  Form form;
  Bar bar = Bar::Same;
  Guard barShown = nullptr;
  Value barValue = nullptr;
  int barLater = 0;  // the segment is drawn this many rows later in the bar than the item
};

// ---- Helpers the rows are written with ----

template <auto M>
bool on(S s) {
  return s.*M;
}
template <auto M>
bool nonZero(S s) {
  return s.*M != 0;
}
// A state field as a number of its own type.
template <auto M>
Num field(S s) {
  using T = std::remove_cvref_t<decltype(s.*M)>;
  if constexpr (std::is_integral_v<T>) {
    return I(s.*M);
  } else {
    return D(s.*M);
  }
}
template <long long V>
Num fixed(S) {
  return I(V);
}
inline int R(S s) {
  return s.weaponref;
}

// The text of a number in a form; "-" for a value that is not finite.
std::string formatNumber(Num n, Form form);

// The block of the rows whose guards hold: their items in table order, their segments in bar order,
// segment widths by the block's kind and the stat scale.
StatBlock makeBlock(std::string id, StatBarKind kind, S s, std::span<const Row> rows, int statScale);

PanelText shownLabel(const Label& label, S s);

// The translation keys of a table's labels.
void addKeys(std::vector<std::string_view>& keys, std::span<const Row> rows);
void basicPanelKeys(std::vector<std::string_view>& keys);
void critPanelKeys(std::vector<std::string_view>& keys);
void damageplusPanelKeys(std::vector<std::string_view>& keys);
void reactionPanelKeys(std::vector<std::string_view>& keys);

}  // namespace vc::statpanel
