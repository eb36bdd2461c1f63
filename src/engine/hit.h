#pragma once
// How a damage row describes its hit to the damage formula: scaling terms, the hit's own damage
// bonuses, its element, attack type and crit mode, and the few per-hit options. Rows build these
// afresh on every rebuild; the formula only reads them.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace vc {

struct CalcState;

// The stat a hit part scales with. The words are spelled like the state variables they scale with;
// any other word is kept as `other` and adds nothing.
enum class StatWord { allatk, alldef, allHP, allEM, fix, other };

StatWord statWordFromText(std::string_view word);
std::string_view statWordText(StatWord w);  // "" for `other`

// One scaling term of a hit: `ratio` percent of the stat, or a flat amount for "fix".
class BaseSectionItem {
 public:
  // Integer talent values are accepted as they are and stored as reals.
  BaseSectionItem(double ratio, std::string_view type) : ratio_(ratio), type_(statWordFromText(type)) {}
  BaseSectionItem(double ratio, StatWord type) : ratio_(ratio), type_(type) {}

  double ratio() const { return ratio_; }
  StatWord type() const { return type_; }
  bool operator==(const BaseSectionItem&) const = default;

 private:
  double ratio_;
  StatWord type_;
};

// Entries may be absent; absent entries are skipped.
using HitPart = std::optional<BaseSectionItem>;
using HitList = std::vector<HitPart>;
// Damage bonuses in percent that apply to this hit only.
using BonusList = std::vector<std::optional<double>>;

// One part of a multi-part row. A hit that occurs twice in the sequence is listed twice.
struct LoopEntry {
  HitList hits;
  BonusList bonuses;
  bool ignorereaction = false;  // true: no aggravate or spread flat damage for this part
  double multiplier = 1.0;      // 1.0 for a plain part, a reaction factor for a melting/vaporizing one
  bool operator==(const LoopEntry&) const = default;
};
using LoopList = std::vector<LoopEntry>;

// In the order in which the formula tests them; also the keys of the element colours.
enum class Element { pyro, hydro, electro, cryo, anemo, geo, dendro, physical };
inline constexpr std::array<Element, 8> kElements = {Element::pyro,   Element::hydro,   Element::electro,
                                                     Element::cryo,   Element::anemo,   Element::geo,
                                                     Element::dendro, Element::physical};
std::optional<Element> elementFromWord(std::string_view word);
std::string_view elementWord(Element e);

enum class AttackType { normal, charged, plunge, skill, burst, other };
std::optional<AttackType> attackTypeFromWord(std::string_view word);
std::string_view attackTypeWord(AttackType t);

// Shown in this order: non-crit, expectation, crit.
enum class CritMode { nc, exp, c };
inline constexpr std::array<CritMode, 3> kCritModes = {CritMode::nc, CritMode::exp, CritMode::c};
std::optional<CritMode> critModeFromWord(std::string_view word);
std::string_view critModeWord(CritMode m);
// The row caption ("Non-Crit", "Expectation", "Crit"), a translation key; rows append ":".
std::string_view critModeLabel(CritMode m);

// One what-if increment that a single formula call applies without touching the state.
enum class BonusString { none, atk10, atk58, cr10, cr39, cd10, cd78, em100, em23, dmg10 };
std::optional<BonusString> bonusStringFromText(std::string_view text);
std::string_view bonusStringText(BonusString b);  // "" for `none`

// The formula's named options; callers set the ones their hit has:
//   calcDMG(s, hits, {}, Element::cryo, AttackType::charged, CritMode::exp, {.alonebonusCR = 15.0})
struct DamageOptions {
  double alonebonusCD = 0.0;  // CRIT DMG % of this hit alone
  double alonebonusCR = 0.0;  // CRIT Rate % of this hit alone (expectation only)
  BonusString bonusstring = BonusString::none;
  double ignoreDef = 0.0;  // % of the enemy's DEF this hit ignores
  bool ignorereaction = false;
  bool operator==(const DamageOptions&) const = default;
};

// Amplifying reactions a row or loop entry can carry as its multiplier.
enum class Reaction { vaporize, melt };
// The factor for a hit of this element (vaporize: hydro 2x, pyro 1.5x; melt: pyro 2x, cryo 1.5x of
// the reaction multiplier); none for an element the reaction does not apply to.
std::optional<double> reactionFactor(const CalcState& s, Reaction r, Element e);
// k alone (2 or 1.5): twin labels print k x the reaction multiplier.
std::optional<double> reactionTimes(Reaction r, Element e);

}  // namespace vc
