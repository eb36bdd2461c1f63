// CRIT Rate, The Catch's burst CRIT Rate, CRIT DMG, shield strength and healing, in that order.
#include <algorithm>

#include "engine/calcstate.h"
#include "engine/stat_stages.h"
#include "engine/stat_terms.h"
#include "engine/tables_level.h"
#include "engine/tables_lookup.h"
#include "engine/talent_tables.h"

namespace vc {

namespace {

using S = const CalcState&;

constexpr StatTerm<double> kBonusCRTerms[] = {
    {always, [](S s) { return s.weaponCRpercent; }},
    {always, [](S s) { return s.stat5CRpercentfrommain; }},
    {[](S s) { return s.stat1CRpercentOn; }, [](S s) { return s.stat1CRpercent; }},
    {[](S s) { return s.stat2CRpercentOn; }, [](S s) { return s.stat2CRpercent; }},
    {[](S s) { return s.stat3CRpercentOn; }, [](S s) { return s.stat3CRpercent; }},
    {[](S s) { return s.stat4CRpercentOn; }, [](S s) { return s.stat4CRpercent; }},
    {[](S s) { return s.stat5CRpercentOn; }, [](S s) { return s.stat5CRpercent; }},
    {[](S s) { return isCharacter(s, "ganyu") && s.ganyuundividedheartOn; }, [](S) { return 20.0; }},
    {[](S s) { return s.skywardbladepassive1On; }, [](S s) { return double(s.weaponref + 3); }},
    {[](S s) { return s.skywardspinepassive1On; }, [](S s) { return double(2 * s.weaponref + 6); }},
    {[](S s) { return s.blizzard4cryoOn; }, [](S) { return 20.0; }},
    {[](S s) { return s.blizzard4frozenOn; }, [](S) { return 20.0; }},
    {[](S s) { return s.cryo2On; }, [](S) { return 15.0; }},
    {[](S s) { return s.manualCRpercentOn; }, [](S s) { return double(s.manualCRpercent); }},
    // Hu Tao's own constellation: counts only while she is selected, though its value stays stored.
    {[](S s) { return isCharacter(s, "hutao") && s.hutaoc6On; }, [](S) { return 100.0; }},
    {[](S s) { return isWeapon(s, "harbinger"); }, [](S s) { return 3.5 * s.weaponref + 10.5; }},
    {[](S s) { return isCharacter(s, "kokomi"); }, [](S) { return -100.0; }},
    {[](S s) { return isCharacter(s, "nilou") && s.nilouc6On; },
     [](S s) { return std::min(s.allHP * 0.0006, 30.0); }},
    {[](S s) { return isCharacter(s, "keqing") && s.keqingdignityOn; }, [](S) { return 15.0; }},
    {[](S s) { return isCharacter(s, "wanderer") && s.wandererjadecryoOn; }, [](S) { return 20.0; }},
    {[](S s) { return isWeapon(s, "foliar"); }, [](S s) { return double(s.weaponref + 3); }},
    {[](S s) { return isCharacter(s, "alhaitham") && s.alhaithamc6On; }, [](S) { return 10.0; }},
};

constexpr StatTerm<double> kBonusCDTerms[] = {
    {always, [](S s) { return s.weaponCDpercent; }},
    {always, [](S s) { return s.stat5CDpercentfrommain; }},
    {[](S s) { return s.stat1CDpercentOn; }, [](S s) { return s.stat1CDpercent; }},
    {[](S s) { return s.stat2CDpercentOn; }, [](S s) { return s.stat2CDpercent; }},
    {[](S s) { return s.stat3CDpercentOn; }, [](S s) { return s.stat3CDpercent; }},
    {[](S s) { return s.stat4CDpercentOn; }, [](S s) { return s.stat4CDpercent; }},
    {[](S s) { return s.stat5CDpercentOn; }, [](S s) { return s.stat5CDpercent; }},
    {[](S s) { return s.skywardharppassive1On; }, [](S s) { return double(5 * s.weaponref + 15); }},
    {[](S s) { return s.kujouc6On; }, [](S) { return 60.0; }},
    {[](S s) { return s.gorouc6On && s.goroue1On; }, [](S) { return 10.0; }},
    {[](S s) { return s.gorouc6On && s.goroue3On; }, [](S) { return 30.0; }},
    {[](S s) { return s.faruzanc6On; }, [](S) { return 40.0; }},
    {[](S s) { return isCharacter(s, "nilou") && s.nilouc6On; },
     [](S s) { return std::min(s.allHP * 0.0012, 60.0); }},
    {[](S s) { return s.manualCDpercentOn; }, [](S s) { return double(s.manualCDpercent); }},
    {[](S s) { return isCharacter(s, "alhaitham") && s.alhaithamc6On; }, [](S) { return 70.0; }},
};

constexpr StatTerm<double> kShieldStrengthTerms[] = {
    {[](S s) { return s.tenacity4On; }, [](S) { return 30.0; }},
    {[](S s) { return s.geo2On; }, [](S) { return 15.0; }},
    {[](S s) { return s.bolide2On; }, [](S) { return 35.0; }},
    {[](S s) { return isWeapon(s, "vortex"); }, [](S s) { return double(5 * s.weaponref + 15); }},
    {[](S s) { return isCharacter(s, "zhongli") && s.zhonglieOn; },
     [](S s) { return double(5 * s.zhongliresonantwavesstack); }},
};

constexpr StatTerm<double> kHealingBonusTerms[] = {
    {always, [](S s) { return s.clevelHBpercent; }},
    {[](S s) { return isCharacter(s, "kokomi"); }, [](S) { return 25.0; }},
    {[](S s) { return s.oceanhued2On; }, [](S) { return 15.0; }},
    {[](S s) { return isWeapon(s, "moonglow"); }, [](S s) { return 7.5 + 2.5 * s.weaponref; }},
    {[](S s) { return s.artifact5mainstatcat == 7; }, [](S s) { return s.stat5mainHBpercent; }},
    {[](S s) { return s.maiden2On; }, [](S) { return 15.0; }},
    {[](S s) { return isCharacter(s, "baizhu") && s.baizhufivefortunes1On; }, [](S) { return 20.0; }},
};

}  // namespace

void stageCritShieldHealing(CalcState& s) {
  s.basicCRpercent = cleveltoCRpercentbychar.at(s.character, s.level);
  s.weaponCRpercent = s.weapontoCRpercent.find(s.weaponlv).value_or(0.0);
  s.stat5mainCRpercent = a5CRbyLVL.at(s.cstar, s.clv);
  s.stat5CRpercentfrommain = s.artifact5mainstatcat == 5 ? s.stat5mainCRpercent : 0.0;
  s.bonusCRpercent = sumTerms(s, kBonusCRTerms);
  s.allCRpercent = s.basicCRpercent + s.bonusCRpercent;

  s.elementalburstCRpercent = isWeapon(s, "catch") ? 4.5 + 1.5 * s.weaponref : 0.0;

  s.basicCDpercent = cleveltoCDpercentbychar.at(s.character, s.level);
  if (auto v = s.weapontoCDpercent.find(s.weaponlv)) s.weaponCDpercent = *v;
  s.stat5mainCDpercent = a5CDbyLVL.at(s.cstar, s.clv);
  s.stat5CDpercentfrommain = s.artifact5mainstatcat == 6 ? s.stat5mainCDpercent : 0.0;
  s.bonusCDpercent = sumTerms(s, kBonusCDTerms);
  s.allCDpercent = s.basicCDpercent + s.bonusCDpercent;

  s.allshieldstrengthpercent = sumTerms(s, kShieldStrengthTerms);

  s.clevelHBpercent = cleveltoHBpercentbychar.at(s.character, s.level);
  s.stat5mainHBpercent = a5HBbyLVL.at(s.cstar, s.clv);
  s.allHBpercent = sumTerms(s, kHealingBonusTerms);
  s.allincomingHBpercent = s.maiden4On ? 20.0 : 0.0;
}

}  // namespace vc
