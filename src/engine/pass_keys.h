#pragma once
// The keys a stat pass branches on, resolved once at the start of every pass from the state's named
// fields (`character`, `weapon`, `level`, `weaponlv`), so the stages compare small numbers instead of
// strings and index tables instead of searching them. Nothing is kept between passes: code that
// assigns `state.character` or `state.weapon` directly needs no hook, the next pass sees the change.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vc {

struct CalcState;
struct CharacterInfo;

// The character keys in the order of `characterinfo()` and the weapon keys in the order of
// `weaponCatalogue()`; each table checks at compile time that it agrees.
inline constexpr std::string_view kCharacterKeys[] = {
    "ganyu",    "yoimiya", "ayaka", "raiden",  "eula",      "hutao",  "itto",      "xiao",
    "zhongli",  "yae",     "ayato", "xingqiu", "xiangling", "yelan",  "tartaglia", "kokomi",
    "tighnari", "nilou",   "cyno",  "nahida",  "keqing",    "fischl", "wanderer",  "alhaitham",
    "dehya",    "baizhu",  "jean",  "noelle",  "diy",
};
inline constexpr std::string_view kWeaponKeys[] = {
    "amos",
    "skywardharp",
    "prototypecrescent",
    "ironsting",
    "thestringless",
    "wanderingevenstar",
    "theviridescenthunt",
    "thunderingpulse",
    "freedomsworn",
    "atfd",
    "kagura",
    "rust",
    "lionroar",
    "mistsplitterreforged",
    "tulaytullah",
    "jadecutter",
    "foliar",
    "hunter",
    "khaj",
    "scarletsand",
    "skywardblade",
    "amenomakageuchi",
    "blackclifflongsword",
    "theblacksword",
    "amber",
    "moonglow",
    "jadefall",
    "ttds",
    "engulfinglightning",
    "elegyfortheend",
    "catch",
    "skywardspine",
    "favoniuslance",
    "sacrificialbow",
    "homa",
    "primordialjadewingedspear",
    "deathmatch",
    "dragonsbane",
    "magicguide",
    "dragonspine",
    "crescentpike",
    "brokenpines",
    "redhorn",
    "aqua",
    "wolf",
    "sealord",
    "sacrificialfragments",
    "hamayumi",
    "serpent",
    "whiteblind",
    "widsith",
    "polarstar",
    "reedsea",
    "slingshot",
    "haran",
    "lostprayer",
    "blacktassel",
    "harbinger",
    "whitetassel",
    "snowtomb",
    "vortex",
    "unforged",
    "memoryofdust",
    "skywardpride",
    "skywardatlas",
    "sacrificial",
    "favoniuswarbow",
    "favoniussword",
};

// A key that no row has: an unknown character or weapon, a level off its grid.
inline constexpr int kNoKey = -1;

// The position of key in keys, or kNoKey.
template <std::size_t N>
constexpr int keyPosition(const std::string_view (&keys)[N], std::string_view key) {
  for (std::size_t i = 0; i < N; ++i) {
    if (keys[i] == key) return static_cast<int>(i);
  }
  return kNoKey;
}

// Whether a table's rows carry exactly these keys, in this order (each keyed table checks it).
template <typename Row, std::size_t N, std::size_t M>
constexpr bool rowsFollowKeys(const Row (&rows)[N], const std::string_view (&keys)[M]) {
  if (N != M) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (rows[i].key != keys[i]) return false;
  }
  return true;
}

// For a table whose rows carry a character key's position in `index`: the position of each key's
// first row, or -1, so the stat pass finds a character's row without a search.
using CharacterRowPositions = std::array<std::int8_t, std::size(kCharacterKeys)>;
template <typename Row>
constexpr CharacterRowPositions characterRowPositions(std::span<const Row> rows) {
  CharacterRowPositions at{};
  at.fill(-1);
  for (std::size_t i = rows.size(); i-- > 0;) {
    const int key = rows[i].index;
    if (key >= 0 && static_cast<std::size_t>(key) < at.size())
      at[static_cast<std::size_t>(key)] = static_cast<std::int8_t>(i);
  }
  return at;
}
// The row position of a character (a PassKeys::character), or -1.
constexpr int characterRowPosition(const CharacterRowPositions& at, int character) {
  return character >= 0 && static_cast<std::size_t>(character) < at.size()
             ? at[static_cast<std::size_t>(character)]
             : -1;
}

// A character or weapon named in the code: checked when compiled, so a misspelt key does not build.
template <const auto& keys>
struct TableKey {
  int index;
  consteval TableKey(std::string_view key) : index(keyPosition(keys, key)) {
    if (index == kNoKey) throw "not a key of this table";
  }
  template <std::size_t N>
  consteval TableKey(const char (&key)[N]) : TableKey(std::string_view(key, N - 1)) {}
};
using CharacterKey = TableKey<kCharacterKeys>;
using WeaponKey = TableKey<kWeaponKeys>;

struct PassKeys {
  int character = kNoKey;               // position in kCharacterKeys
  int weapon = kNoKey;                  // position in kWeaponKeys
  const CharacterInfo* info = nullptr;  // the character's row, null for an unknown key
  int levelIndex = kNoKey;              // `level` on the character-level grid 1, 10, 20 ... 90
  int weaponLevelIndex = kNoKey;        // `weaponlv` on the weapon-level grid 1, 5, 10 ... 90

  bool isCharacter(CharacterKey c) const { return character == c.index; }
  bool isWeapon(WeaponKey w) const { return weapon == w.index; }
};

// Resolves the keys of the state as it is now; cheap enough to run at the start of every pass.
PassKeys resolvePassKeys(const CalcState& s);
// The same when the caller has already resolved `character` (characterKeyIndex(s.character)).
PassKeys resolvePassKeys(const CalcState& s, int character);

// The position of a character or weapon key (exact, case-sensitive), or kNoKey.
int characterKeyIndex(std::string_view key);
int weaponKeyIndex(std::string_view key);

}  // namespace vc
