// Energy recharge, HP, DEF and elemental mastery: the first four stages of the stat pass.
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
using K = const PassKeys&;
using C = CalcState;

// Energy recharge bonus, in the order the terms are added.
constexpr StatTerm<double> kBonusERTerms[] = {
    {kAlways, &C::weaponERpercent},
    {kAlways, &C::stat3ERpercentfrommain},
    {when(&C::stat1ERpercentOn), &C::stat1ERpercent},
    {when(&C::stat2ERpercentOn), &C::stat2ERpercent},
    {when(&C::stat3ERpercentOn), &C::stat3ERpercent},
    {when(&C::stat4ERpercentOn), &C::stat4ERpercent},
    {when(&C::stat5ERpercentOn), &C::stat5ERpercent},
    {when(&C::tsuba2On), [](S) { return 20.0; }},
    {when(&C::manualERpercentOn), [](S s) { return double(s.manualERpercent); }},
    {when(&C::engulfinglightningpassive2On), [](S s) { return double(5 * s.weaponref + 25); }},
    {whenCharacter("keqing", &C::keqingdignityOn), [](S) { return 15.0; }},
};

// HP bonus. Integer products stay integer until the division by 100; a leading percentage such as
// (5R + 15) / 100 is divided first, as written.
constexpr StatTerm<double> kBonusHPTerms[] = {
    {kAlways, &C::weaponhpfromsub},
    {kAlways, [](S s) { return s.clevelhppercent * s.basichp / 100; }},
    {kAlways, &C::stat1hpfromsub},
    {when(&C::stat1hpOn), [](S s) { return double(s.stat1hp); }},
    {kAlways, [](S s) { return double(s.stat1mainhp); }},
    {kAlways, &C::stat2hpfromsub},
    {when(&C::stat2hpOn), [](S s) { return double(s.stat2hp); }},
    {kAlways, &C::stat3hpfrommain},
    {kAlways, &C::stat3hpfromsub},
    {when(&C::stat3hpOn), [](S s) { return double(s.stat3hp); }},
    {kAlways, &C::stat4hpfrommain},
    {kAlways, &C::stat4hpfromsub},
    {when(&C::stat4hpOn), [](S s) { return double(s.stat4hp); }},
    {kAlways, &C::stat5hpfrommain},
    {kAlways, &C::stat5hpfromsub},
    {when(&C::stat5hpOn), [](S s) { return double(s.stat5hp); }},
    {when(&C::jadecutterpassiveOn), [](S s) { return (5 * s.weaponref + 15) / 100.0 * s.basichp; }},
    {when(&C::tenacity2On), [](S s) { return 0.2 * s.basichp; }},
    {when(&C::glow2On), [](S s) { return 0.2 * s.basichp; }},
    {whenWeapon("homa"), [](S s) { return (5 * s.weaponref + 15) / 100.0 * s.basichp; }},
    {whenCharacter("ayato", [](S s, K) { return s.ayatoc2On && s.ayatoenamisenstack >= 3; }),
     [](S s) { return 0.5 * s.basichp; }},
    {whenWeapon("aqua"), [](S s) { return s.basichp * (4 * s.weaponref + 12) / 100.0; }},
    {whenCharacter("yelan", [](S s, K) { return s.yelanpartynum < 4; }),
     [](S s) { return s.yelanpartynum * 6 / 100.0 * s.basichp; }},
    {whenCharacter("yelan", [](S s, K) { return s.yelanpartynum == 4; }),
     [](S s) { return 0.3 * s.basichp; }},
    {whenCharacter("yelan", &C::yelanc4On), [](S s) { return s.yelanc4enemycount * 10 / 100.0 * s.basichp; }},
    {when(&C::hydro2On), [](S s) { return 0.25 * s.basichp; }},
    {whenWeapon("khaj"), [](S s) { return (5 * s.weaponref + 15) / 100.0 * s.basichp; }},
    {whenWeapon("reedsea", &C::reedseapassive3On),
     [](S s) { return (8 * s.weaponref + 24) / 100.0 * s.basichp; }},
    {whenCharacter("dehya", &C::dehyac1On), [](S s) { return 0.2 * s.basichp; }},
    {when(&C::manualhppercentOn), [](S s) { return s.basichp * s.manualhppercent / 100.0; }},
};

// DEF bonus.
constexpr StatTerm<double> kBonusDEFTerms[] = {
    {kAlways, [](S s) { return s.cleveldefpercent * s.basicdef / 100; }},
    {kAlways, &C::weapondeffromsub},
    {kAlways, &C::stat1deffromsub},
    {when(&C::stat1defOn), [](S s) { return double(s.stat1def); }},
    {kAlways, &C::stat2deffromsub},
    {when(&C::stat2defOn), [](S s) { return double(s.stat2def); }},
    {kAlways, &C::stat3deffrommain},
    {kAlways, &C::stat3deffromsub},
    {when(&C::stat3defOn), [](S s) { return double(s.stat3def); }},
    {kAlways, &C::stat4deffrommain},
    {kAlways, &C::stat4deffromsub},
    {when(&C::stat4defOn), [](S s) { return double(s.stat4def); }},
    {kAlways, &C::stat5deffrommain},
    {kAlways, &C::stat5deffromsub},
    {when(&C::stat5defOn), [](S s) { return double(s.stat5def); }},
    {when(&C::deathmatchpassive1On), [](S s) { return s.basicdef * (4 * s.weaponref + 12) / 100.0; }},
    {whenWeapon("redhorn"), [](S s) { return s.basicdef * (7 * s.weaponref + 21) / 100.0; }},
    {whenWeapon("whiteblind"),
     [](S s) { return s.basicdef * ((4.5 + 1.5 * s.weaponref) * s.whiteblindstack) / 100; }},
    {when(&C::husk2On), [](S s) { return s.basicdef * 30 / 100.0; }},
    {when(&C::husk4On), [](S s) { return s.basicdef * 6 * s.husk4stack / 100.0; }},
    // Eula's own switch: counts only while she is selected, though its value stays stored.
    {whenCharacter("eula", &C::eulaegrimheart2On),
     [](S s) { return s.basicdef * 30 * s.eulaegrimheartstack / 100.0; }},
    {when(&C::goroue1On), [](S s) { return double(gorouelvtodef.atInt(s.gorouelv)); }},
    {when(&C::goroutalentOn), [](S s) { return s.basicdef * 25 / 100.0; }},
    {when(&C::manualdefpercentOn), [](S s) { return s.basicdef * s.manualdefpercent / 100.0; }},
};

// Elemental mastery bonus: an integer sum.
constexpr StatTerm<int> kBonusEMTerms[] = {
    {kAlways, &C::stat3EMfrommain},
    {kAlways, &C::stat4EMfrommain},
    {kAlways, &C::stat5EMfrommain},
    {when(&C::stat1EMOn), &C::stat1EM},
    {when(&C::stat2EMOn), &C::stat2EM},
    {when(&C::stat3EMOn), &C::stat3EM},
    {when(&C::stat4EMOn), &C::stat4EM},
    {when(&C::stat5EMOn), &C::stat5EM},
    {when(&C::troupe2On), [](S) { return 80; }},
    {whenWeapon("widsith", [](S s, K) { return s.widsiththeme == 3; }),
     [](S s) { return 60 * s.weaponref + 180; }},
    {whenCharacter("tighnari", &C::tighnarikeensightOn), [](S) { return 50; }},
    {when(&C::dendro2On), [](S s) { return 50 + (s.dendro2p1On ? 20 : 0) + (s.dendro2p2On ? 30 : 0); }},
    {when(&C::manualEMOn), &C::manualEM},
    {when(&C::elegyfortheendbuffOn), [](S s) { return 25 * s.elegyfortheendref + 75; }},
    {when(&C::glideddream2On), [](S) { return 80; }},
    {when(&C::flower2On), [](S) { return 80; }},
    {when(&C::glideddream4On), [](S s) { return 50 * (3 - s.glideddream4sameelementnum); }},
    {whenCharacter("tighnari", &C::tighnaric4p1On), [](S) { return 60; }},
    {whenCharacter("tighnari", &C::tighnaric4p2On), [](S) { return 60; }},
    {whenCharacter("nilou", &C::niloudancingpetalsOn), [](S) { return 100; }},
    {whenWeapon("khaj"),
     [](S s) { return roundHalfAway(s.allHP * (0.09 + 0.03 * s.weaponref) * s.khajstack / 100); }},
    {when(&C::khajmaxstackOn),
     [](S s) { return roundHalfAway(s.allHP * (0.15 + 0.05 * s.weaponref) / 100); }},
    {whenCharacter("cyno", &C::cynoqwolfsswiftnessOn), [](S) { return 100; }},
    {whenWeapon("atfd"), [](S s) { return (8 * s.weaponref + 24) * (s.atfdsameelementnum - 1); }},
    {whenCharacter("nahida", &C::nahidac4On), [](S s) { return 20 * s.nahidac4enemycount + 80; }},
    {whenCharacter("alhaitham", &C::alhaithamc2On), [](S s) { return 50 * s.alhaithamc2stack; }},
    {whenCharacter("baizhu", &C::baizhuc4On), [](S) { return 80; }},
};

// Part of a percentage sub-stat: base × percent / 100 while its switch is on.
double fromSub(int base, double percent, bool on) {
  // Returns 0 while the switch is off, so a stored percentage is kept but not counted.
  return on ? base * percent / 100 : 0.0;
}
// Part of a percentage main stat: base × value / 100 when the piece's code selects the stat.
double fromMain(int base, double value, int code, int wanted) {
  // wanted is this stage's main-stat code: 1 for HP, 3 for DEF. ATK passes 2, and the ER and EM
  // stages compare 5 and 4 directly.
  return code == wanted ? base * value / 100 : 0.0;
}

}  // namespace

// Must finish before the ATK stage, whose Engulfing Lightning term reads allERpercent. The
// character's ER% comes from the level table via the pass keys.
void stageEnergyRecharge(CalcState& s, const PassKeys& k) {
  s.basicERpercent = cleveltoERpercentbychar.at(k);
  // Assigned only when the weapon level has a value; otherwise weaponERpercent keeps what it held.
  if (auto v = s.weapontoERpercent.findAt(k.weaponLevelIndex)) s.weaponERpercent = *v;
  s.stat3mainERpercent = a3ERpercentbyLVL.at(s.sstar, s.slv);
  // Code 5 on the third piece selects ER. ER is already a percentage, so it is added directly
  // rather than scaled by a base.
  s.stat3ERpercentfrommain = s.artifact3mainstatcat == 5 ? s.stat3mainERpercent : 0.0;
  // Example: a weapon giving 30.6 plus a manual 20, with nothing else on, gives a bonus of 50.6.
  s.bonusERpercent = sumTerms<kBonusERTerms>(s, k);
  // The result is a percentage, where 100 means no surplus; the ATK stage subtracts 100 from it.
  s.allERpercent = s.basicERpercent + s.bonusERpercent;
}

// Must precede the ATK and EM stages, whose Homa, Jade Cutter, paramita and khaj terms read allHP.
void stageHP(CalcState& s, const PassKeys& k) {
  s.basichp = cleveltobaseHPbychar.at(k);
  if (auto v = s.weapontoHPpercent.findAt(k.weaponLevelIndex)) {
    s.weaponhppercent = *v;
    // Every HP percentage below multiplies the integer basichp.
    s.weaponhpfromsub = s.basichp * s.weaponhppercent / 100;
  } else {
    // Zeroed on this branch, so a weapon with no HP% at this level adds nothing to the sum.
    s.weaponhpfromsub = 0.0;
  }
  s.clevelhppercent = cleveltoHPpercentbychar.at(k);
  s.stat1hpfromsub = fromSub(s.basichp, s.stat1hppercent, s.stat1hppercentOn);
  s.stat2hpfromsub = fromSub(s.basichp, s.stat2hppercent, s.stat2hppercentOn);
  s.stat3hpfromsub = fromSub(s.basichp, s.stat3hppercent, s.stat3hppercentOn);
  s.stat4hpfromsub = fromSub(s.basichp, s.stat4hppercent, s.stat4hppercentOn);
  s.stat5hpfromsub = fromSub(s.basichp, s.stat5hppercent, s.stat5hppercentOn);
  // The first piece's main HP is flat and always added. Pieces 3 to 5 add HP% only when their code
  // is 1.
  s.stat1mainhp = a1hpbyLVL.atInt(s.fstar, s.flv);
  s.stat3mainhppercent = a3HPpercentbyLVL.at(s.sstar, s.slv);
  s.stat4mainhppercent = a4HPpercentbyLVL.at(s.gstar, s.glv);
  s.stat5mainhppercent = a5HPpercentbyLVL.at(s.cstar, s.clv);
  s.stat3hpfrommain = fromMain(s.basichp, s.stat3mainhppercent, s.artifact3mainstatcat, 1);
  s.stat4hpfrommain = fromMain(s.basichp, s.stat4mainhppercent, s.artifact4mainstatcat, 1);
  s.stat5hpfrommain = fromMain(s.basichp, s.stat5mainhppercent, s.artifact5mainstatcat, 1);
  // Sums in table order. Example: 10000 base HP with Homa at R1 and Hydro 2 on adds 2000 + 2500 =
  // 4500. The Yelan party term gives 6 % per member below 4 and 30 % at exactly 4.
  s.bonushp = sumTerms<kBonusHPTerms>(s, k);
  // allHP is final from here on and is read by the later stages.
  s.allHP = s.basichp + s.bonushp;
}

void stageDEF(CalcState& s, const PassKeys& k) {
  // The ATK stage's Sweeping Time and Itto terms read alldef, so this stage must finish before it.
  s.basicdef = cleveltobaseDEFbychar.at(k);
  s.cleveldefpercent = cleveltodefpercentbychar.at(k);
  if (auto v = s.weapontodefpercent.findAt(k.weaponLevelIndex)) {
    s.weapondefpercent = *v;
    s.weapondeffromsub = s.basicdef * s.weapondefpercent / 100;
  } else {
    // Both weapon fields are reset on this branch, so a weapon with no DEF% contributes 0.
    s.weapondefpercent = 0.0;
    s.weapondeffromsub = 0.0;
  }
  s.stat1deffromsub = fromSub(s.basicdef, s.stat1defpercent, s.stat1defpercentOn);
  s.stat2deffromsub = fromSub(s.basicdef, s.stat2defpercent, s.stat2defpercentOn);
  s.stat3deffromsub = fromSub(s.basicdef, s.stat3defpercent, s.stat3defpercentOn);
  s.stat4deffromsub = fromSub(s.basicdef, s.stat4defpercent, s.stat4defpercentOn);
  s.stat5deffromsub = fromSub(s.basicdef, s.stat5defpercent, s.stat5defpercentOn);
  s.stat3maindefpercent = a3defpercentbyLVL.at(s.sstar, s.slv);
  s.stat4maindefpercent = a4defpercentbyLVL.at(s.gstar, s.glv);
  s.stat5maindefpercent = a5defpercentbyLVL.at(s.cstar, s.clv);
  // Code 3 selects DEF%, and fromMain returns 0 for every other code.
  s.stat3deffrommain = fromMain(s.basicdef, s.stat3maindefpercent, s.artifact3mainstatcat, 3);
  s.stat4deffrommain = fromMain(s.basicdef, s.stat4maindefpercent, s.artifact4mainstatcat, 3);
  s.stat5deffrommain = fromMain(s.basicdef, s.stat5maindefpercent, s.artifact5mainstatcat, 3);
  // Most terms scale basicdef. The Gorou skill term instead adds a flat DEF from its level table,
  // and the Eula term counts only while she is selected.
  s.bonusdef = sumTerms<kBonusDEFTerms>(s, k);
  s.alldef = s.basicdef + s.bonusdef;
}

void stageEM(CalcState& s, const PassKeys& k) {
  // Assigned only when the weapon level has a value; otherwise weaponEM keeps what it held.
  if (auto v = s.weapontoEM.findAt(k.weaponLevelIndex)) s.weaponEM = *v;
  s.stat3mainEM = a3EMbyLVL.atInt(s.sstar, s.slv);
  s.stat4mainEM = a4EMbyLVL.atInt(s.gstar, s.glv);
  s.stat5mainEM = a5EMbyLVL.atInt(s.cstar, s.clv);
  // Code 4 selects EM on pieces 3 to 5. The value is an integer and is added as is.
  s.stat3EMfrommain = s.artifact3mainstatcat == 4 ? s.stat3mainEM : 0;
  s.stat4EMfrommain = s.artifact4mainstatcat == 4 ? s.stat4mainEM : 0;
  s.stat5EMfrommain = s.artifact5mainstatcat == 4 ? s.stat5mainEM : 0;
  // The character's ascension EM plus the weapon's, both integers.
  s.basicEM = cleveltoEMbychar.atInt(k) + s.weaponEM;
  // An integer sum. The khaj terms round half away from zero: 30000 HP at R1 with 2 stacks gives
  // roundHalfAway(30000 × 0.12 × 2 / 100) = 72. The gilded term gives 50 × (3 − same-element
  // count).
  s.bonusEM = sumTerms<kBonusEMTerms>(s, k);
  // The EM used excludes the compassion bonus computed next, so that bonus never feeds back into
  // itself. With the switch off, the party's highest EM as entered is used instead.
  s.nahidahighestemused = s.nahidauseownemOn ? s.basicEM + s.bonusEM : s.nahidapartyhighestem;
  // Applies only to Nahida with both switches on. It is a quarter of that EM, rounded half away
  // and capped at 250: 800 EM gives 200, and 1200 gives 300, capped to 250.
  s.nahidacompassionEM = k.isCharacter("nahida") && s.nahidaqillusoryheartOn && s.nahidacompassionOn
                             ? std::min(roundHalfAway(0.25 * s.nahidahighestemused), 250)
                             : 0;
  // allEM feeds the ATK stage's EM-scaled weapon terms, so this stage must run before it.
  s.allEM = s.basicEM + s.bonusEM + s.nahidacompassionEM;
}

}  // namespace vc
