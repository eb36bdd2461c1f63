// The frame of the stat pass: what runs before the first stat stage.
#include <string_view>

#include "engine/calcstate.h"
#include "engine/stat_stages.h"
#include "engine/tables_level.h"
#include "engine/tables_lookup.h"
#include "engine/talent_tables.h"
#include "engine/weapon_catalogue.h"

namespace {

struct DefaultWeapon {
  std::string_view character;
  std::string_view weapon;
};

// The weapon a character gets when it is selected; "diy" has none.
constexpr DefaultWeapon kDefaultWeapons[] = {
    {"ganyu", "amos"},
    {"ayaka", "mistsplitterreforged"},
    {"yoimiya", "thunderingpulse"},
    {"raiden", "engulfinglightning"},
    {"hutao", "homa"},
    {"eula", "brokenpines"},
    {"itto", "redhorn"},
    {"xiao", "primordialjadewingedspear"},
    {"zhongli", "homa"},
    {"yae", "kagura"},
    {"ayato", "haran"},
    {"xingqiu", "sacrificial"},
    {"xiangling", "catch"},
    {"yelan", "aqua"},
    {"tartaglia", "polarstar"},
    {"kokomi", "moonglow"},
    {"tighnari", "hunter"},
    {"nilou", "khaj"},
    {"cyno", "scarletsand"},
    {"nahida", "atfd"},
    {"keqing", "mistsplitterreforged"},
    {"fischl", "skywardharp"},
    {"wanderer", "tulaytullah"},
    {"alhaitham", "foliar"},
    {"dehya", "reedsea"},
    {"baizhu", "jadefall"},
    {"jean", "favoniussword"},
    {"noelle", "redhorn"},
};

// Buffs and debuffs from outside the character: the party switches and the manual adjusts.
constexpr bool CalcState::*kOutsideBuffSwitches[] = {
    &CalcState::vsetOn,
    &CalcState::pyro2On,
    &CalcState::hydro2On,
    &CalcState::tena4pOn,
    &CalcState::nob4pOn,
    &CalcState::cryo2On,
    &CalcState::geo2On,
    &CalcState::dendro2On,
    &CalcState::dendro2p1On,
    &CalcState::dendro2p2On,
    &CalcState::deepwood4On,
    &CalcState::zhonglieOn,
    &CalcState::dragonslayerOn,
    &CalcState::superconductOn,
    &CalcState::nahidaconstellation2On1,
    &CalcState::nahidaconstellation2On2,
    &CalcState::bennetqOn,
    &CalcState::bennetc1On,
    &CalcState::kujoeOn,
    &CalcState::kujouc6On,
    &CalcState::kazuhatOn,
    &CalcState::monaqOn,
    &CalcState::goroue1On,
    &CalcState::goroue3On,
    &CalcState::goroutalentOn,
    &CalcState::gorouc6On,
    &CalcState::yunjinqOn,
    &CalcState::yunjinc2On,
    &CalcState::shenheepressOn,
    &CalcState::shenheeholdOn,
    &CalcState::shenheqOn,
    &CalcState::faruzanqOn,
    &CalcState::faruzantalentOn,
    &CalcState::faruzanc6On,
    &CalcState::mikasOn,
    &CalcState::mikac6On,
    &CalcState::elegyfortheendbuffOn,
    &CalcState::freedomswornbuffOn,
    &CalcState::manualatkOn,
    &CalcState::manualCRpercentOn,
    &CalcState::manualatkpercentOn,
    &CalcState::manualCDpercentOn,
    &CalcState::manualEMOn,
    &CalcState::manualDMGpercentOn,
    &CalcState::manualresdebuffOn,
    &CalcState::manualbasicatkOn,
    &CalcState::manualhppercentOn,
    &CalcState::manualdefpercentOn,
    &CalcState::manualERpercentOn,
};

// Two party buffs come from characters that can also be the one selected; then they are the
// character's own and do not count as outside buffs.
struct OwnerBoundBuff {
  bool CalcState::*on;
  std::string_view owner;
};
constexpr OwnerBoundBuff kOwnerBoundBuffs[] = {
    {&CalcState::allthingsareoftheearthOn, "baizhu"},
    {&CalcState::raideneOn, "raiden"},
};

const DefaultWeapon* findDefaultWeapon(std::string_view character) {
  for (const DefaultWeapon& row : kDefaultWeapons) {
    if (row.character == character) return &row;
  }
  return nullptr;
}

bool anyOutsideBuff(const CalcState& s) {
  for (auto on : kOutsideBuffSwitches) {
    if (s.*on) return true;
  }
  for (const OwnerBoundBuff& b : kOwnerBoundBuffs) {
    if (s.*b.on && s.character != b.owner) return true;
  }
  return false;
}

}  // namespace

void runPassFrame(CalcState& s) {
  // 1. Default weapon on a change of character, unless a loader has just installed its own weapon.
  if (const DefaultWeapon* row = findDefaultWeapon(s.character); row && s.lastcharacter != row->character) {
    if (!s.keepweaponOn) weaponstatcontrol(s, row->weapon);
    s.lastcharacter = std::string(row->character);
  }
  // 2. The latch covers exactly one pass.
  s.keepweaponOn = false;
  // 3.
  s.anybuffOn = anyOutsideBuff(s);
  // 4. Talent values that stages before the talent stage need, at the current talent levels.
  s.ittoqdef2atkratio = ittotalentlvtoratio.at("Royal Descent:Behold, Itto the Evil DEF2ATK", s.eburstlv);
  s.xiaoqbanedmgbonus = xiaotalentlvtoratio.at("Bane of All Evil DMG Bonus", s.eburstlv);
  s.ayatoenamisenbonus = ayatotalentlvtoratio.at("Namisen DMG Bonus", s.eskilllv);
  s.ayatoqsuiyuunormalatkbonus = ayatotalentlvtoratio.at("Suiyuu NormalATK DMG Bonus", s.eburstlv);
  if (s.character == "raiden")
    s.raidenetranscendencebuff = raidentalentlvtoratio.at("transcendencebuff", s.eskilllv);
  if (s.character == "eula")
    s.eulaeicetideresdecrease = eulatalentlvtoratio.at("Icetide RES Decrease", s.eskilllv);
  // 5. No upper bound here: the shown total is the plain sum (up to 160).
  s.enemydefdebuff = s.enemydefinput + (s.character == "ayaka" && s.ayakac4On ? 30 : 0) +
                     (s.nahidaconstellation2On1 ? 30 : 0);
}
