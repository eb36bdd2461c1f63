#pragma once
// Character level tables: a character's own stats at the character levels 1, 10, 20 ... 90.
// Looked up with `character` and `level`; a character or level that a table lacks gives the
// table's fallback (the value of a character without that ascension stat) or, for the base stat
// tables, 0.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "engine/pass_keys.h"
#include "engine/tables_lookup.h"

namespace vc {

// Index of a character level on the level control's grid (1, 10, 20 ... 90), or -1.
constexpr int characterLevelIndex(int level) {
  return gridIndex<kCharacterLevels>(level);
}

// A row of one of the ascension-stat tables; real-valued even where the values are whole.
struct CharLevelRow {
  std::string_view character;
  std::array<double, 10> values;                       // levels 1, 10, 20 ... 90
  int index = keyPosition(kCharacterKeys, character);  // the key's position, for the stat pass
};

// Ascension-stat table: only some characters have a row; the others take the fallback.
struct CharLevelTable {
  std::span<const CharLevelRow> rows;
  double fallback;
  CharacterRowPositions rowOf = characterRowPositions(rows);  // for the stat pass

  const CharLevelRow* row(std::string_view character) const;
  bool has(std::string_view character) const { return row(character) != nullptr; }
  // The row's value at level; the fallback for a character without a row or a level off the grid.
  double at(std::string_view character, int level) const;
  int atInt(std::string_view character, int level) const { return static_cast<int>(at(character, level)); }

  // The same lookups by the keys of a stat pass.
  const CharLevelRow* row(const PassKeys& k) const;
  double at(const PassKeys& k) const;
  int atInt(const PassKeys& k) const { return static_cast<int>(at(k)); }
};

extern const CharLevelTable cleveltoERpercentbychar;         // integer %, fallback 100
extern const CharLevelTable cleveltoHPpercentbychar;         // fallback 0
extern const CharLevelTable cleveltodefpercentbychar;        // fallback 0
extern const CharLevelTable cleveltoEMbychar;                // integer, fallback 0
extern const CharLevelTable cleveltoatkpercentbychar;        // integer %, fallback 0
extern const CharLevelTable cleveltoCRpercentbychar;         // fallback 5
extern const CharLevelTable cleveltoCDpercentbychar;         // fallback 50
extern const CharLevelTable cleveltoHBpercentbychar;         // fallback 0
extern const CharLevelTable cleveltoHydroDMGpercentbychar;   // fallback 0
extern const CharLevelTable cleveltoGeoDMGpercentbychar;     // fallback 0
extern const CharLevelTable cleveltoDendroDMGpercentbychar;  // fallback 0

// A row of a base stat table (integers).
struct BaseStatRow {
  std::string_view character;
  std::array<int, 10> values;                          // levels 1, 10, 20 ... 90
  int index = keyPosition(kCharacterKeys, character);  // the key's position, for the stat pass
};

// Base stat table: a row for every character key, "diy" included.
struct BaseStatTable {
  std::span<const BaseStatRow> rows;

  const BaseStatRow* row(std::string_view character) const;
  bool has(std::string_view character) const { return row(character) != nullptr; }
  std::optional<int> find(std::string_view character, int level) const;
  // 0 for a character or level that the table lacks.
  int at(std::string_view character, int level) const { return find(character, level).value_or(0); }

  // The same lookups by the keys of a stat pass.
  const BaseStatRow* row(const PassKeys& k) const;
  int at(const PassKeys& k) const;
};

extern const BaseStatTable cleveltobaseHPbychar;
extern const BaseStatTable cleveltobaseDEFbychar;
extern const BaseStatTable cleveltobaseATKbychar;  // without the weapon

// The row of a character by its key's position: the row at that position when it is the one (the
// base stat tables list every character in key order), else the first found. No table has two rows
// of one character (a test checks that both lookups agree for every key).
template <typename Row>
const Row* rowByKeyIndex(std::span<const Row> rows, int index) {
  if (index == kNoKey) return nullptr;
  const auto i = static_cast<std::size_t>(index);
  if (i < rows.size() && rows[i].index == index) return &rows[i];
  for (const auto& r : rows) {
    if (r.index == index) return &r;
  }
  return nullptr;
}

inline const CharLevelRow* CharLevelTable::row(const PassKeys& k) const {
  const int i = characterRowPosition(rowOf, k.character);
  return i < 0 ? nullptr : &rows[static_cast<std::size_t>(i)];
}
inline double CharLevelTable::at(const PassKeys& k) const {
  const CharLevelRow* r = row(k);
  if (r == nullptr || k.levelIndex < 0) return fallback;
  return r->values[static_cast<std::size_t>(k.levelIndex)];
}
inline const BaseStatRow* BaseStatTable::row(const PassKeys& k) const {
  return rowByKeyIndex(rows, k.character);
}
inline int BaseStatTable::at(const PassKeys& k) const {
  const BaseStatRow* r = row(k);
  if (r == nullptr || k.levelIndex < 0) return 0;
  return r->values[static_cast<std::size_t>(k.levelIndex)];
}

}  // namespace vc
