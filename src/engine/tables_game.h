#pragma once
// Game tables: the characters, themes, element colours and enemies, and the translation of the
// outside profile service's identifiers into the calculator's keys. All constant.
//
// A key that a table lacks gives no row: a null pointer, an empty optional or -1, as each function
// says; the has... functions let loaders check a key first.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/tables_colors.h"

namespace vc {

// ---- Characters and themes ----

struct CharacterInfo {
  std::string_view key;
  std::string_view iconimage;
  std::string_view splashimage;
  std::string_view element;  // element key, "diy" for the user-defined character
  std::string_view wtype;    // weapon type key, "diy" for the user-defined character
  int color;                 // theme id
  std::string_view en;       // English name
  int energy;                // Elemental Burst energy cost
  const MaterialSwatch* tcolor;
  bool spoiler;
  // true: constellation 3 raises the Elemental Skill and 5 the Burst; false: the other way round.
  bool constype;
};

inline constexpr int kThemeCount = 29;

// `characterinfo` in its own order (the drawer's order: "eula" before "hutao", "diy" last).
std::span<const CharacterInfo> characterinfo();
const CharacterInfo* findCharacter(std::string_view key);
inline bool hasCharacter(std::string_view key) {
  return findCharacter(key) != nullptr;
}

// `themeidtocharacter`: theme id 0 to 28 to character key; "" for any other id.
std::string_view themeidtocharacter(int themeId);
inline bool hasThemeId(int themeId) {
  return themeId >= 0 && themeId < kThemeCount;
}
// The inverse ("color" of `characterinfo`); -1 for a key without a row.
int themeIdForCharacter(std::string_view key);

// ---- Element colours ----

// `elementtocolor`: element key (seven elements and "physical") to its swatch; null for any other key.
const MaterialSwatch* findElementColor(std::string_view element);
// As above, grey for a key without a row (the user-defined character's element "diy").
const MaterialSwatch& elementtocolor(std::string_view element);

// ---- Enemies ----

// Base resistances in percentage points; 999 marks an immunity.
struct EnemyRes {
  int physical, pyro, hydro, dendro, electro, anemo, cryo, geo;

  // The resistance named by a damage type key ("physical", "pyro" ...); none for any other key.
  std::optional<int> byKey(std::string_view type) const;

  // This row with one resistance changed, so the enemy table reads as "all 10, Physical 70".
  constexpr EnemyRes with(int EnemyRes::*field, int v) const {
    auto r = *this;
    r.*field = v;
    return r;
  }
  constexpr EnemyRes withPhysical(int v) const { return with(&EnemyRes::physical, v); }
  constexpr EnemyRes withPyro(int v) const { return with(&EnemyRes::pyro, v); }
  constexpr EnemyRes withHydro(int v) const { return with(&EnemyRes::hydro, v); }
  constexpr EnemyRes withDendro(int v) const { return with(&EnemyRes::dendro, v); }
  constexpr EnemyRes withElectro(int v) const { return with(&EnemyRes::electro, v); }
  constexpr EnemyRes withAnemo(int v) const { return with(&EnemyRes::anemo, v); }
  constexpr EnemyRes withCryo(int v) const { return with(&EnemyRes::cryo, v); }
  constexpr EnemyRes withGeo(int v) const { return with(&EnemyRes::geo, v); }
  bool operator==(const EnemyRes&) const = default;
};

// Every type at the same resistance.
constexpr EnemyRes resAll(int v) {
  return {v, v, v, v, v, v, v, v};
}

struct EnemyType {
  int id;
  std::string_view name;  // English name, also its translation key
  EnemyRes res;
};

inline constexpr int kEnemyTypeCount = 150;

// `enemytypeinfo` in id order (ids 1 to 150).
std::span<const EnemyType> enemytypeinfo();
const EnemyType* findEnemyType(int id);
inline bool hasEnemyType(int id) {
  return findEnemyType(id) != nullptr;
}

// ---- Identifiers of the outside profile service ----

struct EquipIconRow {
  std::string_view icon;    // "UI_EquipIcon_" + weapon type word + "_" + name
  std::string_view weapon;  // weapon key; 7 of them are keys the weapon catalogue does not know
};
struct ArtifactSetIdRow {
  std::string_view id;  // decimal text
  std::string_view set;
};
struct AvatarIdRow {
  int id;
  std::string_view character;
};

// `equipicontoweapon`: weapon icon name to weapon key.
std::span<const EquipIconRow> equipIconRows();
std::optional<std::string_view> equipicontoweapon(std::string_view iconName);
inline bool hasEquipIcon(std::string_view iconName) {
  return equipicontoweapon(iconName).has_value();
}

// `setidtoartifactset`: artifact set id (decimal text) to artifact-set key.
std::span<const ArtifactSetIdRow> artifactSetIdRows();
std::optional<std::string_view> setidtoartifactset(std::string_view setId);
inline bool hasArtifactSetId(std::string_view setId) {
  return setidtoartifactset(setId).has_value();
}

// `avataridtocharacter` and `charactertoavatarid`: the 28 pairs of character id and key ("diy" has none).
std::span<const AvatarIdRow> avatarIdRows();
// An id without a row stands for "diy"; the caller decides.
std::optional<std::string_view> avataridtocharacter(long long avatarId);
// The id as decimal text.
std::optional<std::string> charactertoavatarid(std::string_view key);

}  // namespace vc
