// The Damageplus panel: every damage bonus the stat pass sums up, one section per kind (attack
// types, physical and the seven elements, skill, burst, all damage), each with its sources.
#include <algorithm>

#include "damage/format.h"
#include "damage/stat_panel_rows.h"
#include "engine/tables_colors.h"
#include "engine/tables_game.h"
#include "engine/tables_lookup.h"

namespace vc {
namespace {

using namespace statpanel;

// True unless the character is found and wields a bow or a catalyst. A character missing from the
// lookup counts as melee, so the Gladiator row then depends on gladiator4On alone.
bool meleeWeaponUser(S s) {
  const CharacterInfo* info = findCharacter(s.character);
  return info == nullptr || (info->wtype != "bow" && info->wtype != "catalyst");
}
// Stacks 1 and 2 have their own values. Any other count, including 0 and 3, takes the default full
// value. With R(s) = 1, the counts give 12, 24 and 40.
Num thunderingPulse(S s) {
  switch (s.thunderingpulsestack) {
    case 1:
      return I(3 * R(s) + 9);
    case 2:
      return I(6 * R(s) + 18);
    default:
      return I(10 * R(s) + 30);
  }
}
// Adds 0.06 per point of allEM, capped at 60: 500 EM gives 30.0, and 1000 EM or more gives 60.0.
// The charged-attack and burst tables both use it.
Num scholarlyBlade(S s) {
  return D(std::min(s.allEM * 0.06, 60.0));
}
// Gives 10 plus 8 per stack: 0 stacks give 10 and 3 stacks give 34. The skill and burst tables
// both use it.
Num glow4(S s) {
  return I(10 + 8 * s.glow4stack);
}
// The normal, charged and plunge tables use this same condition for Bane of All Evil, and the
// all-damage table uses it for Conqueror of Evil.
bool xiaoBane(S s) {
  return isCharacter(s, "xiao") && s.xiaoqbaneOn;
}
// Scales on freedomswornref, not on R(s). freedomswornref = 1 gives 16, and 5 gives 32.
Num freedomSwornParty(S s) {
  return I(4 * s.freedomswornref + 12);
}

// ---- Entries every element section shares ----

template <auto V>
Row ascensionEntry() {
  // The template's member pointer serves as both the nonZero condition and the value, so the row
  // shows exactly when its own value is non-zero.
  return {nonZero<V>, L("character"), kRed.primary(), field<V>, Form::Text};
}
template <auto V>
Row weaponEntry() {
  // This is the same form as the character entry, but with the "weapon" label and blue colour.
  return {nonZero<V>, L("weapon"), kBlue.primary(), field<V>, Form::Text};
}
template <auto V, int GobletCode>
Row gobletEntry() {
  // GobletCode is compared with artifact4mainstatcat. The element tables below pass 5 for physical
  // and 6 to 12 for pyro through dendro.
  return {[](S s) { return s.artifact4mainstatcat == GobletCode; }, L("a4"), kPurple.primary(), field<V>,
          Form::Text};
}

// These values index kElementWords, so the two lists must keep the same order.
enum ElementIndex { kPyro, kHydro, kCryo, kElectro, kAnemo, kGeo, kDendro };
// These strings are compared with CharacterInfo::element, so they must match its spelling.
constexpr std::string_view kElementWords[] = {"pyro", "hydro", "cryo", "electro", "anemo", "geo", "dendro"};

// The emblem strengthens only the selected character's own element.
template <ElementIndex E>
bool emblemOwnElement(S s) {
  const CharacterInfo* info = findCharacter(s.character);
  // A character missing from the lookup yields false. The passive also has to be on, and only the
  // one table whose element matches the character shows the row.
  return s.mistsplitterreforgedpassive2On && info != nullptr && info->element == kElementWords[E];
}
Num emblemStacks(S s) {
  // This has the same shape as thunderingPulse. Counts other than 1 and 2, including 0, take the
  // full value. With R(s) = 1, the counts give 8, 16 and 28.
  switch (s.mistsplitterreforgedstack) {
    case 1:
      return I(2 * R(s) + 6);
    case 2:
      return I(4 * R(s) + 12);
    default:
      return I(7 * R(s) + 21);
  }
}
template <ElementIndex E>
Row mist2() {
  // Every instance shares the label, colour and value, and differs only in which element it
  // checks.
  return {emblemOwnElement<E>, L("mistsplitteredge2"), kAmber.primary(), emblemStacks, Form::Text};
}
Num weaponElement(S s) {
  // A flat 3 × R(s) + 9 (12 at R(s) = 1). kMist1, kHaran and kHunter all use it.
  return I(3 * R(s) + 9);
}

// clang-format off
const Row kMist1 = {on<&C::mistsplitterreforgedpassive1On>, L("mistsplitteredge1"), kPurple.primary(), weaponElement, Form::Text};
// Adds 0.04 per point of kazuhaem, so 800 gives 32.0. This row appears in the pyro, hydro, cryo
// and electro tables.
const Row kKazuha = {on<&C::kazuhatOn>, L("Kazuha(talent)"), kGreen.primary(), [](S s) { return D(s.kazuhaem * 0.04); }, Form::Dp1};
// kHaran and kHunter, like kMist1, appear in all seven element tables but not in the physical one.
const Row kHaran = {[](S s) { return isWeapon(s, "haran"); }, L("Haran Geppaku Futsu"), kIndigo.shade(300), weaponElement, Form::Text};
const Row kHunter = {[](S s) { return isWeapon(s, "hunter"); }, L("Hunter\u2019s Path"), kGreen.shade(300), weaponElement, Form::Text};

// Normal-attack rows. Haran here scales with haranstack: (5 × R(s) + 15) × stacks, so R(s) = 1
// with 2 stacks gives 40. Hamayumi gives 8 × R(s) + 24 when energy is full and half that
// otherwise. Tulaytullah gives 3.6 + 1.2 × R(s) per stack, so R(s) = 1 with 10 stacks gives 48.0.
const Row kNormalRows[] = {
  {on<&C::amospassive1On>, L("Strong Willed1"), kPurple.shade(300), [](S s) { return I(3 * R(s) + 9); }, Form::Text},
  {on<&C::amospassive2On>, L("Strong Willed2"), kBlue.shade(300), [](S s) { return I((2 * R(s) + 6) * s.amosstack); }, Form::Text},
  {on<&C::thunderingpulsepassive2On>, L("Rule by Thunder2"), kAmber.primary(), thunderingPulse, Form::Text},
  {on<&C::rustpassiveOn>, L("Rapid Firing"), kTeal.shade(300), [](S s) { return I(10 * R(s) + 30); }, Form::Text},
  {on<&C::reminiscenceofshime4On>, L("Reminiscence4"), kRed.primary(), fixed<50>, Form::Text},
  {on<&C::desert4On>, L("Desert4"), kLightBlue.shade(300), fixed<40>, Form::Text},
  {[](S s) { return isCharacter(s, "ayaka") && s.ayakaamatsumiOn; }, L("amatsumi"), kBlue.primary(), fixed<30>, Form::Text},
  {[](S s) { return s.gladiator4On && meleeWeaponUser(s); }, L("Gladiator"), kRed.primary(), fixed<35>, Form::Text},
  {on<&C::theblackswordpassiveOn>, L("Justice"), kPlainBlack, [](S s) { return I(5 * R(s) + 15); }, Form::Text},
  {on<&C::shenheeholdOn>, L("Shenhe(skill:hold)"), kBlue.primary(), fixed<15>, Form::Text},
  {on<&C::yunjinc2On>, L("Yun Jin(Constellation2)"), kOrange.primary(), fixed<15>, Form::Text},
  {xiaoBane, L("Bane of All Evil"), kGreen.shade(700), field<&C::xiaoqbanedmgbonus>, Form::Text},
  {on<&C::bolide4On>, L("Bolide4"), kOrange.shade(300), fixed<40>, Form::Text},
  {on<&C::heartofdepth4On>, L("HOD4"), kRed.shade(400), fixed<30>, Form::Text},
  {[](S s) { return isWeapon(s, "hamayumi"); }, L("Hamayumi"), kPurple.shade(200),
   [](S s) { return I(s.hamayumienergyfullOn ? 8 * R(s) + 24 : 4 * R(s) + 12); }, Form::Text},
  {[](S s) { return isWeapon(s, "whitetassel"); }, L("White Tassel"), kGrey.primary(), [](S s) { return I(6 * R(s) + 18); }, Form::Text},
  {[](S s) { return isWeapon(s, "haran"); }, L("Haran Geppaku Futsu"), kIndigo.shade(300), [](S s) { return I((5 * R(s) + 15) * s.haranstack); }, Form::Text},
  {[](S s) { return isCharacter(s, "ayato") && s.ayatoqsuiyuuOn; }, L("Kamisato Art:Suiyuu"), kBlue.shade(300), field<&C::ayatoqsuiyuunormalatkbonus>, Form::Text},
  {on<&C::freedomswornbuffOn>, L("Freedom-Sworn"), kBlue.shade(600), freedomSwornParty, Form::Text},
  {[](S s) { return isWeapon(s, "slingshot"); }, L("Slingshot"), kGrey.primary(), [](S s) { return I(6 * R(s) + 30); }, Form::Text},
  {[](S s) { return isWeapon(s, "tulaytullah"); }, L("Tulaytullah\u2019s Remembrance"), kCyan.primary(),
   [](S s) { return D((3.6 + 1.2 * R(s)) * s.tulaytullahstack); }, Form::Dp1},
};

// Charged-attack rows. Hamayumi's values here are 6 × R(s) + 18 with full energy or 3 × R(s) + 9
// without. The Rust row subtracts 10 even though it is never drawn.
const Row kChargedRows[] = {
  {on<&C::amospassive1On>, L("Strong Willed1"), kPurple.shade(300), [](S s) { return I(3 * R(s) + 9); }, Form::Text},
  {on<&C::amospassive2On>, L("Strong Willed2"), kBlue.shade(300), [](S s) { return I((2 * R(s) + 6) * s.amosstack); }, Form::Text},
  {on<&C::troupe4On>, L("Troupe's Dawnlight 4 set"), kGreen.shade(400), fixed<35>, Form::Text},
  {on<&C::reminiscenceofshime4On>, L("Reminiscence4"), kRed.primary(), fixed<50>, Form::Text},
  {on<&C::desert4On>, L("Desert4"), kLightBlue.shade(300), fixed<40>, Form::Text},
  // Listed but not drawn: the bar shows what the bonus is made of, not what it loses.
  {on<&C::rustpassiveOn>, L("Rapid Firing"), kTeal.shade(300), fixed<-10>, Form::Text, Bar::None},
  {[](S s) { return isCharacter(s, "ayaka") && s.ayakaamatsumiOn; }, L("amatsumi"), kBlue.primary(), fixed<30>, Form::Text},
  {on<&C::theblackswordpassiveOn>, L("Justice"), kPlainBlack, [](S s) { return I(5 * R(s) + 15); }, Form::Text},
  {[](S s) { return isCharacter(s, "ayaka") && s.ayakac6On; }, L("ayakaconstellation6"), kGrey.primary(), fixed<298>, Form::Text},
  {on<&C::shenheeholdOn>, L("Shenhe(skill:hold)"), kBlue.primary(), fixed<15>, Form::Text},
  {xiaoBane, L("Bane of All Evil"), kGreen.shade(700), field<&C::xiaoqbanedmgbonus>, Form::Text},
  {on<&C::bolide4On>, L("Bolide4"), kOrange.shade(300), fixed<40>, Form::Text},
  {on<&C::heartofdepth4On>, L("HOD4"), kRed.shade(400), fixed<30>, Form::Text},
  {[](S s) { return isWeapon(s, "hamayumi"); }, L("Hamayumi"), kPurple.shade(200),
   [](S s) { return I(s.hamayumienergyfullOn ? 6 * R(s) + 18 : 3 * R(s) + 9); }, Form::Text},
  {on<&C::freedomswornbuffOn>, L("Freedom-Sworn"), kBlue.shade(600), freedomSwornParty, Form::Text},
  {[](S s) { return isCharacter(s, "tighnari"); }, L("Scholarly Blade"), kGreen.shade(300), scholarlyBlade, Form::Dp1},
  {[](S s) { return isWeapon(s, "slingshot"); }, L("Slingshot"), kGrey.primary(), [](S s) { return I(6 * R(s) + 30); }, Form::Text},
  {[](S s) { return isCharacter(s, "noelle") && s.noellec2On; }, L("Noelle(C2)"), kYellow.shade(400), fixed<15>, Form::Text},
};

// Plunge rows. All five also appear in the normal and charged tables with the same values.
const Row kPlungeRows[] = {
  {on<&C::reminiscenceofshime4On>, L("Reminiscence4"), kRed.primary(), fixed<50>, Form::Text},
  {on<&C::desert4On>, L("Desert4"), kLightBlue.shade(300), fixed<40>, Form::Text},
  {on<&C::shenheeholdOn>, L("Shenhe(skill:hold)"), kBlue.primary(), fixed<15>, Form::Text},
  {xiaoBane, L("Bane of All Evil"), kGreen.shade(700), field<&C::xiaoqbanedmgbonus>, Form::Text},
  {on<&C::freedomswornbuffOn>, L("Freedom-Sworn"), kBlue.shade(600), freedomSwornParty, Form::Text},
};

// Pale 2 gives 25, plus another 25 only when pale4On is set and pale4stack is exactly 2. Mika adds
// 10 per mikascount.
const Row kPhysicalRows[] = {
  ascensionEntry<&C::clevelPhysicalDMGpercent>(),
  weaponEntry<&C::weaponPhysicalDMGpercent>(),
  gobletEntry<&C::stat4PhysicalDMGpercentfrommain, 5>(),
  {on<&C::pale2On>, L("pale2"), kBlueGrey.shade(300), [](S s) { return I(25 + (s.pale4On && s.pale4stack == 2 ? 25 : 0)); }, Form::Text},
  {[](S s) { return isCharacter(s, "eula") && s.eulac1On; }, L("Constellation1"), kGrey.primary(), fixed<30>, Form::Text},
  {on<&C::blood2On>, L("blood2"), kGrey.shade(400), fixed<25>, Form::Text},
  {on<&C::mikasOn>, L("Mika(Talent)"), kBlue.shade(400), [](S s) { return I(10 * s.mikascount); }, Form::Text},
};

// Witch 2 gives 15 alone. With witch4On it gives 15 + 7.5 per stack, so 2 stacks give 30.0.
// Yoimiya's Tricks row shows only with a non-zero stack count, at 2 per stack.
const Row kPyroRows[] = {
  ascensionEntry<&C::clevelPyroDMGpercent>(),
  weaponEntry<&C::weaponPyroDMGpercent>(),
  gobletEntry<&C::stat4PyroDMGpercentfrommain, 6>(),
  {[](S s) { return isCharacter(s, "yoimiya") && s.yoimiyatricksstack != 0; }, L("Tricks of the Trouble-Maker"), kRed.primary(),
   [](S s) { return I(2 * s.yoimiyatricksstack); }, Form::Text},
  {[](S s) { return isCharacter(s, "yoimiya") && s.yoimiyabonfiresOn; }, L("A Procession of Bonfires"), kAmber.primary(), fixed<25>, Form::Text},
  kMist1,
  mist2<kPyro>(),
  {on<&C::witch2On>, L("witch2"), kRed.shade(600), [](S s) { return s.witch4On ? D(15 + 7.5 * s.witch4stack) : I(15); }, Form::Text},
  {[](S s) { return isCharacter(s, "hutao") && s.hpbelow50On; }, L("Sanguine Rouge"), kAmber.primary(), fixed<33>, Form::Text},
  kKazuha,
  kHaran,
  kHunter,
  {[](S s) { return isCharacter(s, "xiangling") && s.xianglingc6On; }, L("Condensed Pyronado"), kRed.shade(400), fixed<15>, Form::Text},
};

// Nymph 4 maps stacks 1, 2 and 3 to 4, 9 and 15. Any other count gives 0, yet the row still shows
// while nymph4On is set.
const Row kHydroRows[] = {
  ascensionEntry<&C::clevelHydroDMGpercent>(),
  weaponEntry<&C::weaponHydroDMGpercent>(),
  gobletEntry<&C::stat4HydroDMGpercentfrommain, 7>(),
  kMist1,
  mist2<kHydro>(),
  kKazuha,
  kHaran,
  kHunter,
  {on<&C::heartofdepth2On>, L("HOD2"), kRed.shade(400), fixed<15>, Form::Text},
  {on<&C::nymph2On>, L("Nymph2"), kGreen.shade(400), fixed<15>, Form::Text},
  {on<&C::nymph4On>, L("Nymph4"), kGreen.shade(600),
   [](S s) { return I(s.nymph4stack == 1 ? 4 : s.nymph4stack == 2 ? 9 : s.nymph4stack == 3 ? 15 : 0); }, Form::Text},
  {[](S s) { return isCharacter(s, "xingqiu") && s.xingqiubladesOn; }, L("Blades Amidst Raindrops"), kBlue.shade(400), fixed<20>, Form::Text},
  {[](S s) { return isCharacter(s, "kokomi") && s.kokomic6On; }, L("Kokomi(Constellation6)"), kBlue.shade(400), fixed<40>, Form::Text},
};

// The cryo rows combine the shared entries with set, character and teammate bonuses, each gated by
// its own flag.
const Row kCryoRows[] = {
  ascensionEntry<&C::clevelCryoDMGpercent>(),
  weaponEntry<&C::weaponCryoDMGpercent>(),
  gobletEntry<&C::stat4CryoDMGpercentfrommain, 8>(),
  {on<&C::blizzard2On>, L("Blizzard2"), kBlue.shade(300), fixed<15>, Form::Text},
  {[](S s) { return isCharacter(s, "ganyu") && s.ganyuharmonyOn; }, L("Harmony between Heaven and Earth"), kAmber.primary(), fixed<20>, Form::Text},
  {[](S s) { return isCharacter(s, "ayaka") && s.ayakakantenOn; }, L("katen"), kBlue.primary(), fixed<18>, Form::Text},
  kMist1,
  mist2<kCryo>(),
  kKazuha,
  {on<&C::shenheqOn>, L("Shenhe(burst)"), kBlue.primary(), fixed<15>, Form::Text},
  kHaran,
  kHunter,
};

// Enlightened One gives 0.4 per point of allERpercent above 100: 250% gives 60.0. Cyno's C2 adds
// 10 per stack and Keqing's C6 adds 6 per stack.
const Row kElectroRows[] = {
  ascensionEntry<&C::clevelElectroDMGpercent>(),
  weaponEntry<&C::weaponElectroDMGpercent>(),
  gobletEntry<&C::stat4ElectroDMGpercentfrommain, 9>(),
  {on<&C::thunderbird2On>, L("Thundering Fury 2 Set"), kPurple.shade(400), fixed<15>, Form::Text},
  kMist1,
  mist2<kElectro>(),
  {[](S s) { return isCharacter(s, "raiden"); }, L("Enlightened One"), kPurple.shade(400), [](S s) { return D((s.allERpercent - 100) * 0.4); }, Form::Dp1},
  kKazuha,
  {[](S s) { return s.yaec4On && isCharacter(s, "yae"); }, L("Yae(Constellation4)"), kPurple.shade(400), fixed<20>, Form::Text},
  kHaran,
  kHunter,
  {[](S s) { return s.cynoc2On && isCharacter(s, "cyno"); }, L("Cyno(Constellation2)"), kPurple.shade(300), [](S s) { return I(10 * s.cynoc2stack); }, Form::Text},
  {[](S s) { return s.keqingc6On && isCharacter(s, "keqing"); }, L("Keqing(Constellation6)"), kPurple.shade(300), [](S s) { return I(6 * s.keqingc6stack); }, Form::Text},
};

// The Faruzan burst value is read from faruzanqlvtoratio, indexed by faruzanqlv, not computed.
const Row kAnemoRows[] = {
  ascensionEntry<&C::clevelAnemoDMGpercent>(),
  weaponEntry<&C::weaponAnemoDMGpercent>(),
  gobletEntry<&C::stat4AnemoDMGpercentfrommain, 10>(),
  kMist1,
  mist2<kAnemo>(),
  {on<&C::viridescent2On>, L("VV2"), kGreen.shade(300), fixed<15>, Form::Text},
  {on<&C::desert2On>, L("Desert2"), kLightBlue.shade(300), fixed<15>, Form::Text},
  kHaran,
  kHunter,
  {on<&C::faruzanqOn>, L("Faruzan(burst)"), kTeal.primary(), [](S s) { return D(faruzanqlvtoratio.at(s.faruzanqlv)); }, Form::Text},
};

// The husk row needs both the flag and a non-zero stack count, and adds 6 per stack.
const Row kGeoRows[] = {
  ascensionEntry<&C::clevelGeoDMGpercent>(),
  weaponEntry<&C::weaponGeoDMGpercent>(),
  gobletEntry<&C::stat4GeoDMGpercentfrommain, 11>(),
  kMist1,
  mist2<kGeo>(),
  {[](S s) { return s.husk4On && s.husk4stack != 0; }, L("husk4"), kYellow.shade(900), [](S s) { return I(6 * s.husk4stack); }, Form::Text},
  {on<&C::goroue3On>, L("Gorou(skill:3 geo)"), kYellow.shade(800), fixed<15>, Form::Text},
  {on<&C::archaic2On>, L("Archaic2"), kBrown.shade(300), fixed<15>, Form::Text},
  kHaran,
  kHunter,
};

// Alhaitham's C4 adds 10 per alhaithamc4stack.
const Row kDendroRows[] = {
  ascensionEntry<&C::clevelDendroDMGpercent>(),
  weaponEntry<&C::weaponDendroDMGpercent>(),
  gobletEntry<&C::stat4DendroDMGpercentfrommain, 12>(),
  kMist1,
  mist2<kDendro>(),
  kHaran,
  kHunter,
  {on<&C::deepwood2On>, L("Deepwood2"), kGreen.shade(300), fixed<15>, Form::Text},
  {[](S s) { return isCharacter(s, "tighnari") && s.tighnaric2On; }, L("Tighnari(Constellation2)"), kLightGreen.shade(700), fixed<20>, Form::Text},
  {[](S s) { return isCharacter(s, "alhaitham") && s.alhaithamc4On; }, L("Alhaitham(Constellation4)"), kGreen.shade(900),
   [](S s) { return I(10 * s.alhaithamc4stack); }, Form::Text},
  {[](S s) { return isCharacter(s, "baizhu") && s.baizhufivefortunes2On; }, L("Five Fortunes Forever"), kGreen.shade(500), fixed<25>, Form::Text},
};

// Enlightened Blessing shows only when allEM is positive, at 0.15 per point: 400 EM gives 60.0.
// Kagura gives (3 × R(s) + 9) per stack, so R(s) = 1 with 3 stacks gives 36.
const Row kSkillRows[] = {
  {on<&C::shenheepressOn>, L("Shenhe(skill:press)"), kBlue.primary(), fixed<15>, Form::Text},
  {[](S s) { return isWeapon(s, "polarstar"); }, L("Polar Star"), kBlue.shade(300), [](S s) { return I(3 * R(s) + 9); }, Form::Text},
  {[](S s) { return isCharacter(s, "xiao") && s.xiaodissolutioneonpercent != 0; }, L("Dissolution Eon"), kGreen.primary(),
   field<&C::xiaodissolutioneonpercent>, Form::Text},
  {[](S s) { return isCharacter(s, "yae") && s.allEM > 0; }, L("Enlightened Blessing"), kPurple.shade(300), [](S s) { return D(s.allEM * 0.15); }, Form::Dp1},
  {[](S s) { return isWeapon(s, "kagura"); }, L("Kagura's Verity"), kPurple.shade(200), [](S s) { return I((3 * R(s) + 9) * s.kagurastack); }, Form::Text},
  {[](S s) { return isWeapon(s, "thestringless"); }, L("The Stringless"), kBlue.primary(), [](S s) { return I(6 * R(s) + 18); }, Form::Text},
  {on<&C::glow4On>, L("Glow4"), kPink.shade(300), glow4, Form::Text},
};

// Emblem gives a quarter of allERpercent capped at 75: 200% gives 50, and 300% or more gives 75.
// The self Raiden row gives 90 × raidenetranscendencebuff.
const Row kBurstRows[] = {
  {on<&C::royal2On>, L("Noblesse Oblige 2 Set"), kBlue.primary(), fixed<20>, Form::Text},
  {on<&C::tsuba4On>, L("Emblem of Severed Fate"), kDeepPurple.primary(), [](S s) { return D(std::min(s.allERpercent / 4, 75.0)); }, Form::Dp0},
  {[](S s) { return isWeapon(s, "catch"); }, L("The Catch"), kLightBlue.primary(), [](S s) { return I(4 * R(s) + 12); }, Form::Text},
  {[](S s) { return isWeapon(s, "polarstar"); }, L("Polar Star"), kBlue.shade(300), [](S s) { return I(3 * R(s) + 9); }, Form::Text},
  {[](S s) { return isCharacter(s, "raiden"); }, L("Transcendence"), kPurple.primary(), [](S s) { return D(90 * s.raidenetranscendencebuff); }, Form::Dp0},
  // A teammate Raiden's skill scales with the selected character's own burst cost.
  {[](S s) { return !isCharacter(s, "raiden") && s.raideneOn; }, L("Raiden(skill)"), kPurple.primary(),
   [](S s) {
     // A character missing from the lookup counts as 0 energy, making the row's value 0.
     const CharacterInfo* info = findCharacter(s.character);
     // Energy times the ratio for raidenelv: for example, an energy of 80 with a ratio of 0.3
     // gives 24.
     return D((info != nullptr ? info->energy : 0) * raidenelvtoratio.at(s.raidenelv));
   }, Form::Dp0},
  {[](S s) { return isWeapon(s, "sealord"); }, L("Oceanic Victory"), kBlueGrey.primary(), [](S s) { return I(3 * R(s) + 9); }, Form::Text},
  {on<&C::shenheepressOn>, L("Shenhe(skill:press)"), kBlue.primary(), fixed<15>, Form::Text},
  {[](S s) { return isWeapon(s, "thestringless"); }, L("The Stringless"), kBlue.primary(), [](S s) { return I(6 * R(s) + 18); }, Form::Text},
  {[](S s) { return isCharacter(s, "tighnari"); }, L("Scholarly Blade"), kGreen.shade(300), scholarlyBlade, Form::Dp1},
  {on<&C::glow4On>, L("Glow4"), kPink.shade(300), glow4, Form::Text},
};

// Weapon rows in this table scale with R(s). atfd gives (4 × R(s) + 6) × (4 − atfdsameelementnum),
// so R(s) = 1 with 1 gives 30. Jadefall takes the smaller of HP / 1000 × (0.1 + 0.2 × R(s)) and 8
// × R(s) + 4, so 30000 HP at R(s) = 1 gives 9.0 against a cap of 12.
const Row kAllDamageRows[] = {
  {on<&C::monaqOn>, L("Mona(burst)"), kPurple.shade(300), [](S s) { return D(monaqlvtoratio.at(s.monaqlv)); }, Form::Dp1},
  {on<&C::thundersoother4On>, L("Thundersoother 4 Set"), 0xFF6480FF, fixed<35>, Form::Text},
  {on<&C::primordialjadewingedspearpassive2On>, L("Eagle Spear of Justice"), kGreenAccent.primary(), [](S s) { return I(3 * R(s) + 9); }, Form::Text},
  {on<&C::dragonsbanepassiveOn>, L("Bane of Flame and Water"), kRed.shade(700), [](S s) { return I(4 * R(s) + 16); }, Form::Text},
  {on<&C::manualDMGpercentOn>, L("Manual"), kRed.shade(300), field<&C::manualDMGpercent>, Form::Dp1},
  {[](S s) { return isWeapon(s, "skywardpride"); }, L("Sky-ripping Dragon Spine1"), kTealAccent.primary(), [](S s) { return I(2 * R(s) + 6); }, Form::Text},
  {[](S s) { return isWeapon(s, "lostprayer"); }, L("Lost Prayer to the Sacred Winds"), kBlue.primary(),
   [](S s) { return I(s.lostprayerstack * (2 * R(s) + 6)); }, Form::Text},
  {[](S s) { return isWeapon(s, "skywardatlas"); }, L("Skyward Atlas"), kTealAccent.primary(), [](S s) { return I(3 * R(s) + 9); }, Form::Text},
  {[](S s) { return isWeapon(s, "serpent") && s.serpentstack != 0; }, L("Wavesplitter"), kGrey.primary(),
   [](S s) { return I((R(s) + 5) * s.serpentstack); }, Form::Text},
  {on<&C::geo2On>, L("2 Geo"), kYellow.shade(300), fixed<15>, Form::Text},
  {xiaoBane, L("Conqueror of Evil"), kGreen.primary(), field<&C::xiaoconquerorofevilpercent>, Form::Text},
  {[](S s) { return isWeapon(s, "kagura") && s.kagurastack == 3; }, L("Kagura's Verity"), kPurple.shade(200), [](S s) { return I(3 * R(s) + 9); }, Form::Text},
  {[](S s) { return isWeapon(s, "widsith") && s.widsiththeme == 2; }, L("The Widsith"), kGrey.primary(), [](S s) { return I(12 * R(s) + 36); }, Form::Text},
  {[](S s) { return isWeapon(s, "aqua"); }, L("Aqua Simulacra"), kIndigo.shade(200), [](S s) { return I(5 * R(s) + 15); }, Form::Text},
  {[](S s) { return isCharacter(s, "yelan") && s.yelanadaptOn; }, L("Adapt With Ease"), kBlue.shade(300), field<&C::yelanadaptpercent>, Form::Text},
  {[](S s) { return isWeapon(s, "freedomsworn"); }, L("Freedom-Sworn"), kBlue.primary(), [](S s) { return D(2.5 * R(s) + 7.5); }, Form::Text},
  {[](S s) { return isWeapon(s, "ironsting"); }, L("Iron Sting"), kGrey.shade(400), [](S s) { return D((4.5 + 1.5 * R(s)) * s.ironstingstack); }, Form::Text},
  {[](S s) { return isWeapon(s, "atfd"); }, L("atfd"), kGreen.shade(300), [](S s) { return I((4 * R(s) + 6) * (4 - s.atfdsameelementnum)); }, Form::Text},
  {on<&C::magicguidepassiveOn>, L("Magic Guide"), kBlueGrey.shade(300), [](S s) { return I(3 * R(s) + 9); }, Form::Text},
  {[](S s) { return isWeapon(s, "lionroar"); }, L("Lion's Roar"), kRed.shade(700), [](S s) { return I(4 * R(s) + 16); }, Form::Text},
  {[](S s) { return isWeapon(s, "jadefall"); }, L("Jadefall's Splendor"), kGreen.primary(),
   [](S s) { return D(std::min(s.allHP / 1000 * (0.1 + 0.2 * R(s)), 8.0 * R(s) + 4)); }, Form::Dp1},
};

// This controls only whether the rows block is built. The header always depends on the section's
// total.
enum class Lines : std::uint8_t { WhenNonZero, Always };

// One panel section: the id used to key its block, the header text, the CalcState field holding
// its total, the block rule and its rows.
struct Section {
  std::string_view id;
  std::string_view header;
  // This is read through s.*total. damageplusPanel also compares it by identity to pick out the
  // charged section.
  double C::*total;
  Lines lines;
  std::span<const Row> rows;
};

// The order here sets the order of panel sections and of the key list. Each id becomes the
// "dmg."-prefixed block key.
const Section kSections[] = {
  {"normal",   "Normal Attack Damage",   &C::allnormalatkDMGpercent,      Lines::WhenNonZero, kNormalRows},
  {"charged",  "Charged Attack Damage",  &C::allchargedatkDMGpercent,     Lines::WhenNonZero, kChargedRows},
  {"plunge",   "Plunge Damage",          &C::allplungeatkDMGpercent,      Lines::Always,      kPlungeRows},
  {"physical", "Physical Damage",        &C::allPhysicalDMGpercent,       Lines::Always,      kPhysicalRows},
  {"pyro",     "Pyro Damage",            &C::allPyroDMGpercent,           Lines::WhenNonZero, kPyroRows},
  {"hydro",    "Hydro Damage",           &C::allHydroDMGpercent,          Lines::Always,      kHydroRows},
  {"cryo",     "Cryo Damage",            &C::allCryoDMGpercent,           Lines::Always,      kCryoRows},
  {"electro",  "Electro Damage",         &C::allElectroDMGpercent,        Lines::Always,      kElectroRows},
  {"anemo",    "Anemo Damage",           &C::allAnemoDMGpercent,          Lines::Always,      kAnemoRows},
  {"geo",      "Geo Damage",             &C::allGeoDMGpercent,            Lines::Always,      kGeoRows},
  {"dendro",   "Dendro Damage",          &C::allDendroDMGpercent,         Lines::Always,      kDendroRows},
  {"skill",    "Elemental Skill Damage", &C::allelementalskillDMGpercent, Lines::Always,      kSkillRows},
  {"burst",    "Elemental Burst Damage", &C::allelementalburstDMGpercent, Lines::WhenNonZero, kBurstRows},
  {"all",      "Damage Bonus",           &C::allDMGpercent,               Lines::WhenNonZero, kAllDamageRows},
};
// clang-format on

}  // namespace

// Builds one PanelSection for each kSections entry, in table order, from the stat pass's totals.
StatPanel damageplusPanel(const CalcState& s, int statScale) {
  StatPanel p{"Damageplus Panel", {}};
  // One slot per entry, since the loop pushes exactly one section for each.
  p.sections.reserve(std::size(kSections));
  for (const Section& sec : kSections) {
    const double total = s.*sec.total;
    PanelSection out;
    // A zero total leaves the header empty. An Always section with a zero total therefore still
    // shows its rows block, just without a header.
    if (total != 0) out.header = PanelText{sec.header, ":" + formatOneDecimal(total) + "%"};
    if (sec.lines == Lines::Always || total != 0) {
      // For example, the pyro section gets the block key "dmg.pyro".
      out.block = makeBlock("dmg." + std::string(sec.id), StatBarKind::Percent, s, sec.rows, statScale);
    }
    // Rust can take the charged total below zero; a gap then sets the section apart.
    if (sec.total == &C::allchargedatkDMGpercent && total < 0) out.gapAfter = 20.0f;
    p.sections.push_back(std::move(out));
  }
  return p;
}

namespace statpanel {
// Appends each section's header, including those of sections hidden when their total is zero, then
// that section's row labels, and finally the panel title.
void damageplusPanelKeys(std::vector<std::string_view>& keys) {
  for (const Section& sec : kSections) {
    keys.push_back(sec.header);
    addKeys(keys, sec.rows);
  }
  keys.push_back("Damageplus Panel");
}
}  // namespace statpanel

}  // namespace vc
