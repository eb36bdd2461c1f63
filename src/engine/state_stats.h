#pragma once

namespace vc {

// Derived values of the first stat stages: energy recharge, HP, DEF, elemental mastery, ATK, crit,
// shield and healing. basic* is the white (base) term, bonus* the green term, all* the final stat.

// Energy recharge, HP, DEF and elemental mastery with their per-piece parts.
struct BaseStatValues {
  // Energy recharge.
  double basicERpercent = 0.0;
  double stat3mainERpercent = 0.0;
  double stat3ERpercentfrommain = 0.0;
  double bonusERpercent = 0.0;
  double allERpercent = 0.0;

  // HP.
  int basichp = 0;
  double clevelhppercent = 0.0;
  double stat1hpfromsub = 0.0;
  double stat2hpfromsub = 0.0;
  double stat3hpfromsub = 0.0;
  double stat4hpfromsub = 0.0;
  double stat5hpfromsub = 0.0;
  int stat1mainhp = 0;
  double stat3mainhppercent = 0.0;
  double stat4mainhppercent = 0.0;
  double stat5mainhppercent = 0.0;
  double stat3hpfrommain = 0.0;
  double stat4hpfrommain = 0.0;
  double stat5hpfrommain = 0.0;
  double bonushp = 0.0;
  double allHP = 0.0;

  // DEF.
  int basicdef = 0;
  double cleveldefpercent = 0.0;
  double stat1deffromsub = 0.0;
  double stat2deffromsub = 0.0;
  double stat3deffromsub = 0.0;
  double stat4deffromsub = 0.0;
  double stat5deffromsub = 0.0;
  double stat3maindefpercent = 0.0;
  double stat4maindefpercent = 0.0;
  double stat5maindefpercent = 0.0;
  double stat3deffrommain = 0.0;
  double stat4deffrommain = 0.0;
  double stat5deffrommain = 0.0;
  double bonusdef = 0.0;
  double alldef = 0.0;

  // Elemental mastery (integers throughout).
  int stat3mainEM = 0;
  int stat4mainEM = 0;
  int stat5mainEM = 0;
  int stat3EMfrommain = 0;
  int stat4EMfrommain = 0;
  int stat5EMfrommain = 0;
  int basicEM = 0;
  int bonusEM = 0;
  int nahidahighestemused = 0;
  int nahidacompassionEM = 0;
  int allEM = 0;

  bool operator==(const BaseStatValues&) const = default;
};

// ATK with its per-piece parts.
struct AttackValues {
  int clevelatk = 0;
  int weaponbasicatk = 0;
  int basicatk = 0;
  double stat1atkfromsub = 0.0;
  double stat2atkfromsub = 0.0;
  double stat3atkfromsub = 0.0;
  double stat4atkfromsub = 0.0;
  double stat5atkfromsub = 0.0;
  double clevelatkpercent = 0.0;
  int stat2mainatk = 0;
  double stat3mainatkpercent = 0.0;
  double stat4mainatkpercent = 0.0;
  double stat5mainatkpercent = 0.0;
  double stat3atkfrommain = 0.0;
  double stat4atkfrommain = 0.0;
  double stat5atkfrommain = 0.0;
  double bonusatk = 0.0;
  double allatk = 0.0;
  bool operator==(const AttackValues&) const = default;
};

// CRIT Rate, CRIT DMG, shield strength and healing.
struct CritValues {
  double basicCRpercent = 5.0;
  double stat5mainCRpercent = 0.0;
  double stat5CRpercentfrommain = 0.0;
  double bonusCRpercent = 0.0;
  double allCRpercent = 0.0;
  // The Catch's CRIT Rate for Elemental Burst hits only; never part of allCRpercent.
  double elementalburstCRpercent = 0.0;
  double basicCDpercent = 50.0;
  double stat5mainCDpercent = 0.0;
  double stat5CDpercentfrommain = 0.0;
  double bonusCDpercent = 0.0;
  double allCDpercent = 0.0;
  double allshieldstrengthpercent = 0.0;
  double clevelHBpercent = 0.0;
  double stat5mainHBpercent = 0.0;
  double allHBpercent = 0.0;
  double allincomingHBpercent = 0.0;
  bool operator==(const CritValues&) const = default;
};

}  // namespace vc
