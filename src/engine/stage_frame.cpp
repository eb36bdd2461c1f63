// The frame of the stat pass: what runs before the first stat stage.
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "engine/calcstate.h"
#include "engine/pass_keys.h"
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
  int index = keyPosition(kCharacterKeys, character);  // the character key's position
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
  CharacterKey owner;
};
constexpr OwnerBoundBuff kOwnerBoundBuffs[] = {
    {&CalcState::allthingsareoftheearthOn, "baizhu"},
    {&CalcState::raideneOn, "raiden"},
};

constexpr bool defaultWeaponKeysKnown() {
  for (const DefaultWeapon& row : kDefaultWeapons) {
    if (row.index == kNoKey) return false;
  }
  return true;
}
static_assert(defaultWeaponKeysKnown());

// The default-weapon row of each character key (the first row naming it).
constexpr auto kDefaultWeaponRow = characterRowPositions(std::span<const DefaultWeapon>(kDefaultWeapons));

const DefaultWeapon* findDefaultWeapon(int character) {
  const int row = characterRowPosition(kDefaultWeaponRow, character);
  return row < 0 ? nullptr : &kDefaultWeapons[static_cast<std::size_t>(row)];
}

// Talent rows the frame reads, found once (the tables never change).
struct FrameRows {
  const TalentRow* ittoDef2Atk = ittotalentlvtoratio.findRow("Royal Descent:Behold, Itto the Evil DEF2ATK");
  const TalentRow* xiaoBane = xiaotalentlvtoratio.findRow("Bane of All Evil DMG Bonus");
  const TalentRow* ayatoNamisen = ayatotalentlvtoratio.findRow("Namisen DMG Bonus");
  const TalentRow* ayatoSuiyuu = ayatotalentlvtoratio.findRow("Suiyuu NormalATK DMG Bonus");
  const TalentRow* raidenTranscendence = raidentalentlvtoratio.findRow("transcendencebuff");
  const TalentRow* eulaIcetide = eulatalentlvtoratio.findRow("Icetide RES Decrease");
};
const FrameRows& frameRows() {
  static const FrameRows rows;
  return rows;
}
double rowAt(const TalentRow* row, int level) {
  return row ? row->at(level) : 0.0;
}

// Buffs and debuffs from outside the character are exactly what "Reset Buffs" clears: the party
// switches and the manual adjusts. The Deepwood debuff counts whether the party or the build itself
// wears the four pieces: it is one effect, whichever switch brings it.
bool anyOutsideBuff(const CalcState& s, int character) {
  int on = buffSwitchesOn(s);
  for (const OwnerBoundBuff& b : kOwnerBoundBuffs) {
    if (s.*b.on && character == b.owner.index) --on;
  }
  if (s.deepwood4setOn && !s.deepwood4On) ++on;
  return on > 0;
}

}  // namespace

PassKeys runPassFrame(CalcState& s) {
  // 1. Default weapon on a change of character, unless a loader has just installed its own weapon.
  const int character = characterKeyIndex(s.character);
  if (const DefaultWeapon* row = findDefaultWeapon(character); row && s.lastcharacter != row->character) {
    if (!s.keepweaponOn) weaponstatcontrol(s, row->weapon);
    s.lastcharacter = std::string(row->character);
  }
  // Installing a weapon leaves the character as it was.
  const PassKeys k = resolvePassKeys(s, character);
  // 2. The latch covers exactly one pass.
  s.keepweaponOn = false;
  // 3.
  s.anybuffOn = anyOutsideBuff(s, k.character);
  // 4. Talent values that stages before the talent stage need, at the current talent levels.
  const FrameRows& rows = frameRows();
  s.ittoqdef2atkratio = rowAt(rows.ittoDef2Atk, s.eburstlv);
  s.xiaoqbanedmgbonus = rowAt(rows.xiaoBane, s.eburstlv);
  s.ayatoenamisenbonus = rowAt(rows.ayatoNamisen, s.eskilllv);
  s.ayatoqsuiyuunormalatkbonus = rowAt(rows.ayatoSuiyuu, s.eburstlv);
  if (k.isCharacter("raiden")) s.raidenetranscendencebuff = rowAt(rows.raidenTranscendence, s.eskilllv);
  if (k.isCharacter("eula")) s.eulaeicetideresdecrease = rowAt(rows.eulaIcetide, s.eskilllv);
  // 5. No upper bound here: the shown total is the plain sum (up to 160).
  s.enemydefdebuff = s.enemydefinput + (k.isCharacter("ayaka") && s.ayakac4On ? 30 : 0) +
                     (s.nahidaconstellation2On1 ? 30 : 0);
  return k;
}

}  // namespace vc
