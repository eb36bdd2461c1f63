// The Crit panel: CRIT Rate and CRIT DMG with every source, then the CRIT Rate of Elemental Burst
// hits alone.
#include <algorithm>

#include "damage/format.h"
#include "damage/stat_panel_rows.h"
#include "engine/tables_colors.h"

namespace vc {
namespace {

using namespace statpanel;

// clang-format off
const Row kCritRateRows[] = {
  {always, L("character"), kRed.primary(), field<&C::basicCRpercent>, Form::Text},
  {nonZero<&C::weaponCRpercent>, L("weapon"), kBlue.shade(700), field<&C::weaponCRpercent>, Form::Text},
  {on<&C::stat1CRpercentOn>, L("a1"), kYellow.shade(700), field<&C::stat1CRpercent>, Form::Text},
  {on<&C::stat2CRpercentOn>, L("a2"), kPink.shade(700), field<&C::stat2CRpercent>, Form::Text},
  {on<&C::stat3CRpercentOn>, L("a3"), kBlueGrey.primary(), field<&C::stat3CRpercent>, Form::Text},
  {on<&C::stat4CRpercentOn>, L("a4"), kPurple.primary(), field<&C::stat4CRpercent>, Form::Text},
  {[](S s) { return s.artifact5mainstatcat == 5; }, L("a5"), kTeal.primary(), field<&C::stat5CRpercentfrommain>, Form::Text},
  {on<&C::stat5CRpercentOn>, L("a5"), kTeal.primary(), field<&C::stat5CRpercent>, Form::Text},
  {[](S s) { return isCharacter(s, "ganyu") && s.ganyuundividedheartOn; }, L("Undevided Heart"), kAmber.primary(), fixed<20>, Form::Text},
  {on<&C::skywardbladepassive1On>, L("Sky-piercing Fang"), kAmber.primary(), [](S s) { return I(R(s) + 3); }, Form::Text},
  {on<&C::skywardspinepassive1On>, L("Black Wing"), kAmber.primary(), [](S s) { return I(2 * R(s) + 6); }, Form::Text},
  {on<&C::blizzard4cryoOn>, L("Blizzard Strayer 4 set(cryo)"), kBlue.shade(300), fixed<20>, Form::Text},
  {on<&C::blizzard4frozenOn>, L("Blizzard Strayer 4 set(frozen)"), kBlue.shade(400), fixed<20>, Form::Text},
  {on<&C::cryo2On>, L("2 Cryo"), kBlue.shade(200), fixed<15>, Form::Text},
  // Hu Tao's own constellation, shown only while she is selected; its segment follows Nilou's.
  {[](S s) { return isCharacter(s, "hutao") && s.hutaoc6On; }, L("hutao C6"), kGrey.primary(), fixed<100>, Form::Text,
   Bar::Same, nullptr, nullptr, 3},
  {[](S s) { return isWeapon(s, "harbinger"); }, L("Harbinger of Dawn"), kGrey.shade(300), [](S s) { return D(10.5 + 3.5 * R(s)); }, Form::Text},
  // Drawn as the Kokomi line under the bar instead.
  {[](S s) { return isCharacter(s, "kokomi"); }, L("kokomi"), kBlue.shade(300), fixed<-100>, Form::Text, Bar::None},
  {[](S s) { return isCharacter(s, "nilou") && s.nilouc6On; }, L("Nilou(Constellation6)"), kBlueAccent.primary(),
   [](S s) { return D(std::min(s.allHP * 0.0006, 30.0)); }, Form::Dp1},
  {[](S s) { return isCharacter(s, "keqing") && s.keqingdignityOn; }, L("Aristocratic Dignity"), kPurple.shade(300), fixed<15>, Form::Text},
  {[](S s) { return isCharacter(s, "wanderer") && s.wandererjadecryoOn; }, L("Jade-Claimed Flower(Cryo)"), kBlue.shade(300), fixed<20>, Form::Text},
  {[](S s) { return isWeapon(s, "foliar"); }, L("Light of Foliar Incision"), kGreen.primary(), [](S s) { return I(R(s) + 3); }, Form::Text},
  {[](S s) { return isCharacter(s, "alhaitham") && s.alhaithamc6On; }, L("Alhaitham(Constellation6)"), kGreen.shade(900), fixed<10>, Form::Text},
  {on<&C::manualCRpercentOn>, L("Manual"), kRed.shade(300), field<&C::manualCRpercent>, Form::Dp1},
};

// CRIT DMG rows, laid out like the rate table above. The artifact 5 main-stat row here tests
// category 6 where the rate table tests 5. Nilou's C6 row gives double the rate version's value
// and cap: 0.0012 per HP up to 60, so 40000 HP gives 48.0 and 50000 or more gives 60.0.
const Row kCritDamageRows[] = {
  // Always drawn: without it the bar would lose the base whenever the weapon's CRIT DMG equals it.
  {always, L("character"), kRed.primary(), field<&C::basicCDpercent>, Form::Text},
  {nonZero<&C::weaponCDpercent>, L("weapon"), kBlue.primary(), field<&C::weaponCDpercent>, Form::Text},
  {on<&C::stat1CDpercentOn>, L("a1"), kYellow.shade(700), field<&C::stat1CDpercent>, Form::Text},
  {on<&C::stat2CDpercentOn>, L("a2"), kPink.shade(700), field<&C::stat2CDpercent>, Form::Text},
  {on<&C::stat3CDpercentOn>, L("a3"), kBlueGrey.primary(), field<&C::stat3CDpercent>, Form::Text},
  {on<&C::stat4CDpercentOn>, L("a4"), kPurple.primary(), field<&C::stat4CDpercent>, Form::Text},
  {[](S s) { return s.artifact5mainstatcat == 6; }, L("a5"), kTeal.primary(), field<&C::stat5CDpercentfrommain>, Form::Text},
  {on<&C::stat5CDpercentOn>, L("a5"), kTeal.primary(), field<&C::stat5CDpercent>, Form::Text},
  {on<&C::skywardharppassive1On>, L("Echoing Ballad1"), kTealAccent.primary(), [](S s) { return I(5 * R(s) + 15); }, Form::Text},
  {on<&C::kujouc6On>, L("Kujo(C6)"), kPurple.primary(), fixed<60>, Form::Text},
  {on<&C::gorouc6On>, L("Gorou(C6)"), kYellow.primary(), [](S s) { return I((s.goroue1On ? 10 : 0) + (s.goroue3On ? 30 : 0)); }, Form::Text},
  {on<&C::faruzanc6On>, L("Faruzan(C6)"), kTeal.primary(), fixed<40>, Form::Text},
  {[](S s) { return isCharacter(s, "nilou") && s.nilouc6On; }, L("Nilou(Constellation6)"), kBlueAccent.primary(),
   [](S s) { return D(std::min(s.allHP * 0.0012, 60.0)); }, Form::Dp1},
  {[](S s) { return isCharacter(s, "alhaitham") && s.alhaithamc6On; }, L("Alhaitham(Constellation6)"), kGreen.shade(900), fixed<70>, Form::Text},
  {on<&C::manualCDpercentOn>, L("Manual"), kRed.shade(300), field<&C::manualCDpercent>, Form::Dp1},
};

// Holds one row, which applies only while the weapon is "catch". Its value is 4.5 + 1.5 × R(s):
// R(s) = 1 gives 6.0 and R(s) = 5 gives 12.0.
const Row kBurstCritRows[] = {
  {[](S s) { return isWeapon(s, "catch"); }, L("The Catch"), kLightBlue.primary(), [](S s) { return D(4.5 + 1.5 * R(s)); }, Form::Text},
};
// clang-format on

std::string percentSum(double base, double bonus, double total) {
  // Builds the ":<base>% + <bonus>% = <total>%" text. Each of the three numbers is formatted on
  // its own, so the printed total is the one passed in and is not recomputed from the other two.
  return ":" + formatOneDecimal(base) + "% + " + formatOneDecimal(bonus) + "% = " + formatOneDecimal(total) +
         "%";
}

}  // namespace

// Builds three sections in a fixed order: CRIT Rate, CRIT DMG, then Elemental Burst CRIT Rate.
// statScale is passed unchanged to each makeBlock call.
StatPanel critPanel(const CalcState& s, int statScale) {
  StatPanel p{"Crit Panel", {}};
  // Three slots, one for each push_back below.
  p.sections.reserve(3);
  StatBlock rate = makeBlock("cr", StatBarKind::Percent, s, kCritRateRows, statScale);
  // Set on the block after makeBlock returns and before it is moved into the section. It pairs
  // with the kokomi row that is marked Bar::None in the rate table.
  rate.kokomiLine = isCharacter(s, "kokomi");
  // The header numbers come straight from the stat pass's basic, bonus and total fields, not from
  // summing the rows.
  p.sections.push_back(
      {PanelText{"Critical Rate", percentSum(s.basicCRpercent, s.bonusCRpercent, s.allCRpercent)},
       std::move(rate)});
  // The CRIT DMG block is built inline, because it needs no extra flags the way the rate block
  // does.
  p.sections.push_back(
      {PanelText{"Critical Damage", percentSum(s.basicCDpercent, s.bonusCDpercent, s.allCDpercent)},
       makeBlock("cd", StatBarKind::Percent, s, kCritDamageRows, statScale)});
  // The burst section is always pushed and always has a block, even when the header stays empty.
  PanelSection burst{std::nullopt, makeBlock("burst", StatBarKind::Percent, s, kBurstCritRows, statScale)};
  // The header appears only for a positive burst CRIT Rate. At 0 or below, the section has a block
  // but no header.
  if (s.elementalburstCRpercent > 0) {
    // This uses formatNumber with Form::Text rather than formatOneDecimal, so the number is not
    // printed in the same form as the other two headers.
    burst.header = PanelText{"Elemental Burst Critical Rate",
                             ":" + formatNumber(D(s.elementalburstCRpercent), Form::Text) + "%"};
  }
  p.sections.push_back(std::move(burst));
  return p;
}

namespace statpanel {
// Appends every label this panel can show: the row labels from all three tables, then the four
// fixed header strings.
void critPanelKeys(std::vector<std::string_view>& keys) {
  addKeys(keys, kCritRateRows);
  addKeys(keys, kCritDamageRows);
  addKeys(keys, kBurstCritRows);
  // These literals must match the strings used in critPanel. A header added there needs adding
  // here too.
  for (std::string_view k :
       {"Crit Panel", "Critical Rate", "Critical Damage", "Elemental Burst Critical Rate"}) {
    keys.push_back(k);
  }
}
}  // namespace statpanel

}  // namespace vc
