#pragma once

namespace vc {

// Elemental reactions. EM bonuses are fractions (0.5 means +50 %); multipliers are percentages in
// which 100 means no bonus; damages are one trigger against the chosen enemy.
struct ReactionValues {
  double amplifyingembonus = 0.0;
  double transformativeembonus = 0.0;
  double catalyzeembonus = 0.0;

  // Flat additions to Electro (aggravate) and Dendro (spread) hits; 0 while the reaction is off.
  // The em100 and em23 variants price the addition with 100 or 23 more elemental mastery.
  double aggravatemultiplier = 0.0;
  double aggravateflatdmg = 0.0;
  double aggravateflatdmgem100 = 0.0;
  double aggravateflatdmgem23 = 0.0;
  double spreadmultiplier = 0.0;
  double spreadflatdmg = 0.0;
  double spreadflatdmgem100 = 0.0;
  double spreadflatdmgem23 = 0.0;

  double superconductmultiplier = 0.0;
  double superconductdmg = 0.0;
  double overloadedmultiplier = 0.0;
  double overloadeddmg = 0.0;
  double bloommultiplier = 0.0;
  double bloomdmg = 0.0;
  double bountifulcoresmultiplier = 0.0;
  double bountifulcoresdmg = 0.0;
  double hyperbloommultiplier = 0.0;
  double hyperbloomdmg = 0.0;
  double burgeonmultiplier = 0.0;
  double burgeondmg = 0.0;
  double burningmultiplier = 0.0;
  double burningdmg = 0.0;
  double electrochargedmultiplier = 0.0;
  double electrochargeddmg = 0.0;
  double shatteredmultiplier = 0.0;
  double shattereddmg = 0.0;
  // Written only while the oceanhued 4-piece is on; otherwise keeps its last value.
  double seadyedfoamdmg = 0.0;

  double vaporizemultiplier = 0.0;
  double meltmultiplier = 0.0;

  double swirlmultiplier = 0.0;
  double swirlhydrodmg = 0.0;
  double swirlpyrodmg = 0.0;
  double swirlelectrodmg = 0.0;
  double swirlcryodmg = 0.0;
  bool operator==(const ReactionValues&) const = default;
};

}  // namespace vc
