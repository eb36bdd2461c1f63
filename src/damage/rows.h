#pragma once
// What each result row shows, as plain values: its label, the three results of a hit with their
// texts and colours, and the widths of its bars. The main page, the damage card and the analysis
// dialog only draw these. Colours are 0xAARRGGBB; widths are logical pixels, finite and never
// negative.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/hit.h"

namespace vc {

struct CalcState;

inline constexpr std::uint32_t kLabelBlack = 0xFF000000;
inline constexpr std::uint32_t kLabelRed = 0xFFF44336;  // Material red 500: a row carrying a reaction factor

// The results of one hit in the order they are shown: non-crit, expectation, crit.
struct ThreeValues {
  double noncrit = 0.0;
  double expectation = 0.0;
  double crit = 0.0;
  double operator[](CritMode m) const {
    return m == CritMode::nc ? noncrit : m == CritMode::exp ? expectation : crit;
  }
  bool operator==(const ThreeValues&) const = default;
};

// calcDMG in the three modes, each times the multiplier.
ThreeValues hitValues(const CalcState& s, const HitList& hits, const BonusList& bonuses, Element element,
                      AttackType attackType, double multiplier = 1.0, const DamageOptions& options = {});
// Per mode, the sum over the entries of calcDMG(entry, ignorereaction = entry flag) x entry multiplier.
ThreeValues loopValues(const CalcState& s, const LoopList& entries, Element element, AttackType attackType);

// One shown result: caption key ("Non-Crit" ...; translated and followed by ":" when drawn), the value,
// its one-decimal text, its colour (also its bar's) and its bar's width.
struct ResultColumn {
  std::string_view caption;
  double value = 0.0;
  std::string text;
  std::uint32_t color = 0;
  double barWidth = 0.0;
  bool operator==(const ResultColumn&) const = default;
};

// A three-value row: bars are drawn back to front as crit, expectation, non-crit.
struct DamageRowValues {
  std::string label;
  std::uint32_t labelColor = kLabelBlack;
  std::array<ResultColumn, 3> columns;  // non-crit, expectation, crit
  bool operator==(const DamageRowValues&) const = default;
};

// Shades 500, 700 and 900 of the element's swatch, for non-crit, expectation and crit.
std::array<std::uint32_t, 3> elementShades(Element element);

// ---- Main page ----

// A main-page bar: value / 50 x dmgScale / 10; a negative or non-finite value draws nothing.
double damageBarWidth(double value, int dmgScale);

// `builddamagebarwithcritB`: one hit through the formula. labelColor is kLabelRed for a row whose
// multiplier is a reaction factor.
DamageRowValues damageRowB(const CalcState& s, std::uint32_t labelColor, std::string label,
                           const HitList& hits, const BonusList& bonuses, Element element,
                           AttackType attackType, double multiplier, int dmgScale,
                           const DamageOptions& options = {});
// `buildloopdamagebarwithcritB`: a multi-part hit through the formula.
DamageRowValues loopDamageRowB(const CalcState& s, std::uint32_t labelColor, std::string label,
                               const LoopList& entries, Element element, AttackType attackType, int dmgScale);
// `builddamagebarwithcrit`: three values the caller computed, in the caller's colours; black label.
DamageRowValues damageRowFromValues(std::string label, const std::array<std::uint32_t, 3>& colors,
                                    const ThreeValues& values, int dmgScale);

// `buildstatbarwithstat`: one value with one bar (the caller puts the formatted amount in the label).
struct StatValueBar {
  std::string label;
  std::uint32_t color = 0;
  double barWidth = 0.0;
  bool operator==(const StatValueBar&) const = default;
};
StatValueBar statValueBar(std::string label, std::uint32_t color, double value, int dmgScale);

// ---- Stat bars ----

// `buildstatbar` (ATK, DEF, EM): value / 7 x statScale / 10.
double statSegmentWidth(double value, int statScale);
// `buildstatbarhp`: value / 75 x statScale / 10.
double statSegmentWidthHP(double value, int statScale);
// `buildstatbarpercent`: value x 2, whatever the stat scale.
double statSegmentWidthPercent(double value);

enum class StatBarKind {
  Flat,     // ATK, DEF, elemental mastery (`buildstatbar`)
  Hp,       // HP (`buildstatbarhp`)
  Percent,  // percentages, not scaled (`buildstatbarpercent`)
};

double statBarSegmentWidth(StatBarKind kind, double value, int statScale);

// ---- Damage card ----

inline constexpr double kCardBarWidth = 400.0;

// Card bars are relative to the non-crit value: non-crit 400, the others value / non-crit x 400.
// Without a positive non-crit value the ratios mean nothing and no bar is drawn (all widths 0).
std::array<double, 3> cardBarWidths(const ThreeValues& values);

// `builddamagebarwithcritC` and `buildloopdamagebarwithcritC`: card labels are white, so only the
// label text is carried.
DamageRowValues damageRowC(const CalcState& s, std::string label, const HitList& hits,
                           const BonusList& bonuses, Element element, AttackType attackType,
                           double multiplier, const DamageOptions& options = {});
DamageRowValues loopDamageRowC(const CalcState& s, std::string label, const LoopList& entries,
                               Element element, AttackType attackType);

// ---- Panel analysis ----

enum class AnalysisStat { atk, critRate, critDamage, damageBonus, em };

// One increment of a stat and the gain of the expected damage it brings.
struct AnalysisIncrement {
  std::string_view increment;  // "+10%", "+5.8%", "+100" ...
  BonusString bonusstring = BonusString::none;
  std::optional<double> gain;  // percent; none when the hit deals no damage without the increment
  std::string gainText;        // follows the translated "DMG": analysisGainText(gain)
  bool operator==(const AnalysisIncrement&) const = default;
};

struct AnalysisRowValues {
  std::string_view caption;  // translation key: "ATK", "Crit Rate", "Crit Damage", "Damage Bonus", "EM"
  AnalysisIncrement first;   // drawn in black
  std::optional<AnalysisIncrement> second;  // drawn in the theme's on-error colour; none for Damage Bonus
  bool operator==(const AnalysisRowValues&) const = default;
};

// `buildAtkAnalysis` ... `buildEMAnalysis`. bonusCR is this attack's own CRIT Rate (ignored for EM).
AnalysisRowValues analysisRow(const CalcState& s, AnalysisStat stat, const HitList& hits,
                              const BonusList& bonuses, Element element, AttackType attackType,
                              double bonusCR = 0.0);

// raised / base x 100 - 100; none when base is 0 or either value is not finite.
std::optional<double> analysisGain(double raised, double base);
// What follows "DMG": the gain with its own sign and one decimal, "+7.4%" or "-3.5%" ("+0.0%" for a
// loss that rounds to nothing), or " n/a" without a gain.
std::string analysisGainText(std::optional<double> gain);

}  // namespace vc
