// The Reaction panel: elemental mastery with every source, then for each of the thirteen reactions
// how much its damage is raised and by what (the mastery term, sets, a party buff).
#include <algorithm>
#include <array>

#include "damage/format.h"
#include "damage/stat_panel_rows.h"
#include "engine/tables_colors.h"
#include "engine/tables_level.h"

namespace vc {
namespace {

using namespace statpanel;

// clang-format off
const Row kEmRows[] = {
  {[](S s) { return cleveltoEMbychar.has(s.character); }, L("baseEM"), kRed.primary(),
   [](S s) { return I(cleveltoEMbychar.atInt(s.character, s.level)); }, Form::Text},
  {nonZero<&C::weaponEM>, L("weapon"), kBlue.primary(), field<&C::weaponEM>, Form::Text},
  {on<&C::stat1EMOn>, L("a1"), kYellow.primary(), field<&C::stat1EM>, Form::Text},
  {on<&C::stat2EMOn>, L("a2"), kPink.primary(), field<&C::stat2EM>, Form::Text},
  {[](S s) { return s.artifact3mainstatcat == 4; }, L("a3"), kBlueGrey.primary(), field<&C::stat3EMfrommain>, Form::Text},
  {on<&C::stat3EMOn>, L("a3"), kBlueGrey.primary(), field<&C::stat3EM>, Form::Text},
  {[](S s) { return s.artifact4mainstatcat == 4; }, L("a4"), kPurple.primary(), field<&C::stat4EMfrommain>, Form::Text},
  {on<&C::stat4EMOn>, L("a4"), kPurple.primary(), field<&C::stat4EM>, Form::Text},
  {[](S s) { return s.artifact5mainstatcat == 4; }, L("a5"), kTeal.primary(), field<&C::stat5EMfrommain>, Form::Text},
  {on<&C::stat5EMOn>, L("a5"), kTeal.primary(), field<&C::stat5EM>, Form::Text},
  // Green 400, the colour of the set's 4-piece in the Damageplus panel.
  {on<&C::troupe2On>, L("Troupe's Dawnlight 2 set"), kGreen.shade(400), fixed<80>, Form::Text},
  {[](S s) { return isWeapon(s, "widsith") && s.widsiththeme == 3; }, L("The Widsith"), kGrey.primary(), [](S s) { return I(60 * R(s) + 180); }, Form::Text},
  {on<&C::manualEMOn>, L("Manual"), kRed.shade(300), field<&C::manualEM>, Form::Dp1},
  {on<&C::elegyfortheendbuffOn>, L("Elegy for the End"), kBlue.shade(600), [](S s) { return I(25 * s.elegyfortheendref + 75); }, Form::Text},
  {[](S s) { return isCharacter(s, "tighnari") && s.tighnarikeensightOn; }, L("Keen Sight"), kGreen.shade(300), fixed<50>, Form::Text},
  {[](S s) { return isCharacter(s, "tighnari") && s.tighnaric4p1On; }, L("Tighnari(Constellation4-1)"), kLightGreen.shade(700), fixed<60>, Form::Text},
  {[](S s) { return isCharacter(s, "tighnari") && s.tighnaric4p2On; }, L("Tighnari(Constellation4-2)"), kLightGreen.shade(900), fixed<60>, Form::Text},
  {[](S s) { return isCharacter(s, "nilou") && s.niloudancingpetalsOn; }, L("Court of Dancing Petals"), kBlueAccent.primary(), fixed<100>, Form::Text},
  {on<&C::dendro2On>, L("2 Dendro"), kLightGreen.primary(), [](S s) { return I((s.dendro2p1On ? 70 : 50) + (s.dendro2p2On ? 30 : 0)); }, Form::Text},
  {on<&C::glideddream2On>, L("glided2"), kBrown.shade(400), fixed<80>, Form::Text},
  {on<&C::flower2On>, L("Flower2"), kDeepPurple.shade(400), fixed<80>, Form::Text},
  {on<&C::glideddream4On>, L("glided4"), kBlueGrey.primary(), [](S s) { return I(150 - 50 * s.glideddream4sameelementnum); }, Form::Text},
  // The rounded amounts the stat pass adds, so the bar adds up to the total.
  {[](S s) { return isWeapon(s, "khaj"); }, L("Key of Khaj-Nisut", "1"), kYellow.shade(400),
   [](S s) { return I(roundHalfAway(s.allHP * (0.09 + 0.03 * R(s)) * s.khajstack / 100)); }, Form::Dp0},
  {on<&C::khajmaxstackOn>, L("Key of Khaj-Nisut", "2"), kBrown.shade(200),
   [](S s) { return I(roundHalfAway(s.allHP * (0.15 + 0.05 * R(s)) / 100)); }, Form::Dp0},
  {[](S s) { return isCharacter(s, "cyno") && s.cynoqwolfsswiftnessOn; }, L("Wolf\u2019s Swiftness"), kPurple.shade(300), fixed<100>, Form::Text},
  {[](S s) { return isWeapon(s, "atfd"); }, L("atfd"), kGreen.shade(300), [](S s) { return I((8 * R(s) + 24) * (s.atfdsameelementnum - 1)); }, Form::Text},
  {[](S s) { return isCharacter(s, "nahida") && s.nahidaqillusoryheartOn && s.nahidacompassionOn; }, L("Compassion Illuminated"), kGreen.shade(600),
   [](S s) { return I(std::min(roundHalfAway(s.nahidahighestemused * 0.25), 250)); }, Form::Dp0},
  {[](S s) { return isCharacter(s, "nahida") && s.nahidac4On; }, L("Nahida(Constellation4)"), kGreen.shade(900),
   [](S s) { return I(20 * s.nahidac4enemycount + 80); }, Form::Dp0},
  {[](S s) { return isCharacter(s, "alhaitham") && s.alhaithamc2On; }, L("Alhaitham(Constellation2)"), kGreen.shade(600),
   [](S s) { return I(50 * s.alhaithamc2stack); }, Form::Dp0},
  {[](S s) { return isCharacter(s, "baizhu") && s.baizhuc4On; }, L("Baizhu(C4)"), kGreen.shade(500), fixed<80>, Form::Text},
};

// ---- The items of the reaction rows: each segment draws a fifth of its item's raise ----

template <auto Fraction>
Num emRaise(S s) {
  // The bonus field holds a fraction, so it is scaled to percent: a bonus of 0.5 shows as 50.
  return D(s.*Fraction * 100);
}
template <Value V>
Num fifth(S s) {
  // Splits an item's value over five bar segments, e.g. a Crimson Witch value of 15 gives 3 per
  // segment.
  return D(V(s).value / 5);
}
template <auto Fraction>
Row emItem() {
  // Shown only while total EM is above zero; the same predicate fills both condition places, and
  // the segment value is derived from the row's own value so the two cannot drift apart.
  return {nonZero<&C::allEM>, L("EM"), kAmber.shade(400), emRaise<Fraction>, Form::Dp1, Bar::Own, nonZero<&C::allEM>, fifth<emRaise<Fraction>>};
}
template <long long W>
Row witchItem() {
  // W is the flat percent raise, 15 or 40 in the rows built below.
  return {on<&C::witch4On>, L("Crimson Witch of Flames 4 Set"), kRed.shade(600), fixed<W>, Form::Text, Bar::Own, on<&C::witch4On>, fifth<fixed<W>>};
}
template <long long T>
Row thunderbirdItem() {
  // T is the flat percent raise, 20 or 40 in the rows built below.
  return {on<&C::thunderbird4On>, L("Thundering Fury 4 Set"), kPurple.shade(400), fixed<T>, Form::Text, Bar::Own, on<&C::thunderbird4On>, fifth<fixed<T>>};
}
Num flower4(S s) {
  // 40 at zero stacks, plus 10 per stack, e.g. 2 stacks give 60.
  return I(10 * s.flower4stack + 40);
}
// Baizhu's buff scales with his own max HP while he is selected, else with the HP given for him
// as a teammate.
bool baizhuOwn(S s) {
  // Exactly one of baizhuOwn and baizhuParty holds while the buff is on, so a reaction's Own and
  // Party rows never both show.
  return isCharacter(s, "baizhu") && s.allthingsareoftheearthOn;
}
bool baizhuParty(S s) {
  return !isCharacter(s, "baizhu") && s.allthingsareoftheearthOn;
}
Num catalyzeOwn(S s) {
  // 0.8 per 1000 HP: 30000 HP gives 24, and from 50000 HP onward the value is 40, which is where
  // the formula itself reaches 40.
  return s.allHP >= 50000 ? I(40) : D(s.allHP * 0.8 / 1000);
}
Num catalyzeParty(S s) {
  // Same formula as catalyzeOwn, but fed the HP given for the teammate.
  return s.baizhuhp > 49999 ? I(40) : D(s.baizhuhp * 0.8 / 1000);
}
Num bloomOwn(S s) {
  // 2 per 1000 HP: 30000 HP gives 60, capped at 100 from 50000 HP onward.
  return s.allHP >= 50000 ? I(100) : D(s.allHP * 2 / 1000);
}
Num bloomParty(S s) {
  // Same formula as bloomOwn, but fed the HP given for the teammate.
  return s.baizhuhp > 49999 ? I(100) : D(s.baizhuhp * 2 / 1000.0);
}
// One label shared by all four Baizhu rows, so they all appear under the same key.
constexpr std::string_view kBaizhu = "All Things Are of the Earth";

// Built once and shared by address from kReactions, so reactions using the same item show
// identical rows.
const Row kEmAmplifying = emItem<&C::amplifyingembonus>();
const Row kEmCatalyze = emItem<&C::catalyzeembonus>();
const Row kEmTransformative = emItem<&C::transformativeembonus>();
const Row kWitch15 = witchItem<15>();
const Row kWitch40 = witchItem<40>();
const Row kThunderbird20 = thunderbirdItem<20>();
const Row kThunderbird40 = thunderbirdItem<40>();
// Uses the same condition for both places, like the template-built items.
const Row kFlower4 = {on<&C::flower4On>, L("Flower4"), kDeepPurple.shade(400), flower4, Form::Text, Bar::Own, on<&C::flower4On>, fifth<flower4>};
const Row kCatalyzeOwn = {baizhuOwn, L(kBaizhu), kGreen.shade(500), catalyzeOwn, Form::Dp2, Bar::Own, baizhuOwn, fifth<catalyzeOwn>};
const Row kCatalyzeParty = {baizhuParty, L(kBaizhu), kGreen.shade(500), catalyzeParty, Form::Dp2, Bar::Own, baizhuParty, fifth<catalyzeParty>};
const Row kBloomOwn = {baizhuOwn, L(kBaizhu), kGreen.shade(500), bloomOwn, Form::Dp2, Bar::Own, baizhuOwn, fifth<bloomOwn>};
const Row kBloomParty = {baizhuParty, L(kBaizhu), kGreen.shade(500), bloomParty, Form::Dp2, Bar::Own, baizhuParty, fifth<bloomParty>};

// Describes one reaction section: a key used in its block id, a header label, the state field
// holding its total, and the rows that explain it.
struct ReactionRow {
  std::string_view id;
  std::string_view header;
  // Read as a percent where 100 means no raise; reactionPanel subtracts 100 for the header.
  double C::*multiplier;
  // The loop in reactionPanel stops at the first null, so items must be packed at the front with
  // no gap.
  std::array<const Row*, 5> items;  // in order; unused places null
};

// Unlisted places in each items array are value-initialized to null by aggregate initialization.
const ReactionRow kReactions[] = {
  {"vaporize",       "Vaporize Damage Plus",       &C::vaporizemultiplier,       {&kEmAmplifying, &kWitch15}},
  {"melt",           "Melt Damage Plus",           &C::meltmultiplier,           {&kEmAmplifying, &kWitch15}},
  {"aggravate",      "Aggravate Damage Plus",      &C::aggravatemultiplier,      {&kEmCatalyze, &kThunderbird20, &kCatalyzeOwn, &kCatalyzeParty}},
  {"spread",         "Spread Damage Plus",         &C::spreadmultiplier,         {&kEmCatalyze, &kCatalyzeOwn, &kCatalyzeParty}},
  {"superconduct",   "Superconduct Damage Plus",   &C::superconductmultiplier,   {&kEmTransformative, &kThunderbird40}},
  {"overloaded",     "Overloaded Damage Plus",     &C::overloadedmultiplier,     {&kEmTransformative, &kThunderbird40, &kWitch40}},
  {"bloom",          "Bloom Damage Plus",          &C::bloommultiplier,          {&kEmTransformative, &kFlower4, &kBloomOwn, &kBloomParty}},
  {"hyperbloom",     "Hyperbloom Damage Plus",     &C::hyperbloommultiplier,     {&kEmTransformative, &kThunderbird40, &kFlower4, &kBloomOwn, &kBloomParty}},
  {"burgeon",        "Burgeon Damage Plus",        &C::burgeonmultiplier,        {&kEmTransformative, &kWitch40, &kFlower4, &kBloomOwn, &kBloomParty}},
  {"electrocharged", "Electro-Charge Damage Plus", &C::electrochargedmultiplier, {&kEmTransformative, &kThunderbird40}},
  {"shattered",      "Shattered Damage Plus",      &C::shatteredmultiplier,      {&kEmTransformative}},
  {"swirl",          "Swirl Damage Plus",          &C::swirlmultiplier,          {&kEmTransformative}},
  {"burning",        "Burning Damage Plus",        &C::burningmultiplier,        {&kEmTransformative, &kWitch40, &kBloomOwn, &kBloomParty}},
};
// clang-format on

}  // namespace

// Builds one Elemental Mastery section followed by one section per reaction, in kReactions order.
StatPanel reactionPanel(const CalcState& s, int statScale) {
  StatPanel p{"Reaction Panel", {}};
  // One EM section plus one per reaction, so push_back never reallocates.
  p.sections.reserve(1 + std::size(kReactions));
  // The middle figure is everything above the base, Nahida's Compassion Illuminated included.
  p.sections.push_back({PanelText{"Elemental Mastery", ":" + std::to_string(s.basicEM) + " + " +
                                                           formatOneDecimal(s.allEM - s.basicEM) + " = " +
                                                           formatOneDecimal(s.allEM)},
                        makeBlock("em", StatBarKind::Flat, s, kEmRows, statScale)});
  // Each reaction copies its non-null items into a local array, because makeBlock takes a
  // contiguous span of Row values rather than pointers.
  for (const ReactionRow& r : kReactions) {
    std::array<Row, 5> rows{};
    std::size_t n = 0;
    for (const Row* item : r.items) {
      // Stopping here relies on items being packed at the front.
      if (item == nullptr) break;
      rows[n++] = *item;
    }
    PanelSection section;
    const double raise = s.*r.multiplier - 100;
    // A multiplier of 160 shows a raise of 60; at 100 or below the header is left default, so no
    // figure is shown for a reaction with no raise.
    if (s.*r.multiplier > 100) section.header = PanelText{r.header, ":" + formatOneDecimal(raise) + "%"};
    // The block id is "react." plus the key, e.g. "react.vaporize".
    section.block = makeBlock("react." + std::string(r.id), StatBarKind::Percent, s,
                              std::span<const Row>(rows.data(), n), statScale);
    p.sections.push_back(std::move(section));
  }
  return p;
}

namespace statpanel {
// Collects every label key the panel can show: the EM rows, each reaction header, each item label
// and the two fixed titles.
void reactionPanelKeys(std::vector<std::string_view>& keys) {
  addKeys(keys, kEmRows);
  for (const ReactionRow& r : kReactions) {
    keys.push_back(r.header);
    for (const Row* item : r.items) {
      // Shared items are pushed once per reaction that uses them, so the list can hold repeats.
      if (item != nullptr) keys.push_back(item->label.key);
    }
  }
  for (std::string_view k : {"Reaction Panel", "Elemental Mastery"}) keys.push_back(k);
}
}  // namespace statpanel

}  // namespace vc
