#pragma once
// Talent multipliers of the 28 characters with their own branch in the stat pass: one constant table
// per character, row name to the value at talent levels 1 to 15 (percent of a stat, DMG bonus %,
// flat amount ... in the unit of the row). The tables are complete from the start and never change.
//
// Lookups run on every stat pass, so they never allocate: a table is a span over constant rows and a
// row is found by comparing string_views. A level outside 1..15 or a row the table lacks yields 0.0;
// neither stops the pass (a hand-edited build record can carry such a level).
#include <array>
#include <span>
#include <string_view>

namespace vc {

inline constexpr int kTalentLevelMin = 1;
inline constexpr int kTalentLevelMax = 15;

struct TalentRow {
  std::string_view name;
  std::array<double, kTalentLevelMax> values;  // values[0] is talent level 1

  // The value at a talent level; 0.0 outside 1..15.
  constexpr double at(int level) const {
    return level >= kTalentLevelMin && level <= kTalentLevelMax ? values[level - kTalentLevelMin] : 0.0;
  }
};

struct TalentTable {
  std::string_view name;       // "ganyutalentlvtoratio"
  std::string_view character;  // "ganyu"
  std::span<const TalentRow> rows;

  // The row of that exact name (spaces, capitals and apostrophes count), or nullptr.
  constexpr const TalentRow* findRow(std::string_view row) const {
    for (const TalentRow& r : rows) {
      if (r.name == row) return &r;
    }
    return nullptr;
  }
  // The value at a row and talent level; 0.0 for a missing row or a level outside 1..15.
  constexpr double at(std::string_view row, int level) const {
    const TalentRow* r = findRow(row);
    return r ? r->at(level) : 0.0;
  }
};

// The 28 tables, named after their character key.
extern const TalentTable yoimiyatalentlvtoratio;
extern const TalentTable ganyutalentlvtoratio;
extern const TalentTable ayakatalentlvtoratio;
extern const TalentTable raidentalentlvtoratio;
extern const TalentTable hutaotalentlvtoratio;
extern const TalentTable eulatalentlvtoratio;
extern const TalentTable ittotalentlvtoratio;
extern const TalentTable xiaotalentlvtoratio;
extern const TalentTable zhonglitalentlvtoratio;
extern const TalentTable yaetalentlvtoratio;
extern const TalentTable ayatotalentlvtoratio;
extern const TalentTable xianglingtalentlvtoratio;
extern const TalentTable xingqiutalentlvtoratio;
extern const TalentTable yelantalentlvtoratio;
extern const TalentTable tartagliatalentlvtoratio;
extern const TalentTable kokomitalentlvtoratio;
extern const TalentTable tighnaritalentlvtoratio;
extern const TalentTable niloutalentlvtoratio;
extern const TalentTable cynotalentlvtoratio;
extern const TalentTable nahidatalentlvtoratio;
extern const TalentTable keqingtalentlvtoratio;
extern const TalentTable fischltalentlvtoratio;
extern const TalentTable wanderertalentlvtoratio;
extern const TalentTable alhaithamtalentlvtoratio;
extern const TalentTable dehyatalentlvtoratio;
extern const TalentTable noelletalentlvtoratio;
extern const TalentTable jeantalentlvtoratio;
extern const TalentTable baizhutalentlvtoratio;

// All 28 tables in the order the talent-multiplier stage tests their characters.
std::span<const TalentTable* const> allTalentTables();

// The table of a character key ("ganyu"), or nullptr ("diy" and unknown keys have none).
const TalentTable* talentTableForCharacter(std::string_view character);
// The table of a table name ("ganyutalentlvtoratio"), or nullptr.
const TalentTable* talentTableNamed(std::string_view table);

// The value of a table (by table name) at a row and talent level; 0.0 for an unknown table, a
// missing row or a level outside 1..15.
double talentratio(std::string_view table, std::string_view row, int level);

}  // namespace vc
