/*
 * Translates the hit vocabulary between enum values and their text words, and looks up the factors
 * of amplifying reactions. Each enum has a small table of value-word pairs. One linear-scan helper
 * finds a value by its word, another finds a word by its value, and where a table repeats an entry
 * the first match wins. The reaction table pairs a reaction and an element with a fixed factor and
 * the state field holding that reaction's multiplier.
 */
#include "engine/hit.h"

#include "engine/calcstate.h"

namespace vc {

namespace {

// A value and its text; each table below is an array of these, scanned from the first row.
template <typename E>
struct Word {
  E value;
  std::string_view text;
};

// Returns the value of the first row whose text equals the given text exactly (case-sensitive), or
// nullopt when no row does.
template <typename E, std::size_t N>
std::optional<E> fromWord(const Word<E> (&table)[N], std::string_view text) {
  for (const auto& w : table) {
    if (w.text == text) return w.value;
  }
  return std::nullopt;
}

// Returns the text of the first row holding the value, or an empty view for a value no row lists,
// such as StatWord::other.
template <typename E, std::size_t N>
std::string_view toWord(const Word<E> (&table)[N], E value) {
  for (const auto& w : table) {
    if (w.value == value) return w.text;
  }
  return {};
}

constexpr Word<StatWord> kStatWords[] = {
    {StatWord::allatk, "allatk"}, {StatWord::alldef, "alldef"}, {StatWord::allHP, "allHP"},
    {StatWord::allEM, "allEM"},   {StatWord::fix, "fix"},
};

constexpr Word<Element> kElementWords[] = {
    {Element::pyro, "pyro"},     {Element::hydro, "hydro"},       {Element::electro, "electro"},
    {Element::cryo, "cryo"},     {Element::anemo, "anemo"},       {Element::geo, "geo"},
    {Element::dendro, "dendro"}, {Element::physical, "physical"},
};

constexpr Word<AttackType> kAttackTypeWords[] = {
    {AttackType::normal, "normal"}, {AttackType::charged, "charged"}, {AttackType::plunge, "plunge"},
    {AttackType::skill, "skill"},   {AttackType::burst, "burst"},     {AttackType::other, "other"},
};

constexpr Word<CritMode> kCritModeWords[] = {
    {CritMode::nc, "nc"},
    {CritMode::exp, "exp"},
    {CritMode::c, "c"},
};

constexpr Word<CritMode> kCritModeLabels[] = {
    {CritMode::nc, "Non-Crit"},
    {CritMode::exp, "Expectation"},
    {CritMode::c, "Crit"},
};

// Because none is paired with the empty string, an empty text parses as none and
// bonusStringText(none) gives "".
constexpr Word<BonusString> kBonusStrings[] = {
    {BonusString::none, ""},       {BonusString::atk10, "atk10"}, {BonusString::atk58, "atk58"},
    {BonusString::cr10, "cr10"},   {BonusString::cr39, "cr39"},   {BonusString::cd10, "cd10"},
    {BonusString::cd78, "cd78"},   {BonusString::em100, "em100"}, {BonusString::em23, "em23"},
    {BonusString::dmg10, "dmg10"},
};

// Reaction factors: which element each amplifying reaction applies to and by how much.
struct ReactionFactorRow {
  Reaction reaction;
  Element element;
  double times;
  double ReactionValues::*multiplier;
};
// Vaporize and melt each apply to two elements; any other pairing of reaction and element finds no
// row.
constexpr ReactionFactorRow kReactionFactors[] = {
    {Reaction::vaporize, Element::hydro, 2.0, &ReactionValues::vaporizemultiplier},
    {Reaction::vaporize, Element::pyro, 1.5, &ReactionValues::vaporizemultiplier},
    {Reaction::melt, Element::pyro, 2.0, &ReactionValues::meltmultiplier},
    {Reaction::melt, Element::cryo, 1.5, &ReactionValues::meltmultiplier},
};

}  // namespace

StatWord statWordFromText(std::string_view word) {
  // An unknown word becomes other, which hitPartValue prices at zero.
  return fromWord(kStatWords, word).value_or(StatWord::other);
}
std::string_view statWordText(StatWord w) {
  return toWord(kStatWords, w);
}

std::optional<Element> elementFromWord(std::string_view word) {
  return fromWord(kElementWords, word);
}
std::string_view elementWord(Element e) {
  return toWord(kElementWords, e);
}

std::optional<AttackType> attackTypeFromWord(std::string_view word) {
  return fromWord(kAttackTypeWords, word);
}
std::string_view attackTypeWord(AttackType t) {
  return toWord(kAttackTypeWords, t);
}

std::optional<CritMode> critModeFromWord(std::string_view word) {
  return fromWord(kCritModeWords, word);
}
std::string_view critModeWord(CritMode m) {
  return toWord(kCritModeWords, m);
}
std::string_view critModeLabel(CritMode m) {
  return toWord(kCritModeLabels, m);
}

std::optional<BonusString> bonusStringFromText(std::string_view text) {
  return fromWord(kBonusStrings, text);
}
std::string_view bonusStringText(BonusString b) {
  return toWord(kBonusStrings, b);
}

// Uses the same lookup as reactionFactor but returns only the fixed factor, without reading the
// state.
std::optional<double> reactionTimes(Reaction r, Element e) {
  for (const auto& row : kReactionFactors) {
    if (row.reaction == r && row.element == e) return row.times;
  }
  return std::nullopt;
}

std::optional<double> reactionFactor(const CalcState& s, Reaction r, Element e) {
  for (const auto& row : kReactionFactors) {
    // Example: for vaporize on hydro with a vaporizemultiplier of 150, the result is 2.0 × 150 /
    // 100 = 3.0.
    if (row.reaction == r && row.element == e) return row.times * (s.*row.multiplier) / 100.0;
  }
  return std::nullopt;
}

}  // namespace vc
