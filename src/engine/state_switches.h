#pragma once

namespace vc {

// Switches and stacks that do not belong to the selected character: artifact-set flags and stacks,
// the weapon-passive settings the user chooses, and the buffs of the rest of the party.

// 2-piece and 4-piece flags of every artifact set with their stacks. The set switchboard rewrites
// the flags whenever a set slot changes; the defaults follow both slots on "blizzard".
struct ArtifactSetFlags {
  // "blizzard".
  bool blizzard2On = true;
  bool blizzard4cryoOn = true;
  bool blizzard4frozenOn = true;

  // "troupe".
  bool troupe2On = false;
  bool troupe4On = false;

  // "royal".
  bool royal2On = false;
  bool royal4On = false;

  // "gladiator".
  bool gladiator2On = false;
  bool gladiator4On = false;

  // "maiden".
  bool maiden2On = false;
  bool maiden4On = false;

  // "thunderbird".
  bool thunderbird2On = false;
  bool thunderbird4On = false;

  // "thundersoother".
  bool thundersoother2On = false;
  bool thundersoother4On = false;

  // "reminiscenceofshime".
  bool reminiscenceofshime2On = false;
  bool reminiscenceofshime4On = false;

  // "witch".
  bool witch2On = false;
  bool witch4On = false;
  int witch4stack = 0;

  // "tsuba".
  bool tsuba2On = false;
  bool tsuba4On = false;

  // "pale".
  bool pale2On = false;
  bool pale4On = false;
  int pale4stack = 2;

  // "husk".
  bool husk2On = false;
  bool husk4On = false;
  int husk4stack = 4;

  // "blood".
  bool blood2On = false;

  // "viridescent".
  bool viridescent2On = false;

  // "tenacity".
  bool tenacity2On = false;
  bool tenacity4On = false;

  // "archaic".
  bool archaic2On = false;

  // "bolide".
  bool bolide2On = false;
  bool bolide4On = false;

  // "echo".
  bool echo2On = false;
  bool echo4On = false;

  // "vermillion".
  bool vermillion2On = false;
  bool vermillion4On = false;
  int vermillion4stack = 4;

  // "heartofdepth".
  bool heartofdepth2On = false;
  bool heartofdepth4On = false;

  // "oceanhued".
  bool oceanhued2On = false;
  bool oceanhued4On = false;

  // "glideddream".
  bool glideddream2On = false;
  bool glideddream4On = false;
  int glideddream4sameelementnum = 1;

  // "deepwood".
  bool deepwood2On = false;
  // The build's own four pieces. The party chip `deepwood4On` (another member wearing four) is
  // declared with the party switches; the two are kept apart so that leaving a Deepwood pair drops
  // the bonus and "Reset Buffs" leaves a worn pair alone.
  bool deepwood4setOn = false;

  // "desert".
  bool desert2On = false;
  bool desert4On = false;

  // "flower".
  bool flower2On = false;
  bool flower4On = false;
  int flower4stack = 4;

  // "nymph".
  bool nymph2On = false;
  bool nymph4On = false;
  int nymph4stack = 3;

  // "glow".
  bool glow2On = false;
  bool glow4On = false;
  int glow4stack = 5;

  bool operator==(const ArtifactSetFlags&) const = default;
};

// Weapon-passive stacks and switches the user sets; each counts only while its weapon is selected.
struct WeaponSwitches {
  int amosstack = 1;
  int thunderingpulsestack = 2;
  int atfdsameelementnum = 1;
  int mistsplitterreforgedstack = 3;
  int tulaytullahstack = 10;
  int haranstack = 2;
  int blackclifflongswordstack = 1;
  int widsiththeme = 1;
  int scarletsandstack = 3;
  int ironstingstack = 2;
  int serpentstack = 5;
  int kagurastack = 3;
  int primordialjadewingedspearstack = 1;
  bool unforgedshieldOn = true;
  int unforgedstack = 5;
  bool vortexshieldOn = true;
  int vortexstack = 5;
  int polarstarstack = 4;
  int lostprayerstack = 4;
  int whiteblindstack = 4;
  bool hamayumienergyfullOn = true;
  bool hpbelow50On = false;

  bool operator==(const WeaponSwitches&) const = default;
};

// Buffs and debuffs from the rest of the party; all are build-record keys and "Reset Buffs" turns
// them off.
struct PartySwitches {
  bool vsetOn = false;
  bool pyro2On = false;
  bool hydro2On = false;
  bool cryo2On = false;
  bool geo2On = false;
  bool dendro2On = false;
  bool dendro2p1On = false;
  bool dendro2p2On = false;
  bool zhonglieOn = false;
  bool dragonslayerOn = false;
  bool bennetqOn = false;
  bool bennetc1On = false;
  bool kujoeOn = false;
  bool kujouc6On = false;
  bool kazuhatOn = false;
  bool superconductOn = false;
  bool tena4pOn = false;
  bool nob4pOn = false;
  bool raideneOn = false;
  bool goroue1On = false;
  bool goroue3On = false;
  bool goroutalentOn = false;
  bool gorouc6On = false;
  bool shenheepressOn = false;
  bool shenheeholdOn = false;
  bool shenheqOn = false;
  bool yunjinqOn = false;
  bool yunjinc2On = false;
  bool monaqOn = false;
  bool faruzanqOn = false;
  bool faruzantalentOn = false;
  bool faruzanc6On = false;
  bool mikasOn = false;
  bool mikac6On = false;
  bool elegyfortheendbuffOn = false;
  bool freedomswornbuffOn = false;
  bool nahidaconstellation2On1 = false;
  bool nahidaconstellation2On2 = false;
  bool allthingsareoftheearthOn = false;
  // Another party member wears four Deepwood pieces: the user's chip, never written by the set
  // switchboard (the build's own four pieces are deepwood4setOn).
  bool deepwood4On = false;

  bool operator==(const PartySwitches&) const = default;
};

struct SwitchInputs : ArtifactSetFlags, WeaponSwitches, PartySwitches {
  bool operator==(const SwitchInputs&) const = default;
};

}  // namespace vc
