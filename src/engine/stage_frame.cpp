// The frame of the stat pass: what runs before the first stat stage.
#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/calcstate.h"
#include "engine/reset_buffs.h"
#include "engine/stat_stages.h"
#include "engine/tables_level.h"
#include "engine/tables_lookup.h"
#include "engine/talent_tables.h"
#include "engine/weapon_catalogue.h"

namespace vc {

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

// Buffs and debuffs from outside the character are exactly what "Reset Buffs" clears: the party
// switches and the manual adjusts.
bool anyOutsideBuff(const CalcState& s) {
  for (auto on : buffSwitches()) {
    if (!(s.*on)) continue;
    const auto owned = std::find_if(std::begin(kOwnerBoundBuffs), std::end(kOwnerBoundBuffs),
                                    [&](const OwnerBoundBuff& b) { return b.on == on; });
    if (owned != std::end(kOwnerBoundBuffs) && s.character == owned->owner) continue;
    return true;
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

}  // namespace vc
