#include "engine/talent_tables.h"

namespace vc {

// The table data itself lives in talent_tables_data.cpp (generated from the talent data sheet).

const TalentTable* talentTableForCharacter(std::string_view character) {
  for (const TalentTable* t : allTalentTables()) {
    if (t->character == character) return t;
  }
  return nullptr;
}

const TalentTable* talentTableNamed(std::string_view table) {
  for (const TalentTable* t : allTalentTables()) {
    if (t->name == table) return t;
  }
  return nullptr;
}

double talentratio(std::string_view table, std::string_view row, int level) {
  const TalentTable* t = talentTableNamed(table);
  return t ? t->at(row, level) : 0.0;
}

}  // namespace vc
