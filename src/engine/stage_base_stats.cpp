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

// Energy recharge bonus, in the order the terms are added.
constexpr StatTerm<double> kBonusERTerms[] = {
    {always, [](S s) { return s.weaponERpercent; }},
    {always, [](S s) { return s.stat3ERpercentfrommain; }},
    {[](S s) { return s.stat1ERpercentOn; }, [](S s) { return s.stat1ERpercent; }},
    {[](S s) { return s.stat2ERpercentOn; }, [](S s) { return s.stat2ERpercent; }},
    {[](S s) { return s.stat3ERpercentOn; }, [](S s) { return s.stat3ERpercent; }},
    {[](S s) { return s.stat4ERpercentOn; }, [](S s) { return s.stat4ERpercent; }},
    {[](S s) { return s.stat5ERpercentOn; }, [](S s) { return s.stat5ERpercent; }},
    {[](S s) { return s.tsuba2On; }, [](S) { return 20.0; }},
    {[](S s) { return s.manualERpercentOn; }, [](S s) { return double(s.manualERpercent); }},
    {[](S s) { return s.engulfinglightningpassive2On; }, [](S s) { return double(5 * s.weaponref + 25); }},
    {[](S s) { return isCharacter(s, "keqing") && s.keqingdignityOn; }, [](S) { return 15.0; }},
};

// HP bonus. Integer products stay integer until the division by 100; a leading percentage such as
// (5R + 15) / 100 is divided first, as written.
constexpr StatTerm<double> kBonusHPTerms[] = {
    {always, [](S s) { return s.weaponhpfromsub; }},
    {always, [](S s) { return s.clevelhppercent * s.basichp / 100; }},
    {always, [](S s) { return s.stat1hpfromsub; }},
    {[](S s) { return s.stat1hpOn; }, [](S s) { return double(s.stat1hp); }},
    {always, [](S s) { return double(s.stat1mainhp); }},
    {always, [](S s) { return s.stat2hpfromsub; }},
    {[](S s) { return s.stat2hpOn; }, [](S s) { return double(s.stat2hp); }},
    {always, [](S s) { return s.stat3hpfrommain; }},
    {always, [](S s) { return s.stat3hpfromsub; }},
    {[](S s) { return s.stat3hpOn; }, [](S s) { return double(s.stat3hp); }},
    {always, [](S s) { return s.stat4hpfrommain; }},
    {always, [](S s) { return s.stat4hpfromsub; }},
    {[](S s) { return s.stat4hpOn; }, [](S s) { return double(s.stat4hp); }},
    {always, [](S s) { return s.stat5hpfrommain; }},
    {always, [](S s) { return s.stat5hpfromsub; }},
    {[](S s) { return s.stat5hpOn; }, [](S s) { return double(s.stat5hp); }},
    {[](S s) { return s.jadecutterpassiveOn; },
     [](S s) { return (5 * s.weaponref + 15) / 100.0 * s.basichp; }},
    {[](S s) { return s.tenacity2On; }, [](S s) { return 0.2 * s.basichp; }},
    {[](S s) { return s.glow2On; }, [](S s) { return 0.2 * s.basichp; }},
    {[](S s) { return isWeapon(s, "homa"); }, [](S s) { return (5 * s.weaponref + 15) / 100.0 * s.basichp; }},
    {[](S s) { return isCharacter(s, "ayato") && s.ayatoc2On && s.ayatoenamisenstack >= 3; },
     [](S s) { return 0.5 * s.basichp; }},
    {[](S s) { return isWeapon(s, "aqua"); }, [](S s) { return s.basichp * (4 * s.weaponref + 12) / 100.0; }},
    {[](S s) { return isCharacter(s, "yelan") && s.yelanpartynum < 4; },
     [](S s) { return s.yelanpartynum * 6 / 100.0 * s.basichp; }},
    {[](S s) { return isCharacter(s, "yelan") && s.yelanpartynum == 4; },
     [](S s) { return 0.3 * s.basichp; }},
    {[](S s) { return isCharacter(s, "yelan") && s.yelanc4On; },
     [](S s) { return s.yelanc4enemycount * 10 / 100.0 * s.basichp; }},
    {[](S s) { return s.hydro2On; }, [](S s) { return 0.25 * s.basichp; }},
    {[](S s) { return isWeapon(s, "khaj"); }, [](S s) { return (5 * s.weaponref + 15) / 100.0 * s.basichp; }},
    {[](S s) { return isWeapon(s, "reedsea") && s.reedseapassive3On; },
     [](S s) { return (8 * s.weaponref + 24) / 100.0 * s.basichp; }},
    {[](S s) { return isCharacter(s, "dehya") && s.dehyac1On; }, [](S s) { return 0.2 * s.basichp; }},
    {[](S s) { return s.manualhppercentOn; }, [](S s) { return s.basichp * s.manualhppercent / 100.0; }},
};

// DEF bonus.
constexpr StatTerm<double> kBonusDEFTerms[] = {
    {always, [](S s) { return s.cleveldefpercent * s.basicdef / 100; }},
    {always, [](S s) { return s.weapondeffromsub; }},
    {always, [](S s) { return s.stat1deffromsub; }},
    {[](S s) { return s.stat1defOn; }, [](S s) { return double(s.stat1def); }},
    {always, [](S s) { return s.stat2deffromsub; }},
    {[](S s) { return s.stat2defOn; }, [](S s) { return double(s.stat2def); }},
    {always, [](S s) { return s.stat3deffrommain; }},
    {always, [](S s) { return s.stat3deffromsub; }},
    {[](S s) { return s.stat3defOn; }, [](S s) { return double(s.stat3def); }},
    {always, [](S s) { return s.stat4deffrommain; }},
    {always, [](S s) { return s.stat4deffromsub; }},
    {[](S s) { return s.stat4defOn; }, [](S s) { return double(s.stat4def); }},
    {always, [](S s) { return s.stat5deffrommain; }},
    {always, [](S s) { return s.stat5deffromsub; }},
    {[](S s) { return s.stat5defOn; }, [](S s) { return double(s.stat5def); }},
    {[](S s) { return s.deathmatchpassive1On; },
     [](S s) { return s.basicdef * (4 * s.weaponref + 12) / 100.0; }},
    {[](S s) { return isWeapon(s, "redhorn"); },
     [](S s) { return s.basicdef * (7 * s.weaponref + 21) / 100.0; }},
    {[](S s) { return isWeapon(s, "whiteblind"); },
     [](S s) { return s.basicdef * ((4.5 + 1.5 * s.weaponref) * s.whiteblindstack) / 100; }},
    {[](S s) { return s.husk2On; }, [](S s) { return s.basicdef * 30 / 100.0; }},
    {[](S s) { return s.husk4On; }, [](S s) { return s.basicdef * 6 * s.husk4stack / 100.0; }},
    // Eula's own switch: counts only while she is selected, though its value stays stored.
    {[](S s) { return isCharacter(s, "eula") && s.eulaegrimheart2On; },
     [](S s) { return s.basicdef * 30 * s.eulaegrimheartstack / 100.0; }},
    {[](S s) { return s.goroue1On; }, [](S s) { return double(gorouelvtodef.atInt(s.gorouelv)); }},
    {[](S s) { return s.goroutalentOn; }, [](S s) { return s.basicdef * 25 / 100.0; }},
    {[](S s) { return s.manualdefpercentOn; }, [](S s) { return s.basicdef * s.manualdefpercent / 100.0; }},
};

// Elemental mastery bonus: an integer sum.
constexpr StatTerm<int> kBonusEMTerms[] = {
    {always, [](S s) { return s.stat3EMfrommain; }},
    {always, [](S s) { return s.stat4EMfrommain; }},
    {always, [](S s) { return s.stat5EMfrommain; }},
    {[](S s) { return s.stat1EMOn; }, [](S s) { return s.stat1EM; }},
    {[](S s) { return s.stat2EMOn; }, [](S s) { return s.stat2EM; }},
    {[](S s) { return s.stat3EMOn; }, [](S s) { return s.stat3EM; }},
    {[](S s) { return s.stat4EMOn; }, [](S s) { return s.stat4EM; }},
    {[](S s) { return s.stat5EMOn; }, [](S s) { return s.stat5EM; }},
    {[](S s) { return s.troupe2On; }, [](S) { return 80; }},
    {[](S s) { return isWeapon(s, "widsith") && s.widsiththeme == 3; },
     [](S s) { return 60 * s.weaponref + 180; }},
    {[](S s) { return isCharacter(s, "tighnari") && s.tighnarikeensightOn; }, [](S) { return 50; }},
    {[](S s) { return s.dendro2On; },
     [](S s) { return 50 + (s.dendro2p1On ? 20 : 0) + (s.dendro2p2On ? 30 : 0); }},
    {[](S s) { return s.manualEMOn; }, [](S s) { return s.manualEM; }},
    {[](S s) { return s.elegyfortheendbuffOn; }, [](S s) { return 25 * s.elegyfortheendref + 75; }},
    {[](S s) { return s.glideddream2On; }, [](S) { return 80; }},
    {[](S s) { return s.flower2On; }, [](S) { return 80; }},
    {[](S s) { return s.glideddream4On; }, [](S s) { return 50 * (3 - s.glideddream4sameelementnum); }},
    {[](S s) { return isCharacter(s, "tighnari") && s.tighnaric4p1On; }, [](S) { return 60; }},
    {[](S s) { return isCharacter(s, "tighnari") && s.tighnaric4p2On; }, [](S) { return 60; }},
    {[](S s) { return isCharacter(s, "nilou") && s.niloudancingpetalsOn; }, [](S) { return 100; }},
    {[](S s) { return isWeapon(s, "khaj"); },
     [](S s) { return roundHalfAway(s.allHP * (0.09 + 0.03 * s.weaponref) * s.khajstack / 100); }},
    {[](S s) { return s.khajmaxstackOn; },
     [](S s) { return roundHalfAway(s.allHP * (0.15 + 0.05 * s.weaponref) / 100); }},
    {[](S s) { return isCharacter(s, "cyno") && s.cynoqwolfsswiftnessOn; }, [](S) { return 100; }},
    {[](S s) { return isWeapon(s, "atfd"); },
     [](S s) { return (8 * s.weaponref + 24) * (s.atfdsameelementnum - 1); }},
    {[](S s) { return isCharacter(s, "nahida") && s.nahidac4On; },
     [](S s) { return 20 * s.nahidac4enemycount + 80; }},
    {[](S s) { return isCharacter(s, "alhaitham") && s.alhaithamc2On; },
     [](S s) { return 50 * s.alhaithamc2stack; }},
    {[](S s) { return isCharacter(s, "baizhu") && s.baizhuc4On; }, [](S) { return 80; }},
};

// Part of a percentage sub-stat: base × percent / 100 while its switch is on.
double fromSub(int base, double percent, bool on) {
  return on ? base * percent / 100 : 0.0;
}
// Part of a percentage main stat: base × value / 100 when the piece's code selects the stat.
double fromMain(int base, double value, int code, int wanted) {
  return code == wanted ? base * value / 100 : 0.0;
}

}  // namespace

void stageEnergyRecharge(CalcState& s) {
  s.basicERpercent = cleveltoERpercentbychar.at(s.character, s.level);
  if (auto v = s.weapontoERpercent.find(s.weaponlv)) s.weaponERpercent = *v;
  s.stat3mainERpercent = a3ERpercentbyLVL.at(s.sstar, s.slv);
  s.stat3ERpercentfrommain = s.artifact3mainstatcat == 5 ? s.stat3mainERpercent : 0.0;
  s.bonusERpercent = sumTerms(s, kBonusERTerms);
  s.allERpercent = s.basicERpercent + s.bonusERpercent;
}

void stageHP(CalcState& s) {
  s.basichp = cleveltobaseHPbychar.at(s.character, s.level);
  if (auto v = s.weapontoHPpercent.find(s.weaponlv)) {
    s.weaponhppercent = *v;
    s.weaponhpfromsub = s.basichp * s.weaponhppercent / 100;
  } else {
    s.weaponhpfromsub = 0.0;
  }
  s.clevelhppercent = cleveltoHPpercentbychar.at(s.character, s.level);
  s.stat1hpfromsub = fromSub(s.basichp, s.stat1hppercent, s.stat1hppercentOn);
  s.stat2hpfromsub = fromSub(s.basichp, s.stat2hppercent, s.stat2hppercentOn);
  s.stat3hpfromsub = fromSub(s.basichp, s.stat3hppercent, s.stat3hppercentOn);
  s.stat4hpfromsub = fromSub(s.basichp, s.stat4hppercent, s.stat4hppercentOn);
  s.stat5hpfromsub = fromSub(s.basichp, s.stat5hppercent, s.stat5hppercentOn);
  s.stat1mainhp = a1hpbyLVL.atInt(s.fstar, s.flv);
  s.stat3mainhppercent = a3HPpercentbyLVL.at(s.sstar, s.slv);
  s.stat4mainhppercent = a4HPpercentbyLVL.at(s.gstar, s.glv);
  s.stat5mainhppercent = a5HPpercentbyLVL.at(s.cstar, s.clv);
  s.stat3hpfrommain = fromMain(s.basichp, s.stat3mainhppercent, s.artifact3mainstatcat, 1);
  s.stat4hpfrommain = fromMain(s.basichp, s.stat4mainhppercent, s.artifact4mainstatcat, 1);
  s.stat5hpfrommain = fromMain(s.basichp, s.stat5mainhppercent, s.artifact5mainstatcat, 1);
  s.bonushp = sumTerms(s, kBonusHPTerms);
  s.allHP = s.basichp + s.bonushp;
}

void stageDEF(CalcState& s) {
  s.basicdef = cleveltobaseDEFbychar.at(s.character, s.level);
  s.cleveldefpercent = cleveltodefpercentbychar.at(s.character, s.level);
  if (auto v = s.weapontodefpercent.find(s.weaponlv)) {
    s.weapondefpercent = *v;
    s.weapondeffromsub = s.basicdef * s.weapondefpercent / 100;
  } else {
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
  s.stat3deffrommain = fromMain(s.basicdef, s.stat3maindefpercent, s.artifact3mainstatcat, 3);
  s.stat4deffrommain = fromMain(s.basicdef, s.stat4maindefpercent, s.artifact4mainstatcat, 3);
  s.stat5deffrommain = fromMain(s.basicdef, s.stat5maindefpercent, s.artifact5mainstatcat, 3);
  s.bonusdef = sumTerms(s, kBonusDEFTerms);
  s.alldef = s.basicdef + s.bonusdef;
}

void stageEM(CalcState& s) {
  if (auto v = s.weapontoEM.find(s.weaponlv)) s.weaponEM = *v;
  s.stat3mainEM = a3EMbyLVL.atInt(s.sstar, s.slv);
  s.stat4mainEM = a4EMbyLVL.atInt(s.gstar, s.glv);
  s.stat5mainEM = a5EMbyLVL.atInt(s.cstar, s.clv);
  s.stat3EMfrommain = s.artifact3mainstatcat == 4 ? s.stat3mainEM : 0;
  s.stat4EMfrommain = s.artifact4mainstatcat == 4 ? s.stat4mainEM : 0;
  s.stat5EMfrommain = s.artifact5mainstatcat == 4 ? s.stat5mainEM : 0;
  s.basicEM = cleveltoEMbychar.atInt(s.character, s.level) + s.weaponEM;
  s.bonusEM = sumTerms(s, kBonusEMTerms);
  s.nahidahighestemused = s.nahidauseownemOn ? s.basicEM + s.bonusEM : s.nahidapartyhighestem;
  s.nahidacompassionEM = isCharacter(s, "nahida") && s.nahidaqillusoryheartOn && s.nahidacompassionOn
                             ? std::min(roundHalfAway(0.25 * s.nahidahighestemused), 250)
                             : 0;
  s.allEM = s.basicEM + s.bonusEM + s.nahidacompassionEM;
}

}  // namespace vc
