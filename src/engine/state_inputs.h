#pragma once
// The build that the user describes: identity and levels, the five artifact pieces, the enemy, the
// other party members, the manual adjusts and the user-defined character's multipliers. Integers hold
// whole amounts and reals percentages: the build record stores each value in its own type.
#include <string>

namespace vc {

// Character, talents, weapon and the two artifact-set slots.
struct IdentityInputs {
  std::string character = "ganyu";
  int level = 80;
  int Constellation = 0;
  int normalatklv = 8;
  int eskilllv = 8;
  int eburstlv = 8;
  std::string weapon = "amos";
  int weaponlv = 80;
  int weaponref = 1;
  std::string artifactAselect = "blizzard";
  std::string artifactBselect = "blizzard";

  bool operator==(const IdentityInputs&) const = default;
};

// The five artifact pieces (1 flower, 2 plume, 3 sands, 4 goblet, 5 circlet). Each sub-stat value
// counts only while its switch is on; while off it is kept for when the switch returns.
struct ArtifactInputs {
  // Flower (main stat always flat HP).
  int fstar = 5;
  int flv = 20;
  double stat1atkpercent = 0.0;
  bool stat1atkpercentOn = false;
  double stat1hppercent = 0.0;
  bool stat1hppercentOn = false;
  double stat1defpercent = 0.0;
  bool stat1defpercentOn = false;
  int stat1EM = 0;
  bool stat1EMOn = false;
  double stat1ERpercent = 0.0;
  bool stat1ERpercentOn = false;
  double stat1CRpercent = 0.0;
  bool stat1CRpercentOn = false;
  double stat1CDpercent = 0.0;
  bool stat1CDpercentOn = false;
  int stat1atk = 0;
  bool stat1atkOn = false;
  int stat1hp = 0;
  bool stat1hpOn = false;
  int stat1def = 0;
  bool stat1defOn = false;

  // Plume (main stat always flat ATK).
  int pstar = 5;
  int plv = 20;
  double stat2atkpercent = 0.0;
  bool stat2atkpercentOn = false;
  double stat2hppercent = 0.0;
  bool stat2hppercentOn = false;
  double stat2defpercent = 0.0;
  bool stat2defpercentOn = false;
  int stat2EM = 0;
  bool stat2EMOn = false;
  double stat2ERpercent = 0.0;
  bool stat2ERpercentOn = false;
  double stat2CRpercent = 0.0;
  bool stat2CRpercentOn = false;
  double stat2CDpercent = 0.0;
  bool stat2CDpercentOn = false;
  int stat2atk = 0;
  bool stat2atkOn = false;
  int stat2hp = 0;
  bool stat2hpOn = false;
  int stat2def = 0;
  bool stat2defOn = false;

  // Sands (main stat chosen by code).
  int sstar = 5;
  int slv = 20;
  // 1 HP %, 2 ATK %, 3 DEF %, 4 EM, 5 ER %; 2 is ATK %.
  int artifact3mainstatcat = 2;
  double stat3atkpercent = 0.0;
  bool stat3atkpercentOn = false;
  double stat3hppercent = 0.0;
  bool stat3hppercentOn = false;
  double stat3defpercent = 0.0;
  bool stat3defpercentOn = false;
  int stat3EM = 0;
  bool stat3EMOn = false;
  double stat3ERpercent = 0.0;
  bool stat3ERpercentOn = false;
  double stat3CRpercent = 0.0;
  bool stat3CRpercentOn = false;
  double stat3CDpercent = 0.0;
  bool stat3CDpercentOn = false;
  int stat3atk = 0;
  bool stat3atkOn = false;
  int stat3hp = 0;
  bool stat3hpOn = false;
  int stat3def = 0;
  bool stat3defOn = false;

  // Goblet (main stat chosen by code).
  int gstar = 5;
  int glv = 20;
  // 1 HP %, 2 ATK %, 3 DEF %, 4 EM, 5 Physical ... 12 Dendro DMG %; 8 is Cryo.
  int artifact4mainstatcat = 8;
  double stat4atkpercent = 0.0;
  bool stat4atkpercentOn = false;
  double stat4hppercent = 0.0;
  bool stat4hppercentOn = false;
  double stat4defpercent = 0.0;
  bool stat4defpercentOn = false;
  int stat4EM = 0;
  bool stat4EMOn = false;
  double stat4ERpercent = 0.0;
  bool stat4ERpercentOn = false;
  double stat4CRpercent = 0.0;
  bool stat4CRpercentOn = false;
  double stat4CDpercent = 0.0;
  bool stat4CDpercentOn = false;
  int stat4atk = 0;
  bool stat4atkOn = false;
  int stat4hp = 0;
  bool stat4hpOn = false;
  int stat4def = 0;
  bool stat4defOn = false;

  // Circlet (main stat chosen by code).
  int cstar = 5;
  int clv = 20;
  // 1 HP %, 2 ATK %, 3 DEF %, 4 EM, 5 CRIT Rate, 6 CRIT DMG, 7 Healing Bonus; 6 is CRIT DMG.
  int artifact5mainstatcat = 6;
  double stat5atkpercent = 0.0;
  bool stat5atkpercentOn = false;
  double stat5hppercent = 0.0;
  bool stat5hppercentOn = false;
  double stat5defpercent = 0.0;
  bool stat5defpercentOn = false;
  int stat5EM = 0;
  bool stat5EMOn = false;
  double stat5ERpercent = 0.0;
  bool stat5ERpercentOn = false;
  double stat5CRpercent = 0.0;
  bool stat5CRpercentOn = false;
  double stat5CDpercent = 0.0;
  bool stat5CDpercentOn = false;
  int stat5atk = 0;
  bool stat5atkOn = false;
  int stat5hp = 0;
  bool stat5hpOn = false;
  int stat5def = 0;
  bool stat5defOn = false;

  bool operator==(const ArtifactInputs&) const = default;
};

// Enemy level, the DEF reduction the user chose and the enemy id (key of the enemy table).
struct EnemyInputs {
  int enemylv = 80;
  int enemydefinput = 0;
  int enemytype = 1;

  bool operator==(const EnemyInputs&) const = default;
};

// Values that describe the other party members; the switches that turn their buffs on are
// party switches.
struct PartyMemberInputs {
  int bennetbasicatk = 500;
  int bennetqlv = 8;
  int kujobasicatk = 869;
  int kujoelv = 8;
  int kazuhaem = 800;
  int raidenelv = 9;
  int gorouelv = 8;
  int shenheatk = 2700;
  int shenheelv = 8;
  int shenheqlv = 8;
  int yunjinqlv = 8;
  int yunjindef = 2000;
  int yunjinpartynum = 3;
  int monaqlv = 8;
  int faruzanqlv = 8;
  int faruzanbasicatk = 761;
  int mikascount = 4;
  int baizhuhp = 50000;
  int elegyfortheendref = 1;
  int freedomswornref = 1;

  bool operator==(const PartyMemberInputs&) const = default;
};

// Typed adjustments, each counted only while its switch is on.
struct ManualAdjusts {
  int manualatk = 0;
  bool manualatkOn = false;
  int manualbasicatk = 0;
  bool manualbasicatkOn = false;
  int manualatkpercent = 0;
  bool manualatkpercentOn = false;
  int manualhppercent = 0;
  bool manualhppercentOn = false;
  int manualdefpercent = 0;
  bool manualdefpercentOn = false;
  int manualERpercent = 0;
  bool manualERpercentOn = false;
  int manualCRpercent = 0;
  bool manualCRpercentOn = false;
  int manualCDpercent = 0;
  bool manualCDpercentOn = false;
  int manualEM = 0;
  bool manualEMOn = false;
  int manualDMGpercent = 0;
  bool manualDMGpercentOn = false;
  int manualresdebuff = 0;
  bool manualresdebuffOn = false;

  bool operator==(const ManualAdjusts&) const = default;
};

// Talent multipliers of the user-defined character "diy", in percent of ATK.
struct DiyMultipliers {
  double manualnormalatk = 100.0;
  double manualchargedatk = 200.0;
  double manualplungeatk = 200.0;
  double manualelementalskill = 300.0;
  double manualelementalburst = 500.0;

  bool operator==(const DiyMultipliers&) const = default;
};

// Every input of the build; CalcState inherits it so the field names stay flat.
struct BuildInputs : IdentityInputs,
                     ArtifactInputs,
                     EnemyInputs,
                     PartyMemberInputs,
                     ManualAdjusts,
                     DiyMultipliers {
  bool operator==(const BuildInputs&) const = default;
};

}  // namespace vc
